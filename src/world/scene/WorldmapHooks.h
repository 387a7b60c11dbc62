#pragma once

#include <optional>
#include <string_view>

#include "runtime/core/App.h"
#include "runtime/core/Geometry.h"

namespace rt {
class Node;
}

namespace kesra {

/// The world map's views, by the names that `showPanel` takes. The story list and the instance part name the guide
/// arrows on them after themselves.
namespace WorldmapView {
inline constexpr char LINEMAP[] = "linemap";
inline constexpr char ENTRANCE_STORY[] = "entranceStory";
inline constexpr char ENTRANCE_TRAN[] = "entranceTran";
inline constexpr char STORY[] = "story";
}  // namespace WorldmapView

/// What the scene asks of the world map, which installs these. Without it each does nothing and never calls back.
struct WorldmapHooks {
  using Done = rt::Callback<>;
  using Found = rt::Callback<void(const rt::Ref<rt::Node>&)>;

  // Maps and stages
  rt::Callback<void(int mapID, int entranceType, const Done&)> enterMap;
  /// The stage being played; 0 for none.
  rt::Callback<int()> stageID;
  /// Forgets that stage and its monsters.
  rt::Callback<> clearStage;
  rt::Callback<> nextInstanceFlag;
  /// How many instance stages the map has.
  rt::Callback<int(int mapID)> countInstances;

  // The window
  rt::Callback<bool()> isShown;
  /// What the chart and its open panels cover of the screen; none while it is hidden.
  rt::Callback<std::optional<rt::Rect>()> shownArea;
  /// One of WorldmapView's.
  rt::Callback<void(std::string_view panel, const Done&)> showPanel;
  rt::Callback<> hidePanels;
  rt::Callback<void(const Done&)> resetShip;
  rt::Callback<void(int mapID, const Done&)> moveShipByMapID;

  // What a route's guide arrow points at
  /// Selects that many instances on the entrance panel. Answers with its repeat control, if there is a fight to be had.
  rt::Callback<void(int count, const Found&)> selectInstances;
  /// Scrolls the story list to the stage. If it is listed, its item comes to the front, takes over from the list's own
  /// guide, and is returned.
  rt::Callback<rt::Ref<rt::Node>(int stageID)> focusStage;
};

inline WorldmapHooks& worldmapHooks() { return rt::instance<WorldmapHooks>(); }

}  // namespace kesra
