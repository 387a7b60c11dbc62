#pragma once

#include "engine/textures/Texture.h"

namespace kesra {

/// A texture with its own copy of a whole bitmap.
class BDTexture : public Texture {
 public:
  explicit BDTexture(const rt::Ref<rt::Bitmap>& pixels);
};

}  // namespace kesra
