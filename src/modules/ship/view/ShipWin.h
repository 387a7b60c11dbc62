/*
 * Keeps the ship window's widgets, request flags and look-board state in one class, so that
 * clicks, server answers and redraws work on the same fields. A level check arms the
 * transformation request, browsing moves a look number that closing the board sends to the server,
 * and the answer redraws the main board and the look board. The mouse build shows the looks in
 * three slots, the touch build in a list.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "modules/ship/view/ShipPanel.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class MovieClip;
class StateImage;
class TextField;
class AnimationFileVO;
class PreloadVO;
struct Msg20349;
struct PirateShipImageVO;
namespace newmainmenu {
class ActivityTimeQuery;
}
}  // namespace kesra

namespace kesra::ship {

class ShipSelectGraph;
struct ShipShowVo;
class ShipUpgradeResultMessageVo;
struct ShipSelectResultMessageVo;
struct Msg20287;

/// The ship: its look, stage and stars, experience and bonuses, the reforms for silver and gold, and the board on
/// which a look is chosen and the ship transformed. Opened with another player's ship record, it only shows.
class ShipWin : public BaseWin, public ShipClipPlayer {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Corsair";
  static constexpr char kImageFolder[] = "corsair";
  /// The item whose count the window shows.
  static constexpr int kHammerItem = 51002;
  /// The activity in which the reforms give twice the experience.
  static constexpr int kDoubleActivity = 176;
  static constexpr int kAdvancedTimes = 50;
  // Levels count on across stages, so the remainder by this number is the place within a stage:
  // level 21 gives 21 % 11 = 10, the last place and the only one at which onTransform sends its
  // request.
  static constexpr int kStarsPerStage = 11;

  ShipWin();

  void showOn(const rt::Ref<BasicVO>& record) override;
  void update(const rt::Ref<BasicVO>& record) override;
  void init() override;
  void setVisible(bool visible) override;
  void dispose() override;

  void showShipAnimtaion(const std::string& clip, const rt::Ref<TextureAtlas>& atlas) override;
  void showShipCrit(const std::string& clip, const rt::Ref<TextureAtlas>& atlas) override;

  /// Look atlases by their big picture's name and ".png"; kept for the life of the window object.
  std::map<std::string, rt::Ref<TextureAtlas>> shipAnimtaionDic;

  // What journeys and tests look at.
  bool clickLocked() const { return clickLock_; }
  bool eventRunning() const { return eventRunning_; }
  int browsedLook() const { return browsedLook_; }
  int lookShown() const { return lookShown_; }
  bool boardOpen() const { return boardOpen_; }
  bool canTransform() const { return canTransform_; }
  std::size_t starClips() const { return starClips_.size(); }
  const rt::Ref<Msg20349>& otherShip() const { return other_; }

 private:
  struct Bonus {
    rt::Ref<TextField> power, agile, trick, life;
  };

  // ShipWin.cpp: the main board and the reforms
  void takeWidgets();
  void registerAnchors();
  void showBuilt(const rt::Ref<BasicVO>& record);
  void setButtons();
  void refresh();
  void showBonuses(int level);
  void showStars(int level);
  void showExperience(int level, double experience);
  void showItemCount();
  void showLook();
  void askActivity();
  void onActivity(bool running);
  void rebuildTips();
  void onVip(int level);
  void onOrdinary();
  void onGold();
  void onAdvanced();
  void confirmGold(int times);
  void onConfirm(int answer);
  void onClose();
  void starShow(int level);
  void playGlow();
  void onStarAtlas(const rt::Ref<AnimationFileVO>& answer);
  void runOutStars();
  void playStarGain(int marks);
  void onStarGain(const rt::Ref<PreloadVO>& loaded, rt::Point at);
  void onReform(const ShipUpgradeResultMessageVo& reply);
  void showRolls(const ShipUpgradeResultMessageVo& reply);
  void onCritAtlas(const rt::Ref<AnimationFileVO>& answer);
  void onLookAtlas(const rt::Ref<AnimationFileVO>& answer);
  void watchOnce(const rt::Ref<MovieClip>& clip, rt::Callback<> atEnd);
  int shownLevel() const;
  double shownExperience() const;
  int shownLookId() const;
  void unlock() { clickLock_ = false; }

  // ShipWinLooks.cpp: the look board and the transformation
  void wireBoard();
  // Compares the LevelLimit of this level's row with the next one's; a rise means that the ship
  // must transform first. Limits of 10 and 20 set both transform flags and show a hint; 10 and 10,
  // or no next row, which counts as -1, clear both.
  void transformationCheck(int level);
  void onTransform();
  void showBoard();
  void drawBoard();
  void drawWebBoard();
  void drawTouchBoard();
  void fillLookCell(const rt::Ref<ListPanelItem>& cell);
  void onLookTap(rt::Event& tap);
  void onLeft();
  void onRight();
  void onSlot(int slot);
  void onBoardClose();
  void onLooks(const ShipShowVo& show);
  void onChoice(const ShipSelectResultMessageVo& reply);
  void onTransformed(const Msg20287& reply);
  void sendLook(int lookId);
  void disposeBoard();

  rt::Ref<Graph> shipView_, shipMCview_, iconChuiZi_, crits_, maskShape_, board_;
  rt::Ref<rt::Node> viewShip_;
  rt::Ref<TextField> shipName_, corstxt_, czNumber_, textPage_;
  rt::Ref<MovieClip> seawater_, expBar_, shipClip_, glow_;
  std::vector<rt::Ref<StateImage>> shiftNumber_;
  std::vector<rt::Ref<rt::Node>> starShip_, starShipFull_;
  rt::Ref<Button> close_, ordinary_, gold_, advanced_, tpButton_, leftArrow_, rightArrow_, boardClose_;
  Bonus current_, next_;
  std::vector<rt::Ref<rt::Node>> slotRoots_;
  // In the order centre, left, right, which is not the order of slotRoots_; onSlot's table and
  // drawWebBoard's ids rely on it.
  std::array<rt::Ref<ShipSelectGraph>, 3> slots_;
  rt::Ref<ListPanel> lookList_;

  // Null for the player's own ship. When set, the board's close button is hidden, and neither a
  // tap on a look nor closing the board sends a choice.
  rt::Ref<Msg20349> other_;
  rt::Ref<newmainmenu::ActivityTimeQuery> activity_;
  std::map<std::string, rt::Ref<TextureAtlas>> critCache_;
  std::vector<rt::Ref<MovieClip>> starClips_;
  rt::TimerId lockTimer_;
  bool clickLock_ = false, eventRunning_ = false, levelUpClips_ = false, layoutAsked_ = false, checkBound_ = false;
  // canTransform_ and mayAskTransform_ are set together, but onTransform clears only the second,
  // so one check allows at most one transformation request however often the button is clicked.
  bool boardOpen_ = false, canTransform_ = false, mayAskTransform_ = false;
  int moneyKind_ = 1, levelAtRequest_ = 0, lastReplyLevel_ = 0, lowestReformVip_ = 0;
  // browsedLook_ is the look id the board is turned to, and centrePosition_ the place where that
  // look stands: 1 left, 2 centre, 3 right. onLooks puts lookShown_ back to -1 before it calls
  // showLook.
  int lookShown_ = -1, browsedLook_ = 1, centrePosition_ = 2, pendingTimes_ = 1;
  rt::Rect stackArea_;
  bool stackAreaTaken_ = false;
};

}  // namespace kesra::ship
