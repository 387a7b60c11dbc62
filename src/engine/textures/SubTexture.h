#pragma once

#include "engine/textures/Texture.h"

namespace kesra {

/// A region of another texture. What lies outside the source is transparent; a region without an area is one
/// transparent pixel.
class SubTexture : public Texture {
 public:
  SubTexture(const rt::Ref<Texture>& source, const rt::Rect& region, const std::optional<rt::Rect>& frame);
};

}  // namespace kesra
