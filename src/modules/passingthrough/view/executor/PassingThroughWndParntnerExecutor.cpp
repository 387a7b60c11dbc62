/*
 * Turns the selected stage's monster IDs into animated figures and walks them to their places.
 * setCurrStagePartner() replaces the old figures and queues a walk for each new one; onFrame()
 * then moves the walks by the clock, not by frame count. A finished walk leaves the queue, while
 * its figure stays listed until the next stage or release() removes it.
 */
#include "modules/passingthrough/view/executor/PassingThroughWndParntnerExecutor.h"

#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "modules/passingthrough/model/ChallengeTables.h"
#include "modules/passingthrough/model/PassingThroughVO.h"
#include "res/animation/GameResXMLManager.h"
#include "res/animation/MovieClipLoader.h"
#include "runtime/core/Clock.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::passingthrough {
namespace {

constexpr double kWalkMs = 400, kPauseAfterLoadingMs = 300;
constexpr char kWaitClip[] = "wait", kMoveClip[] = "move";

/// Empty when the monster or its look has no row.
rt::Ref<MovieClipLoader> makeFigure(const rt::Value& monsterID) {
  const rt::Value monster = XMLHelper::getData("MonsterSystem_BattleMonsterTemp", rt::toInt(monsterID));
  const rt::Value look = XMLHelper::getData(PartnerTempVO::kSheet, rt::toInt(monster["Partner_ID"]));
  if (!look) return nullptr;

  // The key is built from the look, so two monsters that share a look also share one registered
  // animation.
  const std::string key = "PartnerAnimation_" + rt::toText(look["Partner_ID"]);
  const std::string path = ConfigVO::getRoleAnimationPath() + rt::toText(look["Animation_ImageID"]);
  const auto registry = GameResXMLManager::instance();
  registry->registerXMLAndResURL(key, path + ".xml", path + ".png", {}, /*bTexture=*/true);
  for (const char* clip : {kWaitClip, kMoveClip}) registry->addToKeyList(key, clip);
  return registry->getMovieClipPlayer(key);
}

}  // namespace

PassingThroughWndParntnerExecutor::PassingThroughWndParntnerExecutor(const rt::Ref<PassingThroughWnd>& window)
    : Executor(window), h_(isFullHdScreen() ? 100 : 0) {
  window->on(rt::EnterFrame, {this, &PassingThroughWndParntnerExecutor::onFrame});
}

void PassingThroughWndParntnerExecutor::setCurrStagePartner(const PassingThroughVO& state) {
  // Done before the lookup, so a stage without a row shows no figures instead of the previous
  // ones.
  dismissFigures();
  const rt::Value stage = ChallengeTables::stageInfo(state.m_CurrSelectedStageID);
  if (!stage || !window_->m_neiRong) return;

  const auto first = makeFigure(stage["Monster_ID"]), second = makeFigure(stage["Monster_ID2"]);
  // A lone first figure stops at x 380, or 780 on the large layout. In a pair the first stops at
  // 460 or 1260 and the second at 300 or 1100, further left.
  if (first) walkIn(first, second ? 460 + 8 * h_ : 380 + 4 * h_);
  if (second) walkIn(second, 300 + 8 * h_);
}

void PassingThroughWndParntnerExecutor::walkIn(const rt::Ref<MovieClipLoader>& figure, double standX) {
  const double y = 300 + 1.5 * h_;
  // The second figure is inserted at the same index, which pushes the first one up, so the first
  // is drawn over the second.
  window_->m_neiRong->addChildAt(figure, 1);  // Just above the background.
  // The layout draws the stage's figures at the scale of its figure container on each screen.
  const auto holder = window_->m_neiRong_aniGraphRole;
  figure->setScale(holder ? holder->scaleX() : 1);
  // A negative horizontal scale mirrors the figure.
  figure->setScaleX(-figure->scaleX());
  figure->setPosition(700 + 8 * h_, y);
  figure->setCurrPlayingMov(kMoveClip);
  figures_.push_back(figure);
  walks_.push_back({.startMs = rt::elapsedMs(), .figure = figure, .from = figure->position(), .to = {standX, y}});
}

bool PassingThroughWndParntnerExecutor::advance(Walk& walk) const {
  // While the figure is loading, the start is pushed ahead on each frame, so t stays 0 and it
  // waits at the right. If this last happens at 1000 ms, the walk starts at 1300, is halfway at
  // 1500 and ends at 1700.
  if (!walk.figure->bInit()) walk.startMs = rt::elapsedMs() + kPauseAfterLoadingMs;
  const double t = std::clamp((rt::elapsedMs() - walk.startMs) / kWalkMs, 0.0, 1.0);
  // The large layout's ground lies lower once more than its points say.
  walk.figure->setPosition(walk.from.x + (walk.to.x - walk.from.x) * t,
                           walk.from.y + (walk.to.y - walk.from.y) * t + 1.5 * h_);
  if (t < 1) return true;
  walk.figure->setCurrPlayingMov(kWaitClip);
  return false;
}

void PassingThroughWndParntnerExecutor::onFrame() {
  // The queue is swapped out before the loop, so unfinished walks can be put back without
  // disturbing the iteration.
  for (Walk& walk : std::exchange(walks_, {})) {
    if (advance(walk)) walks_.push_back(std::move(walk));
  }
}

void PassingThroughWndParntnerExecutor::dismissFigures() {
  // Walks are dropped along with their figures, or onFrame() would go on moving figures that have
  // been destroyed.
  walks_.clear();
  for (const auto& figure : std::exchange(figures_, {})) AutoAddListener::destoryDisplay(figure);
}

void PassingThroughWndParntnerExecutor::release() {
  Executor::release();
  // The figures go before the registry that supplied their players is released.
  dismissFigures();
  GameResXMLManager::instance()->release();
}

}  // namespace kesra::passingthrough
