/*
 * Runs the blessing event between the main notes, the server and the window. The first show asks
 * for the layout; when it is built, onBuilt hooks up the window's actions and open requests the
 * count and the list. From then on actions go out as messages, and successful replies are handed
 * to the window's refurbish methods.
 */
#include "modules/activityresurrect/view/ActivityResurrectMediator.h"

#include "data/model/MainType.h"
#include "data/utils/XMLHelper.h"
#include "mdata/SwapNoteStr.h"
#include "modules/activityresurrect/model/ResurrectMessages.h"
#include "runtime/core/Value.h"
#include "ui/utils/InfoText.h"

namespace kesra::activityresurrect {

// Made on the first call, whichever that is: even loadWinTF or a reply creates the window. It then
// exists without a layout, and dic tells the two states apart.
const rt::Ref<ActivityResurrectWin>& ActivityResurrectPanel::resurrectWin() {
  if (!window_) {
    window_ = rt::make<ActivityResurrectWin>();
    addChild(window_);
  }
  return window_;
}

ActivityResurrectMediator::ActivityResurrectMediator(const rt::Ref<ActivityResurrectPanel>& panel)
    : Mediator(NAME, panel),
      activityId_(rt::toInt(XMLHelper::getData(ActivityResurrectWin::kConfig, 1)["Activity_Id"])) {
  listen(MainType::SHOW, {this, &ActivityResurrectMediator::onShow});
  listen(MainType::HIDE, {this, &ActivityResurrectMediator::onHide});
  listen(SwapNoteStr::forMessage(Msg20299::kId), {this, &ActivityResurrectMediator::onCount});
  listen(SwapNoteStr::forMessage(Msg20300::kId), {this, &ActivityResurrectMediator::onList});
  listen(SwapNoteStr::forMessage(Msg20301::kId), {this, &ActivityResurrectMediator::onBlessed});
}

void ActivityResurrectMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::ACTIVITY_RESURRECT) return;
  if (view()->loadWinTF()) return open();
  // A second show while the layout is on its way asks for no second one.
  if (std::exchange(layoutAsked_, true)) return;
  const auto window = view()->resurrectWin();
  // The callback is set before the layout is requested, because init calls it as its last step.
  window->setCallBack({this, &ActivityResurrectMediator::onBuilt});
  window->requestLayout(ActivityResurrectWin::kLayout);
}

void ActivityResurrectMediator::onBuilt(const rt::Value&) {
  // Cleared once the layout is there; from now on loadWinTF sends a show straight to open.
  layoutAsked_ = false;
  view()->resurrectWin()->setAction({this, &ActivityResurrectMediator::onAction});
  open();
}

// Requests fresh figures on each show. The replies may come before or after the window appears,
// since both only redraw widgets that already exist.
void ActivityResurrectMediator::open() {
  wire::send(Msg10299::createMsg(activityId_));
  wire::send(Msg10300::createMsg(activityId_));
  view()->showModel();
}

void ActivityResurrectMediator::onHide(const rt::Notification& note) {
  if (note.type == MainType::ACTIVITY_RESURRECT) view()->closeModule();
}

void ActivityResurrectMediator::onAction(const ActivityResurrectEvent& action) {
  switch (action.actionType) {
    case ActivityResurrectEvent::kRefresh:
      wire::send(Msg10299::createMsg(action.activityid));
      wire::send(Msg10300::createMsg(action.activityid));
      break;
    case ActivityResurrectEvent::kBless:
      wire::send(Msg10301::createMsg(action.activityid, action.secondType));
      break;
    // secondType depends on the action: the grade, 0 to 2, for a blessing, and the partner's id
    // for a hire.
    case ActivityResurrectEvent::kHire:
      wire::send(Msg10219::createMsg(action.secondType));
      break;
    default:
      break;
  }
}

// A reply without a body or with a refusal leaves the window as it is. One that comes before the
// layout is dropped by the window, and open asks again once the layout is built.
void ActivityResurrectMediator::onCount(const rt::Notification& note) {
  if (!note.body) return;
  const auto reply = wire::reply<Msg20299>(note);
  if (reply.result == 0) view()->resurrectWin()->refurbishMC(reply.resurrectNum);
}

void ActivityResurrectMediator::onList(const rt::Notification& note) {
  if (!note.body) return;
  const auto reply = wire::reply<Msg20300>(note);
  if (reply.result == 0) view()->resurrectWin()->refurbishTxt(reply.awardArr, reply.clickNum);
}

void ActivityResurrectMediator::onBlessed(const rt::Notification& note) {
  if (!note.body) return;
  const auto reply = wire::reply<Msg20301>(note);
  // apply goes first because refurbishFun reads the role's favour for the window. On a refusal it
  // does nothing, and only the tip, if there is one, is shown.
  reply.apply();
  if (const auto tips = reply.getTips(); !tips.empty()) DisplayHelper::showInfoTxt(tips);
  if (reply.result == 0) view()->resurrectWin()->refurbishFun(reply);
}

}  // namespace kesra::activityresurrect
