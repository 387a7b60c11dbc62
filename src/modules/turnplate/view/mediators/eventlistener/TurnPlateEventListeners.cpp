/*
 * Turns the window's clicks and events into requests to the server. A click on start leads to a
 * spin request, if need be after a question about the price; the reply is handled by the
 * notifications, which start the wheel. When the wheel stops, its event comes back here, the
 * rewards are applied and a fresh list is requested. The requests take their activity id from the
 * proxy's record, so they concern the wheel opened last.
 */
#include "modules/turnplate/view/mediators/eventlistener/TurnPlateEventListeners.h"

#include <fmt/format.h>

#include "data/model/activity/ErnieMessages.h"
#include "engine/display/Button.h"
#include "modules/turnplate/model/TurnPlateNote.h"
#include "modules/turnplate/model/business/TurnPlateProxy.h"
#include "modules/turnplate/model/vo/TurnPlateVO.h"
#include "modules/turnplate/view/component/TurnPlatePanel.h"
#include "modules/turnplate/view/component/TurnPlateWnd.h"
#include "modules/turnplate/view/events/TurnPlateEvent.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Facade.h"
#include "runtime/tween/Tween.h"
#include "ui/win/AlertBox.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::turnplate {
namespace {

rt::Ref<TurnPlateVO> record() { return rt::facade().retrieveProxy<TurnPlateProxy>()->m_Data; }

void askForList() {
  rt::sendNotification(TurnPlateNote::SEND_MESSAGE, rt::make<Msg10297ErnieListMessageVO>(record()->m_ActivityID));
}

void askForSpin() {
  rt::sendNotification(TurnPlateNote::SEND_MESSAGE, rt::make<Msg10298ErnieMessageVO>(record()->m_ActivityID));
}

}  // namespace

TurnPlateOnMouseClickEventListener::TurnPlateOnMouseClickEventListener(const rt::Ref<TurnPlatePanel>& panel)
    : BasicEventListener(panel, rt::Click), panel_(panel) {}

// Does nothing until the window is built. The target is compared with the two buttons, so a click
// anywhere else in the panel has no effect.
void TurnPlateOnMouseClickEventListener::handle(rt::Event& event) {
  const auto window = panel_->builtWnd();
  if (!window) return;
  const auto clicked = event.target();
  if (clicked == window->m_luckyWin_close) return rt::sendNotification(TurnPlateNote::CLOSE);
  if (clicked == window->m_luckyWin_circleStart) start();
}

void TurnPlateOnMouseClickEventListener::start() {
  const auto window = panel_->builtWnd();
  // This runs before the disabled check, so the winners are updated even when no spin can follow.
  window->updateBonusList(*record());
  if (window->m_luckyWin_circleStart->disabled()) return;
  const int price = window->getCurrColdCost();
  // A price of 0 or less spins at once. A price of 20 first shows the question with 20 in it, and
  // only the OK answer sends the request.
  if (price <= 0) return askForSpin();
  AlertBoxVO question("抽奖", fmt::format("你确定要花费{}金币吗？", price), {this, [](int answer, const rt::Value&) {
                                                                               if (answer == AlertBoxVO::kOk)
                                                                                 askForSpin();
                                                                             }});
  question.uniqueflag = "turnPlateCost";
  AlertBox::show(question);
}

TurnPlateOnLoadAndInitOKEventListener::TurnPlateOnLoadAndInitOKEventListener(const rt::Ref<TurnPlatePanel>& panel)
    : BasicEventListener(panel, TurnPlateEvent::EVENT_LOAD_AND_INIT_WND_OK), panel_(panel) {}

void TurnPlateOnLoadAndInitOKEventListener::handle(rt::Event&) {
  const auto root = panel_.lock();
  const auto window = root->wnd();
  if (!window) return;
  // The root starts fully transparent, so that the tween has the whole way from 0 to 1 to go in
  // its one second.
  root->setAlpha(0);
  rt::tween(root, std::chrono::seconds(1), {.alpha = 1});
  // The stack would place the window by its own rule.
  const rt::Point place{window->x(), window->y()};
  UILayoutManager::getInstance()->addItem(window, UILayoutKey::TURNPLATE_KEY);
  window->setPosition(place);
  // A list that arrived before the window was built was not drawn by its notification, so the
  // record is drawn here as it stands now.
  window->updateAllCurrInfo(*record());
}

TurnPlateOnPlateRunningEndEventListener::TurnPlateOnPlateRunningEndEventListener(const rt::Ref<TurnPlatePanel>& panel)
    : BasicEventListener(panel, TurnPlateEvent::EVENT_RUNNINGEND) {}

void TurnPlateOnPlateRunningEndEventListener::handle(rt::Event&) {
  // The rewards are applied only now, when the wheel has stopped, and before the list is requested
  // again.
  rt::facade().retrieveProxy<TurnPlateProxy>()->applyPendingRewards();
  askForList();
}

TurnPlateOnTimeOutEventListener::TurnPlateOnTimeOutEventListener(const rt::Ref<TurnPlatePanel>& panel)
    : BasicEventListener(panel, TurnPlateEvent::EVENT_TIMEOUT) {}

void TurnPlateOnTimeOutEventListener::handle(rt::Event&) { askForList(); }

}  // namespace kesra::turnplate
