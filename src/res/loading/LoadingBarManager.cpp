/*
 * Keeps a bar and a circle as children and sends progress and visibility to the one that `mode_`
 * selects. `toggle` hides the other one, which also rewinds it. The shared manager is made on
 * first use; `dispose` lets go of it, stops its tip timer and takes it off the display.
 */
#include "res/loading/LoadingBarManager.h"

#include <utility>

#include "data/model/ClientConfigVO.h"
#include "runtime/core/App.h"
#include "runtime/core/Timer.h"
#include "runtime/text/TextBox.h"

namespace kesra {

namespace {
constexpr rt::Millis kTipInterval{4000};

rt::Ref<LoadingBarManager>& currentBarManager() { return rt::instance<rt::Ref<LoadingBarManager>>(); }
}  // namespace

rt::Ref<LoadingBarManager> LoadingBarManager::getInstance() {
  if (!currentBarManager()) currentBarManager() = rt::make<LoadingBarManager>();
  return currentBarManager();
}

void LoadingBarManager::dispose() {
  if (const auto manager = std::exchange(currentBarManager(), nullptr)) {
    manager->setIsShowTips(false);
    manager->detach();
  }
}

void LoadingBarManager::onMade() {
  bar_ = rt::make<LoadingControlBar>(LoadingControlBar::kBar);
  circle_ = rt::make<LoadingControlBar>(LoadingControlBar::kCircle);
  addChild(bar_);
  addChild(circle_);
  // Both children must exist by now, as `toggle` sets the visibility of each.
  toggle(LoadingControlBar::kBar);
  tipsTimer_ = rt::every(kTipInterval, {this, &LoadingBarManager::nextTip});
}

void LoadingBarManager::toggle(int mode) {
  mode_ = mode;
  bar_->setVisible(loadingBar() == bar_);
  circle_->setVisible(loadingBar() == circle_);
}

void LoadingBarManager::showPercentTxt(int percent) {
  loadingBar()->precentext()->setText(std::to_string(percent) + "%");
  loadingBar()->gotoAndStop(percent);
}

void LoadingBarManager::align(std::string_view horizontal, std::string_view vertical) {
  // Moves both, so that the hidden one is already in place when `toggle` shows it.
  bar_->align(horizontal, vertical);
  circle_->align(horizontal, vertical);
}

void LoadingBarManager::setIsShowTips(bool shown) {
  if (!shown) return tipsTimer_->stop();
  tipsTimer_->start();
  nextTip();
}

// Outside the web build even true hides the current display, and so takes it back to "0%".
void LoadingBarManager::setVisible(bool visible) { loadingBar()->setVisible(visible && isWebBuild()); }

void LoadingBarManager::setX(double x) {
  if (loadingBar() == bar_) bar_->setX(x);
}

void LoadingBarManager::setY(double y) {
  if (loadingBar() == bar_) bar_->setY(y);
}

}  // namespace kesra
