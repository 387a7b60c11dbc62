#pragma once

#include <array>
#include <vector>

#include "data/model/social/FriendsListVO.h"
#include "runtime/display/InputEvents.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::friends {

/// The friends, strangers and blacklist under three tabs. The mouse build pages ten fixed rows with arrows and the
/// wheel; the touch builds scroll a list of copies of the first row. Every action is raised as a FriendsEvent.
class FriendsWin : public BasePopWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Friends";
  static constexpr int kFriendsTab = 1, kStrangersTab = 2, kBlackTab = 3;
  /// Raised when the player closes the window with its button.
  static constexpr rt::EventType<> CLOSED{"friends_closed"};

  FriendsWin() : BasePopWin("FriendsWin") {}

  void init() override;
  void setVisible(bool visible) override;
  void dispose() override;

  bool loadFriendsWinTF() const { return static_cast<bool>(dic); }
  /// A list changed: recounts it when it is the shown one, and draws the shown tab again. 0 only redraws.
  void changeFriend(int tab);
  /// Opens on `tab`; a shown window follows the newest reminder instead, or closes when it names nobody listed.
  void openInterface(int tab, const FriendsListVO::List& reminders);
  void closeInterface();

  int labelType() const { return labelType_; }
  int currentPage() const { return currentPage_; }

 private:
  struct Row {
    rt::Ref<rt::Node> box;
    rt::Ref<ToggleButton> choose;
    rt::Ref<Button> privateBtn;
    rt::Ref<TextField> name, level;
  };

  void jumpPage(int tab);
  void selectTab(int tab);
  static FriendsListVO::List& listOf(int tab);
  void chooseLabelFun();
  static void sortArr(FriendsListVO::List& list);
  void showRows(const FriendsListVO::List& list);
  void showTouchList(const FriendsListVO::List& list);
  void fillRow(const Row& row, const rt::Ref<FriendsVO>& entry) const;
  void unVisibleAll();
  void clearRow(const Row& row) const;
  void showAddInput(bool shown);
  /// The line that says the shown tab's list holds nobody yet, shown exactly while it is empty.
  void sayWhetherEmpty(const FriendsListVO::List& list);
  void scroll(bool up);

  void onRelease(rt::PointerEvent& event);
  void onWheel(rt::PointerEvent& event);
  void onTab(rt::PointerEvent& event);
  void onCellFilled(const rt::Ref<ListPanelItem>& cell);
  void onCellRow(rt::PointerEvent& event);
  void onCellPrivate(rt::PointerEvent& event);
  void pressRow(const rt::Ref<ToggleButton>& choose, rt::Point pointer);
  void pressPrivate(const rt::Ref<Button>& button);
  void addFriend();
  void close();

  int labelType_ = kFriendsTab;
  int currentPage_ = 0;
  int allPage_ = 0;
  FriendsListVO::List currentListData_;
  rt::Rect rec_;

  rt::Ref<Button> close_, addFriend_, upArrow_, downArrow_;
  rt::Ref<TextField> input_;
  rt::Ref<rt::Node> inputFrame_, tipText_, rowTemplate_;
  std::array<rt::Ref<ToggleButton>, 3> tabs_;
  /// One line for each tab, over the empty list.
  std::array<rt::Ref<TextField>, 3> nobody_;
  std::vector<Row> rows_;
  rt::Ref<rt::Container> touchHolder_;
  rt::Ref<ListPanel> touchList_;
  std::vector<rt::Ref<ToggleButton>> touchToggles_;
};

}  // namespace kesra::friends
