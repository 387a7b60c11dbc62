#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/model/goods/GoodDataVO.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Event.h"
#include "runtime/core/Object.h"
#include "runtime/display/Node.h"

namespace kesra {
class Button;
class Graph;
class LayoutDic;
class ListPanel;
class ListPanelItem;
class TextField;
}  // namespace kesra

namespace kesra::equip {

class ETelmWin;

/// The bag's shells as the shell window lists them on both tabs: filtered by type and level, highest item first, in
/// pages on the mouse build and in a scrolling list on the touch builds; and the drop-down of the filters.
class ShellList : public rt::Object {
 public:
  using Entry = XMLHelper::FilterEntry;

  ShellList(ETelmWin& window, const LayoutDic& dic);

  GoodsList stoneList;
  int currentPage = 1, pageSize = 10, totalPage = 1;
  std::optional<Entry> selectType, selectLevel;
  std::string currentShowType = "a";
  std::vector<Entry> typeList, levelList, stoneLevelList;

  /// Filters and orders the bag's shells and counts the pages.
  void build();
  /// Draws the page, or on the touch builds the whole list, into the cells of the tab shown.
  void showStonesImgAndInfo();
  /// What a change of tab does: page 1, no filter, built and drawn.
  void restart();
  void clearFilters();
  void updateStoneInfo(const rt::Ref<GoodDataVO>& goods, bool isRefresh = false);
  void refresh(int kind = 0);
  void reloadAllItems();
  void hideDropDown();
  void dispose();

  /// By item id, highest first.
  static void order(GoodsList& stacks);

 private:
  void countPages();
  void drawWebCells(const std::vector<rt::Ref<Graph>>& cells, const GoodsList& page);
  void drawStack(const rt::Ref<Graph>& holder, const rt::Ref<GoodDataVO>& stack);
  void drawCount(const rt::Ref<Graph>& holder, const GoodDataVO& stack) const;
  void drawTouchList(bool inlay);
  void drawTouchCell(const rt::Ref<ListPanelItem>& cell);
  void onWebCell(rt::Event& event);
  void onTouchCell(rt::Event& event);
  static void showTouchFrame(const rt::Ref<rt::Container>& cell, int quality);
  void onPageArrow(rt::Event& event);
  void onFilterButton(rt::Event& event);
  void openDropDown(const rt::Ref<rt::Node>& button, const std::vector<Entry>& entries);
  void drawWebOptions(const std::vector<Entry>& entries);
  void drawTouchOptions(const std::vector<Entry>& entries);
  void drawTouchOption(const rt::Ref<ListPanelItem>& cell);
  void onOption(rt::Event& event);
  void pick(const Entry& entry);
  void setFilter(const Entry& entry);
  rt::Ref<TextField> pageText() const;

  /// Where a tab's counts stand in a cell, and their letters' size: the layout's for the screen, as its slots are.
  struct CountPlace {
    rt::Rect box{33, 33, 30, 26};
    double size = 11;
  };
  static CountPlace readCountPlace(const std::vector<rt::Ref<Graph>>& cells);
  bool inInlay(const rt::Node& holder) const;

  ETelmWin& window_;
  CountPlace inlayCount_, mergeCount_;
  std::vector<rt::Ref<Graph>> inlayCells_, mergeCells_;
  rt::Ref<Graph> inlayArea_, mergeArea_;
  rt::Ref<ListPanel> inlayList_, mergeList_, optionList_;
  rt::Ref<Graph> comboBox_, options_, optionFrame_;
  rt::Ref<Button> optionTemplate_, downArrow_;
  rt::Ref<rt::Node> optionBack_;
  std::vector<rt::Ref<TextField>> inlayLabels_, mergeLabels_;
  std::vector<Entry> shownOptions_;
};

}  // namespace kesra::equip
