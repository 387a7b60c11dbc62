#pragma once

#include "engine/display/Sprite.h"

namespace kesra {

/// A walk marker: a looping clip, hidden until the move layer shows it.
class CursorMC : public Sprite {
 public:
  static constexpr int kTap = 0;
  static constexpr int kHold = 1;

  explicit CursorMC(int kind = kTap);

  /// Starts the clip, the first time.
  void initUI();

 private:
  int kind_;
  bool started_ = false;
};

}  // namespace kesra
