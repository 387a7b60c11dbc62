/*
 * Shows a clipped window onto a content group that the user can drag. The child methods work on
 * that group, while the mask and the scroll bar are children of this container itself. Changes to
 * children, size, layout or style ask for an update; updateDisplayList then draws the background
 * and mask, measures the content and hands the sizes to the controller and the bar. While
 * needUpdate_ is set, that update waits for the Render event.
 */
#include "ui/touchscroll/ScrollableContainer.h"

#include <algorithm>

#include "engine/utils/Util.h"
#include "runtime/display/Stage.h"
#include "ui/touchscroll/ScrollBar.h"
#include "ui/touchscroll/ScrollControler.h"

namespace kesra::touchscroll {

ScrollableContainer::ScrollableContainer(bool useVirtualScroll)
    : contentGroup_(rt::make<rt::Container>()),
      maskShape_(rt::make<rt::Shape>()),
      scrollBar_(rt::make<ScrollBar>()),
      useVirtualScroll_(useVirtualScroll) {}

void ScrollableContainer::onMade() {
  // The base class is named because this class's own addChild would put these nodes into the
  // content group. The bar comes last and so lies over the content.
  Container::addChild(contentGroup_);
  Container::addChild(maskShape_);
  Container::addChild(scrollBar_);
  contentGroup_->setMask(maskShape_);
  scrollControler_ = rt::make<ScrollControler>(contentGroup_, this);
  scrollControler_->useVirtualScroll = useVirtualScroll_;
  scrollControler_->scrollBarRef = scrollBar_;
  // A request made off the stage cannot invalidate it, so the pending state is applied once more
  // on arrival.
  on(rt::AddedToStage, {this, [this] { setNeedUpdate(needUpdate_); }});
}

// Children

void ScrollableContainer::addChild(const rt::Ref<rt::Node>& child) {
  contentGroup_->addChild(child);
  invalidateDisplayList();
}

void ScrollableContainer::addChildAt(const rt::Ref<rt::Node>& child, int index) {
  contentGroup_->addChildAt(child, index);
  invalidateDisplayList();
}

void ScrollableContainer::removeChild(const rt::Ref<rt::Node>& child) {
  contentGroup_->removeChild(child);
  invalidateDisplayList();
}

rt::Ref<rt::Node> ScrollableContainer::removeChildAt(int index) {
  invalidateDisplayList();
  return contentGroup_->removeChildAt(index);
}

// Counts and indices cover the content only; the mask and the bar never appear in them.
int ScrollableContainer::numChildren() const { return contentGroup_->numChildren(); }

rt::Ref<rt::Node> ScrollableContainer::getChildAt(int index) const { return contentGroup_->getChildAt(index); }

rt::Ref<rt::Node> ScrollableContainer::getChildByName(std::string_view name) const {
  return contentGroup_->getChildByName(name);
}

int ScrollableContainer::getChildIndex(const rt::Ref<rt::Node>& child) const {
  return contentGroup_->getChildIndex(child);
}

void ScrollableContainer::setChildIndex(const rt::Ref<rt::Node>& child, int index) {
  contentGroup_->setChildIndex(child, index);
}

// Settings

void ScrollableContainer::setWidth(double width) {
  // Only a width that really changes asks for an update.
  if (std::exchange(view_.width, width) != width) invalidateDisplayList();
}

void ScrollableContainer::setHeight(double height) {
  if (std::exchange(view_.height, height) != height) invalidateDisplayList();
}

void ScrollableContainer::setHorizontalScrollEnabled(bool enabled) {
  // The bar keeps its own copy of the flag, so a locked direction shows no bar. No update is
  // needed, as measuring does not depend on it.
  scrollControler_->horizontal.scrollEnabled = scrollBar_->horizontal.scrollEnabled = enabled;
}

void ScrollableContainer::setVerticalScrollEnabled(bool enabled) {
  scrollControler_->vertical.scrollEnabled = scrollBar_->vertical.scrollEnabled = enabled;
}

void ScrollableContainer::setLayout(rt::Ref<ILayout> layout) {
  if (layout == layout_) return;
  layout_ = std::move(layout);
  invalidateDisplayList();
}

void ScrollableContainer::setStyle(std::string_view name, rt::Value value) {
  if (getStyle(name) == value) return;
  style_.set(name, std::move(value));
  invalidateDisplayList();
}

double ScrollableContainer::virtualContentGroupX() const { return scrollControler_->virtualContentGroup.x; }

double ScrollableContainer::virtualContentGroupY() const { return scrollControler_->virtualContentGroup.y; }

int ScrollableContainer::speedX() const { return scrollControler_->speedX(); }

int ScrollableContainer::speedY() const { return scrollControler_->speedY(); }

// The update

void ScrollableContainer::setNeedUpdate(bool need) {
  needUpdate_ = need;
  // Taking the listener off keeps later Render events from repeating the work.
  if (!need) return off(rt::Render, {this, &ScrollableContainer::updateDisplayList});
  on(rt::Render, {this, &ScrollableContainer::updateDisplayList});
  if (isOnStage()) stage()->invalidate();
}

void ScrollableContainer::updateDisplayList() {
  // Returning here leaves needUpdate_ set, so the update stays pending until there is a stage and
  // a size.
  if (!isOnStage() || view_.width <= 0 || view_.height <= 0) return;
  drawBackground();
  maskShape_->graphics().clear();
  // The mask is one pixel smaller on each side, so the content does not cover the border line. A
  // view of 200 by 100 gives a mask of 198 by 98.
  Util::fillRect(maskShape_->graphics(), {1, 1, view_.width - 2, view_.height - 2}, 0x000000);
  measure();

  // Each update takes the content back to its start, in real and in virtual mode alike.
  contentGroup_->setPosition(0, 0);
  ScrollControler& control = *scrollControler_;
  control.virtualContentGroup = {};
  // The whole axis is replaced, so the enabled flag has to be carried over from the controller;
  // the sizes are those measure() has just found.
  control.horizontal = scrollBar_->horizontal = {control.horizontal.scrollEnabled, content_.width, view_.width};
  control.vertical = scrollBar_->vertical = {control.vertical.scrollEnabled, content_.height, view_.height};
  // This comes last, when everything is drawn and measured, and ends the waiting for Render.
  setNeedUpdate(false);
}

void ScrollableContainer::drawBackground() {
  graphics().clear();
  // Without a border colour no line style is set, and the fill has no outline.
  if (const rt::Value& border = getStyle("borderColor"); !border.isNone()) graphics().lineStyle(1, rt::toUint(border));
  Util::fillRect(graphics(), {0, 0, view_.width, view_.height}, rt::toUint(getStyle("bgColor")),
                 rt::toNumber(getStyle("bgAlpha")));
}

void ScrollableContainer::measure() {
  // An owner's measureFunction takes precedence: the layout is not run and the children are not
  // looked at, which suits virtual content that has no nodes for most of its extent.
  if (measureFunction) {
    content_ = measureFunction();
    // A press anywhere in the content is to reach the group.
    contentGroup_->graphics().clear();
    Util::fillRect(contentGroup_->graphics(), {0, 0, content_.width, content_.height}, 0x000000, 0);
    return;
  }
  // The layout may move and resize children, so it has to run before their extents are read.
  if (layout_) layout_->layoutChildren(contentGroup_, view_.width, view_.height);
  content_ = {};
  for (const auto& child : contentGroup_->children()) {
    // The size is the furthest right and bottom edge, counted from 0: a child at x 150 with a
    // width of 100 makes it at least 250. Parts at negative positions add nothing, and an empty
    // group measures 0 and so never overflows.
    content_.width = std::max(content_.width, child->x() + child->width());
    content_.height = std::max(content_.height, child->y() + child->height());
  }
}

}  // namespace kesra::touchscroll
