/*
 * Handles the wheel's opening, its closing and the two replies. Opening replaces the window,
 * chooses the wheel, copies its config into the proxy's record and requests the list. The replies
 * are checked against the activity id kept in that record, and what is shown is then drawn from
 * the record, not from the message. Rewards of a spin stay pending while the wheel turns; opening
 * and closing apply them, since either one ends a running spin.
 */
#include "modules/turnplate/view/mediators/notifications/TurnPlateNotifications.h"

#include "data/model/activity/ErnieMessages.h"
#include "modules/turnplate/model/TurnPlateNote.h"
#include "modules/turnplate/model/business/TurnPlateProxy.h"
#include "modules/turnplate/model/business/TurnPlateTiers.h"
#include "modules/turnplate/model/vo/TurnPlateVO.h"
#include "modules/turnplate/view/component/TurnPlatePanel.h"
#include "modules/turnplate/view/component/TurnPlateWnd.h"
#include "runtime/core/Log.h"
#include "runtime/mvc/Facade.h"
#include "ui/basic/ReplyCommand.h"
#include "ui/utils/InfoText.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::turnplate {
namespace {

// Ties the activity name, by which the config is looked up, to the layout that draws the wheel.
struct Wheel {
  const char* activityName;
  const char* layout;
};
constexpr Wheel kSpringWheel{"春节大转盘", "com.quorin.swc.Turnplate"};
constexpr Wheel kFavourWheel{"好感大转盘", "com.quorin.swc.Turnplate2"};
constexpr char kLayoutFolder[] = "turnplate";

rt::Ref<TurnPlateProxy> proxy() { return rt::facade().retrieveProxy<TurnPlateProxy>(); }

/// The failure texts of both replies, by result.
std::string_view failureText(int result) {
  switch (result) {
    case ErnieResult::Result_NoChar:
      return "无角色";
    case ErnieResult::Result_NoActivity:
      return "该活动已关闭";
    case ErnieResult::Result_NoMoney:
      return "您的金币不足";
    case ErnieResult::Result_Unknow:
      return "表格错误";
    default:
      // Any other result gives an empty text, which the spin reply checks for before it shows
      // anything.
      return {};
  }
}

}  // namespace

OpenTurnPlateWndNotification::OpenTurnPlateWndNotification() : BasicNotification(TurnPlateNote::OPEN) {}

void OpenTurnPlateWndNotification::execute2(const rt::Value& body, const std::string&) {
  const auto root = panel<TurnPlatePanel>();
  // The window that is replaced will not stop for a spin it runs.
  root->showOn();
  proxy()->applyPendingRewards();
  TurnPlateVO& state = *proxy()->m_Data;
  const int which = rt::toInt(body);
  // A body of 2 selects the second wheel's name and layout. Any other number than 1 or 2 keeps the
  // activity name already in the record and requests no layout here.
  if (which == 1 || which == 2) {
    const Wheel& wheel = which == 1 ? kSpringWheel : kFavourWheel;
    state.m_CurrActivityStr = wheel.activityName;
    root->wnd()->requestLayout(wheel.layout, kLayoutFolder);
  }
  const rt::Value config = TurnPlateTiers::wheelConfig(state.m_CurrActivityStr);
  // Without a config the opening ends here: no list is requested, and the ids and limits in the
  // record stay as they were.
  if (!config) return;
  state.m_ActivityID = rt::toInt(config["ActivityID"]);
  state.m_FreeTimeRenewInterval = rt::toInt(config["FreeTimeRenewInterval"]);
  state.m_FreeTimeLimit = rt::toInt(config["FreeTimeLimit"]);
  state.m_bUpdateBonusList = true;
  // Cleared before the request goes out, so that the slots wait for the list of this opening and
  // do not show an earlier one.
  state.m_bListSinceOpening = false;
  rt::sendNotification(TurnPlateNote::SEND_MESSAGE, rt::make<Msg10297ErnieListMessageVO>(state.m_ActivityID));
}

CloseTurnPlateWndNotification::CloseTurnPlateWndNotification() : BasicNotification(TurnPlateNote::CLOSE) {}

// The window leaves the stack before the panel drops it, and the rewards come last, when no wheel
// is left to stop for them.
void CloseTurnPlateWndNotification::execute2(const rt::Value&, const std::string&) {
  UILayoutManager::getInstance()->removeItem(UILayoutKey::TURNPLATE_KEY);
  panel<TurnPlatePanel>()->showOff();
  proxy()->applyPendingRewards();
}

OnRecieve20297TurnPlateListNotification::OnRecieve20297TurnPlateListNotification()
    : BasicNotification(announcementOf<Msg20297>()) {}

void OnRecieve20297TurnPlateListNotification::execute2(const rt::Value& body, const std::string&) {
  const auto list = body.as<Msg20297>();
  if (!list) return rt::log("a wheel list without its record");
  const auto state = proxy()->m_Data;
  const auto window = panel<TurnPlatePanel>()->builtWnd();
  // A list for another activity than the one opened last is dropped. One that comes before the
  // window is built can be skipped too, because the ready listener draws the record itself.
  if (!window || list->activityID != state->m_ActivityID) return;
  if (list->result == ErnieResult::Result_OK) return window->updateAllCurrInfo(*state);
  // Only these two failures are shown for a list; a lack of money or a table error passes silently
  // here, though the spin reply shows both.
  if (list->result == ErnieResult::Result_NoChar || list->result == ErnieResult::Result_NoActivity) {
    DisplayHelper::showInfoTxt(failureText(list->result));
  }
}

OnRecieve20298TurnPlateResultNotification::OnRecieve20298TurnPlateResultNotification()
    : BasicNotification(announcementOf<Msg20298>()) {}

void OnRecieve20298TurnPlateResultNotification::execute2(const rt::Value& body, const std::string&) {
  const auto result = body.as<Msg20298>();
  if (!result) return rt::log("a wheel result without its record");
  const auto state = proxy()->m_Data;
  if (result->activityID != state->m_ActivityID) return;
  const auto window = panel<TurnPlatePanel>()->builtWnd();
  // No wheel will stop for these rewards.
  if (!window) return proxy()->applyPendingRewards();
  // The slot to stop at comes from the record, so it must have been set there before this
  // notification runs. The rewards then wait for the wheel's end event.
  if (result->result == ErnieResult::Result_OK) return window->startPlay(state->m_CurrSelectIndex);
  if (const auto text = failureText(result->result); !text.empty()) DisplayHelper::showInfoTxt(text);
}

}  // namespace kesra::turnplate
