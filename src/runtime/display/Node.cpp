/*
 * Keeps a node's placement as plain numbers and works out matrices, bounds and coordinate
 * conversions from them on demand. Conversions walk up the parent chain and compose toParent() at
 * each step, while bounds are gathered downwards from the children. A setter that gets a new value
 * ends in placementChanged() or contentChanged(), which tell the ancestors and a node masked from
 * here that they are out of date. The two differ in whether the node's own flattened pixels are
 * dropped.
 */
#include "runtime/display/Node.h"

#include <cmath>
#include <numbers>

#include "runtime/core/App.h"
#include "runtime/display/MaskWatch.h"
#include "runtime/display/Painter.h"
#include "runtime/display/Picker.h"
#include "runtime/display/Stage.h"

namespace rt {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// The scale at which something `natural` long at scale 1, and now `current` long, becomes `wanted` long.
double fittingScale(double scale, double natural, double current, double wanted) {
  // A `current` of 0 means that the old scale is no guide: 50 long and wanted 100 gives 2. If
  // `natural` is 0 too, the quotient is not finite and place() ignores it, so an empty node keeps
  // its scale.
  return current > 0 ? scale * wanted / current : wanted / natural;
}

}  // namespace

Node::Node() = default;
Node::~Node() = default;

Ref<Stage> Node::stage() const { return isOnStage() ? rt::stage() : nullptr; }

// Goes by the type of the topmost ancestor, so a detached subtree is off the stage however deep it
// is.
bool Node::isOnStage() const {
  const Node* top = this;
  while (top->parent_) top = top->parent_.get();
  return dynamic_cast<const Stage*>(top) != nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
  for (const Node* node = this; node; node = node->parent_.get()) {
    if (node == &ancestor) return true;
  }
  return false;
}

void Node::detach() {
  if (const Ref<Container> holder = parent()) holder->dismiss(this);
}

Ref<EventTarget> Node::eventParent() const { return parent(); }

void Node::setX(double x) { place(x_, x); }
void Node::setY(double y) { place(y_, y); }
void Node::setZ(double z) { place(z_, z); }
void Node::setScaleX(double scale) { place(scaleX_, scale); }
void Node::setScaleY(double scale) { place(scaleY_, scale); }
// The remainder is taken to the nearest multiple of 360, so 270 is stored as -90. An infinite
// angle becomes NaN, which place() rejects.
void Node::setRotation(double degrees) { place(rotation_, std::remainder(degrees, 360)); }
void Node::setRotationY(double degrees) { place(rotationY_, degrees); }

void Node::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

void Node::setScale(double scale) {
  setScaleX(scale);
  setScaleY(scale);
}

// Measured with scale, rotation and skew only; depth, rotationY and perspective do not count.
double Node::width() const { return boundsUnder(Transform::of(unplacedMatrix())).width; }
double Node::height() const { return boundsUnder(Transform::of(unplacedMatrix())).height; }

void Node::setWidth(double width) {
  if (width < 0) return;
  // The qualified call measures this node even where a subclass overrides width(). Unrotated, 0
  // makes fittingScale() work from the natural size, which also revives a node whose scale is 0.
  const double current = rotation_ == 0 ? 0 : Node::width();
  // The sign of the old scale is kept, so a mirrored node stays mirrored.
  place(scaleX_, std::copysign(fittingScale(scaleX_, bounds().width, current, width), scaleX_));
}

void Node::setHeight(double height) {
  if (height < 0) return;
  const double current = rotation_ == 0 ? 0 : Node::height();
  place(scaleY_, std::copysign(fittingScale(scaleY_, bounds().height, current, height), scaleY_));
}

Matrix Node::matrix() const { return unplacedMatrix().translated(x_, y_); }

Matrix Node::unplacedMatrix() const {
  if (rotation_ == 0 && skew_ == 0) return Matrix::scaling(scaleX_, scaleY_);
  const double xAxis = rotation_ * kRadiansPerDegree;
  // Skew is the extra turn of the y axis beyond the x axis. Scales 2 and 1 with a rotation of 90
  // and no skew give about {0, 2, -1, 0}.
  const double yAxis = (rotation_ + skew_) * kRadiansPerDegree;
  return {scaleX_ * std::cos(xAxis), scaleX_ * std::sin(xAxis), -scaleY_ * std::sin(yAxis), scaleY_ * std::cos(yAxis)};
}

