#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/goods/GoodDataVO.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "runtime/core/Value.h"
#include "ui/list/ListPanel.h"

namespace kesra {
class StateImage;
}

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

/// A partner's portrait is 64 pixels, and a partner's label 68 high on a screen that draws the window at its own
/// size; on a screen that draws it smaller or larger, the portrait shrinks or grows with its label, so that it stays
/// inside and fills its height as it does there.
inline double portraitScale(const ToggleButton& label) {
  constexpr double kLabelHeight = 68;
  return label.height() / kLabelHeight;
}

/// A touch list cell's name, which stands right of the portrait that the cell shows at its left.
inline void setNameBesidePortrait(const rt::Ref<ToggleButton>& toggle, std::string_view name) {
  // The 64-pixel portrait stands 4 pixels in; a longer name is drawn smaller so that it clears it.
  constexpr double kMargin = 4, kPortraitEnd = 4 + 64 + 2;
  toggle->setText(name);
  const double room = toggle->width() - kPortraitEnd * portraitScale(*toggle) - kMargin;
  for (int i = 0; i < toggle->numChildren(); ++i) {
    const auto caption = toggle->getChildAt(i).as<TextField>();
    if (!caption) continue;
    if (caption->scaleX() != 1) {
      caption->setY(caption->y() - caption->height() * (1 / caption->scaleX() - 1) / 2);
      caption->setScale(1);
    }
    const double width = caption->width(), height = caption->height();
    if (width > room && width > 0) {
      caption->setScale(room / width);
      caption->setY(caption->y() + (height - caption->height()) / 2);
    }
    caption->setX(toggle->width() - caption->width() - kMargin);
  }
}

/// A list that scrolls sideways in the place of `cell`, which gives its template and position, with its page dots in
/// the place of `dots`.
rt::Ref<ListPanel> listInPlaceOf(const rt::Ref<Graph>& cell, Graph& area, const rt::Ref<StateImage>& dots,
                                 ListPanelOptions options);
/// The touch builds' strip of partners: one row, four cells and a little more in view.
rt::Ref<ListPanel> partnerStrip(const rt::Ref<Graph>& cell, Graph& area, const rt::Ref<StateImage>& dots,
                                ListPanelItem::Call fill);

/// The tip of a sheet's button row: its description, and the VIP level that it asks for when the character has not
/// reached it, which locks the button. No lines without a description.
struct RowTip {
  std::vector<std::string> lines;
  int vip = 0;
  bool locked = false;
};
RowTip rowTip(const rt::Value& row);
/// Shows the lines as the control's tip; the first time (`tipped` false), hooks the tip up first.
void setTipOnce(const rt::Ref<rt::Node>& control, bool& tipped, const std::vector<std::string>& lines);
/// Shows or hides the control as the activity that its row asks for does, when that activity is known.
void followActivity(const rt::Value& row, const rt::Ref<rt::Node>& control);

}  // namespace kesra::treasure
