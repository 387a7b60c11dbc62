#pragma once

#include "world/scene/actor/UnitGraph.h"

namespace rt {
class Shape;
}

namespace kesra {

class RoleLife;
class TFImage;

/// A unit graphic with a name label, an HP bar, and fades for entering and leaving.
class ActorGraph : public UnitGraph {
 public:
  /// Made by the first `setRoleName` that has a layout.
  rt::Ref<TFImage> playerName;
  /// The caller makes it and assigns it.
  rt::Ref<RoleLife> HP_Graph;
  // The caller's own.
  int playerID = 0;
  bool inuse = false;

  /// Does nothing without a layout.
  void setRoleName(std::string_view name = "playerName", const std::optional<NamePlacement>& layout = {}) override;
  /// Colours the name by a partner quality; a negative one changes nothing.
  void setRoleData(int quality);

  void addHP();
  void clearHP();
  /// Kept within 1 to 100.
  void setHP(int percent);

  void isIning();
  /// Ends with the graphic out of its parent.
  void isOuting();

  /// A hook for the look of the player's own character.
  void setFilters() {}
  using UnitGraph::setFilters;
  /// A translucent box over the clip.
  void addRect();
  void removeRect();

  void dispose() override;

 private:
  void fadeInStep();
  void fadeOutStep();

  rt::Ref<rt::Shape> outline_;
};

}  // namespace kesra
