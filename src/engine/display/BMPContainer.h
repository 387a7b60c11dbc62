#pragma once

#include "engine/display/IDisplay.h"
#include "runtime/display/Picture.h"

namespace kesra {

/// A picture with the engine's two slots.
class BMPContainer : public rt::Picture, public DisplaySlots {
 public:
  using rt::Picture::Picture;

  /// Clears the slots; the pixels stay.
  void dispose() override { clearSlots(); }
  void removeFromParent() { detach(); }
};

}  // namespace kesra
