#pragma once

#include "engine/display/Sprite.h"

namespace kesra {
class MovieClipLoader;
}

namespace kesra::fight {

/// A fighter's HP bar. Damage shows at once on the front bar, and the bar behind it catches up.
class HPBar : public Sprite {
 public:
  /// Ignored while the bar's art is loading.
  void setHP(double fraction);
  void bloodMovieOnFrame();

 private:
  void onMade() override;

  rt::Ref<MovieClipLoader> front_, trailing_;
  /// Frame 0 is full.
  int frontFrame_ = 0, trailingFrame_ = 0;
};

}  // namespace kesra::fight
