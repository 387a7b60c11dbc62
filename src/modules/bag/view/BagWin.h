#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "data/model/goods/GoodsVO.h"
#include "runtime/display/InputEvents.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class StateImage;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::bag {

/// The bag: five tabs of stacks in pages (mouse build) or one scrolling list (touch builds), selling, and the clicks
/// that use an item. It raises a BagEvent for everything that its mediator does.
class BagWin : public BaseWin {
 public:
  static constexpr int kWebPageSize = 20, kTouchPageSize = 24, kSellSlots = 9;

  BagWin() : BaseWin("BagWin") {}

  void init() override;
  void setVisible(bool visible) override;

  /// Refresh for opening: the first tab, the sell list ended, the lists sorted, the current page drawn.
  void initialization();
  void showThisFromZero() { fadeIn(); }
  /// While the quantity pop-up is shown.
  void unClick() { setMouseChildren(false); }
  void canClick() { setMouseChildren(true); }
  void dispose() override;

  // Selling
  /// Empties the sell list and unmarks its stacks.
  void bagSellinit();
  /// Closes the sell panel of the mouse build.
  void initWinXY();
  /// The marked stacks, one entry per item with the counts summed; sets the batch's refresh counters.
  GoodsList sellGoods();
  /// After a sale reply: the gain shown, emptied stacks dropped, the list ended, the page drawn, sell mode ended.
  void sellFun(double silverGained = 0, double goldGained = 0);
  /// Counts a reply of a batch that refreshes nothing of its own.
  void countBatchReply();
  bool isSellMode() const;

  // Using
  /// After a use reply: chests and props at 0 dropped, the sell list ended, the page drawn.
  void goodsUseFun();

  int goodsType() const { return goodsType_; }
  int currentPage() const { return currentPage_; }
  int totalPage() const { return totalPage_; }

 private:
  struct Cell {
    rt::Ref<Graph> holder, icon;
    rt::Ref<TextField> count;
  };

  void takeWidgets();
  void makeWebCells();
  void raise(int action, const rt::Ref<GoodDataVO>& goods = nullptr);
  void onClick(rt::PointerEvent& event);
  void selectTab(int index);
  void turnPage(int by);

  // Pages and cells
  void page(const GoodsList& list);
  void redraw();
  void infoEvent(const GoodsList& records);
  void drawWebCells(const GoodsList& records);
  void lpInit(const GoodsList& records);
  void lpBack(const rt::Ref<ListPanelItem>& cell);
  void sizeCell(const rt::Ref<ListPanelItem>& cell);
  static void emptyCell(const rt::Ref<ListPanelItem>& cell);
  rt::Ref<TextField> countText(int count) const;
  void unChoose();
  void highlight(int cell, bool shown);
  void registerAnchors();

  // Selling and using
  void iconClick(rt::PointerEvent& event);
  void pick(const rt::Ref<GoodDataVO>& goods, int cell);
  void drop(const rt::Ref<GoodDataVO>& goods, int cell);
  void writeSlot(int slot, const GoodDataVO* goods);
  void switchSellMode();
  void setTouchSellMode(bool on);
  void openSellPanel();
  void tryUse(const rt::Ref<GoodDataVO>& goods, int cell, rt::Point pointer);
  /// The card checks; a failure shows its text.
  static bool isCanUseChangImageCard(const GoodDataVO& goods);
  /// Puts the five tab lists in their orders.
  static void paixu();
  /// Drops the stacks at 0 from those tab lists.
  static void goodsDelFun(std::initializer_list<GoodsList GoodsVO::*> lists);

  int goodsType_ = 1, currentPage_ = 1, totalPage_ = 1, pageSize_ = kWebPageSize;
  std::array<int, kSellSlots> sellState_{};
  GoodsList sellArr_;
  double sellMoney_ = 0;
  int sellTotalNum_ = 0, sellCurrentNum_ = 0;
  GoodsList currentGoodsArr_;
  rt::Rect rect_;
  double contentWidth_ = 0;

  rt::Ref<Button> close_, sellBtn_, backPage_, nextPage_, sellAllBtn_, cancelBtn_, sellCloseBtn_;
  std::vector<rt::Ref<ToggleButton>> tabs_;
  rt::Ref<TextField> spotpage_;
  std::vector<rt::Ref<Graph>> bagbox_;
  std::vector<rt::Ref<rt::Node>> mouseover_, xiaoQuanr_;
  std::vector<rt::Ref<TextField>> numstar_;
  rt::Ref<Graph> gezi_, itemsell_;
  rt::Ref<StateImage> pagePoint_;
  std::array<rt::Ref<TextField>, kSellSlots> slotNames_, slotCounts_;

  std::vector<Cell> cells_;  ///< The mouse build's.
  rt::Ref<ListPanel> list_;  ///< The touch builds'.
  std::map<int, rt::Ref<rt::Node>> listHighlights_;
  rt::Size cellSize_;
  GoodsList listRecords_;
};

}  // namespace kesra::bag
