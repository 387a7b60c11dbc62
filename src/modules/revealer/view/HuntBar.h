#pragma once

#include <vector>

#include "runtime/core/Object.h"

namespace kesra {
class Graph;
class LayoutDic;
class StateImage;
}  // namespace kesra

namespace kesra::revealer {

/// One of the hunt window's two bars: the thresholds of its kind as labels, marks and reward boxes, and the player's
/// count as a fill, a marker and lit boxes.
class HuntBar : public rt::Object {
 public:
  /// The `Bonus_Type` of the thresholds.
  enum Kind : int { kCareer = 2, kToday = 3 };

  /// `bar` is the bar's area; `whole` the window's dictionary, which holds the models of box and mark.
  HuntBar(const rt::Ref<LayoutDic>& bar, Kind kind, const rt::Ref<LayoutDic>& whole);

  /// Fill, marker, boxes and the marker's tip.
  void show(int count);

  /// The fill's width for a count: each threshold is reached at its place, beyond the last resolved one it is full.
  static int fillWidth(int count, const std::vector<int>& thresholds, int step, int resolved, int full);

  const std::vector<int>& thresholds() const { return thresholds_; }

 private:
  void build(const rt::Ref<LayoutDic>& whole);

  rt::Ref<LayoutDic> bar_;
  Kind kind_;
  std::vector<int> thresholds_;
  std::vector<rt::Ref<StateImage>> boxes_;
  int step_ = 0;
};

}  // namespace kesra::revealer
