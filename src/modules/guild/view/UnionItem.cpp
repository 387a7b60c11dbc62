/*
 * Draws a goods cell from two children, a holder for the icon and a count text kept above it. The
 * holder and the text are made when first needed, so each path that adds a child ends by raising
 * the text again. The count is stored apart from its text, which lets setCount and setIcon come in
 * either order.
 */
#include "modules/guild/view/UnionItem.h"

#include <string>

#include "runtime/display/Filter.h"
#include "runtime/text/TextFormat.h"
#include "world/scene/actor/NamePlate.h"

namespace kesra::guild {

namespace {
constexpr double kGuildCountRise = 20;
const rt::TextFormat kCountFormat{.size = 14, .color = 0xFFFFFF, .bold = true};
}  // namespace

UnionItem::UnionItem() { setMouseChildren(false); }

const rt::Ref<Graph>& UnionItem::iconHolder() {
  if (!iconHolder_) iconHolder_ = rt::make<Graph>();
  // Also puts the holder back if it was taken out of this cell.
  if (iconHolder_->parent() != this) addChild(iconHolder_);
  raiseCount();
  return iconHolder_;
}

void UnionItem::setIcon(const rt::Ref<rt::Node>& icon) {
  const auto& holder = iconHolder();
  holder->removeChildren();
  if (icon) holder->addChild(icon);
  if (!countText_) {
    countText_ = rt::make<TextField>();
    countText_->setTextColor(0xFFFFFF);
    countText_->setSelectable(false);
    countText_->setMouseEnabled(false);
    const double width = icon ? icon->width() : 0, height = icon ? icon->height() : 0;
    countText_->setWidth(width);
    // An icon 60 high puts the text at 40, so it overlaps the lower edge.
    countText_->setY(height - kGuildCountRise);
    countText_->setAutoSize(rt::AutoSize::Left);
    // Ringed to read on any icon until the scene has stored the look of its names, which the counts then share.
    countText_->setDefaultTextFormat(kCountFormat);
    countText_->setFilters({rt::GlowFilter{.color = 0, .blurX = 2, .blurY = 2, .strength = 20}});
    NameStyle::applyStored(*countText_);
    // Shows a count that was set before the text existed.
    countText_->setText(std::to_string(count_));
    addChild(countText_);
  }
  raiseCount();
}

void UnionItem::setCount(int count) {
  count_ = count;
  if (countText_) countText_->setText(std::to_string(count));
  setVisible(count > 0);
  if (count > 0) raiseCount();
}

void UnionItem::raiseCount() {
  // The last child is drawn on top; the parent check is needed because setChildIndex works only on
  // a child of this cell.
  if (countText_ && countText_->parent() == this) setChildIndex(countText_, numChildren() - 1);
}

}  // namespace kesra::guild
