/*
 * Fixes ScrollBar's orientation to vertical and passes the parent, position and listener on; all
 * other behaviour is the base class's.
 */
#pragma once

#include "engine/display/ScrollBar.h"
#include "engine/display/Slider.h"

namespace kesra {

/// A vertical scroll bar.
class VScrollBar : public ScrollBar {
 public:
  explicit VScrollBar(const rt::Ref<rt::Container>& parent = nullptr, double x = 0, double y = 0,
                      Listener<rt::Event> onChange = {})
      : ScrollBar(Slider::VERTICAL, parent, x, y, std::move(onChange)) {}
};

}  // namespace kesra
