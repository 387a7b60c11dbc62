#pragma once

#include <string>
#include <vector>

#include "runtime/core/App.h"
#include "runtime/core/Geometry.h"

namespace kesra {

class Sprite;

/// What the layers of every scene share.
struct GameSceneConfig {
  static constexpr std::string_view SCENE_MAP_PATH = "images/scene/scenemap/";

  static GameSceneConfig& get() { return rt::instance<GameSceneConfig>(); }
  /// With its closing slash.
  static std::string folderOf(int sceneID);
  /// The pre-load type of tiles and titles: plain pictures or art libraries, as the client's settings say.
  static int preloadType();

  /// The marker that is left at a walk's target, and the one under a held pointer.
  rt::Ref<Sprite> cursor1, cursor2;
  /// Parts of the main screen that lie over the scene and leave their presses to the windows beneath them, but not to
  /// the ground: a press on one walks nobody. Each says whether it lies at a point of the stage.
  std::vector<rt::Callback<bool(rt::Point)>> groundCovers;
  /// Whether one of them lies at the point.
  bool groundCoveredAt(rt::Point point) const;
};

}  // namespace kesra
