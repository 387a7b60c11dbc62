#pragma once

#include "runtime/core/Geometry.h"

namespace kesra {

/// Something that can be shown at a place, centred and hidden.
class IWin {
 public:
  virtual ~IWin() = default;

  virtual void showWin(double x, double y) = 0;
  virtual void centerWin(const rt::Rect& area) = 0;
  virtual void hideWin() = 0;
};

}  // namespace kesra
