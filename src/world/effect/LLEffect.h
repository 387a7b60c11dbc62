#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace kesra {

/// The training balls that fallen monsters leave, and their flight into the training box after the fight.
class LLEffect : public Sprite {
 public:
  /// Leaves a ball where a monster stood.
  void add(rt::Point point);
  /// The player's input is held off while the balls fly. Without balls it completes at once.
  void play(const rt::Callback<>& completeBack = {});
  /// Removes the balls, wherever they are, and hides.
  void close();
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  int length() const { return static_cast<int>(balls_.size()); }

 private:
  void flashBox();

  std::vector<rt::Ref<Sprite>> balls_;
};

}  // namespace kesra
