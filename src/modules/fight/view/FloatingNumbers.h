#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "modules/fight/model/FightSteps.h"

namespace kesra::fight {

/// The damage and healing numbers over one fighter. The layer's origin is the fighter's feet.
class FloatingNumbers : public Sprite {
 public:
  void add(int value, DigitStyle style);
  /// The numbers rise from `startHeight` above the origin.
  void onFrame(int startHeight);

 private:
  void keepApart();

  struct Number {
    rt::Ref<Sprite> node;
    DigitStyle style;
    double startMs;
    rt::Point driftPerRow, offset;
  };

  std::vector<Number> numbers_;
};

}  // namespace kesra::fight
