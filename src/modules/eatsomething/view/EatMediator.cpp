/*
 * Connects the feast window to the server messages and to the main screen's show and hide
 * notifications. Opening takes two passes: the first requests the layout, and the window's built
 * action sends the show notification again, which then reveals the window and asks for the foods.
 * Replies update the character's data first and then go to the window as readings. Closing can
 * start from the hide notification or from the window itself, and the two flags m_bShow and
 * closing_ keep these paths from running into each other.
 */
#include "modules/eatsomething/view/EatMediator.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/menu/EatVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/FoodReply.h"
#include "mdata/SwapNoteStr.h"
#include "modules/eatsomething/model/EatMessages.h"
#include "modules/eatsomething/view/EatEvent.h"
#include "modules/eatsomething/view/EatWin.h"
#include "ui/utils/InfoText.h"

namespace kesra::eatsomething {

EatMediator::EatMediator(std::string_view name, const rt::Ref<EatPanel>& panel) : ViewMediator(name, panel) {
  listen(MainType::SHOW, {this, &EatMediator::onShow});
  listen(MainType::HIDE, {this, &EatMediator::onHide});
  listen(SwapNoteStr::forMessage(FoodReply::kId), {this, &EatMediator::onFoods});
  listen(SwapNoteStr::forMessage(kFeastReply), {this, &EatMediator::onFeast});
}

void EatMediator::onRegister() {
  const auto window = view()->eatWin();
  window->on(EatEvent::EAT_ACTION_EVENT, {this, &EatMediator::onAction});
  window->presetHidden({this, &EatMediator::onWindowHidden});
}

void EatMediator::askFoods() { wire::send(FoodReply::kRequest, 0, role()->roleID()); }

void EatMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::EAT || m_bShow) return;
  const auto window = view()->eatWin();
  if (zhuceBoolean == 0) {
    window->sentTips = {this, [](const std::string& text, int) { DisplayHelper::showInfoTxt(text); }};
    // The layout is only requested here. The window stays hidden until its kBuilt action brings
    // this method round again.
    window->requestLayout(EatWin::kLayout, "gaming");
    zhuceBoolean = 1;
  } else if (!window->visible()) {
    window->setVisible(true);
    window->showThisFromZero();
    window->canMouse();
    askFoods();
  }
  m_bShow = true;
}

void EatMediator::onHide(const rt::Notification& note) {
  if (note.type != MainType::EAT) return;
  m_bShow = false;
  if (view()->eatWin()->dic) closeWindow();
}

void EatMediator::onAction(EatEvent& event) {
  switch (event.actionType) {
    case EatEvent::kFeast:
      return wire::send(feastRequest(role()->roleID(), event.yaojiangNum));
    case EatEvent::kBuilt:
      // The first pass left m_bShow set, and onShow would return early if it were not cleared
      // before the second notification.
      m_bShow = false;
      return rt::sendNotification(MainType::SHOW, {}, MainType::EAT);
    case EatEvent::kClose:
      return rt::sendNotification(MainType::HIDE, {}, MainType::EAT);
    default:
      return;
  }
}

/// Hidden by another window or by the back key, the feast counts as closed.
void EatMediator::onWindowHidden() {
  if (!m_bShow || closing_) return;
  m_bShow = false;
  closeWindow();
}

void EatMediator::closeWindow() {
  // Hiding the window below calls back into onWindowHidden, so a nested call must end here.
  if (std::exchange(closing_, true)) return;
  const auto window = view()->eatWin();
  window->stopFly();
  window->foodsInfoArr.clear();
  window->setVisible(false);
  closing_ = false;
  if (isWebBuild()) return;
  // Outside the web build the window is torn down on each close and made anew by the next eatWin
  // call. The web build keeps it and only hides it.
  window->dispose();
  view()->dropWin();
  requestReset();
}

void EatMediator::onFoods(const rt::Notification& note) {
  if (!EatVO::getInstance()->foodFirst) return;
  auto reply = wire::reply<FoodReply>(note);
  reply.store(/*showsPowerChange=*/true);
  const auto window = view()->eatWin();
  if (window->dic && window->visible()) window->showList({.freeNum = reply.freeNum, .foods = role()->foodArr});
}

void EatMediator::onFeast(const rt::Notification& note) {
  const auto reply = wire::reply<EatResult>(note);
  auto& foods = role()->foodArr;
  for (const auto& entry : reply.foods) {
    // Foods are matched by id: a known one is replaced in place, a new one is appended.
    const auto known = std::ranges::find(foods, entry->foodsID, &FoodDataVO::foodsID);
    known == foods.end() ? void(foods.push_back(entry)) : void(*known = entry);
  }
  EatReading reading{.freeNum = reply.freeNum,
                     .changNum = reply.changNum,
                     .randomBonusType = reply.randomBonusType,
                     .foods = reply.foods};
  // The window fills its slots by position, so the foods must be in ascending id order.
  std::ranges::stable_sort(reading.foods, {}, &FoodDataVO::foodsID);
  const auto window = view()->eatWin();
  switch (reply.result) {
    case EatResult::kSuccess: {
      const auto character = role();
      character->silver = reply.yinbi;
      character->gold = reply.jinbi;
      character->giftGold = reply.giftGold;
      reading.foods.empty() ? window->lose(reading) : window->showEat(reading);
      // Success returns without canMouse, because the window gives the buttons back when its own
      // show ends.
      return rt::sendNotification("refreshQuickTaskBoard");
    }
    case EatResult::kNoCharacter:
      DisplayHelper::showInfoTxt("角色不存在");
      break;
    case EatResult::kTooPoor:
      DisplayHelper::showInfoTxt("您的货币不足");
      break;
    default:
      DisplayHelper::showInfoTxt("其他错误");
  }
  // A refused feast has no show, so the buttons locked by the press are released here.
  window->canMouse();
}

}  // namespace kesra::eatsomething
