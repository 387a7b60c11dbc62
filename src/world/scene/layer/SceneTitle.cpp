/*
 * Loads a scene's title picture into a fresh holder, places it above the middle of the screen and
 * fades it out. Both reaching the stage and finishing the load lead to present, so the later of
 * the two starts the full effect.
 */
#include "world/scene/layer/SceneTitle.h"

#include <cmath>

#include "data/model/vo/sheetvo/SceneSheets.h"
#include "engine/FZObj.h"
#include "res/preload/PreloadVO.h"
#include "runtime/display/InputEvents.h"
#include "runtime/tween/Tween.h"
#include "ui/utils/DisplayHelper.h"
#include "world/scene/layer/GameSceneConfig.h"

namespace kesra {

SceneTitle::SceneTitle() { on(rt::AddedToStage, {this, &SceneTitle::present}); }

void SceneTitle::setTilte(const SceneInfoVO& scene) {
  removeChildren();
  if (scene.Title.empty()) return;
  // In a holder of its own, so that a late title of an earlier scene is not seen.
  const auto holder = rt::make<Graph>();
  addChild(holder);
  const auto request = PreloadVO::createVO(holder, GameSceneConfig::folderOf(scene.Scene_ID) + scene.Title,
                                           GameSceneConfig::preloadType(), {this, &SceneTitle::present});
  request->isNeedPreShow = false;
  DisplayHelper::setPreLoad(request);
}

void SceneTitle::present() {
  if (!isOnStage()) return;
  const FZObj& screen = *FZObj::getInstance();
  // On a 1000 by 600 screen, a 400 by 90 title goes to x = 300 and y = 255 - 200 = 55.
  setPosition(std::floor((screen.stageWidth - width()) / 2),
              std::trunc(std::floor((screen.stageHeight - height()) / 2) - screen.stageHeight / 3));
  playEffect();
}

void SceneTitle::playEffect() {
  // An earlier fade would go on lowering the alpha that is set next.
  rt::killTweensOf(this);
  setAlpha(1);
  rt::tween(this, 4s, {.alpha = 0}, {.delay = 3s});
}

}  // namespace kesra
