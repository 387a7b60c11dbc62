#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace rt {
class Container;
}

namespace kesra {

class Game;

/// Puts the game's root on the screen, clipped to the design size, and starts the facade in it.
class ValtekCore : public rt::Object {
 public:
  /// `viewPort` is the design size and its place on the screen.
  ValtekCore(const rt::Ref<rt::Container>& mainClass, const rt::Rect& viewPort);

 private:
  rt::Ref<Game> game_;
};

}  // namespace kesra
