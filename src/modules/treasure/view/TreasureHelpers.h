#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/ToggleButton.h"

namespace kesra::treasure {

inline Juggler& juggler() { return *FZObj::getInstance()->mJuggler; }

/// Pages of `perPage` that hold `count` entries; an empty list has one.
inline int pagesOf(std::size_t count, int perPage) {
  return std::max(1, static_cast<int>((count + static_cast<std::size_t>(perPage) - 1) / perPage));
}

inline void setPicked(const rt::Ref<ToggleButton>& toggle, bool picked) {
  if (!toggle) return;
  picked ? toggle->select() : toggle->unselect();
}

/// A list cell's name stands right of the portrait.
inline void alignRight(const rt::Ref<ToggleButton>& name) {
  auto format = name->textFormat();
  format.align = rt::TextAlign::Right;
  name->setTextFormat(format);
}

}  // namespace kesra::treasure
