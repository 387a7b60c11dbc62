#pragma once

#include <vector>

#include "runtime/core/Object.h"

namespace rt {
class Node;
}

namespace kesra {
class Graph;
class LayoutDic;
class TextField;
struct GoodDataVO;
}  // namespace kesra

namespace kesra::fight {

class MsgGameData;

/// The result panel's four places for the items won.
class RewardSlots {
 public:
  RewardSlots() = default;
  explicit RewardSlots(const LayoutDic& dic);

  static bool hasItems(const MsgGameData& record);
  /// With the first items that the item table knows.
  void fill(const MsgGameData& record);
  /// An empty slot never shows.
  void setVisible(bool visible);
  void removeTips();

 private:
  struct Slot {
    /// The group of the three, and where the layout puts it.
    rt::Ref<rt::Node> group;
    double homeX = 0;
    rt::Ref<Graph> iconItem;
    rt::Ref<rt::Node> itemBox;
    rt::Ref<TextField> nameItem;
    int shownItemID = 0;

    void show(int itemID, const rt::Ref<GoodDataVO>& goods);
  };

  /// The filled slots stand in the middle of the four places, as the row of amounts above them does.
  void centreFilled();

  std::vector<Slot> slots_;
  std::size_t filled_ = 0;
};

}  // namespace kesra::fight