void Node::setMatrix(const Matrix& m) {
  // Without b and c the signs stay in the two scales, so {-1, 0, 0, -1} becomes two scales of -1
  // rather than a rotation of 180.
  const bool upright = m.b == 0 && m.c == 0;
  // Otherwise scaleX comes out positive and a mirroring, seen from the negative determinant, is
  // put into scaleY.
  const double flip = m.determinant() < 0 ? -1 : 1;
  place(x_, m.tx);
  place(y_, m.ty);
  place(scaleX_, upright ? m.a : std::hypot(m.a, m.b));
  place(scaleY_, upright ? m.d : flip * std::hypot(m.c, m.d));
  place(rotation_, upright ? 0 : std::atan2(m.b, m.a) / kRadiansPerDegree);
  // Skew is relative to the rotation, so rotation_ must already hold its new value here.
  place(skew_, upright ? 0 : std::atan2(-flip * m.c, flip * m.d) / kRadiansPerDegree - rotation_);
}

void Node::setPerspective(std::optional<Perspective> perspective) {
  perspective_ = perspective;
  contentChanged();
}

void Node::setVisible(bool visible) {
  if (std::exchange(visible_, visible) != visible) placementChanged();
}

void Node::setAlpha(double alpha) { place(colors_.alphaMultiplier, alpha); }

void Node::setColorTransform(const ColorTransform& colors) {
  if (std::exchange(colors_, colors) != colors) placementChanged();
}

void Node::setFilters(Filters filters) {
  if (filters_ == filters) return;
  filters_ = std::move(filters);
  contentChanged();
}

void Node::setMask(Ref<Node> mask) {
  if (mask == mask_) return;
  if (mask && isWithin(*mask)) throw Error("a node cannot be masked by itself or by an ancestor");
  // A mask serves one node, so the node that used it before gives it up first; otherwise two nodes
  // would hold it while its back link named just one.
  if (mask && mask->masked_) mask->masked_->setMask(nullptr);
  if (mask_) {
    mask_->masked_.reset();
    // The old mask is drawn again in its own right, so its place has to be looked at anew.
    mask_->placementChanged();
  }
  mask_ = std::move(mask);
  if (mask_) {
    instance<MaskWatch>().watch(this);
    mask_->masked_ = this;
    mask_->placementChanged();
  }
  contentChanged();
}

void Node::setScrollRect(const std::optional<Rect>& rect) {
  if (std::exchange(scrollRect_, rect) != rect) contentChanged();
}

Point Node::localToGlobal(Point local) const { return toGlobal().map(local); }

Point Node::globalToLocal(Point global) const {
  const auto toLocal = toGlobal().inverse();
  // A node flattened to nothing, for example by a scale of 0, has no inverse; the answer is then
  // its origin.
  return toLocal ? toLocal->map(global) : Point{};
}

Rect Node::bounds() const { return localBounds().value_or(Rect{}); }

Rect Node::getBounds(const Ref<Node>& space) const {
  if (space == this) return bounds();
  // Going straight to the parent needs no inverse, so this works even where the parent itself is
  // flattened to nothing.
  if (parent_ && space == parent_) return boundsUnder(toParent());
  const auto toSpace = space->toGlobal().inverse();
  return toSpace ? boundsUnder(toGlobal().then(*toSpace)) : Rect{};
}

Rect Node::globalBounds() const { return boundsUnder(toGlobal()); }

bool Node::hitTestPoint(Point global, bool exactShape) const {
  return exactShape ? Picker(global).touches(*this) : globalBounds().contains(global);
}

bool Node::hitTestObject(const Ref<Node>& other) const { return globalBounds().intersects(other->globalBounds()); }

double Node::mouseX() const { return globalToLocal(rt::stage()->pointerPosition()).x; }
double Node::mouseY() const { return globalToLocal(rt::stage()->pointerPosition()).y; }

void Node::place(double& property, double value) {
  if (property == value || !std::isfinite(value)) return;
  property = value;
  placementChanged();
}

