#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modules/task/model/TaskListVO.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Timer.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class Sprite;
class ResVO;
class ResVOManager;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace rt {
class PointerEvent;
class TextEvent;
}  // namespace rt

namespace kesra::task {

struct TaskDataVO;
class TaskItemAcc;
class TaskListItem;

/// The main and branch tasks: an accordion of two lists, the chosen task's texts, progress and fixed rewards, and
/// the claim. It sends nothing itself: it raises TaskEvent::ACTION on itself for its module.
class TaskWin : public BaseWin {
 public:
  static constexpr std::string_view kLayout = "com.quorin.swc.Task";

  void init() override;
  void dispose() override;

  /// Opens or closes; a task given is brought to the front of the next list.
  void showLogic(const rt::Ref<TaskListVO>& task);
  /// A new main and branch list; before the layout is built it is only kept.
  void refreshData(const TaskList& list);
  void closeFunc();
  /// Until the first list has been shown, showing only promises to show.
  void setVisible(bool visible) override;
  /// The touch builds' way back to a fresh module, once the window is disposed.
  void presetIOSclean(rt::Callback<> clean) { clean_ = std::move(clean); }

  int shownType() const { return shownType_; }
  bool isOpen() const { return open_; }

 private:
  struct Reward {
    std::string type;
    int id = 0, quality = 0, count = 0;
    std::string icon;  ///< The picture's name, without folder and ".png".
    rt::Ref<TaskItemAcc> made;
  };

  void findWidgets();
  void hide();
  void build();
  void arrangeMenu();
  void clearRight();
  void addRow(int index);
  void storeMissions();
  void select(int index);
  void showTask(const TaskListVO& task);
  void showRewards(const std::string& rewards);
  /// Puts the reward texts that show an amount in the layout's first places, each with its currency mark, which
  /// shows only beside an amount.
  void placeAmounts();
  void askIcon(Reward& reward);
  void onIcon(const rt::Ref<ResVO>& request);
  void placeIcons();
  void removeIcons();
  void enableClaim();
  void onOver(const rt::PointerEvent& event);
  void onClick(const rt::PointerEvent& event);
  void onLink(const rt::TextEvent& event);
  void claim();
  void scrollList(double by);
  void clampList();
  void putAnchors();
  void removeAnchors();
  void markLoaded();

  TaskList delivered_;
  std::vector<rt::Ref<TaskDataVO>> rows_;
  TaskList tasks_;
  std::vector<rt::Ref<TaskDataVO>> shownRows_;
  TaskList shownTasks_;
  std::vector<rt::Ref<TaskListItem>> items_;
  int shownType_ = kMainMission;
  int selected_ = 0;
  rt::Ref<TaskListVO> remembered_;
  bool open_ = false, claimable_ = false, dataLoaded_ = false, pendingShow_ = false;
  rt::Rect viewport_;
  rt::Weak<rt::EventTarget> lastClicked_;
  std::vector<Reward> rewards_;
  std::vector<rt::Ref<TaskItemAcc>> madeIcons_;  ///< In the order in which their pictures came.
  rt::Ref<ResVOManager> icons_;
  rt::Callback<> clean_;

  rt::Ref<Button> close_, claim_;
  rt::Ref<ToggleButton> mainHeader_, branchHeader_, rowTemplate_;
  rt::Ref<rt::Node> mainCon_, branchCon_, board_, newTemplate_, okTemplate_, descriptionPane_;
  rt::Ref<rt::Container> listArea_;
  rt::Ref<Sprite> rowCon_;
  rt::Ref<TextField> name_, description_, condition_, silver_, experience_, giftGold_;
  /// A reward text, the picture that marks its currency if the layout has one, and where the layout puts them.
  struct Amount {
    rt::Ref<TextField> text;
    rt::Ref<rt::Node> mark;
    rt::Point place, markPlace;
  };
  std::vector<Amount> amounts_;
  std::vector<rt::Ref<rt::Node>> slots_;
};

}  // namespace kesra::task
