#pragma once

#include "runtime/display/Picture.h"

namespace kesra {

/// The picture in which a clip shows its frames.
class ValtekBitmap : public rt::Picture {
 public:
  using rt::Picture::Picture;
};

}  // namespace kesra
