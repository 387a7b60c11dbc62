#pragma once

#include <optional>

#include "engine/display/Sprite.h"

namespace kesra {

class BaseLayer;
class BaseObject;
class SceneBG;
class SceneFront;
struct SceneInfoVO;
class SceneMove;
class SceneRole;

/// The scrolling picture of a town or stage. From the bottom up: background, walkable ground, figures, foreground,
/// and a layer for fights.
class GameScene : public Sprite {
 public:
  static constexpr int kOwnPlayer = -1;

  GameScene();

  const rt::Ref<SceneRole>& sceneRole() const { return role_; }
  const rt::Ref<SceneMove>& sceneMove() const { return move_; }
  const rt::Ref<BaseLayer>& sceneFight() const { return fight_; }
  /// Between the sky and the middle picture. Like the fight layer, it does not scroll.
  const rt::Ref<BaseLayer>& interBG() const;
  /// Empty before the first scene.
  const rt::Ref<SceneInfoVO>& sceneInfo() const { return sceneInfo_; }

  /// A scene without a row is reported, and the one that is shown stays.
  void updateSeneById(int sceneID);
  /// Centres the camera at once, whatever the speed.
  void alignCenterMove(rt::Point point, double speed = 10);
  /// Centres the camera at once on a character's middle, the point that following it keeps in the centre too, so that
  /// a map entered and a map walked show the same view.
  void centreOn(const BaseObject& character);
  /// Has the camera follow the own player, or the other player of that id.
  void lockRoleToSceneCenter(int roleID = kOwnPlayer);
  /// The type is "bg", "front", "role", "fight" or "*".
  void layerVisible(bool visible, std::string_view type = "*");
  /// Shows the title of the scene again, as on entering it, to fade once more.
  void playTitle();

  /// The background's.
  double width() const override;
  double height() const override;
  void setWidth(double) override {}
  void setHeight(double) override {}

 private:
  void follow(const BaseObject& character);
  void moveCamera();
  void stopOwnPlayer();

  const rt::Ref<SceneBG> background_;
  const rt::Ref<SceneMove> move_;
  const rt::Ref<SceneRole> role_;
  const rt::Ref<SceneFront> front_;
  const rt::Ref<BaseLayer> fight_;
  rt::Ref<SceneInfoVO> sceneInfo_;
  rt::Point lastFollowed_;
  std::optional<rt::Point> pendingCamera_;
};

}  // namespace kesra
