#pragma once

#include "engine/display/Graph.h"

namespace kesra::timedevent {

class ActivityEvent;
class BossWin;
class IslandWin;
class SiegeWin;

/// Holds the event windows, at most one of each kind, and passes their actions on as its own. A window is made on
/// first access; closing it through the panel forgets it, so the next event builds a new one.
class ActivityPanel : public Graph {
 public:
  /// Shared by the world boss and the guild boss.
  rt::Ref<BossWin> bossWin();
  rt::Ref<SiegeWin> siegeWin();
  rt::Ref<IslandWin> islandWin();

  /// Only a window that holds its widgets; empty otherwise.
  rt::Ref<BossWin> builtBossWin() const;
  rt::Ref<SiegeWin> builtSiegeWin() const;
  rt::Ref<IslandWin> builtIslandWin() const;

  /// Closes the window of the event type and forgets it.
  void closeInterface(int type);

 private:
  void passOn(ActivityEvent& event);
  template <class Window>
  rt::Ref<Window> made(rt::Ref<Window>& window);

  rt::Ref<BossWin> bossWin_;
  rt::Ref<SiegeWin> siegeWin_;
  rt::Ref<IslandWin> islandWin_;
};

}  // namespace kesra::timedevent
