/*
 * Gives widgets their common life cycle: placing, building the parts, joining the parent, and
 * redrawing. Size changes go out as a Resize event and an `invalidate`, which leads through
 * `onInvalidate` to the virtual `draw`.
 */
#include "engine/display/Component.h"

#include "engine/display/Style.h"
#include "runtime/display/Stage.h"

namespace kesra {

Component::Component(const rt::Ref<rt::Container>& parent, double x, double y)
    : firstParent_(parent), firstPosition_{x, y} {}

void Component::onMade() {
  movePos(firstPosition_.x, firstPosition_.y);
  initComponent();
  // Joining comes last, so the parent receives a widget that is already placed and built. The
  // reference is weak, so a parent that is gone by now is skipped.
  if (firstParent_) firstParent_->addChild(this);
}

void Component::initStage(const rt::Ref<rt::Stage>& stage) { stage->setMatrix({}); }

void Component::initComponent() {
  addChildren();
  invalidate();
}

void Component::onInvalidate() { draw(); }

void Component::draw() { emit(DRAW); }

void Component::updateStyle(const TextureList& textures) { textures_ = textures; }

void Component::dispose() {
  textures_.dispose();
  Graph::dispose();
}

void Component::movePos(double x, double y) {
  setX(x);
  setY(y);
}

// 10.5 becomes 11, and -2.5 becomes -2.
void Component::setX(double x) { Graph::setX(rt::roundHalfUp(x)); }

void Component::setY(double y) { Graph::setY(rt::roundHalfUp(y)); }

void Component::setSize(double width, double height) {
  storeSize(width, height);
  emit(rt::Resize);
  invalidate();
}

void Component::setWidth(double width) {
  size_.width = width;
  invalidate();
  emit(rt::Resize);
}

void Component::setHeight(double height) {
  size_.height = height;
  invalidate();
  emit(rt::Resize);
}

// Overwrites all four settings whatever they were, so enabling also resets a custom alpha to 1.
void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  setMouseEnabled(enabled);
  setMouseChildren(enabled);
  setTabEnabled(enabled);
  setAlpha(enabled ? 1 : 0.5);
}

rt::DropShadowFilter Component::getShadow(double distance, bool knockout) {
  return {.distance = distance,
          .angle = 45,
          .color = Style::current().DROPSHADOW,
          .blurX = distance,
          .blurY = distance,
          .strength = 0.3,
          .inner = knockout};
}

}  // namespace kesra
