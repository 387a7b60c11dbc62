/*
 * Draws the entry window from M20342 replies and turns presses on its buttons into requests or
 * into other windows. Opening the window asks for the state; onState then hands the reply to the
 * sign-up panel (labels, title, countdown) and to the stake panel (marks, enabled buttons). The
 * panels store the slot number or the war state as data on their buttons, and onClick reads that
 * data back to choose what a press does. A successful sign-up asks for the state again, so the
 * window is redrawn through the same path.
 */
#include "modules/forceswar/view/ForcesWarEntryWin.h"

#include "data/model/MainType.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/crossserverwar/model/CrossServerText.h"
#include "modules/forceswar/model/ForcesWarState.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/QTimer.h"
#include "ui/win/WinInstance.h"

namespace kesra::forceswar {
namespace {

using crossserverwar::childNamed;
using crossserverwar::dataOf;
using crossserverwar::setDataOf;

// Sets both the disabled look and the mouse reaction, so the two can't drift apart.
void enable(const rt::Ref<Button>& button, bool on) {
  button->setDisabled(!on);
  button->setMouseEnabled(on);
}

}  // namespace

void StakePanel::init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) {
  ChildPanel::init(key, parentDic);
  // One button and one mark are pushed for each slot, even when a child is missing, so that the
  // same index means the same slot in both lists. The null checks in the other methods rely on
  // this.
  for (const auto& slot : widgets("xiazhu")) {
    buttons_.push_back(childNamed(slot, "orbtn").as<Button>());
    marks_.push_back(childNamed(slot, "yazhu"));
  }
}

void StakePanel::initStake() {
  // Numbers the slots from 1, which is what the stake window receives on a press, and hides the
  // marks. It needs the lists that init fills.
  for (std::size_t n = 0; n < buttons_.size(); ++n) {
    if (buttons_[n]) setDataOf(buttons_[n], static_cast<int>(n) + 1);
    if (marks_[n]) marks_[n]->setVisible(false);
  }
}

// Shows marks but hides none, so initStake has to run first or marks of an earlier reply would
// stay. A stake on faction 1 matches slot index 1 and shows the middle mark.
void StakePanel::updateStakeInfo(const std::vector<rt::Ref<StakeInfoVO>>& own) {
  for (std::size_t n = 0; n < marks_.size() && n < std::size(kFactionOfSlot); ++n) {
    for (const auto& stake : own) {
      if (stake->forcesID == kFactionOfSlot[n] && marks_[n]) marks_[n]->setVisible(true);
    }
  }
}

void StakePanel::updateStakeState(int state, bool signedUp) {
  for (const auto& button : buttons_) {
    // Staking needs both the open sign-up and the player's own sign-up.
    if (button) enable(button, state == forces::kSignUp && signedUp);
  }
}

void SignUpPanel::init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) {
  ChildPanel::init(key, parentDic);
  title_ = widget<TextField>("titletime");
  time_ = widget<TextField>("textTime");
  signUp_ = widget<Button>("getBonusBtn");
  refresh_ = widget<Button>("UpdateBtn");
  countdown_ = QTimer::Create({this, &SignUpPanel::onCall});
}

void SignUpPanel::signUp() {
  Core::msg().sendAndListener(M10343::create(), M20343::kId,
                              {this, [](const rt::Ref<MessageVO>& received) {
                                 const M20343 reply = wire::reply<M20343>(received);
                                 // Being signed up already also counts as a reason to ask for the
                                 // state, since the window may still show the player as not signed
                                 // up. The result text appears in either case.
                                 if (reply.result == forces::kSuccess || reply.result == M20343::kAlready) {
                                   Core::msg().send(M10342::create());
                                 }
                                 DisplayHelper::showInfoTxt(forcesText(M20343::msg, reply.result));
                               }});
}

void SignUpPanel::UpdateBZ() {
  Core::msg().sendAndListener(M10353::create(), M20353::kId, {this, [](const rt::Ref<MessageVO>& received) {
                                                                DisplayHelper::showInfoTxt(forcesText(
                                                                    M20353::msg, wire::reply<M20353>(received).result));
                                                              }});
}

