#pragma once

#include <optional>

#include "runtime/display/Shape.h"

namespace kesra::fight {

/// One colour over the whole screen, hidden at first: a background that is switched, or a mask that fades.
class Curtain : public rt::Shape {
 public:
  explicit Curtain(std::uint32_t color);

  /// Takes one second, and always starts from the far end.
  void fade(bool in);
  void maskOnFrame();

 private:
  std::optional<double> fadeStartMs_;
  bool fadesIn_ = false;
};

}  // namespace kesra::fight
