/*
 * Runs the clocks for captivity and interaction protection, for a captive's slot and for the
 * player's own master. countTo makes and registers a clock for an end in server time, and the two
 * start methods add what a tick and the end should draw. When a captivity runs out, the server is
 * asked for the new state, once for a given player and end. stopCountdowns has to run before the
 * clocks are set up anew, as countTo only adds to countdowns_.
 */
#include <set>

#include "data/model/ServerClock.h"
#include "modules/rob/model/RobRules.h"
#include "modules/rob/view/RobMediator.h"
#include "modules/rob/view/RobWin.h"
#include "runtime/core/App.h"
#include "ui/utils/CountDown.h"

namespace kesra::rob {
namespace {

/// The ended captivities asked about already, by player and end: a reply that still holds the captive asks no more.
struct AskedEnds : rt::Object {
  // Role id first, then slaveTime: a later captivity of the same player has another end and so is
  // asked about again. stopCountdowns leaves this set alone, or a redraw with the same ended
  // captive would ask once more.
  std::set<std::pair<int, double>> asked;
};

AskedEnds& askedEnds() { return rt::instance<AskedEnds>(); }

}  // namespace

// The handlers are removed as well as the clocks stopped, because they carry a slot number: a
// leftover tick could write an old captive's time into a row that now shows another.
void RobMediator::stopCountdowns() {
  for (const auto& countdown : countdowns_) {
    countdown->stop();
    countdown->offAll(this);
  }
  countdowns_.clear();
}

// end is a moment, not a length: with the server at 1000 and an end of 1600, totalTime is 600. The
// handlers go on before start, and the clock is returned so that a caller can add a tick that
// reads the clock itself.
rt::Ref<CountDown> RobMediator::countTo(double end, rt::Callback<> tick, rt::Callback<> done) {
  const auto countdown = rt::make<CountDown>();
  countdown->on(CountDown::INTERVAL_TIME, {this, [tick](rt::Event&) { tick(); }});
  countdown->on(CountDown::INTERVAL_COMPLETE, {this, [done](rt::Event&) { done(); }});
  countdowns_.push_back(countdown);
  countdown->countDownStartTime = countdown->currentServerTime;
  countdown->totalTime = end - countdown->currentServerTime;
  countdown->start();
  return countdown;
}

// Slots count from 1: slot 3 reads captives_[2]. A slot past the end of the list has no captive
// and is drawn as unprotected.
void RobMediator::startCaptiveCountdowns(int slot) {
  const auto window = view();
  const rt::Ref<MSG_ROB_LIST> captive = slot <= static_cast<int>(captives_.size()) ? captives_[slot - 1] : nullptr;
  const double protection = captive ? captive->interactionTime : 0;
  if (protection > 0) {
    // The tick is left empty here and added below, since it needs counting, which exists only once
    // countTo has returned.
    const rt::Ref<CountDown> counting = countTo(protection, {}, {this, [this, slot] {
                                                                   const auto window = view();
                                                                   window->sethdButtonVisiable(slot, 1);
                                                                   window->setInteraction(slot, 2);
                                                                   window->interactionTimeShow(slot, "");
                                                                 }});
    counting->on(CountDown::INTERVAL_TIME, {this, [this, slot, counting](rt::Event&) {
                                              const auto window = view();
                                              // The two states swap with protection: button 2 and
                                              // interaction 1 while it runs, 1 and 2 once it is
                                              // over or if there was none.
                                              window->sethdButtonVisiable(slot, 2);
                                              window->setInteraction(slot, 1);
                                              window->interactionTimeShow(slot, counting->diffStr);
                                            }});
  } else {
    window->interactionTimeShow(slot, slot == 2 ? "00:00:00" : "");
    window->sethdButtonVisiable(slot, 1);
    window->setInteraction(slot, 2);
  }
  if (!captive) return;
  const auto askAgain = [this](const rt::Ref<MSG_ROB_LIST>& ended) {
    // second is false when the pair is already in the set, and then nothing is sent.
    if (!askedEnds().asked.emplace(ended->baseCharacter->roleId, ended->slaveTime).second) return;
    askList(ListType::kOwnCaptives);
    ask(RobServe::sendIdentity(ownID_));
  };
  // A captivity without time left gets no clock; the server is asked at once instead of at the end
  // of a count.
  if (captive->slaveTime <= 0) {
    window->interactionSlaveTimeShow(slot, "00:00:00");
    return askAgain(captive);
  }
  rt::Ref<CountDown> counting = countTo(captive->slaveTime, {}, {this, [this, slot, captive, askAgain] {
                                                                   view()->interactionSlaveTimeShow(slot, "");
                                                                   askAgain(captive);
                                                                 }});
  counting->on(CountDown::INTERVAL_TIME, {this, [this, slot, captive, counting](rt::Event&) {
                                            const auto window = view();
                                            // The yield is worked out anew on each tick from diff.
                                            // At 0 the collect button takes state 1 and the text
                                            // shows 0; at 35 it takes state 2 and the text shows
                                            // 35.
                                            const int yield = RobRules::workExperience(captive.get(), counting->diff);
                                            window->collectBtnVisiable(slot, yield > 0 ? 2 : 1);
                                            window->setTxtJobTime(slot, rt::toText(yield));
                                            window->interactionSlaveTimeShow(slot, counting->diffStr);
                                          }});
}

void RobMediator::startMasterCountdowns() {
  const auto window = view();
  if (!master_) return;
  // Uses the same set as the captives, but asks only for the identity, not for the captive list.
  const auto askIdentity = [this] {
    if (!askedEnds().asked.emplace(master_->baseCharacter->roleId, master_->slaveTime).second) return;
    ask(RobServe::sendIdentity(ownID_));
  };
  if (master_->slaveTime > 0) {
    rt::Ref<CountDown> captivity = countTo(master_->slaveTime, {}, {this, [this, askIdentity] {
                                                                      view()->slaveTimeShow("");
                                                                      askIdentity();
                                                                    }});
    captivity->on(CountDown::INTERVAL_TIME,
                  {this, [this, captivity](rt::Event&) { view()->slaveTimeShow(captivity->diffStr); }});
  } else {
    window->interactionDTimeShow("");
    askIdentity();
  }
  // Protection has a clock of its own beside the captivity, so either can run without the other.
  if (master_->interactionTime > 0) {
    rt::Ref<CountDown> protection = countTo(master_->interactionTime, {}, {this, [this] {
                                                                             view()->interactionDTimeVisiable(false);
                                                                             view()->interactionETimeShow("");
                                                                           }});
    protection->on(CountDown::INTERVAL_TIME, {this, [this, protection](rt::Event&) {
                                                view()->interactionDTimeVisiable(true);
                                                view()->interactionETimeShow(protection->diffStr);
                                              }});
  } else {
    window->interactionETimeShow("");
  }
}

}  // namespace kesra::rob
