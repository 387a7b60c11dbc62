/*
 * Stacks sky, interlayer and middle picture from back to front and passes scene changes and camera
 * moves on to the two pictures. The interlayer gets neither the scene size nor the camera point
 * from here, so this class does not scroll it.
 */
#include "world/scene/layer/SceneBG.h"

#include <algorithm>

#include "data/model/vo/sheetvo/SceneSheets.h"
#include "world/scene/layer/BaseSceneLayer.h"
#include "world/scene/layer/GameSceneConfig.h"

namespace kesra {

SceneBG::SceneBG()
    : sky_(rt::make<BaseSceneLayer>()), interlayer_(rt::make<BaseLayer>()), mid_(rt::make<BaseSceneLayer>()) {
  for (const auto& picture : {sky_, mid_}) {
    picture->setMouseEnabled(false);
    picture->setMouseChildren(false);
  }
  addChild(sky_);
  addChild(interlayer_);
  addChild(mid_);
}

void SceneBG::Update(const SceneInfoVO& scene) {
  const std::string folder = GameSceneConfig::folderOf(scene.Scene_ID);
  // Clearing comes first because `showTiles` with an empty list just zeroes the size and would
  // leave the last scene's tiles on display.
  mid_->clear();
  sky_->clear();
  mid_->showTiles(folder + "mid/", scene.MidWH, scene.MidWN);
  sky_->showTiles(folder + "sky/", scene.SkyWH, scene.SkyWN);
}

void SceneBG::init() {
  sky_->init();
  interlayer_->init();
  mid_->init();
}

void SceneBG::sceneSize(double width, double height) {
  mid_->sceneSize(width, height);
  sky_->sceneSize(width, height);
}

void SceneBG::scenePointCenter(rt::Point point, double speed) {
  mid_->scenePointCenter(point, speed);
  sky_->scenePointCenter(point, speed);
}

double SceneBG::width() const { return std::max(mid_->width(), sky_->width()); }

double SceneBG::height() const { return std::max(mid_->height(), sky_->height()); }

}  // namespace kesra
