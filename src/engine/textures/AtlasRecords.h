#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Geometry.h"

namespace rt {
class Xml;
}

namespace kesra {

/// One `SubTexture` element of an atlas: a named region, and where it lay before its borders were trimmed.
struct TextureItemVO {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  int frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;

  static TextureItemVO parse(const rt::Xml& element);

  rt::Rect region() const;
  /// None unless both sides are above 0.
  std::optional<rt::Rect> trimFrame() const;
};

/// One animation node: a run of an atlas's regions.
struct NodeVO {
  std::string key;
  /// The position of the first region, from 0, and the number of frames.
  int startFrame = 0;
  int totalFrame = 0;
  /// The frames, from 1, at which a hit lands; one empty text when there are none.
  std::vector<std::string> bloodFrame;

  static NodeVO parse(const rt::Xml& element);
};

}  // namespace kesra
