/*
 * Passes each request for the page on to the executors that carry it out. onMade() creates them,
 * and init() then emits the event on which the init executor binds the widgets. The redraw calls
 * work on those widgets, so they belong after the binding. terminate() releases the executors
 * again.
 */
#include "modules/passingthrough/view/PassingThroughWnd.h"

#include "engine/utils/Util.h"
#include "modules/passingthrough/view/PassingThroughEvent.h"
#include "modules/passingthrough/view/executor/PassingThroughWndInitExecutor.h"
#include "modules/passingthrough/view/executor/PassingThroughWndPageEffectExecutor.h"
#include "modules/passingthrough/view/executor/PassingThroughWndParntnerExecutor.h"
#include "modules/passingthrough/view/executor/PassingThroughWndTipsExecutor.h"
#include "modules/passingthrough/view/executor/PassingThroughWndUpdateStageInfoExecutor.h"
#include "modules/passingthrough/view/executor/PassingThroughWndUpdateStageListExecutor.h"

namespace kesra::passingthrough {

void PassingThroughWnd::onMade() {
  BaseWin::onMade();
  // Unseen, it keeps the pointer from whatever lies behind the window.
  Util::fillRect(graphics(), {0, 0, 2000, 1500}, 0, 0);
  // Created before init() emits, because the init executor subscribes to that event in its
  // constructor and would otherwise miss it.
  init_ = rt::make<PassingThroughWndInitExecutor>(this);
  stageList_ = rt::make<PassingThroughWndUpdateStageListExecutor>(this);
  figures_ = rt::make<PassingThroughWndParntnerExecutor>(this);
  stageInfo_ = rt::make<PassingThroughWndUpdateStageInfoExecutor>(this);
  tips_ = rt::make<PassingThroughWndTipsExecutor>(this);
  pageEffect_ = rt::make<PassingThroughWndPageEffectExecutor>(this);
}

void PassingThroughWnd::init() {
  BaseWin::init();
  emit(PassingThroughEvent::EVENT_WNDLOAD_OK, /*bubbles=*/true);
}

// The executors keep entries outside the window, such as guide anchors and tips, so each one is
// released explicitly.
void PassingThroughWnd::terminate(const rt::Ref<BasicVO>&) {
  init_->release();
  stageList_->release();
  figures_->release();
  stageInfo_->release();
  tips_->release();
  pageEffect_->release();
}

void PassingThroughWnd::updateCurrChapterStageList(PassingThroughVO& state) {
  stageList_->updateCurrChapterStageList(state);
  stageList_->updateChapterReward(state);
}

void PassingThroughWnd::updateStageInfo(const PassingThroughVO& state) {
  stageInfo_->updateStageInfo(state);
  tips_->updateCurrStageTips(state);
}

void PassingThroughWnd::setCurrStagePartner(const PassingThroughVO& state) { figures_->setCurrStagePartner(state); }

// Only the first step can change the state, since the other two take it as const.
void PassingThroughWnd::redraw(PassingThroughVO& state) {
  updateCurrChapterStageList(state);
  updateStageInfo(state);
  setCurrStagePartner(state);
}

void PassingThroughWnd::playPageEffect(bool upward) { pageEffect_->playPageEffect(upward); }

void PassingThroughWnd::selectBestStage(PassingThroughVO& state) { stageList_->selectBestStage(state); }

// Both costs date from the last updateStageInfo() and are 0 before the first one.
int PassingThroughWnd::getCurrResetCost() const { return tips_->getCurrResetCost(); }

int PassingThroughWnd::getCurrResetAllCost() const { return tips_->getCurrResetAllCost(); }

}  // namespace kesra::passingthrough
