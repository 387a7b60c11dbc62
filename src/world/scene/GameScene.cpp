/*
 * Stacks the layers of a scene, fills them from the scene's row and scrolls them together, apart
 * from the fight layer. The camera moves in two ways: centreOn and alignCenterMove act at once,
 * while a followed character reports its steps to follow, which leaves a point in pendingCamera_
 * for moveCamera to apply on the next frame. Sizes come from the background, so the other layers
 * are measured by it.
 */
#include "world/scene/GameScene.h"

#include <cmath>

#include "data/model/vo/sheetvo/SceneSheets.h"
#include "res/preload/SceneLoaderManager.h"
#include "ui/utils/DataHelper.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/GameSceneEvent.h"
#include "world/scene/layer/SceneBG.h"
#include "world/scene/layer/SceneFront.h"
#include "world/scene/layer/SceneMove.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/OtherPlayer.h"

namespace kesra {
namespace {

// A character's y is taken as its lower edge: at (300, 500) with a height of 120 the middle is
// (300, 440).
rt::Point middleOf(const BaseObject& character) { return {character.x(), character.y() - character.height() / 2}; }

}  // namespace

// The order of addChild is the order of drawing, from the bottom up. role_ is built from move_, so
// move_ has to be declared before it in the class.
GameScene::GameScene()
    : background_(rt::make<SceneBG>()),
      move_(rt::make<SceneMove>()),
      role_(rt::make<SceneRole>(move_)),
      front_(rt::make<SceneFront>()),
      fight_(rt::make<BaseLayer>()) {
  addChild(background_);
  addChild(move_);
  addChild(role_);
  addChild(front_);
  addChild(fight_);
  on(rt::EnterFrame, {this, &GameScene::moveCamera});
  on(GameSceneRoleEvent::CURRNET_PLAYER_STOP_MOVE, {this, &GameScene::stopOwnPlayer});
}

const rt::Ref<BaseLayer>& GameScene::interBG() const { return background_->interlayer(); }

double GameScene::width() const { return background_->width(); }

double GameScene::height() const { return background_->height(); }

void GameScene::updateSeneById(int sceneID) {
  const auto scene = SceneUtils::sceneInfo(sceneID);
  // Leaves before anything is reset, so an unknown id does not disturb the shown scene or its
  // loading.
  if (!scene) return;
  SceneLoaderManager::getInstance()->reset();
  sceneInfo_ = scene;
  background_->Update(*scene);
  front_->Update(*scene);
  DataHelper::playSoundBySceneId(scene);

  // width() and height() ask the background, hence its Update comes before the sizes are handed
  // out.
  background_->sceneSize(width(), height());
  front_->sceneSize(width(), height());
  role_->sceneSize(width(), height());
  move_->sceneSize(width(), height());
  move_->setMapRect(scene->MoveRect);
  layerVisible(true);

  background_->init();
  front_->init();
  role_->init();
  move_->init();
  // The new scene would otherwise open at the old camera position until the player next moves.
  if (const auto& player = role_->currentPlayer()) centreOn(*player);
}

void GameScene::playTitle() { front_->playTitle(); }

void GameScene::alignCenterMove(rt::Point point, double speed) {
  background_->scenePointCenter(point, speed);
  front_->scenePointCenter(point, speed);
  role_->scenePointCenter(point, speed);
  move_->scenePointCenter(point, speed);
}

void GameScene::centreOn(const BaseObject& character) { alignCenterMove(middleOf(character), 0); }

void GameScene::lockRoleToSceneCenter(int roleID) {
  rt::Ref<BaseObject> character = role_->currentPlayer();
  if (roleID != kOwnPlayer) character = role_->searchOtherPlayer(roleID);
  if (!character) return;
  // One watch for each character, however often it is asked for.
  character->place.unbindAll(this);
  // The watch sits on the character's own place, so a strong reference here would let the
  // character keep itself alive.
  character->place.bind({this, [this, followed = rt::Weak(character)] { follow(*followed); }});
}

void GameScene::follow(const BaseObject& character) {
  const rt::Point step = character.position() - lastFollowed_;
  // Steps of at most 1 on both axes are ignored, but lastFollowed_ stays put, so slow movement
  // adds up: two steps of 0.6 make 1.2 and move the camera.
  if (std::abs(step.x) <= 1 && std::abs(step.y) <= 1) return;
  lastFollowed_ = character.position();
  pendingCamera_ = middleOf(character);
}

void GameScene::moveCamera() {
  // Taking the point also clears it. Several steps within a frame thus cost one camera move, to
  // the latest point.
  if (const auto point = std::exchange(pendingCamera_, {})) alignCenterMove(*point);
}

void GameScene::stopOwnPlayer() {
  if (const auto& player = role_->currentPlayer()) player->stopMove();
}

void GameScene::layerVisible(bool visible, std::string_view type) {
  // move_ is not in the table, so even "*" leaves it as it is. An unknown type changes nothing.
  const std::pair<std::string_view, rt::Ref<rt::Node>> layers[] = {
      {"bg", background_}, {"front", front_}, {"role", role_}, {"fight", fight_}};
  for (const auto& [key, layer] : layers) {
    if (type == "*" || type == key) layer->setVisible(visible);
  }
}

}  // namespace kesra
