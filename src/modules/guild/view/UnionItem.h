#pragma once

#include "engine/display/Graph.h"
#include "engine/text/TextField.h"

namespace kesra::guild {

/// A goods cell of the warehouse: an icon with a white count over its lower edge. It takes presses as a whole, and a
/// count of 0 or less hides it.
class UnionItem : public Graph {
 public:
  UnionItem();

  /// Put into the cell the first time it is read.
  const rt::Ref<Graph>& iconHolder();
  void setIcon(const rt::Ref<rt::Node>& icon);
  int count() const { return count_; }
  void setCount(int count);
  /// A new empty cell.
  rt::Ref<UnionItem> copy() const { return rt::make<UnionItem>(); }

  /// What the warehouse keeps on a cell: the count left, the amount last taken and the entry's index.
  int remaining = 0, taken = 0, entry = -1;

 private:
  void raiseCount();

  rt::Ref<Graph> iconHolder_;
  rt::Ref<TextField> countText_;
  int count_ = 0;
};

}  // namespace kesra::guild