void Node::contentChanged() {
  // Must go here because placementChanged() spares this node's own flattened pixels and drops only
  // those of its ancestors.
  flattened_.reset();
  placementChanged();
}

// The node's flattened pixels survive: they know under which transform they were made.
void Node::placementChanged() {
  staleness_ = Staleness::Whole;
  for (Node* node = this; node; node = node->parent_.get()) {
    if (node != this) {
      // An ancestor already marked Whole must not fall back to Inside.
      node->staleness_ = std::max(node->staleness_, Staleness::Inside);
      node->flattened_.reset();
    }
    // When this node or an ancestor is a mask, the node it masks looks different too. The flag
    // ends the recursion where two nodes mask each other: A marks B, B marks A, and A stops there.
    if (node->masked_ && !std::exchange(node->markingMasked_, true)) {
      node->masked_->placementChanged();
      node->markingMasked_ = false;
    }
  }
}

Transform Node::toParent() const {
  const Transform placed = z_ == 0 && rotationY_ == 0 ? Transform::of(matrix()) : projected();
  // The shift comes before the placement: with a scrollRect at x = 30, content at 30 lands on the
  // node's origin and is then scaled, turned and moved.
  return scrollRect_ ? Transform::translation(-scrollRect_->x, -scrollRect_->y).then(placed) : placed;
}

Transform Node::toGlobal() const {
  Transform total = toParent();
  for (const Node* node = parent_.get(); node; node = node->parent_.get()) total = total.then(node->toParent());
  return total;
}

std::optional<Transform> Node::fromMask() const {
  const auto fromGlobal = toGlobal().inverse();
  if (!fromGlobal) return std::nullopt;
  return mask_->toGlobal().then(*fromGlobal);
}

Transform Node::projected() const {
  const Size screen = rt::stage()->size();
  Perspective perspective{{screen.width / 2, screen.height / 2}};
  Matrix parentToViewer;
  for (const Node* node = parent_.get(); node; node = node->parent_.get()) {
    if (node->perspective_) {
      perspective = *node->perspective_;
      break;
    }
    // Collects the way from the parent up to the node that has the perspective, or through the
    // topmost ancestor if none has one. Its inverse brings the vanishing point into the parent's
    // coordinates.
    parentToViewer = parentToViewer.then(node->matrix());
  }
  const Point center = parentToViewer.inverted().apply(perspective.center);
  // For a stage 1000 wide and a field of view of 90 this is 500. A depth of 500 then gives the
  // divisor 2, which halves sizes and distances from the centre.
  const double focalLength = screen.width / 2 / std::tan(perspective.fieldOfView / 2 * kRadiansPerDegree);

  // A point is drawn toward the centre by the divisor 1 + depth / focal length.
  const double turn = rotationY_ * kRadiansPerDegree;
  Transform flat = Transform::scaling(std::cos(turn), 1).then(Transform::of(matrix().translated(-center.x, -center.y)));
  // The depth of a turned node changes along its x axis. A positive turn lowers the divisor toward
  // the right, which enlarges that side.
  flat.wx = -std::sin(turn) * scaleX_ / focalLength;
  flat.w = 1 + z_ / focalLength;
  if (flat.wx == 0) {
    // With no turn the divisor is the same everywhere and can be folded into a plain matrix. At or
    // behind the eye it is not positive, and the node shrinks to a point at the centre.
    const double shrink = flat.w > 0 ? 1 / flat.w : 0;
    flat = Transform::of(flat.matrix().scaled(shrink, shrink));
  }
  return flat.then(Transform::translation(center.x, center.y));
}

std::optional<Rect> Node::localBounds() const {
  // The rectangle replaces the content's box entirely, even where the content is smaller or empty.
  if (scrollRect_) return scrollRect_;
  std::optional<Rect> total = ownBounds();
  for (const Ref<Node>& child : children_) {
    // A child without content is skipped; an empty box in its place would stretch the total to the
    // child's position.
    if (const auto box = child->localBounds()) total = united(total, child->toParent().map(*box));
  }
  return total;
}

Rect Node::boundsUnder(const Transform& transform) const { return transform.map(bounds()); }

}  // namespace rt
