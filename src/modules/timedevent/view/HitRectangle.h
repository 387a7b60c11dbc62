#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace kesra {
class CurrentPlayer;
}

namespace kesra::timedevent {

/// Watches the player's x in the island war's scene and stops it at the barrier band in the middle.
class HitRectangle : public rt::Object {
 public:
  static rt::Ref<HitRectangle> getInstance();

  /// A new band from the present scene's size. `reach` runs after the player was put on its edge; `back` whenever
  /// it stands behind its own edge.
  void hitRec(const rt::Ref<CurrentPlayer>& player, rt::Callback<> reach, rt::Callback<> back, bool attacker);
  void removeBind();

  const rt::Rect& band() const { return band_; }

 private:
  void onMoved(const rt::Point& current, const rt::Point& previous);

  rt::Rect band_;
  rt::Weak<CurrentPlayer> player_;
  rt::Callback<> reach_, back_;
  bool attacker_ = true;
};

}  // namespace kesra::timedevent
