/*
 * Shows the scene's front tiles with its title above them, both deaf to the mouse. Size and camera
 * calls go to the tiles alone, so the title does not scroll with them.
 */
#include "world/scene/layer/SceneFront.h"

#include "data/model/vo/sheetvo/SceneSheets.h"
#include "world/scene/layer/BaseSceneLayer.h"
#include "world/scene/layer/GameSceneConfig.h"
#include "world/scene/layer/SceneTitle.h"

namespace kesra {

SceneFront::SceneFront() : tiles_(rt::make<BaseSceneLayer>()), title_(rt::make<SceneTitle>()) {
  setMouseEnabled(false);
  setMouseChildren(false);
  addChild(tiles_);
  addChild(title_);
}

void SceneFront::Update(const SceneInfoVO& scene) {
  title_->setTilte(scene);
  // A scene without front tiles would otherwise keep those of the last one.
  tiles_->clear();
  tiles_->showTiles(GameSceneConfig::folderOf(scene.Scene_ID) + "front/", scene.FrontWH, scene.FrontWN);
}

void SceneFront::init() { tiles_->init(); }

// Separate from `Update`, which sets the title but does not play it.
void SceneFront::playTitle() { title_->playEffect(); }

void SceneFront::sceneSize(double width, double height) { tiles_->sceneSize(width, height); }

void SceneFront::scenePointCenter(rt::Point point, double speed) { tiles_->scenePointCenter(point, speed); }

double SceneFront::width() const { return tiles_->width(); }

double SceneFront::height() const { return tiles_->height(); }

}  // namespace kesra
