#pragma once

#include <optional>
#include <string>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace rt {
class ArtClip;
class Container;
}  // namespace rt

namespace kesra {

/// A second status strip, with a text that stands still.
class GameStatusManager : public rt::Object {
 public:
  static rt::Ref<GameStatusManager> getInstance();

  GameStatusManager();

  /// Puts the hidden strip into the game's root.
  void init(const rt::Ref<rt::Container>& root);
  /// The point is given for a design of 800 x 400; without one the strip is centred. No text changes nothing.
  void showTxt(const std::optional<std::string>& text, std::optional<rt::Point> point = {});
  void hide();

 private:
  rt::Ref<rt::ArtClip> strip_;
};

}  // namespace kesra
