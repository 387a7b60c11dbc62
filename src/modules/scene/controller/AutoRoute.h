#pragma once

#include <optional>

#include "modules/scene/model/SceneMapMessages.h"

namespace kesra::scene {

/// Leads the player to a task's stage or NPC: on foot within the scene, and from its portal on by the world map.
class AutoRoute : public rt::Object {
 public:
  void start(const RouteTarget& target);
  /// Makes it the pending target, without setting out.
  void keep(const RouteTarget& target) { target_ = target; }
  /// At the pending target's map, or on the sea chart when there is none.
  void openWorldmap();

 private:
  void startToStage();
  void startToNpc();
  void enterTargetMap();
  void afterEntry();
  void pointAtInstances(int count);
  void pointAtStage();

  std::optional<RouteTarget> target_;
};

}  // namespace kesra::scene
