#pragma once

#include <array>
#include <optional>
#include <vector>

#include "modules/newmainmenu/view/secondarybutton/SecondarySlots.h"
#include "ui/custom/Executor.h"

namespace kesra::newmainmenu {

class ButtonColumn;
class ButtonGrid;
class ButtonList;
class NewSecondaryButtonWnd;

/// Decides which of the secondary bar's buttons show, and moves them to their places: in two grids in the mouse build,
/// in the folding menus in the touch builds and on the mouse build's narrow screens.
class NewSecondaryButtonWndFlagControlExecutor : public Executor<NewSecondaryButtonWnd> {
 public:
  explicit NewSecondaryButtonWndFlagControlExecutor(const rt::Ref<NewSecondaryButtonWnd>& window);

  void updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int flag);
  void clearScrollMove();
  bool isMoving() const { return isMoving_; }
  void release() override;

 private:
  void start();
  void makeGrids();
  void makeTouchLists();
  /// The mouse build's grid of small buttons. Beside the grid of events, the rewards menu shows while any of them does.
  rt::Ref<ButtonGrid> makeSmallGrid();
  /// These two are true when anything shows.
  bool gate(std::span<const SecondarySlot> slots, const rt::Ref<SceneButtonVO>& scene, int flag);
  bool gateHoliday(const rt::Ref<SceneButtonVO>& scene);
  /// A button that no list would bring back stays where it is.
  void flyIn(const rt::Ref<rt::Node>& button);
  void step();
  /// Where the player's head ends on the right, in this bar's coordinates, while it shows.
  std::optional<double> headEdge() const;
  /// How low the event rows may reach, in this bar's coordinates: above the main bar, the task tracer and the
  /// screen's bottom.
  double roomBottom() const;
  void onPress();
  /// Ends the columns' drags before the click that follows the release is heard.
  void onRelease();
  /// Copies whether the last press on a menu became a drag to the window, which the click handler reads.
  void mirrorDrag();
  /// Gives each folded menu its hint when a button inside wants attention.
  void mobileMovieUpdate();
  bool wantsAttention(const MenuMember& member) const;

  std::vector<rt::Ref<ButtonList>> lists_;
  /// Those of them that scroll.
  std::vector<rt::Ref<ButtonColumn>> columns_;
  /// For each folding menu, the list without which it hides.
  std::array<rt::Ref<ButtonList>, 3> contents_;
  /// The mouse build's event buttons, whose rows stop short of the head.
  rt::Ref<ButtonGrid> events_;
  bool snaps_ = true, isMoving_ = false;
};

}  // namespace kesra::newmainmenu
