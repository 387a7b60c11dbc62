#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/model/partner/ExItemBaseVO.h"
#include "runtime/display/InputEvents.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class BaseRole;
class Button;
class CompanionVO;
class Image;
class ListPanel;
class ListPanelItem;
class SkillVO;
class StateImage;
class TextField;
class Texture;
class ToggleButton;
struct IconRequest;
}  // namespace kesra

namespace kesra::lineup {

/// The formation window: the partner list, the board of eight slots and the skills of the chosen partner. It edits
/// the partner registry's records in place; the module sends them when it closes the window.
class LineupWin : public BaseWin {
 public:
  static constexpr int kCells = 8, kSlots = 8, kSkillRows = 4;
  /// The template drawn smaller on the touch builds.
  static constexpr int kSmallTemplate = 1039;

  LineupWin() : BaseWin("LineupWin") {}

  void init() override;
  /// Fills the window for a new opening.
  void initialization();
  /// Fades in from transparent.
  void showThisFromZero();
  /// Cancels a carry, disposes the board's figures and empties the working lists.
  void closeLineup();
  /// Hides the window as the module closes it.
  void hideLineup();
  void setVisible(bool visible) override;
  /// A hide by the window stack is announced first, so that the module closes the window whole.
  void hideWin() override;
  void dispose() override;

 private:
  struct Figure {
    rt::Ref<BaseRole> role;
    int id = 0;
    int slot = 0;
  };
  struct SkillRow {
    rt::Ref<Graph> row;
    rt::Ref<ToggleButton> checkbox;
    rt::Ref<TextField> skname;
    rt::Ref<rt::Node> unopen;
    rt::Ref<Image> picture;
    rt::Ref<Graph> tip;  ///< Wraps the name.
    rt::Ref<SkillVO> shown;
  };
  struct Cell {
    rt::Ref<Graph> frame, headImage;
    rt::Ref<ToggleButton> head;
    rt::Ref<TextField> name;
    rt::Ref<rt::Node> inBattle;
  };

  // Build and list (LineupWin.cpp)
  void takeWidgets();
  void raise(int action);
  void personArrFun();
  void showPerson(int cell, int index);
  void turnPage(int by);
  void lpInit();
  void lpBack(const rt::Ref<ListPanelItem>& item);
  void lpClick(rt::PointerEvent& event);
  void lpSelect(int index);
  void iconClickFun(int index);
  void iconComBack(const rt::Ref<IconRequest>& request);
  void countIcon();
  void registerAnchors();
  void withdrawAnchors();
  void dianji(rt::PointerEvent& event);
  std::string nameOf(const ExItemBaseVO& partner) const;
  rt::Ref<CompanionVO> statsOf(int index) const;
  void showMark(int index, bool shown);
  double scale() const;

  // The board (LineupBoard.cpp)
  void prepareBoard();
  void fillBoard();
  void showCounter();
  void canFight(const CompanionVO& partner);
  void allPlaces(const std::string& state, bool clickable);
  void newPlayerMC(int index);
  void roleRemove(const Figure& figure);
  void takeOff(const Figure& figure);
  void clickPlace(int slot);
  void newPerson(int slot);
  void removeCurrentRole();
  void setFightSkill(int index, int slot);
  void personCeng();
  void iconFight(int slot);
  void hideHighlight();
  void figuresTakeClicks(bool take);
  void followPointer(rt::Event& event);
  void onFigureClick(rt::PointerEvent& event);
  // A finger's drag (LineupBoard.cpp)
  void onFingerDown(rt::PointerEvent& event);
  void onFingerMove(rt::PointerEvent& event);
  void onFingerUp(rt::PointerEvent& event);
  rt::Ref<BaseRole> makeFigure(const ExItemBaseVO& partner) const;
  rt::Point pointer() const;
  int indexOfId(int id) const;
  int slotOfPlace(const rt::Ref<rt::Node>& target) const;

  // The skills (LineupSkills.cpp)
  void prepareSkills();
  void skillCurrentPageFun();
  void refreshSkill(int index);
  void unSkill();
  void currentSkillPageObj();
  void aaaa(const std::vector<rt::Ref<SkillVO>>& skills, const CompanionVO& partner);
  void skillControl(int type, int keep);
  void showBoardSkill(const rt::Ref<SkillVO>& skill);
  void clickCheckBox(int row);
  void skillChoose(int index, const rt::Ref<SkillVO>& skill);
  void scrollSkills(int by);
  void enabledChoose();
  void unChoose();
  void canChoose();
  void lp1Init();
  void lp1Back(const rt::Ref<ListPanelItem>& item);
  void lp1CheckBoxClick(rt::PointerEvent& event);
  int skillRowOf(const rt::Ref<rt::Node>& target) const;
  bool isMain(int index) const;

  // Widgets
  rt::Ref<Button> close_, backPage_, nextPage_, upArrow_, downArrow_;
  rt::Ref<Graph> board_, headbox_, pageBox_, useskill_, setChoose_, highlight_, boardSkillTip_;
  /// Holds no figure: its scale is the one at which the board draws them.
  rt::Ref<Graph> figures_;
  rt::Ref<TextField> spotpage_, number_, skillname_;
  std::array<Cell, kCells> cells_;
  std::array<rt::Ref<StateImage>, kSlots> places_;
  std::array<SkillRow, kSkillRows> skillRows_;
  std::array<rt::Ref<Texture>, kSkillRows> typePictures_;

  // Window
  int generalID_ = 0;
  std::string personName_;
  rt::Rect rect_;
  int currentPage_ = 1, totalPage_ = 1;
  static constexpr int onePageMax = kCells;
  int iconBackNum_ = 0;
  bool frozen_ = false, isVis_ = false, inited_ = false, islpClick_ = false, closing_ = false;
  rt::Ref<ListPanel> list_;
  std::map<int, rt::Ref<rt::Node>> itemMarks_;  ///< By record index.
  std::map<int, rt::Ref<ToggleButton>> itemHeads_;

  // The board
  PartnerList lineupArr_;
  int monsterNum_ = 0;
  bool carrying_ = false;
  rt::Ref<BaseRole> carried_;
  int carriedId_ = 0;
  std::vector<int> waitIconArr_;
  std::array<bool, kSlots> fightBooleanArr_{};
  int fightNum_ = 0, fightMaxNum_ = 0;
  std::vector<Figure> whomonsterArr_;
  std::array<bool, 4> offeredRows_{};
  std::array<rt::Point, kSlots> centres_{};
  int mainSlot_ = 0;
  rt::Point mainPos_;
  /// What a finger pressed on: a list portrait's record index, or a board figure's partner record id (-1 neither);
  /// and whether it has carried it away since.
  int pressedIndex_ = -1, pressedFigure_ = -1;
  rt::Point pressedAt_;
  bool dragging_ = false;

  // The skills
  int skillCurrentPage_ = 1, skillTotalPage_ = 1;
  rt::Ref<ListPanel> lp1_;
  std::vector<rt::Ref<ToggleButton>> lp1Boxes_;
  bool suppressCheck_ = false;
};

}  // namespace kesra::lineup
