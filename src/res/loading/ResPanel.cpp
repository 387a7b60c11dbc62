/*
 * Arranges the loading displays and turns each `ActionVO` into a change of the bar, chosen by its
 * type. `onMade` must have run first, since it fetches the bar that the other methods use
 * unchecked. The dimming is drawn in the panel's own graphics, so it is separate from the
 * background child.
 */
#include "res/loading/ResPanel.h"

#include "engine/FZObj.h"
#include "res/loading/LoadingBarManager.h"
#include "res/loading/MobileCustomBg.h"
#include "res/loading/StatusBarManager.h"
#include "res/request/ActionVO.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"

namespace kesra {

namespace {
constexpr double kBarAboveBottom = 65;
}

void ResPanel::onMade() {
  const auto engine = FZObj::getInstance();
  bar_ = LoadingBarManager::getInstance();
  addChild(bar_);
  // With a stage 800 wide and a bar 300 wide this gives 250; `showAt` uses it again as the default
  // x.
  homeX_ = (engine->stageWidth - bar_->width()) / 2;
  bar_->setPosition(homeX_, (engine->stageHeight - bar_->height()) / 2);
  addChild(StatusBarManager::getInstance());
}

void ResPanel::updateLoading(ActionVO& action) {
  switch (action.type) {
    case ActionVO::kShow:
      showAt(action.point);
      return action.dispose();
    case ActionVO::kHide:
      return hide();
    case ActionVO::kFileStarts:
      return showFile(action);
    case ActionVO::kProgress:
      return showProgress(action);
    // Other types leave the panel as it is.
    default:
      return;
  }
}

void ResPanel::show() {
  // Each showing starts without the icon, so a request for the icon has to come after this.
  bar_->setIsShowICO(false);
  bar_->setVisible(true);
}

void ResPanel::hide() { bar_->setVisible(false); }

void ResPanel::showStatusTxt(const StatusVO& status) { StatusBarManager::getInstance()->showStatusTxt(status); }

void ResPanel::addBg() {
  if (background_) return;
  background_ = MobileCustomBg::getInstance();
  // Index 0 puts it beneath the bar and the status line, which `onMade` has already added.
  addChildAt(background_, 0);
}

void ResPanel::toggleBg(int shown) {
  // Before `addBg` there is nothing to switch, and the wish is not remembered.
  if (background_) background_->setVisible(shown == 1);
}

void ResPanel::lockBg() {
  // Without clearing, a second lock would lay another half-opaque black over the first and darken
  // the game further.
  graphics().clear();
  graphics().beginFill(0x000000, 0.5);
  graphics().drawRect(0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight());
  graphics().endFill();
}

void ResPanel::setIsShowICO(bool shown) { bar_->setIsShowICO(shown); }
void ResPanel::setIsShowRepeatButton(bool shown) { bar_->setIsShowRepeatButton(shown); }
void ResPanel::setIsShowTips(bool shown) { bar_->setIsShowTips(shown); }

void ResPanel::showAt(const std::optional<rt::Point>& point) {
  show();
  // Without a point, a stage 480 high puts the bar at y 415.
  bar_->setPosition(point.value_or(rt::Point{homeX_, FZObj::getInstance()->stageHeight - kBarAboveBottom}));
}

void ResPanel::showFile(const ActionVO& action) {
  if (const auto name = bar_->loadingBar()->nametxt()) name->setText(action.fileName + "加载中");
  if (const auto count = bar_->loadingBar()->fileTxt()) {
    // The third of twelve files reads "3/12".
    count->setText(std::to_string(action.currentNum) + "/" + std::to_string(action.totalNum));
  }
}

void ResPanel::showProgress(const ActionVO& action) {
  bar_->showPercentTxt(action.percent);
  if (const auto source = bar_->loadingBar()->sourceName()) source->setText(action.speedString);
}

}  // namespace kesra
