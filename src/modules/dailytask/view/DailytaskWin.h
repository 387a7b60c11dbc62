#pragma once

#include <optional>
#include <vector>

#include "modules/task/model/TaskListVO.h"
#include "runtime/core/Geometry.h"
#include "runtime/text/StyleSheet.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class TextField;
}  // namespace kesra

namespace kesra::dailytask {

struct CardVO;
struct DailyTaskAwardVO;

/// The five daily task cards, the selected card's detail, and the two refresh buttons with their prices. It only
/// raises DailyTaskEvent actions and redraws from the lists it is handed.
class DailytaskWin : public BasePopWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.EverydayTask";
  static constexpr char kFolder[] = "everydayTask";
  static constexpr int kCards = 5;

  DailytaskWin() : BasePopWin(kLayout) {}

  void init() override;
  /// Shows the window when it counts as closed, hides it otherwise, then asks for the lists.
  void openLogic();
  void analysisTaskList(const task::TaskList& list);
  void questList();
  void presetIOSclean(rt::Callback<> clean) { close_ = std::move(clean); }
  void setVisible(bool visible) override;
  void dispose() override;

  /// The gold price of finishing the task at once.
  static int getQickFinishPrice(int taskId);
  /// The price of the next ordinary refresh, after `used` refreshes today.
  static int currentCost(int used);
  int currentCost() const;

  // The card looks, each of one widget: shown, and usable.
  static void taskComplete(const CardVO& card, bool shown);
  static void taskUnderway(const CardVO& card, bool shown, bool enabled = true);
  static void taskAccept(const CardVO& card, bool shown, bool enabled = true);
  static void taskGetAward(const CardVO& card, bool shown, bool enabled = true);
  static void taskGiveUp(const CardVO& card, bool shown, bool enabled = true);
  static void taskHaseComplete(const CardVO& card, bool shown, bool enabled = true);
  static void taskQuicklyComplete(const CardVO& card, bool shown, bool enabled = true);

  bool lock = true;
  bool btnAction = false;
  unsigned tmpCindex = 0;

 private:
  void show();
  void hide();
  void drawCard(const CardVO& card, const task::TaskListVO& entry);
  void applyState(const CardVO& card, int state);
  void selectCard(unsigned index);
  void showDetail(const task::TaskListVO* entry);
  /// Every card in the look of a card without a task, and an empty detail.
  void showNoTasks();
  void shuffle();
  void onClick(rt::Event& event);
  void onCardButton(const rt::Ref<Button>& button);
  void onRefresh(const rt::Ref<Button>& button, int kind);
  void onLink(const rt::TextEvent& event);
  void buildTips();
  void showTasksLeft();
  void storeAnchors();
  const task::TaskListVO* entry(std::size_t index) const;

  std::vector<rt::Ref<CardVO>> listCardVo;
  rt::Ref<CardVO> cardvo0, cardvo1, cardvo2, cardvo3, cardvo4;
  rt::Ref<Button> closeBtn, againChoose, fiveStar;
  rt::Ref<TextField> everyDayNum, timesNumber;
  rt::Ref<DailyTaskAwardVO> dailytaskAwardvo;
  std::optional<task::TaskList> _tasklist;
  std::vector<rt::Point> coor;
  rt::Point midPoint;
  int _is5Star = 0;
  std::string _tips;
  rt::Callback<> close_;
  rt::StyleSheet style;
};

}  // namespace kesra::dailytask
