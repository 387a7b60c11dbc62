#pragma once

#include <limits>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/core/Value.h"

namespace kesra {

/// A node of a complete region quad-tree, whose leaves hold values by their position. A cell includes its left and
/// top edges. A coordinate that is NaN lies in every cell.
class QTree : public rt::Object {
 public:
  static constexpr double kAnywhere = std::numeric_limits<double>::quiet_NaN();

  explicit QTree(const rt::Rect& area, int depth = 6, const rt::Ref<QTree>& treeRoot = {});

  const rt::Rect rect;
  /// Top right, bottom right, bottom left, top left; empty in a leaf.
  rt::Ref<QTree> q1, q2, q3, q4;
  rt::Weak<QTree> parent, root;
  rt::ValueList data;

  bool hasChildren() const { return static_cast<bool>(q1); }
  bool isIn(double x, double y) const;

  /// Both give the leaf concerned, or nothing.
  rt::Ref<QTree> add(const rt::Value& value, double x, double y);
  rt::Ref<QTree> remove(const rt::Value& value, double x = kAnywhere, double y = kAnywhere);
  /// For the leaf that holds the value: gives the one that holds it afterwards. Outside the tree nothing changes.
  rt::Ref<QTree> reinsert(const rt::Value& value, double x, double y);
  /// Everything in the cells that overlap the area, wherever in them it lies.
  rt::ValueList getDataInRect(const rt::Rect& area) const;

 private:
  std::vector<rt::Ref<QTree>> quarters() const;
};

}  // namespace kesra
