/*
 * Ties the wheel's window to its four executors. They are made with the window and wait for
 * events: init announces the built layout, the init executor collects the widgets and answers with
 * the ready event, and on that event the other three start their work. Later updates and spins are
 * passed on to the executor concerned.
 */
#include "modules/turnplate/view/component/TurnPlateWnd.h"

#include "engine/FZObj.h"
#include "modules/turnplate/view/component/executor/TurnPlateWndInitExecutor.h"
#include "modules/turnplate/view/component/executor/TurnPlateWndRunningExecutor.h"
#include "modules/turnplate/view/component/executor/TurnPlateWndTimerExecutor.h"
#include "modules/turnplate/view/component/executor/TurnPlateWndUpdateExecutor.h"
#include "modules/turnplate/view/events/TurnPlateEvent.h"

namespace kesra::turnplate {

void TurnPlateWnd::onMade() {
  BaseWin::onMade();
  setMode(true);
  init_ = rt::make<TurnPlateWndInitExecutor>(this);
  running_ = rt::make<TurnPlateWndRunningExecutor>(this);
  update_ = rt::make<TurnPlateWndUpdateExecutor>(this);
  timer_ = rt::make<TurnPlateWndTimerExecutor>(this);
  on(TurnPlateEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, [this] { isReady_ = true; }});
}

void TurnPlateWnd::init() {
  BaseWin::init();
  emit(TurnPlateEvent::EVENT_WNDLOAD_OK, /*bubbles=*/true);
  const auto screen = FZObj::getInstance();
  // Centres the layout at its drawn size. A stage of 1000 by 600 gives x 124 and y 35; one of 1920
  // by 1080 takes scale 2 and gives x 208 and y 10. A width of exactly 1600 still counts as small.
  const double scale = screen->stageWidth > 1600 ? 2 : 1;
  setX((screen->stageWidth - kDesignWidth * scale) / 2);
  setY((screen->stageHeight - kDesignHeight * scale) / 2);
}

void TurnPlateWnd::terminate(const rt::Ref<BasicVO>&) {
  // Dropped before the executors let go, so that updateBonusList no longer draws into a window
  // being taken down.
  isReady_ = false;
  init_->release();
  running_->release();
  update_->release();
  timer_->release();
}

void TurnPlateWnd::updateAllCurrInfo(TurnPlateVO& data) {
  update_->updateAllCurrInfo(data);
  timer_->updateAllCurrInfo(data);
}

void TurnPlateWnd::updateBonusList(const TurnPlateVO& data) { update_->updateBonusList(data); }

void TurnPlateWnd::startPlay(int slot) { running_->startPlay(slot); }

int TurnPlateWnd::getCurrColdCost() const { return timer_->getCurrColdCost(); }

}  // namespace kesra::turnplate
