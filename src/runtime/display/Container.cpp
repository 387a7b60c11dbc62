/*
 * Keeps an ordered list of children and tells nodes when they join or leave the stage. Adding goes
 * through insert(), which frees the child from its old parent, refuses loops, links it and only
 * then announces it; removal goes through dismiss(), which announces first and unlinks afterwards.
 * Both announcements walk the subtree and use toldOfStage_ to avoid telling a node twice.
 * Listeners run between these steps, so whatever follows an announcement has to look at parents
 * and indices afresh.
 */
#include "runtime/display/Container.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/display/Canvas.h"
#include "runtime/display/Picker.h"
#include "runtime/display/PointerInput.h"
#include "runtime/display/Stage.h"

namespace rt {
namespace {

void checkChildIndex(int index, std::size_t count) {
  if (index < 0 || static_cast<std::size_t>(index) >= count) {
    throw RangeError(fmt::format("no place {} among {} children", index, count));
  }
}

}  // namespace

void Container::addChild(const Ref<Node>& child) { insert(child, Container::numChildren()); }

void Container::addChildAt(const Ref<Node>& child, int index) {
  // One place more than there are children is allowed: with three children, index 3 appends.
  checkChildIndex(index, children_.size() + 1);
  insert(child, index);
}

void Container::removeChild(const Ref<Node>& child) { dismiss(children_[Container::getChildIndex(child)]); }

Ref<Node> Container::removeChildAt(int index) {
  Ref<Node> child = Container::getChildAt(index);
  dismiss(child);
  return child;
}

void Container::removeChildren() {
  // The count taken at the start bounds the loop, so it ends even if listeners add children or an
  // override removes none.
  for (int left = numChildren(); left > 0 && numChildren() > 0; --left) removeChildAt(0);
}

Ref<Node> Container::getChildAt(int index) const {
  checkChildIndex(index, children_.size());
  return children_[index];
}

Ref<Node> Container::getChildByName(std::string_view name) const {
  const auto found = std::ranges::find_if(children_, [name](const Ref<Node>& child) { return child->name() == name; });
  return found == children_.end() ? nullptr : *found;
}

int Container::getChildIndex(const Ref<Node>& child) const {
  // A matching parent_ means the child is in children_, so the search below finds it.
  if (child->parent_ != this)
    throw Error(fmt::format("a {} is no child of this {}", typeName(*child), typeName(*this)));
  return static_cast<int>(std::find(children_.begin(), children_.end(), child) - children_.begin());
}

void Container::setChildIndex(const Ref<Node>& child, int index) {
  checkChildIndex(index, children_.size());
  if (children_[index] == child) return;
  const auto from = children_.begin() + Container::getChildIndex(child);
  const auto to = children_.begin() + index;
  child->placementChanged();
  // Rotating shifts only the children between the two places. In A B C D, moving A to 2 gives B C
  // A D, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Container::swapChildren(const Ref<Node>& first, const Ref<Node>& second) {
  Container::swapChildrenAt(Container::getChildIndex(first), Container::getChildIndex(second));
}

void Container::swapChildrenAt(int first, int second) {
  Container::getChildAt(first)->placementChanged();
  Container::getChildAt(second)->placementChanged();
  std::swap(children_[first], children_[second]);
}

bool Container::contains(const Ref<Node>& node) const { return node && node->isWithin(*this); }

std::vector<Ref<Node>> Container::getObjectsUnderPoint(Point global) const {
  return Picker(global).descendantsUnder(*this);
}

Graphics& Container::graphics() {
  if (!graphics_) graphics_ = std::make_unique<Graphics>(*this);
  return *graphics_;
}

void Container::startDrag(bool lockCenter, const std::optional<Rect>& limits) {
  rt::stage()->pointer_->startDrag(this, lockCenter, limits);
}

void Container::stopDrag() { rt::stage()->pointer_->stopDrag(); }

Ref<Node> Container::dropTarget() const {
  const Ref<Stage> screen = rt::stage();
  std::vector<Ref<Node>> under = screen->getObjectsUnderPoint(screen->pointerPosition());
  // A dragged node usually lies under the pointer itself, so it and its descendants are left out
  // before the topmost is taken.
  std::erase_if(under, [this](const Ref<Node>& node) { return node->isWithin(*this); });
  return under.empty() ? nullptr : under.back();
}

std::optional<Rect> Container::ownBounds() const { return graphics_ ? graphics_->bounds() : std::nullopt; }

bool Container::ownShapeContains(Point point) const { return graphics_ && graphics_->contains(point); }

void Container::paintOwn(Canvas& canvas) {
  if (graphics_) canvas.drawGraphics(*graphics_);
}

Node::PointerShape Container::pointerShapeAt(Point) const {
  return buttonMode_ && useHandCursor_ ? PointerShape::Hand : PointerShape::Inherited;
}

// Listeners may rearrange the tree while it is being told, hence the copies and the second looks.
void Container::announceArrival(const Ref<Node>& node) {
  if (node->toldOfStage_ || !node->parent_ || !node->parent_->toldOfStage_) return;
  // Set before the event, so that a listener that triggers another announcement does not have this
  // node told twice.
  node->toldOfStage_ = true;
  node->emit(AddedToStage);
  for (const Ref<Node>& child : std::vector(node->children_)) announceArrival(child);
}

void Container::announceDeparture(const Ref<Node>& node) {
  if (!std::exchange(node->toldOfStage_, false)) return;
  node->emit(RemovedFromStage);
  for (const Ref<Node>& child : std::vector(node->children_)) {
    // Skips a child that a listener has moved elsewhere, and all children once the node is back on
    // the stage.
    if (child->parent_ == node && !node->toldOfStage_) announceDeparture(child);
  }
}

void Container::insert(Ref<Node> child, int index) {
  if (child->parent_ == this) {
    // For a present child this is a mere move without stage events. The last place is one lower
    // than when adding: with three children, addChild() passes 3 and the child goes to 2.
    Container::setChildIndex(child, std::min(index, Container::numChildren() - 1));
    return;
  }
  // An ancestor is left where it is, for the next line to refuse. That line also catches a
  // listener that put this container inside the child during detach().
  if (!isWithin(*child)) child->detach();
  if (isWithin(*child)) throw Error("a node cannot be added to itself or to one of its descendants");
  if (child->parent_) child->parent_->unlink(child);  // A listener had found it a new home.
  // Listeners may have removed children since the index was checked, so it is capped again: 5
  // becomes 3 if three are left.
  children_.insert(children_.begin() + std::min(index, Container::numChildren()), child);
  child->parent_ = this;
  child->placementChanged();
  if (toldOfStage_) {
    announceArrival(child);
  } else {
    // Does nothing unless the child still counts as told, as it does when it was unlinked from a
    // parent on the stage without an announcement.
    announceDeparture(child);
  }
}

// Takes the child by value, because unlink() erases the entry of children_ that a caller may have
// passed.
void Container::dismiss(Ref<Node> child) {
  announceDeparture(child);
  // A listener may have given the child another parent or put it back on the stage; then it stays
  // there.
  if (child->parent_ == this && !child->toldOfStage_) unlink(child);
}

void Container::unlink(const Ref<Node>& child) {
  child->placementChanged();
  // The area the child last covered passes to this container, and the child's own record is
  // emptied so that it is not handed over again.
  vacatedBox_ = vacatedBox_.united(std::exchange(child->screenBox_, {}));
  child->parent_.reset();
  children_.erase(std::find(children_.begin(), children_.end(), child));
}

}  // namespace rt
