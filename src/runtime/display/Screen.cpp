/*
 * Keeps a bitmap of the stage current by repainting the strips that changed. render() first
 * surveys the tree, which clears the marks of the nodes it visits and refreshes their screenBox_,
 * while old and new places collect in damage_. The strips taken from there are then painted, from
 * one shared plan where that could be made. Because screenBox_ is carried from one render to the
 * next, an unmarked subtree can be passed over and still count in its parent's box.
 */
#include "runtime/display/Screen.h"

#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/MaskWatch.h"
#include "runtime/display/Painter.h"
#include "runtime/display/raster/Blit.h"
#include "runtime/display/raster/PixelMath.h"

namespace rt {

// The initialisers build on each other: box_ reads bitmap_ and damage_ reads box_, so these
// members must stay declared in that order.
Screen::Screen(Node& root, Size size, double pixelRatio, std::uint32_t backgroundColor)
    : root_(root),
      pixelRatio_(pixelRatio),
      background_(backgroundColor | raster::kOpaque),
      bitmap_(make<Bitmap>(snapped(size.width * pixelRatio), snapped(size.height * pixelRatio), false, background_)),
      box_{0, 0, bitmap_->width(), bitmap_->height()},
      damage_(box_) {
  root_.placementChanged();
  // Makes the first render() repaint every pixel, even those that no node covers.
  damage_.add(box_);
}

const std::vector<PixelBox>& Screen::render() {
  const Transform toScreen = Transform::scaling(pixelRatio_, pixelRatio_);
  instance<MaskWatch>().markMoved();
  guarded("drawing", [&] { survey(root_, toScreen, box_, false); });
  damage_.takeStrips(redrawn_);
  if (redrawn_.empty()) return redrawn_;
  const Transform rootToScreen = root_.toParent().then(toScreen);
  const bool shown = Painter::isShown(root_);
  const raster::Surface screen{bitmap_->editPixels().data(), box_.width(), box_};
  const Painter::Setup setup{box_, {pixelRatio_}, true};
  // The tree is walked once for all the strips; should that fail, each strip walks it, and fails, for itself.
  const auto plan = [&] { Painter(screen, setup).plan(root_, rootToScreen, root_.colors_, redrawn_, plan_); };
  const bool planned = shown && guarded("drawing", plan);
  for (const PixelBox& strip : redrawn_) {
    const raster::Surface target = screen.clipped(strip);
    // Most strips lie under a backdrop, which leaves nothing of what is beneath it.
    if (!shown || !Painter::hidesOnScreen(root_, rootToScreen, root_.colors_, strip)) raster::fill(target, background_);
    if (!shown) continue;
    guarded("drawing", [&] {
      const Painter painter(target, setup);
      planned ? painter.paint(plan_) : painter.paint(root_, rootToScreen, root_.colors_);
    });
  }
  plan_.clear();
  return redrawn_;
}

void Screen::survey(Node& node, const Transform& parentToScreen, const PixelBox& clip, bool damaged) {
  const Node::Staleness staleness = std::exchange(node.staleness_, Node::Staleness::None);
  // An unmarked node is still surveyed under an ancestor that is redrawn whole, as its box may
  // have moved along.
  if (staleness == Node::Staleness::None && !damaged) return;

  const PixelBox before = node.screenBox_;
  const PixelBox vacated = std::exchange(node.vacatedBox_, {});
  bool whole = damaged || staleness == Node::Staleness::Whole;
  if (!Painter::isShown(node)) {
    node.screenBox_ = {};
  } else if (const Transform transform = node.toParent().then(parentToScreen); Painter::isFlattened(node, transform)) {
    // A flattened node is not surveyed further down, so a change anywhere below it redraws its
    // whole extent.
    node.screenBox_ = Painter::extent(node, transform, pixelRatio_).intersected(clip);
    whole = true;
  } else {
    node.screenBox_ = surveyContent(node, transform, clip, whole);
  }

  // A node that is not whole leaves the damage to its children, apart from the vacated box. A
  // whole one that went from columns 10-20 to 15-25 adds both boxes, the old one to be erased.
  // Under a damaged ancestor nothing is added, since the ancestor adds its own boxes.
  if (!whole) {
    damage_.add(vacated);
  } else if (!damaged) {
    damage_.add(before);
    damage_.add(node.screenBox_);
  }
}

PixelBox Screen::surveyContent(Node& node, const Transform& transform, PixelBox clip, bool damaged) {
  if (node.scrollRect_) clip = clip.intersected(enclosingBox(transform.map(*node.scrollRect_)));
  // What stays transparent needs no redrawing when it moves.
  PixelBox box = Painter::ownInkExtent(node, transform).intersected(clip);
  for (const Ref<Node>& handle : node.children_) {
    Node& child = *handle;
    if (damaged || child.staleness_ != Node::Staleness::None) survey(child, transform, clip, damaged);
    box = box.united(child.screenBox_);
  }
  return box;
}

}  // namespace rt
