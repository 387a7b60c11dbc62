#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/display/Canvas.h"
#include "runtime/display/Node.h"

namespace rt {

/// A node with filters, or turned under perspective, drawn into pixels of its own. They are kept until the node's
/// content changes, so moving or fading it costs one blend.
struct FlattenedNode {
  Transform transform;  ///< From the node to the layer.
  double pixelRatio;
  PixelBox valid;  ///< Beyond this the layer may lack what filters would have brought in from outside.
  raster::Layer layer;
};

/// Draws a tree of nodes: for the screen, for bitmaps and for layers alike.
class Painter {
 public:
  struct Setup {
    /// All that is being drawn, of which the target may be a strip.
    PixelBox viewport;
    Canvas::Options options = {};
    /// Whether the nodes' screen boxes are fresh and refer to this target.
    bool onScreen = false;
  };

  /// What paint() does to the screen's tree, worked out once for all the strips of a frame.
  struct Plan {
    /// A node's own content, or a node and all beneath it, in the order paint() reaches them.
    struct Step {
      enum class Kind : std::uint8_t {
        Lays,  ///< The content is pictures laid at their own size: the plan's lays from firstLay on.
        Own,   ///< The content is painted.
        Whole  ///< The node and all beneath it are painted.
      };
      Kind kind;
      /// A strip that this box misses is left as it is by the step.
      PixelBox box;
      std::uint32_t firstLay = 0;
      std::uint32_t lays = 0;
      Node* node = nullptr;
      Transform transform;
      ColorTransform colors;
    };

    std::vector<Step> steps;
    std::vector<raster::Lay> lays;
    /// The lays that meet the strip being painted.
    std::vector<const raster::Lay*> strip;

    /// Lets go of the nodes, which the plan holds unowned.
    void clear();
  };

  Painter(const raster::Surface& target, const Setup& setup) : target_(target), setup_(setup) {}

  /// `transform` and `colors` are the whole way from the node to the target, the node's own included.
  void paint(Node& node, const Transform& transform, const ColorTransform& colors) const;
  /// Works out, for a shown node on the screen, what paint() would do at each of the strips: the nodes that meet them
  /// and that it reaches through groups that are not masked, scrolled or flattened, each with its whole way to the
  /// screen, and their own content as pictures where it is only that (paintOwn() runs once for this, on a
  /// canvas that only notes them).
  /// Asks the nodes' screen boxes, so only for the screen's own tree after its survey, with the whole screen as the
  /// target; the plan lasts until the tree changes.
  void plan(Node& node, const Transform& transform, const ColorTransform& colors, std::span<const PixelBox> strips,
            Plan& plan) const;
  /// Does at this target, a part of the screen, what paint() would.
  void paint(Plan& plan) const;

  /// The pixels that paint() may touch.
  static PixelBox extent(const Node& node, const Transform& transform, double pixelRatio);
  static PixelBox ownExtent(const Node& node, const Transform& transform);
  /// The part of ownExtent() that the node's own content can mark: colours leave transparent pixels so.
  static PixelBox ownInkExtent(const Node& node, const Transform& transform);
  /// Whether what paint() puts on the screen hides all of `box` whatever lies beneath: an opaque picture at its own
  /// size. Asks the nodes' screen boxes, so only for the screen's own tree after its survey.
  static bool hidesOnScreen(const Node& node, const Transform& transform, const ColorTransform& colors,
                            const PixelBox& box);
  static bool isShown(const Node& node) { return node.visible_ && !node.masked_ && !node.colors_.hidesAll(); }
  static bool isFlattened(const Node& node, const Transform& transform) {
    return !node.filters_.empty() || !transform.isAffine();
  }

 private:
  /// The two legs of a flattened node's way to the target.
  struct Route {
    Transform toLayer;
    Transform toTarget;
  };

  static Route routeOf(const Transform& transform, double pixelRatio);
  static PixelBox contentExtent(const Node& node, const Transform& transform, double pixelRatio);
  static PixelBox layerExtent(const Node& node, const Transform& toLayer, double pixelRatio);
  static PixelBox extentOf(const std::optional<Rect>& bounds, const Transform& transform);
  static std::optional<PixelBox> boxOfPlainMask(const Node& mask, const Transform& transform);

  Painter clippedTo(const PixelBox& box) const { return {target_.clipped(box), setup_}; }
  void paintMasked(Node& node, const Transform& transform, const ColorTransform& colors) const;
  void paintUnmasked(Node& node, const Transform& transform, const ColorTransform& colors) const;
  void paintFlattened(Node& node, const Transform& transform, const ColorTransform& colors) const;
  void flatten(Node& node, const Transform& toLayer, const PixelBox& wanted) const;
  void paintScrolled(Node& node, const Transform& transform, const ColorTransform& colors) const;
  void paintContent(Node& node, const Transform& transform, const ColorTransform& colors) const;
  /// The strips being planned for, and the box around them.
  struct Reach {
    PixelBox painted;
    std::span<const PixelBox> strips;

    bool meets(const PixelBox& box) const;
  };

  void planNode(Node& node, const Transform& transform, const ColorTransform& colors, const Reach& reach,
                Plan& plan) const;

  raster::Surface target_;
  Setup setup_;
};

}  // namespace rt
