#pragma once

#include "engine/display/IWin.h"
#include "engine/display/Sprite.h"

namespace kesra {

/// The base of every window and of most widgets: it can be shown, hidden, centred and cloned.
class Graph : public Sprite, public IWin {
 public:
  /// Sent by every `showWin` and `hideWin`, whether or not anything changed.
  static constexpr rt::EventType<> SHOW_ACTION{"SHOW_ACTION"};

  void showWin(double x, double y) override;
  void hideWin() override;
  /// Makes the node visible, and centres it if it is on the stage.
  void centerWin(const rt::Rect& area) override;

  /// A copy of the same kind; empty for a kind that has none. Each kind repeats this with its own result type.
  rt::Ref<Graph> clone() const { return makeClone(); }

 protected:
  virtual rt::Ref<Graph> makeClone() const { return nullptr; }
};

}  // namespace kesra
