/*
 * Places list cells line after line and reports the size they take; it can also derive the options
 * for this from sample nodes laid out in a grid. arrange reckons as if lines were rows and swaps
 * width and height on the way in and out for columns, so one loop serves both directions.
 */
#include "ui/list/CellLayout.h"

#include <algorithm>

namespace kesra::CellLayout {
namespace {

/// How cells fill lines. All measures are given as if the lines were rows; for columns they are swapped.
struct Flow {
  bool inColumns = false;
  /// 0 ends a line where the next cell would leave the view.
  int perLine = 0;
  /// Otherwise a line is as thick as the thickest cell so far.
  bool measuresEachLine = false;

  rt::Size oriented(rt::Size size) const { return inColumns ? rt::Size{size.height, size.width} : size; }
};

// A count per line applies only when just one of xNum and yNum is set. With both or neither, the
// scroll type decides and lines end at the edge of the view.
Flow flowOf(const ListPanelOptions& options) {
  if (options.xNum != 0 && options.yNum == 0) return {.perLine = options.xNum};
  if (options.yNum != 0 && options.xNum == 0) return {.inColumns = true, .perLine = options.yNum};
  return options.type == ScrollView::kVertical ? Flow{.measuresEachLine = true} : Flow{.inColumns = true};
}

}  // namespace

rt::Size arrange(const ListPanel::Cells& cells, const ListPanelOptions& options) {
  const Flow flow = flowOf(options);
  const rt::Size view = flow.oriented({options.w, options.h});
  const rt::Size gap = flow.oriented({options.xgap, options.ygap});

  rt::Point pen;
  double thickest = 0, longest = 0;
  int inLine = 0;
  for (const auto& cell : cells) {
    const rt::Size size = flow.oriented(cell->layoutSize());
    // The gap after a cell does not count against it: in a view 100 wide with gap 10, cells of 45
    // stand at 0 and 55, as 55 + 45 just fits, and the third starts a new line.
    if (flow.perLine != 0 ? inLine >= flow.perLine : pen.x + size.width > view.width) {
      pen = {0, pen.y + thickest + gap.height};
      inLine = 0;
      if (flow.measuresEachLine) thickest = 0;
    }
    cell->setPosition(flow.inColumns ? rt::Point{pen.y, pen.x} : pen);
    pen.x += size.width + gap.width;
    ++inLine;
    thickest = std::max(thickest, size.height);
    longest = std::max(longest, pen.x);
  }
  return flow.oriented({flow.perLine != 0 ? longest : view.width, pen.y + thickest});
}

// Needs at least one placeholder, since at(0) throws on an empty list. Nodes 40 wide at x 10, 60
// and 110 in one row give xNum 3, w 110 + 40 - 10 = 140 and xgap 60 - 10 - 40 = 10.
rt::Ref<rt::Node> measureGrid(const std::vector<rt::Ref<rt::Node>>& placeholders, ListPanelOptions& options) {
  rt::Ref<rt::Node> start = placeholders.at(0), far = start;
  for (const auto& node : placeholders) {
    if (node->x() < start->x() || node->y() < start->y()) start = node;
    if (node->x() > far->x() || node->y() > far->y()) far = node;
  }

  const rt::Point origin = start->position();
  rt::Point neighbour = far->position();
  options.xNum = options.yNum = 0;
  for (const auto& node : placeholders) {
    if (node->y() == origin.y) ++options.xNum;
    if (node->x() == origin.x) ++options.yNum;
    if (node->x() > origin.x) neighbour.x = std::min(neighbour.x, node->x());
    if (node->y() > origin.y) neighbour.y = std::min(neighbour.y, node->y());
  }

  options.w = far->x() + far->width() - origin.x;
  options.h = far->y() + far->height() - origin.y;
  // In a single column nothing lies to the right of the start, and the gap is 0 rather than minus
  // the width.
  options.xgap = neighbour.x == origin.x ? 0 : neighbour.x - origin.x - start->width();
  options.ygap = neighbour.y == origin.y ? 0 : neighbour.y - origin.y - start->height();
  return start;
}

}  // namespace kesra::CellLayout
