#pragma once

#include <algorithm>
#include <cstddef>

#include "data/model/goods/GoodDataVO.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"

namespace kesra::treasure {

inline Juggler& juggler() { return *FZObj::getInstance()->mJuggler; }

/// Pages of `perPage` that hold `count` entries; an empty list has one.
inline int pagesOf(std::size_t count, int perPage) {
  return std::max(1, static_cast<int>((count + static_cast<std::size_t>(perPage) - 1) / perPage));
}

/// The bag's order of treasures: rank from high to low, then type, then stars from high to low.
inline void sortTreasures(GoodsList& treasures) {
  std::ranges::stable_sort(treasures, [](const auto& a, const auto& b) {
    if (a->treasureRank != b->treasureRank) return a->treasureRank > b->treasureRank;
    if (a->subType != b->subType) return a->subType < b->subType;
    return a->shell_LV > b->shell_LV;
  });
}

inline void setPicked(const rt::Ref<ToggleButton>& toggle, bool picked) {
  if (!toggle) return;
  picked ? toggle->select() : toggle->unselect();
}

/// A touch list cell's name, which stands right of the portrait that the cell shows at its left.
inline void setNameBesidePortrait(const rt::Ref<ToggleButton>& toggle, std::string_view name) {
  constexpr double kMargin = 8;
  toggle->setText(name);
  for (int i = 0; i < toggle->numChildren(); ++i) {
    if (const auto caption = toggle->getChildAt(i).as<TextField>())
      caption->setX(toggle->width() - caption->width() - kMargin);
  }
}

}  // namespace kesra::treasure
