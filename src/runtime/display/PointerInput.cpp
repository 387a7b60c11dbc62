/*
 * Turns reports of where the pointer is and what its button does into events on nodes. Moves,
 * presses, releases and wheel turns first pass through arriveAt(), which notes the position, moves
 * a dragged node and raises the crossings, and only then raise their own event. eventFor() reads
 * the noted state, so that has to be up to date before it is called. Listeners can change the
 * tree, hence the weak handles.
 */
#include "runtime/display/PointerInput.h"

#include <algorithm>

#include "runtime/core/App.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"

namespace rt {
namespace {

constexpr double kDoubleClickMs = 500;
constexpr double kDoubleClickDistance = 5;

}  // namespace

void PointerInput::move(Point point, Modifiers modifiers) {
  const Ref<Node> target = arriveAt(point, modifiers);
  // While the button is down, the pressed node responds wherever the pointer is; if it is gone,
  // nobody does.
  raise(eventFor(Move, *target), target, down_ ? pressed_.lock() : target);
}

void PointerInput::press(Point point, Modifiers modifiers) {
  const Ref<Node> target = arriveAt(point, modifiers);
  const bool again = lastClick_.node == target && elapsedMs() - lastClick_.timeMs <= kDoubleClickMs &&
                     distance(point, lastClick_.place) <= kDoubleClickDistance;
  clickCount_ = again ? 2 : 1;
  down_ = true;
  pressed_ = target;
  stage_.setFocus(target->takesFocus() ? target : nullptr);
  raise(eventFor(Press, *target), target, target);
}

void PointerInput::release(Point point, Modifiers modifiers) {
  // The flag is cleared even when the point lies on the stage, so a postponed leave is dropped if
  // the pointer came back.
  const bool leaves =
      std::exchange(leavesOnRelease_, false) && !Rect{0, 0, stage_.stageWidth(), stage_.stageHeight()}.contains(point);
  const Ref<Node> target = arriveAt(point, modifiers);
  const Ref<Node> pressed = std::exchange(pressed_, nullptr).lock();
  down_ = false;
  raise(eventFor(Release, *target), target, pressed);
  lastClick_ = {};
  if (pressed == target) {
    // Only a single click can begin a double one, so quick clicks on one spot count 1, 2, 1.
    if (clickCount_ == 1) lastClick_ = {target, elapsedMs(), point};
    const bool doubled = clickCount_ == 2 && target->doubleClickEnabled();
    raise(eventFor(doubled ? DoubleClick : Click, *target), target, target);
  }
  if (leaves) leave();
}

void PointerInput::wheel(Point point, int lines, Modifiers modifiers) {
  const Ref<Node> target = arriveAt(point, modifiers);
  PointerEvent event = eventFor(Wheel, *target);
  event.delta = lines;
  raise(event, target, target);
}

void PointerInput::leave() {
  // With the button down, leaving waits for release(). inside_ is then left alone, and otherwise
  // cleared, so one stay raises a single PointerLeave.
  leavesOnRelease_ = down_;
  if (down_ || !std::exchange(inside_, false)) return;
  hover(&stage_);
  stage_.emit(PointerLeave);
}

void PointerInput::refresh() {
  if (inside_) arriveAt(position_, modifiers_);
}

void PointerInput::startDrag(const Ref<Node>& node, bool lockCenter, const std::optional<Rect>& limits) {
  // The grip is the offset from pointer to node. A node at 100 gripped at 130 has -30, so a
  // pointer at 150 puts it at 120.
  drag_ = {node, lockCenter ? Point{} : node->position() - positionInParentOf(*node), limits};
  followDrag();
}

Ref<Node> PointerInput::arriveAt(Point point, Modifiers modifiers) {
  position_ = point;
  modifiers_ = modifiers;
  inside_ = true;
  // The drag comes before the search for the target, as it may move the node under the pointer.
  followDrag();
  const Ref<Node> target = stage_.pointerTargetAt(point);
  hover(target);
  // A listener of the crossing may have taken the node away.
  return target->isOnStage() ? target : stage_.pointerTargetAt(point);
}

// Compares the old and new chains of nodes, each from the target up but without the root. Going
// from one child to its sibling raises Out and RollOut on the first, then RollOver and Over on the
// second; the parent is in both chains and hears no roll.
void PointerInput::hover(const Ref<Node>& target) {
  std::vector<Weak<Node>> chain;
  for (Ref<Node> node = target; node->parent_; node = node->parent()) chain.emplace_back(node);
  if (chain != hovered_) {
    // Stored before any event is raised, so that a listener leading back here is compared with the
    // new chain.
    const std::vector<Weak<Node>> before = std::exchange(hovered_, chain);
    const Ref<Node> left = before.empty() ? nullptr : before.front().lock();
    const Ref<Node> entered = chain.empty() ? nullptr : target;
    const auto holds = [](const auto& nodes, const Weak<Node>& node) {
      return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
    };
    if (left != entered) cross(Out, left, entered);
    for (const Weak<Node>& node : before) {
      if (!holds(chain, node)) cross(RollOut, node, entered);
    }
    for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
      if (!holds(before, *node)) cross(RollOver, *node, left);
    }
    if (left != entered) cross(Over, entered, left);
  }
  showCursorOf(target);
}

