/*
 * Builds a fixed tree of cells and files values in its leaves by position. add and remove walk
 * down through the quarters that contain the point, and reinsert moves a value between leaves by
 * way of the root. Positions are not stored with the values, so callers keep the leaf they were
 * given or search everywhere.
 */
#include "world/scene/QTree.h"

#include <algorithm>
#include <cmath>

namespace kesra {

QTree::QTree(const rt::Rect& area, int depth, const rt::Ref<QTree>& treeRoot) : rect(area) {
  // Parents own their quarters, while parent and root are weak, so no cycle keeps the tree alive.
  root = treeRoot ? treeRoot.get() : this;
  // Depth counts down to the leaves; the default of 6 gives 4^6 = 4096 of them.
  if (depth <= 0) return;
  const double width = area.width / 2, height = area.height / 2;
  const auto quarter = [&](double x, double y) {
    const auto child = rt::make<QTree>(rt::Rect{x, y, width, height}, depth - 1, root);
    child->parent = this;
    return child;
  };
  q1 = quarter(area.x + width, area.y);
  q2 = quarter(area.x + width, area.y + height);
  q3 = quarter(area.x, area.y + height);
  q4 = quarter(area.x, area.y);
}

// Testing q1 is enough, as the constructor makes four quarters or none.
std::vector<rt::Ref<QTree>> QTree::quarters() const {
  if (!hasChildren()) return {};
  return {q1, q2, q3, q4};
}

bool QTree::isIn(double x, double y) const {
  // Right and bottom edges are excluded, so neighbours don't share a point: in a cell from 0 to
  // 100, x = 50 belongs to the right half.
  return (std::isnan(x) || (x >= rect.x && x < rect.right())) && (std::isnan(y) || (y >= rect.y && y < rect.bottom()));
}

rt::Ref<QTree> QTree::add(const rt::Value& value, double x, double y) {
  if (!isIn(x, y)) return nullptr;
  for (const auto& quarter : quarters()) {
    if (const auto leaf = quarter->add(value, x, y)) return leaf;
  }
  // Rounding of the halves can leave an edge point in no quarter; it is refused, not kept in an
  // inner node.
  if (hasChildren()) return nullptr;
  data.push_back(value);
  return this;
}

rt::Ref<QTree> QTree::remove(const rt::Value& value, double x, double y) {
  if (!isIn(x, y)) return nullptr;
  for (const auto& quarter : quarters()) {
    if (const auto leaf = quarter->remove(value, x, y)) return leaf;
  }
  // Erases the first equal value, so a duplicate stays.
  const auto found = std::find(data.begin(), data.end(), value);
  if (found == data.end()) return nullptr;
  data.erase(found);
  return this;
}

rt::Ref<QTree> QTree::reinsert(const rt::Value& value, double x, double y) {
  // Added before it is removed: if the root refuses the point, the value keeps its old leaf.
  const auto newLeaf = isIn(x, y) ? nullptr : root->add(value, x, y);
  if (!newLeaf) return this;
  // Searches without coordinates, because the new ones lie outside this cell.
  remove(value);
  return newLeaf;
}

rt::ValueList QTree::getDataInRect(const rt::Rect& area) const {
  if (!rect.intersects(area)) return {};
  rt::ValueList found = data;
  for (const auto& quarter : quarters()) {
    const rt::ValueList more = quarter->getDataInRect(area);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

}  // namespace kesra
