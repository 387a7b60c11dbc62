/*
 * Draws a node tree into a surface and works out which pixels each node can reach. paint() settles
 * masks first, then filters and perspective, then the scroll window, then a node's own content and
 * its children, for which it starts over. What clipping cannot do goes through temporary layers,
 * or through one kept on the node. plan() walks the tree once for a frame and paint(Plan&) replays
 * its steps at each strip, so planNode() has to choose and order nodes as paintContent() does.
 */
#include "runtime/display/Painter.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "runtime/display/Container.h"
#include "runtime/display/raster/Blit.h"
#include "runtime/display/raster/Effects.h"

namespace rt {
namespace {

/// Up to this many pixels a node is flattened whole; beyond, only what can be seen of it.
constexpr std::int64_t kSmallLayerArea = 512 * 512;
/// What is kept of a turned node, for which there is no simple telling what can be seen.
constexpr PixelBox kLargestTurnedLayer{-2048, -2048, 2048, 2048};
/// Rows of a strip laid at a time, when they take only pictures: 16 rows of a screen 1920 pixels wide, and as many
/// of a backdrop copied onto them, stay in the second-level cache.
constexpr int kBandRows = 16;

}  // namespace

void Painter::paint(Node& node, const Transform& transform, const ColorTransform& colors) const {
  if (target_.box.empty()) return;
  if (node.mask_ && !setup_.options.asMask) {
    paintMasked(node, transform, colors);
  } else {
    paintUnmasked(node, transform, colors);
  }
}

void Painter::paintMasked(Node& node, const Transform& transform, const ColorTransform& colors) const {
  // Takes the mask's coordinates to the node's; where there is no such transform, the masked node
  // is not drawn at all.
  const auto fromMask = node.fromMask();
  if (!fromMask) return;
  Node& mask = *node.mask_;
  const Transform maskTransform = fromMask->then(transform);
  if (const auto box = boxOfPlainMask(mask, maskTransform)) {
    clippedTo(*box).paintUnmasked(node, transform, colors);
    return;
  }
  const double ratio = setup_.options.pixelRatio;
  const PixelBox box = target_.box.intersected(contentExtent(mask, maskTransform, ratio));
  if (box.empty()) return;
  raster::Layer content(box);
  raster::Layer outline(box);
  Painter(content.surface(), setup_).paintUnmasked(node, transform, colors);
  // The mask is entered at paintScrolled(), which passes over its own mask and filters, and with
  // neutral colours, so fading it changes nothing. onScreen stays false, so no child is skipped by
  // its screen box.
  Painter(outline.surface(), {setup_.viewport, {ratio, true}}).paintScrolled(mask, maskTransform, {});
  raster::keepMasked(content.surface(), outline.surface());
  raster::blend(target_, content.surface());
}

// Nearly every mask is one upright rectangle, which needs no layers.
std::optional<PixelBox> Painter::boxOfPlainMask(const Node& mask, const Transform& transform) {
  if (!transform.isUpright() || !mask.children_.empty() || mask.scrollRect_) return std::nullopt;
  if (!mask.ownShapeIsBox()) return std::nullopt;
  return snappedBox(transform.map(mask.bounds()));
}

void Painter::paintUnmasked(Node& node, const Transform& transform, const ColorTransform& colors) const {
  if (isFlattened(node, transform) && !setup_.options.asMask) {
    paintFlattened(node, transform, colors);
  } else {
    paintScrolled(node, transform, colors);
  }
}

// Draws the node from its kept layer, renewing that only when toLayer, the pixel ratio or the
// needed area no longer fits. Colours are applied by drawImage(), so a fade reuses the pixels. A
// move from tx 10 to 40 leaves toLayer as it was; with a viewport from 0 to 800, seen becomes -40
// to 760, and flatten() runs only if valid lacks some of that.
void Painter::paintFlattened(Node& node, const Transform& transform, const ColorTransform& colors) const {
  const double ratio = setup_.options.pixelRatio;
  const Route route = routeOf(transform, ratio);
  const bool turned = !transform.isAffine();
  const PixelBox seen =
      turned ? kLargestTurnedLayer : setup_.viewport.moved(-snapped(transform.tx), -snapped(transform.ty));
  const auto& kept = node.flattened_;
  if (!kept || kept->transform != route.toLayer || kept->pixelRatio != ratio || !kept->valid.contains(seen)) {
    flatten(node, route.toLayer, seen);
  }
  raster::drawImage(target_, kept->layer.surface(), route.toTarget, colors, turned);
}

void Painter::flatten(Node& node, const Transform& toLayer, const PixelBox& wanted) const {
  constexpr int kFar = std::numeric_limits<int>::max();
  const double ratio = setup_.options.pixelRatio;
  const raster::Reach reach = raster::reachOf(node.filters_, ratio);
  PixelBox box = layerExtent(node, toLayer, ratio);
  // Without bounds, for a layer kept whole. Ask it only contains(): its width would not fit an
  // int.
  PixelBox valid{-kFar, -kFar, kFar, kFar};
  // A large layer that sticks out of the wanted box is cut to that box plus the filters' reach.
  // With a reach of 10 and 0 to 800 wanted, it spans at most -10 to 810, yet only 0 to 800 is
  // valid, because the margin lacks its own outer neighbours.
  if (box.area() > kSmallLayerArea && !wanted.contains(box)) {
    box = box.intersected(wanted.grown(reach.x, reach.y));
    valid = wanted;
  }
  raster::Layer layer(box);
  // Screen boxes do not refer to this layer, so onScreen stays false. Starting at paintScrolled()
  // keeps a flattened node from being flattened again without end, and lets the scroll window cut
  // the content before the filters run.
  Painter(layer.surface(), {box, {ratio}}).paintScrolled(node, toLayer, {});
  raster::applyFilters(layer.surface(), node.filters_, ratio);
  node.flattened_ = std::make_unique<FlattenedNode>(FlattenedNode{toLayer, ratio, valid, std::move(layer)});
}

void Painter::paintScrolled(Node& node, const Transform& transform, const ColorTransform& colors) const {
  if (!node.scrollRect_) {
    paintContent(node, transform, colors);
    return;
  }
  const Rect window = transform.map(*node.scrollRect_);
  if (transform.isUpright()) {
    clippedTo(snappedBox(window)).paintContent(node, transform, colors);
    return;
  }
  const PixelBox box = target_.box.intersected(enclosingBox(window));
  raster::Layer content(box);
  raster::Layer outline(box);
  Painter(content.surface(), setup_).paintContent(node, transform, colors);
  Canvas(outline.surface(), transform, {}, {}).fillRect(*node.scrollRect_, 0);
  raster::keepMasked(content.surface(), outline.surface());
  raster::blend(target_, content.surface());
}

void Painter::paintContent(Node& node, const Transform& transform, const ColorTransform& colors) const {
  if (target_.box.empty()) return;
  Canvas canvas(target_, transform, colors, setup_.options);
  node.paintOwn(canvas);
  for (const Ref<Node>& handle : node.children_) {
    Node& child = *handle;
    if (setup_.onScreen && !child.screenBox_.overlaps(target_.box)) continue;
    // In a mask only visibility counts: colours pass down unchanged, so a child faded out entirely
    // still adds to the outline.
    if (setup_.options.asMask) {
      if (child.visible_ && !child.masked_) paint(child, child.toParent().then(transform), colors);
    } else if (isShown(child)) {
      paint(child, child.toParent().then(transform), child.colors_.then(colors));
    }
  }
}

void Painter::Plan::clear() {
  steps.clear();
  lays.clear();
  strip.clear();
}

// Steps are added to what the plan already holds and the front one is compared with the root, so
// the plan has to come in empty. A root without content of its own may leave a child's step in
// front.
void Painter::plan(Node& node, const Transform& transform, const ColorTransform& colors,
                   std::span<const PixelBox> strips, Plan& plan) const {
  PixelBox painted;
  for (const PixelBox& strip : strips) painted = painted.united(strip);
  planNode(node, transform, colors, {painted, strips}, plan);
  // The screen paints its root at every strip, whatever its screen box says.
  if (!plan.steps.empty() && plan.steps.front().node == &node) plan.steps.front().box = target_.box;
}

// The box around all strips is a quick first test. With strips at rows 0 to 10 and 500 to 510, a
// box at rows 200 to 300 overlaps that box but neither strip, and is passed over.
bool Painter::Reach::meets(const PixelBox& box) const {
  return box.overlaps(painted) &&
         std::ranges::any_of(strips, [&](const PixelBox& strip) { return box.overlaps(strip); });
}

void Painter::planNode(Node& node, const Transform& transform, const ColorTransform& colors, const Reach& reach,
                       Plan& plan) const {
  using Kind = Plan::Step::Kind;
  // These need a clip or layers of their own, so the walk stops here and paint() does the whole
  // subtree at each strip.
  if (node.mask_ || node.scrollRect_ || isFlattened(node, transform)) {
    plan.steps.push_back({Kind::Whole, node.screenBox_, 0, 0, &node, transform, colors});
    return;
  }
  // An index, not a pointer, as the lays may move in memory while later nodes add theirs.
  const auto firstLay = static_cast<std::uint32_t>(plan.lays.size());
  Canvas recording(target_, transform, colors, setup_.options, plan.lays);
  bool recorded = true;
  try {
    node.paintOwn(recording);
    recorded = recording.recordedAll();
  } catch (const std::exception&) {
    // Painted at each strip instead, where what fails is reported as it was without a plan.
    recorded = false;
  }
  if (!recorded) {
    plan.lays.resize(firstLay);
    plan.steps.push_back({Kind::Own, node.screenBox_, 0, 0, &node, transform, colors});
  } else if (plan.lays.size() > firstLay) {
    PixelBox box;
    for (auto lay = plan.lays.begin() + firstLay; lay != plan.lays.end(); ++lay) box = box.united(lay->source.box);
    const auto lays = static_cast<std::uint32_t>(plan.lays.size()) - firstLay;
    plan.steps.push_back({Kind::Lays, box.intersected(node.screenBox_), firstLay, lays, &node, transform, colors});
  }
  for (const Ref<Node>& handle : node.children_) {
    Node& child = *handle;
    if (isShown(child) && reach.meets(child.screenBox_)) {
      planNode(child, child.toParent().then(transform), child.colors_.then(colors), reach, plan);
    }
  }
}

void Painter::paint(Plan& plan) const {
  using Kind = Plan::Step::Kind;
  if (target_.box.empty()) return;
  // Where pictures laid at their own size are all that meets the strip, it is laid a band of rows at a time, so that
  // the band's pixels stay in the cache from the first picture to the last.
  plan.strip.clear();
  bool onlyLays = true;
  // One step of another kind that meets the strip rules out bands; the lays gathered until then go
  // unused.
  for (const Plan::Step& step : plan.steps) {
    if (!step.box.overlaps(target_.box)) continue;
    if (step.kind != Kind::Lays) {
      onlyLays = false;
      break;
    }
    for (std::uint32_t i = step.firstLay; i < step.firstLay + step.lays; ++i) {
      if (plan.lays[i].source.box.overlaps(target_.box)) plan.strip.push_back(&plan.lays[i]);
    }
  }
  if (onlyLays) {
    // Rows 100 to 140 are laid as 100 to 116, 116 to 132 and 132 to 140. Each band takes the lays
    // in the plan's order, so overlapping pictures stack as in a single pass.
    for (int top = target_.box.top; top < target_.box.bottom; top += kBandRows) {
      const raster::Surface band =
          target_.clipped({target_.box.left, top, target_.box.right, std::min(top + kBandRows, target_.box.bottom)});
      for (const raster::Lay* lay : plan.strip) raster::lay(band, *lay);
    }
    return;
  }
  for (const Plan::Step& step : plan.steps) {
    if (!step.box.overlaps(target_.box)) continue;
    switch (step.kind) {
      case Kind::Lays:
        for (std::uint32_t i = step.firstLay; i < step.firstLay + step.lays; ++i) raster::lay(target_, plan.lays[i]);
        break;
      case Kind::Own: {
        Canvas canvas(target_, step.transform, step.colors, setup_.options);
        step.node->paintOwn(canvas);
        break;
      }
      case Kind::Whole:
        paint(*step.node, step.transform, step.colors);
        break;
    }
  }
}

// True only when one picture by itself covers the box: two that cover half each do not count. A
// mask, a scroll window, filters, perspective or a colour change, here or inherited, ends the
// search below this node, as something beneath might show through.
bool Painter::hidesOnScreen(const Node& node, const Transform& transform, const ColorTransform& colors,
                            const PixelBox& box) {
  if (!node.screenBox_.contains(box) || !isShown(node) || node.mask_ || node.scrollRect_ ||
      isFlattened(node, transform) || colors != ColorTransform{}) {
    return false;
  }
  // Placed so, a picture is laid row by row at its own size (see raster::drawImage).
  const bool atOwnSize = transform.isUpright() && std::abs(transform.a) == 1 && transform.d == 1;
  if (const auto opaque = node.ownOpaqueBox();
      opaque && atOwnSize && snappedBox(transform.map(*opaque)).contains(box)) {
    return true;
  }
  // Only a child whose screen box holds the box can hide it: the others cost no transform.
  return std::ranges::any_of(node.children_, [&](const Ref<Node>& child) {
    return child->screenBox_.contains(box) &&
           hidesOnScreen(*child, child->toParent().then(transform), child->colors_.then(colors), box);
  });
}

// Splits the way so that the layer outlives common changes. An affine node leaves only a
// whole-pixel move to the target. Under perspective the layer holds just the pixel ratio, which
// toTarget undoes: at ratio 2, a point at 5 lies at 10 in the layer, returns to 5 and then takes
// the full transform, so turning the node needs no new layer.
Painter::Route Painter::routeOf(const Transform& transform, double pixelRatio) {
  if (transform.isAffine()) {
    return {{transform.a, transform.b, transform.c, transform.d},
            Transform::translation(snapped(transform.tx), snapped(transform.ty))};
  }
  return {Transform::scaling(pixelRatio, pixelRatio),
          Transform::scaling(1 / pixelRatio, 1 / pixelRatio).then(transform)};
}

// Makes the same choice as paintUnmasked(), since filters reach past the content. The node's mask
// is not considered, so the box may be larger than what gets painted.
PixelBox Painter::extent(const Node& node, const Transform& transform, double pixelRatio) {
  if (!isFlattened(node, transform)) return contentExtent(node, transform, pixelRatio);
  const Route route = routeOf(transform, pixelRatio);
  return enclosingBox(route.toTarget.map(toRect(layerExtent(node, route.toLayer, pixelRatio))));
}

PixelBox Painter::ownExtent(const Node& node, const Transform& transform) {
  return extentOf(node.ownBounds(), transform);
}

PixelBox Painter::ownInkExtent(const Node& node, const Transform& transform) {
  return extentOf(node.ownInkBounds(), transform);
}

PixelBox Painter::extentOf(const std::optional<Rect>& bounds, const Transform& transform) {
  // Snapping moves edges by up to a pixel, and a hairline is a pixel wide at any scale.
  return bounds ? enclosingBox(transform.map(*bounds)).grown(2, 2) : PixelBox{};
}

// Masked and fully faded children count as well, which can only enlarge the box. The scroll window
// cuts last, as it holds for the children too.
PixelBox Painter::contentExtent(const Node& node, const Transform& transform, double pixelRatio) {
  PixelBox box = ownExtent(node, transform);
  for (const Ref<Node>& child : node.children_) {
    if (child->visible_) box = box.united(extent(*child, child->toParent().then(transform), pixelRatio));
  }
  return node.scrollRect_ ? box.intersected(enclosingBox(transform.map(*node.scrollRect_))) : box;
}

PixelBox Painter::layerExtent(const Node& node, const Transform& toLayer, double pixelRatio) {
  const raster::Reach reach = raster::reachOf(node.filters_, pixelRatio);
  return contentExtent(node, toLayer, pixelRatio).grown(reach.x, reach.y);
}

}  // namespace rt
