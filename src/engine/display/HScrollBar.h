/*
 * Fixes the direction of a ScrollBar to horizontal and passes the other arguments on, so the
 * behaviour comes from the base class.
 */
#pragma once

#include "engine/display/ScrollBar.h"
#include "engine/display/Slider.h"

namespace kesra {

/// A horizontal scroll bar.
class HScrollBar : public ScrollBar {
 public:
  explicit HScrollBar(const rt::Ref<rt::Container>& parent = nullptr, double x = 0, double y = 0,
                      Listener<rt::Event> onChange = {})
      : ScrollBar(Slider::HORIZONTAL, parent, x, y, std::move(onChange)) {}
};

}  // namespace kesra
