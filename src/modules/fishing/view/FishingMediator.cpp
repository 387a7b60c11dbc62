/*
 * Links the fishing window with the server and the player's data. A click in the window arrives as
 * a FishingEvent; a single catch is sent at once, a batch only after the player agrees in an alert
 * box. The reply comes back through onCatch, which works out what was caught and paid, updates the
 * role and then the window. registerBol tells whether the current window has its listener and
 * layout.
 */
#include "modules/fishing/view/FishingMediator.h"

#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/message/MessageVO10150.h"
#include "modules/fishing/model/FishingMessages.h"
#include "modules/fishing/view/FishingEvent.h"
#include "modules/fishing/view/FishingWin.h"
#include "runtime/display/Container.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"

namespace kesra::fishing {
namespace {

constexpr char kBatchFlag[] = "uniqueKeyBatchFishing";

std::string failureText(std::uint32_t result) {
  switch (result) {
    case LotteryResultVO::kNoCharacter:
      return "角色不存在";
    case LotteryResultVO::kLimitReached:
      return "捕鱼次数已达上限";
    case LotteryResultVO::kTooPoor:
      return "您的货币不足";
    default:
      return {};
  }
}

}  // namespace

FishingMediator::FishingMediator(std::string_view name, const rt::Ref<FishingPanel>& panel)
    : ViewMediator(name, panel) {
  listen(MainType::SHOW, {this, &FishingMediator::onShow});
  listen(SwapNoteStr::forMessage(kCatchReply), {this, &FishingMediator::onCatch});
}

void FishingMediator::onRegister() { view()->presetIOSclean({this, &FishingMediator::touchReset}); }

void FishingMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::FISHING) return;
  const auto window = view()->fishingWin();
  // The first show only asks for the layout; the window turns visible by itself when its clip has
  // loaded. Later shows toggle it.
  if (registerBol == 0) {
    window->on(FishingEvent::FISHING_ACTION_EVENT, {this, &FishingMediator::onRequest});
    window->requestLayout(FishingWin::kLayout, "fishing");
    registerBol = 1;
  } else if (window->visible()) {
    window->close();
  } else {
    window->open();
  }
  if (const auto parent = view()->parent()) parent->setChildIndex(view(), parent->numChildren() - 1);
}

void FishingMediator::onRequest(FishingEvent& event) {
  if (event.fishingType == FishingEvent::kOne) return wire::send(catchRequest(1));
  if (event.fishingType != FishingEvent::kBatch) return;
  AlertBoxVO question("批量捕鱼", view()->fishingWin()->batchText(), {this, &FishingMediator::onBatchAnswer});
  question.uniqueflag = kBatchFlag;
  // Carries the batch size through the alert box to onBatchAnswer, which sends that number.
  question.obj = event.fishingNum;
  AlertBox::show(question);
}

void FishingMediator::onBatchAnswer(int answer, const rt::Value& count) {
  if (answer == AlertBoxVO::kOk) wire::send(catchRequest(rt::toInt(count)));
}

void FishingMediator::onCatch(const rt::Notification& note) {
  auto reply = wire::reply<LotteryResultVO>(note);
  if (reply.result != LotteryResultVO::kSuccess) {
    DisplayHelper::showInfoTxt(failureText(reply.result));
  } else {
    const auto character = role();
    // The role still holds the figures from before the catch, so the differences must be taken
    // before the assignments below: a count of 12 against a stored 7 gives 5 catches.
    reply.nowNum = reply.currentNum - character->hasFishingNum();
    const int gained = static_cast<int>(reply.silverCoin - character->silver());
    const int spentGold = static_cast<int>(character->gold() - reply.goldCoin);
    const int spentGift = static_cast<int>(character->giftGold() - reply.cashGift);
    const std::string price = spentGift > 0 ? std::to_string(spentGift) + "礼金" : std::to_string(spentGold) + "金币";
    character->silver = reply.silverCoin;
    character->gold = reply.goldCoin;
    character->giftGold = reply.cashGift;
    character->hasFishingNum = reply.currentNum;
    rt::sendNotification("refreshQuickTaskBoard");
    // The role must be up to date by now, as updateFishNum reads its count again.
    if (const auto window = view()->fishingWin(); window->dic) window->updateFishNum(reply.nowNum);
    DisplayHelper::showInfoTxt("捕鱼成功,付出" + price + "获得" + std::to_string(gained) + "沙银");
  }
  // Sent after a refused catch too.
  rt::sendNotification(ACTIVITY_SEND_MESSAGE, rt::make<MessageVO10150>());
}

// Runs as the window's release hook. The next fishingWin call makes a new window, which needs its
// listener and layout again, hence the cleared registerBol.
void FishingMediator::touchReset() {
  view()->dropWin();
  registerBol = 0;
  requestReset();
}

}  // namespace kesra::fishing
