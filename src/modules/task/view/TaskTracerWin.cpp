/*
 * Shows the tracked tasks as lines and acts on clicks on them. Each new list is reduced to tasks_,
 * filtered by the chosen tab's states, sorted and laid out from the top; scrolling then moves the
 * view over the finished lines. The lines raise TASK_OK or TASK_GOING, which activate turns into
 * an opened window or a route search. The next-task button follows a line through the same events.
 */
#include "modules/task/view/TaskTracerWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/event/EventHelper.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/StorySysEvent.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/task/model/SearchPathEvent.h"
#include "modules/task/model/TaskEvent.h"
#include "modules/task/view/TaskTracerItem.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"

namespace kesra::task {
namespace {

constexpr double kScrollStep = 50;
constexpr char kLeftFilter[] = "3,4", kRightFilter[] = "2";
constexpr char kTracerAnchor[] = "0401";
constexpr std::string_view kIgnored[] = {"tasknew", "taskno", "taskok", "taskshibai"};

}  // namespace

void TaskTracerWin::init() {
  BaseWin::init();
  setName("taskTracer");
  max_ = widget("max");
  min_ = widget("min");
  next_ = widget("nextTaskButton");
  bh_ = widget("max.bh");
  page_ = widget("max.page");
  leftTab_ = widget<ToggleButton>("max.current.ltbtn");
  rightTab_ = widget<ToggleButton>("max.accessed.ltbtn");
  lines_ = widget<rt::Container>("max.taskone");
  rightTab_->setVisible(false);
  lines_->removeChildren();
  // The lines show in the backdrop, below the tabs, as far down as the layout lets it reach at this screen size.
  viewHeight_ = bh_->height() - lines_->y();
  window_.height = viewHeight_;
  lines_->setScrollRect(window_);

  on(rt::Click, {this, &TaskTracerWin::onClick});
  on(rt::Over, {this, [this] { onPointer(true); }});
  on(rt::Out, {this, [this] { onPointer(false); }});
  // Runs once the widgets and the view are set, because a list that arrives within this call is
  // laid out with them at once.
  func_({});

  // Outside the web build both forms stay hidden and the lines with them, so the anchor names the
  // next-task button there.
  role()->displayList->put(kTracerAnchor, isWebBuild() ? lines_ : next_);
  showForm(true);
  bh_->setAlpha(0);
  page_->setAlpha(0);

  const auto tip = rt::make<SimpleTipsVO>();
  tip->arr = {"点击带下划线文字可自动寻路"};
  auto data = rt::make<TipDataVO>(TipKind::kText, tip);
  data->isfinal = true;
  setObj(data);
  TipsVO::getInstance()->bagTipsWin->showTip(this);
}

void TaskTracerWin::setVisable(bool visible) { setVisible(visible); }

// ---- The list

void TaskTracerWin::initValue(const TaskList& list, bool publish) {
  if (!dic) return;
  tasks_.clear();
  std::vector<MssionVO> missions;
  for (const auto& task : list) {
    // Tasks without a sheet row are dropped, as the lines read their name and type from it. The
    // published states cover the same tasks as the kept list.
    if (!task->obj || task->missionType() == kWarcraftMission) continue;
    tasks_.push_back(task);
    missions.push_back({task->missionId(), task->state, task->processlist});
  }
  if (publish) role()->mssionVOlist = missions;
  // Both -1 and 0 choose the left tab, which matches the filter's initial value.
  selectTab(chosenTab_ != 1);
  filterAndLayout();
}

void TaskTracerWin::selectTab(bool left) {
  (left ? leftTab_ : rightTab_)->select();
  (left ? rightTab_ : leftTab_)->unselect();
}

void TaskTracerWin::filterAndLayout() {
  const auto states = rt::text::split(filter_, ",");
  const auto wanted = [&states](int state) {
    return std::ranges::any_of(states, [state](const std::string& s) { return rt::toInt(rt::Value(s)) == state; });
  };
  TaskList kept;
  for (const auto& task : tasks_) {
    if (wanted(task->state)) kept.push_back(task);
  }

  lines_->removeChildren();
  window_.y = 0;
  lines_->setScrollRect(window_);
  contentHeight_ = 0;
  completed_.clear();
  others_.clear();
  // The sort is stable, so tasks of one type keep the order of the list. Claimable tasks still
  // come before the others, whatever their type, because the two groups are laid out one after the
  // other.
  std::ranges::stable_sort(kept, std::less<>(), &TaskListVO::missionType);
  for (const auto& task : kept) {
    const auto line = rt::make<TaskTracerItem>(task);
    (task->state == kClaimable ? completed_ : others_).push_back(line);
    line->on(TaskEvent::TASK_OK, {this, &TaskTracerWin::onTaskOk});
    line->on(TaskEvent::TASK_GOING, {this, &TaskTracerWin::onTaskGoing});
    lines_->addChild(line);
  }
  for (const auto* group : {&completed_, &others_}) {
    for (const auto& line : *group) {
      line->setY(contentHeight_);
      contentHeight_ += line->height();
    }
  }
  fitWholeLines();
}

void TaskTracerWin::scroll(double by) {
  if (contentHeight_ <= viewHeight_) return;
  // Keeps the view inside the content: with 200 of content and a view of 140, two steps down give
  // 50 and then 60 instead of 100.
  window_.y = std::clamp(window_.y + by, 0.0, contentHeight_ - viewHeight_);
  fitWholeLines();
}

void TaskTracerWin::fitWholeLines() {
  double bottom = window_.y;
  for (int n = 0; n < lines_->numChildren(); ++n) {
    const auto line = lines_->getChildAt(n);
    const double end = line->y() + line->height();
    if (line->y() >= window_.y && end <= window_.y + viewHeight_) bottom = std::max(bottom, end);
  }
  window_.height = bottom > window_.y ? bottom - window_.y : viewHeight_;
  lines_->setScrollRect(window_);
}

void TaskTracerWin::showForm(bool expanded) {
  const bool web = isWebBuild();
  max_->setVisible(web && expanded);
  min_->setVisible(web && !expanded);
}

// ---- Input

void TaskTracerWin::onPointer(bool over) {
  bh_->setAlpha(over ? 1 : 0);
  page_->setAlpha(over ? 1 : 0);
}

void TaskTracerWin::onClick(const rt::PointerEvent& event) {
  const auto clicked = event.target().as<rt::Node>();
  if (!clicked || !dic) return;
  const std::string& name = clicked->name();
  if (std::ranges::find(kIgnored, name) != std::end(kIgnored)) return;
  if (name == "maxbtn") return showForm(true);
  if (name == "minbtn") return showForm(false);
  if (name == "uparrow") return scroll(-kScrollStep);
  if (name == "downarrow") return scroll(kScrollStep);
  if (name == "nextTaskButton") return nextTask();
  if (name != "ltbtn") return;
  // Both tabs carry the name ltbtn, so the clicked object itself tells them apart.
  const bool left = clicked == leftTab_;
  filter_ = left ? kLeftFilter : kRightFilter;
  selectTab(left);
  chosenTab_ = left ? 0 : 1;
  filterAndLayout();
}

void TaskTracerWin::onTaskOk(const TaskEvent& event) {
  if (const auto line = event.target().as<TaskTracerItem>()) activate(*line, true);
}

void TaskTracerWin::onTaskGoing(const TaskEvent& event) {
  if (const auto line = event.target().as<TaskTracerItem>()) activate(*line, false);
}

void TaskTracerWin::activate(TaskTracerItem& line, bool finished) {
  EventHelper::getInstance()->emit(TASKTRACER_CLICK.name);
  if (finished) {
    // A claimable task opens the task window or the daily window by its type and starts no route
    // search.
    const int type = line.tasklistvo->missionType();
    if (type == kMainMission || type == kBranchMission) openTask_(line.tasklistvo);
    if (type == kDailyMission) openDaily_();
    return;
  }
  StorySysEvent::raiseAction(StoryCondition::kTaskFollowed, "", "");
  if (line.m_TaskEventTxt.empty()) return;
  EventHelper::getInstance()->dispatch(SearchPathEvent(SearchPathEvent::SEARCH_PATH_EVENT.name, line.m_TaskEventTxt));
}

void TaskTracerWin::nextTask() {
  // A claimable task goes first. Otherwise the first line with a target is followed, so one
  // without a target does not block the button.
  if (!completed_.empty()) return completed_.front()->follow();
  for (const auto& line : others_) {
    if (!line->m_TaskEventTxt.empty()) return line->follow();
  }
}

}  // namespace kesra::task