void SignUpPanel::updateState(const M20342& reply) {
  // Both buttons start disabled and the cases below enable what the state permits, so a state
  // without such a line leaves them both off. The stored state is what onClick later acts on.
  for (const auto& button : {signUp_, refresh_}) {
    setDataOf(button, reply.state);
    enable(button, false);
  }
  const auto label = [this](const char* text) { signUp_->setText(text); };
  switch (reply.state) {
    case forces::kSignUp:
      // Once signed up, the player can refresh; before that, only the sign-up button works.
      if (reply.isSignUp) {
        label("已报名");
        enable(refresh_, true);
      } else {
        label("点击报名");
        enable(signUp_, true);
      }
      break;
    case forces::kStopped:
      label("报名未开启");
      break;
    case forces::kStarting:
      label("点击报名");
      break;
    case forces::kSignUpClosed:
      label("点击进入");
      break;
    case forces::kFighting:
      label(reply.isSignUp ? "点击进入" : "未报名");
      // Only players who signed up may enter the battle.
      enable(signUp_, reply.isSignUp);
      break;
    default:
      break;
  }
}

void SignUpPanel::updateTitle(int index) {
  // An index outside the table gives an empty title instead of reading past its end.
  title_->setText(
      index >= 0 && index < static_cast<int>(titleLabel.size()) ? titleLabel[static_cast<std::size_t>(index)] : "");
}

void SignUpPanel::updateTimer(double timeMs) {
  // The running countdown is stopped before it gets a new total. With no time left it isn't
  // started, so the zero is written here rather than by onCall.
  countdown_->Stop();
  countdown_->SetTotal(timeMs);
  if (timeMs > 0) {
    countdown_->Start();
  } else {
    time_->setText("0:00:00");
  }
}

void SignUpPanel::onCall() { time_->setText(clockText(countdown_->GetCurrent())); }

// Gives the index into titleLabel, which isn't the state's own value; unknown states fall to 0,
// the empty title.
int ForcesWarEntryWin::titleOf(int state) {
  switch (state) {
    case forces::kStopped:
      return 1;
    case forces::kOff:
      return 2;
    case forces::kSignUp:
      return 3;
    case forces::kSignUpClosed:
      return 4;
    case forces::kFighting:
      return 5;
    case forces::kStarting:
      return 6;
    default:
      return 0;
  }
}

void ForcesWarEntryWin::onMade() {
  ForcesWin::onMade();
  win()->setMode(true);
}

void ForcesWarEntryWin::build() {
  stake_ = rt::make<StakePanel>();
  stake_->init("Influence", win()->dic);
  signUp_ = rt::make<SignUpPanel>();
  signUp_->init("BaoMing", win()->dic);
  stake_->initStake();
  win()->on(rt::Click, {this, &ForcesWarEntryWin::onClick});
  // The listener stays, so replies to requests made elsewhere, such as the mediator's, redraw this
  // window too.
  Core::msg().addListener(M20342::kId, {this, &ForcesWarEntryWin::onState});
}

void ForcesWarEntryWin::openComplete() { Core::msg().send(M10342::create()); }

void ForcesWarEntryWin::onState(const rt::Ref<MessageVO>& received) {
  M20342 reply = wire::reply<M20342>(received);
  signUp_->updateState(reply);
  signUp_->updateTitle(titleOf(reply.state));
  // A stopped war shows no stakes, so the player's list is emptied before the marks are drawn from
  // it.
  if (reply.state == forces::kStopped) reply.list.clear();
  // Hides the old marks, so it has to come before updateStakeInfo.
  stake_->initStake();
  signUp_->updateTimer(reply.time);
  stake_->updateStakeInfo(reply.list);
  stake_->updateStakeState(reply.state, reply.isSignUp);
}

void ForcesWarEntryWin::onClick(rt::Event& event) {
  rt::Ref<rt::Node> clicked = event.target().as<rt::Node>();
  // A press on a button's caption is the button's.
  while (clicked && clicked != win() && !clicked.as<Button>()) clicked = clicked->parent();
  if (!clicked || clicked == win()) return;
  const auto button = clicked.as<Button>();
  // The climb above can reach a disabled button from one of its children, so the button's own
  // state is checked here.
  if (button && button->disabled()) return;
  if (clicked->name() == "orbtn") {
    rt::sendNotification(MainType::SHOW, dataOf(clicked), MainType::FORCES_WAR_STAKE);
  } else if (clicked == signUp_->signUpButton()) {
    // The same button signs up or enters the battle, depending on the state updateState last
    // stored on it.
    const int state = rt::toInt(dataOf(clicked));
    if (state == forces::kSignUp) signUp_->signUp();
    if (state == forces::kFighting) {
      setVisible(false);
      rt::sendNotification(MainType::SHOW, {}, MainType::FORCES_WAR_FIGHT);
    }
  } else if (clicked == signUp_->refreshButton()) {
    if (rt::toInt(dataOf(clicked)) == forces::kSignUp) signUp_->UpdateBZ();
  } else if (clicked->name() == "close") {
    setVisible(false);
  }
}

}  // namespace kesra::forceswar
