/*
 * Holds one polygon of a picture, cuts it in two and moves it as a falling shard. The outline is
 * set first, in the picture's coordinates; cutting, drawing and placing all read it. Placing comes
 * before the first move, because it sets the speeds that each move applies.
 */
#include "world/effect/GlassInfo.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Clock.h"
#include "runtime/display/Shape.h"
#include "world/effect/Outlines.h"

namespace kesra {
namespace {

constexpr int kMostEdgeDraws = 102;

rt::Point endOfEdge(const Outline& outline, std::size_t edge) { return outline[(edge + 1) % outline.size()]; }

/// The longest edge, and a long one that came after a longer. The two may be the same.
std::pair<std::size_t, std::size_t> longEdges(const Outline& outline) {
  // Edges of 600, 800, 600 and 800 give 1 and 3: edge 1 beats edge 0, edge 2 becomes second, and
  // edge 3, no longer than edge 1, replaces edge 2.
  std::pair<std::size_t, std::size_t> edges{0, 0};
  int longest = 0, runnerUp = 0;
  for (std::size_t edge = 0; edge < outline.size(); ++edge) {
    const double length = rt::distance(outline[edge], endOfEdge(outline, edge));
    if (length > longest) {
      longest = rt::toInt(length);
      edges.first = edge;
    } else if (length > runnerUp) {
      runnerUp = rt::toInt(length);
      edges.second = edge;
    }
  }
  return edges;
}

rt::Point randomPointOn(const Outline& outline, std::size_t edge) {
  const rt::Point end = endOfEdge(outline, edge), span = outline[edge] - end;
  const double share = rt::random();
  // Measured from the edge's end back to its start, in whole pixels: from (0, 0) to (0, 600), a
  // share of 0.25 gives (0, 450).
  return {std::trunc(end.x + std::trunc(span.x) * share), std::trunc(end.y + std::trunc(span.y) * share)};
}

}  // namespace

GlassInfo::GlassInfo() : shape_(rt::make<rt::Shape>()) { addChild(shape_); }

void GlassInfo::setVector(std::vector<rt::Point> vertices) {
  vertices_ = std::move(vertices);
  double area = 0;
  for (std::size_t edge = 0; edge < vertices_.size(); ++edge) {
    const rt::Point from = vertices_[edge], to = endOfEdge(vertices_, edge);
    // Sums the signed trapezoids between each edge and the x axis. For an 800 by 600 rectangle
    // starting down its left side, only the bottom edge counts: (600 + 600) * 800 / 2 = 480000.
    area += (from.y + to.y) * (to.x - from.x) / 2;
  }
  area_ = rt::toInt(area);
}

void GlassInfo::randomSplit(GlassInfo& first, GlassInfo& second) const {
  if (vertices_.empty()) return;
  auto [startEdge, endEdge] = longEdges(vertices_);
  // Random draws look for a different second edge, and the limit ends the search when there is
  // none, as with a single vertex.
  for (int draw = 0; draw < kMostEdgeDraws && endEdge == startEdge; ++draw) {
    endEdge = rt::randomBelow(static_cast<int>(vertices_.size()));
  }
  if (endEdge == startEdge) return;

  const rt::Point start = randomPointOn(vertices_, startEdge);
  const rt::Point end = randomPointOn(vertices_, endEdge);
  Outline halves[2];
  int half = 0;
  // Walks the outline once and changes halves at each cut, giving the cut point to both. A
  // rectangle cut on edges 1 and 3 yields v0, v1, c1, c3 and c1, v2, v3, c3. Both keep the
  // direction of the walk, so their areas keep their sign.
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    halves[half].push_back(vertices_[i]);
    if (i != startEdge && i != endEdge) continue;
    const rt::Point cut = i == startEdge ? start : end;
    if (cut != vertices_[i]) halves[half].push_back(cut);
    half = 1 - half;
    halves[half].push_back(cut);
  }
  first.setVector(std::move(halves[0]));
  second.setVector(std::move(halves[1]));
}

void GlassInfo::drawGlassPic(const rt::Ref<rt::Bitmap>& picture) {
  shape_->graphics().beginBitmapFill(picture);
  fillOutline(shape_->graphics(), vertices_);
}

void GlassInfo::initStartPoint(int pictureWidth, int pictureHeight) {
  if (vertices_.empty()) return;
  const auto [left, right] = std::ranges::minmax(vertices_, {}, &rt::Point::x);
  const auto [top, bottom] = std::ranges::minmax(vertices_, {}, &rt::Point::y);
  const rt::Point twiceMiddle{std::trunc(left.x) + std::trunc(right.x), std::trunc(top.y) + std::trunc(bottom.y)};
  // The two opposite shifts leave the shard where it was in the picture, but make it turn and
  // scale about its middle.
  shape_->setPosition(twiceMiddle * -0.5);
  setPosition(twiceMiddle * 0.5);

  // A middle at x 600 in a picture 800 wide gives (1200 - 800) / 50 = 8 pixels a step to the
  // right; one at x 400 gives 0.
  m_XSpeed = (twiceMiddle.x - pictureWidth) / 50;
  m_YSpeed = (twiceMiddle.y - pictureHeight) / 50;
  m_RotationSpeed = rt::random() * 2 - 1;
  m_ScaleXSpeed = 0.02 - rt::random() * 0.04;
  m_ScaleYSpeed = 0.02 - rt::random() * 0.04;
}

void GlassInfo::move() {
  setPosition(x() + m_XSpeed, y() + m_YSpeed);
  // Gravity is added after the move, so a shard starting at speed 0 has fallen 0 + 1 + ... + 9 =
  // 45 pixels after ten steps.
  m_YSpeed += 1;
  setRotation(rotation() + m_RotationSpeed);
  setScaleX(scaleX() + m_ScaleXSpeed);
  setScaleY(scaleY() + m_ScaleYSpeed);
}

}  // namespace kesra
