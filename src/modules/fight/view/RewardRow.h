#pragma once

#include <array>

#include "runtime/core/Object.h"

namespace rt {
class Node;
}

namespace kesra {
class LayoutDic;
class TextField;
}  // namespace kesra

namespace kesra::fight {

class MsgGameData;

/// The result panel's row of amounts won, each an icon with a number.
class RewardRow {
 public:
  enum Kind { Silver, Experience, Bounty, Contribution, GiftMoney, Practice, kKinds };

  RewardRow() = default;
  explicit RewardRow(const LayoutDic& dic);

  /// `scale` is 2 on a wide stage, else 1. `panelWidth` is the width of the panel's band: the row stands in its
  /// middle, which is 375 (750 on a wide stage) where the band has its drawn width.
  void show(const MsgGameData& record, int scale, double panelWidth);
  void hide();
  bool isEmpty() const { return empty_; }

 private:
  struct Pair {
    rt::Ref<rt::Node> icon;
    rt::Ref<TextField> number;
  };

  std::array<Pair, kKinds> pairs_;
  bool empty_ = true;
};

}  // namespace kesra::fight
