/*
 * Connects the hunt window's panel to the server: callbacks from the panel become requests, while
 * replies and dialog notifications become calls on the panel. A draw starts its movie and sends
 * its request; the reply then shows the rewards, passes the costs on and asks for counters and top
 * ten again. Notifications are listened to from construction on, but the panel's callbacks are set
 * in onRegister(). Independently of the window, a timer counts the minutes of the day and
 * broadcasts a reminder shortly before the reward time.
 */
#include "modules/revealer/view/RevealerMediator.h"

#include <utility>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/ServerClock.h"
#include "data/model/reward/BonusResult.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/message/MessageVO10150.h"
#include "modules/commonmultiuse/model/CommonMultiUseNote.h"
#include "modules/commonmultiuse/model/CommonMultiUseRecords.h"
#include "modules/commonmultiuse/view/CommonMultiUseWin.h"
#include "modules/revealer/controller/RevealerCommand.h"
#include "modules/revealer/model/RevealerMessages.h"
#include "modules/revealer/model/RevealerNote.h"
#include "modules/revealer/view/RevealerWin.h"
#include "res/request/ResVO.h"
#include "runtime/core/Log.h"
#include "runtime/core/Timer.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/InfoText.h"

namespace kesra::revealer {
namespace {

using commonmultiuse::CommonMultiUseResultVo;
using commonmultiuse::CommonMultiUseShowVo;

constexpr auto kMinute = std::chrono::milliseconds(60000);
constexpr char kFail[] = "revealer fail";

void sendRequest(const rt::Ref<MessageVO>& message) {
  rt::sendNotification(RevealerCommand::REVEALER_SERVER_DATA, message);
}

// A result without a text of its own gives kFail, and onDrawReply() logs just that one, so the
// default has to keep returning this constant.
std::string failureText(std::uint32_t result) {
  switch (result) {
    case Msg20241::kNoCharacter:
      return "没角色";
    case Msg20241::kTooPoor:
      return "您的货币不足";
    case Msg20241::kNotVip:
      return "不是VIP";
    default:
      return kFail;
  }
}

}  // namespace

RevealerMediator::RevealerMediator(std::string_view name, const rt::Ref<RevealerPanel>& panel)
    : ViewMediator(name, panel) {
  listen(MainType::SHOW, {this, &RevealerMediator::onShow});
  listen(SwapNoteStr::forMessage(kDrawReply), {this, &RevealerMediator::onDrawReply});
  listen(SwapNoteStr::forMessage(kTopTenReply), {this, &RevealerMediator::onTopTen});
  listen(SwapNoteStr::forMessage(kCountersReply), {this, &RevealerMediator::onCounters});
  listen(SwapNoteStr::forMessage(kFindPush), {this, &RevealerMediator::onFind});
  listen(RevealerNote::BATCH, {this, &RevealerMediator::onBatch});
  listen(commonmultiuse::CommonMultiUseWin::CANCEL, {this, &RevealerMediator::onCancel});
  listen(RevealerNote::HEAD_LOADED, {this, &RevealerMediator::onHeadLoaded});
  listen(RevealerNote::ITEM_LOADED, {this, &RevealerMediator::onItemLoaded});
}

void RevealerMediator::onRegister() {
  const auto panel = view();
  panel->preset10241({this, &RevealerMediator::drawRoad});
  panel->preset10243({this, &RevealerMediator::askTopTen});
  panel->preset10249({this, &RevealerMediator::askCounters});
  panel->preset_broadCast({this, &RevealerMediator::broadcast});
  panel->presetCloseFn({this, &RevealerMediator::closeHandler});
  panel->presetIOSclean({this, &RevealerMediator::touchReset});
  startReminder();
}

void RevealerMediator::onRemove() {
  if (reminder_) reminder_->stop();
  reminder_ = nullptr;
}

void RevealerMediator::onShow(const rt::Notification& note) {
  if (note.type != RevealerNote::SHOW_TYPE) return;
  // showLogic() is a toggle, so a show notification that finds the window open hides it.
  if (view()->haseInit()) return view()->showLogic();
  // A second show while the layout is on its way asks for no second one.
  if (std::exchange(layoutAsked_, true)) return;
  // Until the callback clears the flag, further show notifications end above. Once it is cleared,
  // a window made after touchReset() can ask for its layout anew.
  view()->revealerWin()->requestLayout(RevealerNote::LAYOUT, RevealerNote::IMAGE_PATH,
                                       {this, [this] { layoutAsked_ = false; }});
}

void RevealerMediator::drawRoad(int count) {
  // Counts of 1, 10 and 50 are drawn at once. Another count above 1, say 37, is only the upper
  // limit of a dialog, and the number chosen there comes back through onBatch().
  if (count > 1 && count != 10 && count != 50) {
    // Kept as a member because closeHandler() needs the same object to hide the dialog.
    lastDialog_ = rt::make<CommonMultiUseShowVo>();
    lastDialog_->itemName = "探宝次数";
    lastDialog_->noteName = RevealerNote::BATCH;
    lastDialog_->rootName = NAME;
    lastDialog_->useMax = count;
    commonmultiuse::CommonMultiUseWin::setMax(count);
    rt::sendNotification(commonmultiuse::CommonMultiUseNote::SHOW, lastDialog_);
    return;
  }
  draw(count);
}

void RevealerMediator::draw(int count) {
  // The movie does not wait for the server: it is started before the request goes out.
  view()->playMovie(count);
  sendRequest(Msg10241::createMsg(count));
}

void RevealerMediator::askTopTen() { sendRequest(Msg10243::createMsg()); }

void RevealerMediator::askCounters(int type, int body) { sendRequest(Msg10249::cretaMsg(type, body)); }

void RevealerMediator::broadcast(const std::string& text) { rt::sendNotification(RevealerNote::BROADCAST, text); }

void RevealerMediator::onDrawReply(const rt::Notification& note) {
  auto reply = wire::reply<Msg20241>(note);
  if (reply.result != Msg20241::kSuccess) {
    const std::string text = failureText(reply.result);
    if (text == kFail) rt::log(kFail);
    return void(DisplayHelper::showInfoTxt(text));
  }
  BonusResult::showBonusRtips(reply.bonusList, true, true);
  view()->cost(reply);
  // Stored before the counters are asked for, since the window takes the career count from the
  // role and not from the counters reply.
  role()->totalRevealerTimes = reply.totalCareerRevealerNum;
  // Bars and ranking are refreshed by requests of their own, whose replies arrive in onCounters()
  // and onTopTen().
  askCounters(1, 0);
  askTopTen();
  rt::sendNotification(ACTIVITY_SEND_MESSAGE, rt::make<MessageVO10150>());
}

void RevealerMediator::onTopTen(const rt::Notification& note) { view()->analysis20243(wire::reply<Msg20243>(note)); }

void RevealerMediator::onCounters(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20249>(note);
  if (reply.result != Msg20249::kSuccess) return rt::log(kFail);
  view()->analysis20249(reply);
}

void RevealerMediator::onFind(const rt::Notification& note) {
  const auto push = wire::reply<Msg30221>(note);
  view()->analysis30221(push, push.msgType);
}

void RevealerMediator::onBatch(const rt::Notification& note) {
  // The chosen count goes to draw() and not to drawRoad(), which would open the dialog again for a
  // count such as 7.
  if (const auto answer = note.body.as<CommonMultiUseResultVo>()) draw(answer->count);
}

void RevealerMediator::onCancel(const rt::Notification& note) {
  if (note.body.as<CommonMultiUseResultVo>()) view()->stopMovie();
}

void RevealerMediator::onHeadLoaded(const rt::Notification& note) {
  if (const auto loaded = note.body.as<ResVO>()) view()->getResvoBack(loaded);
}

void RevealerMediator::onItemLoaded(const rt::Notification& note) {
  if (const auto loaded = note.body.as<ResVO>()) view()->getRevealerItemsResvoBack(loaded);
}

void RevealerMediator::closeHandler() {
  // The dialog is not part of the window and has to be hidden separately. Nothing is sent if no
  // batch was ever opened.
  if (lastDialog_) rt::sendNotification(commonmultiuse::CommonMultiUseNote::HIDE, lastDialog_);
  view()->stopMovie();
}

// Runs at the end of the window's release(), after its dispose(). The panel lets go of the window
// here, and its next access makes a new one.
void RevealerMediator::touchReset() {
  view()->dropWin();
  requestReset();
}

void RevealerMediator::startReminder() {
  const auto row = XMLHelper::getDataByKey("TimeEvent_TimeEvent", {"Event"}, {kRewardEvent});
  // Time1 counts minutes from midnight, so 1290 stands for 21:30. Without a row the value is 0,
  // the difference in tickReminder() never gets above 0, and no reminder goes out.
  rewardTime_ = row.empty() ? 0 : rt::toInt(row.front()["Time1"]);
  // From the server's clock now, so that a module registered late reminds on time all the same.
  const rt::LocalTime local = rt::toLocalTime({serverNow()});
  minutes_ = local.hour * 60 + local.minute;
  // A second registration replaces the running timer; two of them would move minutes_ on twice a
  // minute.
  if (reminder_) reminder_->stop();
  reminder_ = rt::every(kMinute, {this, &RevealerMediator::tickReminder});
}

void RevealerMediator::tickReminder() {
  // The last minute of the day is 1439, and the tick after it starts again at 0.
  if (++minutes_ >= kMinutesPerDay) minutes_ = 0;
  const int left = rewardTime_ - minutes_;
  // With the reward at 1290 the reminders go out at minutes 1260 and 1280. Testing for equality is
  // enough because minutes_ moves by one per tick, so each value is met once a day.
  if (left != 30 && left != 10) return;
  broadcast("<font color = '#FFF799'>离深海探宝奖励发放时间还有 " + std::to_string(left) +
            " 分钟！大家加油啊！</font>");
}

}  // namespace kesra::revealer