void PointerInput::cross(EventType<PointerEvent> type, const Ref<Node>& node, const Ref<Node>& other) {
  if (!node) return;
  PointerEvent event = eventFor(type, *node);
  event.relatedObject = other;
  raise(event, node, node);
}

void PointerInput::showCursorOf(const Ref<Node>& target) {
  using Shape = Node::PointerShape;
  Shape shape = target->pointerShapeAt(target->globalToLocal(position_));
  for (Ref<Node> node = target->parent(); node && shape == Shape::Inherited; node = node->parent()) {
    shape = node->pointerShapeAt(node->globalToLocal(position_));
  }
  if (std::exchange(cursor_, shape) == shape) return;
  host().setCursor(shape == Shape::Hand   ? Host::Cursor::Hand
                   : shape == Shape::Text ? Host::Cursor::Text
                                          : Host::Cursor::Arrow);
}

void PointerInput::followDrag() {
  const Ref<Node> node = drag_.node;
  if (!node) return;
  Point place = positionInParentOf(*node) + drag_.grip;
  if (const auto& limits = drag_.limits) {
    const auto hold = [](double value, double a, double b) {
      // std::clamp needs its bounds in order, and limits of negative width reverse them: x 50 and
      // width -20 hold the node between 30 and 50.
      return std::clamp(value, std::min(a, b), std::max(a, b));
    };
    place = {hold(place.x, limits->x, limits->right()), hold(place.y, limits->y, limits->bottom())};
  }
  if (place != node->position()) node->setPosition(place);
}

Point PointerInput::positionInParentOf(const Node& node) const {
  return node.parent_ ? node.parent_->globalToLocal(position_) : position_;
}

PointerEvent PointerInput::eventFor(EventType<PointerEvent> type, const Node& target) const {
  PointerEvent event(type, type.name != RollOver.name && type.name != RollOut.name);
  const Point local = target.globalToLocal(position_);
  event.stageX = position_.x;
  event.stageY = position_.y;
  event.localX = local.x;
  event.localY = local.y;
  event.buttonDown = down_;
  event.clickCount = clickCount_;
  event.modifiers = modifiers_;
  return event;
}

// The event is a copy, so its local point can be rewritten for the responder, which may not be the
// target. A dispatch that returns false skips the response.
void PointerInput::raise(PointerEvent event, const Ref<Node>& target, const Ref<Node>& responder) {
  if (!target->dispatch(event) || !responder) return;
  const Point local = responder->globalToLocal(position_);
  event.localX = local.x;
  event.localY = local.y;
  responder->respondToPointer(event);
}

}  // namespace rt
