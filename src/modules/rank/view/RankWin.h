#pragma once

#include <vector>

#include "data/model/rank/RankRecords.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class ListPanel;
class ListPanelItem;
class Sprite;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::rank {

/// The lists of the running ranking activities: a column of entries on the left, each with a tab for today and one
/// for yesterday, and the places of the chosen list on the right.
class RankWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.rank";
  static constexpr int kToday = 0, kYesterday = 1;

  RankWin() : BaseWin(kLayout) {}

  /// Opens on `row` (an `Activity_RankingListConfig` row), unless the window shows already.
  void showModel(const rt::Value& row);
  /// Hides the window; a list id is kept for the next opening, -1 forgets the list.
  void closeModel(int listID = -1);
  /// Reopens on the list kept by a view, after the window that it led to has closed.
  void reopen();
  void updataRank(const rt::Ref<Msg20153>& reply);

  /// The rows of the left column: the offered lists whose activity runs, by id.
  static XMLHelper::Rows shownLists();

  void init() override;
  void setVisible(bool visible) override;

  int currentList() const { return currentList_; }
  int currentDay() const { return currentDay_; }

 private:
  void buildLeft();
  void fillEntry(const rt::Ref<ListPanelItem>& cell);
  void sizeEntry(const rt::Ref<ListPanelItem>& cell);
  void markEntry(const rt::Ref<ListPanelItem>& cell);
  bool isOpen(const rt::Value& row) const;
  rt::Ref<ListPanelItem> cellOf(const rt::Ref<rt::Node>& part) const;
  void onEntryClick(rt::Event& event);
  void onTabClick(rt::Event& event);
  void select(int listID, bool clicked);
  void showEntries();
  void askList(int listID, int day);
  void fillRow(const rt::Ref<ListPanelItem>& row);
  void onView(rt::Event& event);
  void onClose();

  rt::Rect area_;
  rt::Ref<ListPanel> right_;
  rt::Ref<rt::Node> leftTemplate_;
  /// The left column: an entry for each list shown, dragged when they outgrow its nine places.
  rt::Ref<ListPanel> left_;
  std::vector<rt::Value> entries_;
  rt::Value openingRow_;
  int currentList_ = -1, currentDay_ = -1;
  /// The entry whose tabs show, and the day whose tab is selected.
  int selected_ = -1, tabDay_ = -1;
  bool entryOpen_ = false;
  double baseHeight_ = 0, tabsHeight_ = 0;
};

}  // namespace kesra::rank
