#pragma once

#include <array>
#include <optional>
#include <vector>

#include "modules/activitymod/view/components/ActivityWin.h"

namespace kesra {
class Button;
class MovieClip;
class PageBar;
class PreloadVO;
class ScrollBar;
class TextField;
class ToggleButton;
struct ActivityDataVO;
struct ActivityGroupVO;
struct MessageVO20151;
}  // namespace kesra

namespace kesra::activitymod {

class ExcitingRows;

/// The mouse build's window of the server's reward activities: a tab for each group, and the selected group's
/// picture, texts and rows. Opened at login, it lifts the tutorial's mask while it is shown the first time.
class ExcitingWin : public ActivityWin {
 public:
  static constexpr char NAME[] = "ExcitingWin";
  static constexpr int kGroupSlots = 99, kTabsPerPage = 9;
  /// The content area shows this much of the group.
  static constexpr double kViewWidth = 468, kViewHeight = 400;

  struct GroupSlot {
    bool hasTab = false;
    double startTime = 0, endTime = 0;
    int claimable = 0;
  };

  struct TabSlot {
    rt::Ref<Graph> slot;
    rt::Ref<ToggleButton> toggle;
    rt::Ref<Graph> recBox;
    /// The clip asked for last; one that an older list or a cleared tab asked for is let go when it comes.
    rt::Ref<PreloadVO> clipLoad;
  };

  ExcitingWin() : ActivityWin(NAME) {}

  void showOn(const rt::Ref<BasicVO>& body) override;
  void init() override;
  void update(const rt::Ref<BasicVO>& action) override;
  void showOff(const rt::Ref<BasicVO>& = {}) override { setVisible(false); }
  void setVisible(bool visible) override;

  /// Read by the rows.
  double pulse() const { return pulse_; }
  const rt::Ref<ActivityGroupVO>& currentList() const { return list_; }
  int selectedGroup() const { return selectedGroup_; }
  GroupSlot* groupSlot(int group);
  /// Takes the selected tab's clip away.
  void stopSelectedTabClip();
  const std::vector<int>& tabs() const { return tabs_; }
  /// Sends a row's claim.
  void claim(const rt::Ref<MessageVO>& request, double activityId) { sendClaim(request, activityId); }

 private:
  void onList(const rt::Ref<BasicVO>& message);
  void decideGroup3Rule();
  void showTabPage();
  void onTabClick(rt::Event& event);
  void showGroup(int group);
  void showTabClip(TabSlot& tab, int group);
  void clearTabClip(TabSlot& tab);
  void fadeInIfHidden();
  void appear();
  void onFrame();
  void lift();
  void restore();

  rt::Ref<ActivityGroupVO> list_;
  std::array<GroupSlot, kGroupSlots> groups_{};
  std::vector<int> tabs_;
  int selectedGroup_ = 0;
  rt::Ref<ToggleButton> selectedToggle_;
  std::optional<bool> group3Rule_;
  double pulse_ = 0.2, pulseStep_ = 0.05;
  bool pulsing_ = false;
  bool liftArmed_ = true, restoreArmed_ = true, liftRan_ = false, layoutAsked_ = false;

  std::vector<TabSlot> tabSlots_;
  rt::Ref<PageBar> tabPages_;
  rt::Ref<Graph> conText_, pictureHolder_;
  std::array<rt::Ref<TextField>, 5> texts_;
  rt::Ref<ScrollBar> scrollBar_;
  rt::Ref<ExcitingRows> rows_;
};

}  // namespace kesra::activitymod
