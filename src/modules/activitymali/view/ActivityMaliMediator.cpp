/*
 * Turns show and hide notifications and server replies into calls on the jump window. A show asks
 * for the state, onList stores the reply and, the first time, requests the layout, and onReady
 * opens the window once its clips are in. Both kinds of reply serve two activities, told apart by
 * activityID, and those of the gold draw are passed on as notifications.
 */
#include "modules/activitymali/view/ActivityMaliMediator.h"

#include "data/model/MainType.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "mdata/SwapNoteStr.h"
#include "runtime/core/Value.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/InfoText.h"

namespace kesra::activitymali {

ActivityMaliMediator::ActivityMaliMediator(const rt::Ref<ActivityMaliWin>& window)
    : Mediator(NAME, window), activityId_(jumpActivity()) {
  listen(MainType::SHOW, {this, &ActivityMaliMediator::onShow});
  listen(MainType::HIDE, {this, &ActivityMaliMediator::onHide});
  listen(SwapNoteStr::forMessage(Msg20297::MSG_ID), {this, &ActivityMaliMediator::onList});
  listen(SwapNoteStr::forMessage(Msg20298::MSG_ID), {this, &ActivityMaliMediator::onDraw});
  window->setJump({this, &ActivityMaliMediator::jump});
}

int ActivityMaliMediator::jumpActivity() {
  const auto rows = XMLHelper::getDataByExactKey("Activity_ActivityInfo", {"Title"}, {rt::Value("嘟嘟顶顶")});
  return rows.empty() ? 0 : rt::toInt(rows.front()["Activity_Id"]);
}

void ActivityMaliMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::ACTIVITY_MALI) return;
  if (!view()->loadFriendsWinTF()) {
    // Before the layout is there one request is enough: repeated shows are dropped until a refusal
    // or onReady clears the flag. With a layout, each show asks for fresh state.
    if (std::exchange(isSend10297, true)) return;
  }
  wire::send(rt::make<Msg10297ErnieListMessageVO>(activityId_));
}

void ActivityMaliMediator::onHide(const rt::Notification& note) {
  if (note.type == MainType::ACTIVITY_MALI && view()->loadFriendsWinTF()) view()->closeInterface();
}

void ActivityMaliMediator::onList(const rt::Notification& note) {
  const auto reply = wire::reply<rt::Ref<Msg20297>>(note);
  if (reply->activityID == activityId_) {
    if (reply->result != ErnieResult::Result_OK) {
      // A refusal opens nothing; the next show asks again.
      isSend10297 = false;
      return;
    }
    last_ = reply;
    if (view()->loadFriendsWinTF()) {
      if (view()->isReady()) view()->openInterface(reply);
      // Otherwise the clips are on their way, and the ready callback opens it with this record.
      return;
    }
    // The layout is requested once. A further reply before it arrives only replaces last_, which
    // onReady then opens.
    if (std::exchange(layoutAsked_, true)) return;
    view()->setCallBack({this, &ActivityMaliMediator::onReady});
    view()->requestLayout(ActivityMaliWin::kLayout);
    return;
  }
  if (reply->activityID == ErnieNote::kGoldActivity && reply->result == ErnieResult::Result_OK) {
    rt::sendNotification(ErnieNote::SHOW_GOLD_WIN, reply->holdNum);
  }
}

void ActivityMaliMediator::onReady(const rt::Value&) {
  isSend10297 = false;
  if (last_) view()->openInterface(last_);
}

void ActivityMaliMediator::jump(const ActivityMaliEvent& action) {
  if (action.actionType == ActivityMaliEvent::kJump) wire::send(rt::make<Msg10298ErnieMessageVO>(activityId_));
}

void ActivityMaliMediator::onDraw(const rt::Notification& note) {
  const auto reply = wire::reply<rt::Ref<Msg20298>>(note);
  if (reply->activityID == activityId_) {
    if (reply->result != ErnieResult::Result_OK) {
      DisplayHelper::showInfoTxt("您的金币不足");
      // onJumpClick locked the input, and a refusal plays nothing that would release it.
      view()->isEnabled(true);
      return;
    }
    // Rewards and balances go in first, because activityBack then takes off the goods used and
    // counts the bag again for the window.
    const auto bag = GoodsVO::getInstance();
    for (const auto& reward : reply->rewardArr) {
      if (reward && reward->goods) bag->addGoods(reward->goods);
    }
    const auto character = role();
    // The reply's values replace the balances; they are not added to them.
    character->silver = reply->yinbi;
    character->gold = reply->jinbi;
    character->giftGold = reply->lijin;
    view()->activityBack(reply);
    return;
  }
  if (reply->activityID != ErnieNote::kGoldActivity) return;
  if (reply->result == ErnieResult::Result_OK) return rt::sendNotification(ErnieNote::GOLD_MESSAGE_BACK, reply);
  if (reply->result == ErnieNote::kNoSponsoredDraws) DisplayHelper::showInfoTxt("赞助次数已用完");
  // This goes out for every refusal, with or without the text, since the gold window keeps its
  // button off until it hears back.
  rt::sendNotification(ErnieNote::GOLD_MESSAGE_REFUSED, reply);
}

}  // namespace kesra::activitymali
