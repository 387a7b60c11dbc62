#pragma once

#include "engine/display/IDisplay.h"
#include "runtime/display/Container.h"

namespace kesra {

/// The engine's base container: two slots for attached values, a deferred redraw, and disposal.
class Sprite : public rt::Container, public DisplaySlots {
 public:
  static constexpr rt::EventType<> DRAW{"draw"};

  /// A mark for callers; the engine never reads it.
  bool bySelf() const { return bySelf_; }
  void setBySelf(bool bySelf) { bySelf_ = bySelf; }

  /// What a plain sprite does on a redraw: it sends DRAW.
  virtual void drawComponent();
  virtual void setSize(double /*width*/, double /*height*/) {}
  virtual void render() {}

  /// Removes every listener on the node, a pending redraw included, and clears the slots. The node stays where it is.
  void dispose() override;
  /// Disposes and removes all children, leaves the parent, and then disposes this node unless told not to.
  virtual void removeFromParent(bool disposeSelf = true);

 protected:
  /// Any number of requests give one redraw, on the next frame, on the stage or not.
  void invalidate();
  virtual void onInvalidate();

 private:
  void serveRedraw();

  bool bySelf_ = false;
};

}  // namespace kesra
