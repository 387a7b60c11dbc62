/*
 * Builds one tracer line from a task and the task's sheet row, and settles at construction where
 * the line leads. A click and follow() share one path: they raise TASK_OK for a claimable task, or
 * TASK_GOING with the stored route target, and leave the rest to the listener on the line.
 */
#include "modules/task/view/TaskTracerItem.h"

#include "data/model/vo/sheetvo/MissionSheets.h"
#include "engine/text/TextField.h"
#include "modules/task/model/RouteLinks.h"
#include "modules/task/model/TaskEvent.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/utils/Constrant.h"

namespace kesra::task {
namespace {

constexpr double kLineTextLeft = 24, kLineTextWidth = 152;
constexpr std::uint32_t kDoneColor = 0x33EEFF, kGoingColor = 0xFFFFFF;
/// The target of a line whose text names none.
constexpr char kDefaultRoute[] = "264";

std::string tagOf(int missionType) {
  if (missionType == kMainMission) return "[主]";
  if (missionType == kBranchMission) return "[支]";
  return "[日]";
}

rt::Ref<TextField> plainText() {
  const auto text = rt::make<TextField>();
  text->setSelectable(false);
  text->setFilters(Constrant::getInstance()->BLACK_BORDER);
  text->setDefaultTextFormat({.color = 0xFFFFFF});
  return text;
}

}  // namespace

TaskTracerItem::TaskTracerItem(rt::Ref<TaskListVO> task)
    : txt(plainText()), tasklistvo(std::move(task)), tag_(plainText()) {
  const MissionTempVO& row = *tasklistvo->obj;
  std::string markup;
  if (tasklistvo->state == kClaimable) {
    m_TaskEventTxt = kTaskOk;
    markup = rt::inColor(kDoneColor, "<a href='event:" + std::string(kTaskOk) + "'>" +
                                         rt::escapeMarkup(row.Mission_Name + "(已完成)") + "</a>");
  } else {
    m_TaskEventTxt = kDefaultRoute;
    const RouteLinks links = RouteLinks::parse(row.MissionCompleteCondition_Desc);
    // The last group decides the target, since each pass overwrites the one before: groups with
    // the ids 12 and 15 lead to 15. A group without an id gives its v instead, and a text without
    // groups keeps the default.
    for (const RouteLinks::Group& group : links.groups) m_TaskEventTxt = group.id.empty() ? group.v : group.id;
    const std::string progress =
        " (" + std::to_string(shownProgress(*tasklistvo)) + "/" + conditionTarget(row.Mission_CompleteCondition) + ")";
    markup = rt::inColor(kGoingColor,
                         rt::escapeMarkup(row.Mission_Name) + "<br>" + links.markup + rt::escapeMarkup(progress));
  }
  txt->setName(std::to_string(row.Mission_Id));
  txt->setStyleSheet(rt::StyleSheet(Constrant::getInstance()->UNDERLINE));
  txt->setWordWrap(true);
  txt->setMultiline(true);
  txt->setWidth(kLineTextWidth);
  txt->setX(kLineTextLeft);
  txt->setAutoSize(rt::AutoSize::Left);
  txt->setHtmlText(markup);
  txt->on(rt::Link, {this, &TaskTracerItem::onLink});

  tag_->setText(tagOf(row.Mission_Type));
  tag_->setAutoSize(rt::AutoSize::Left);
  // The tag takes no pointer input, so it cannot draw clicks away from the text beside it.
  tag_->setMouseEnabled(false);
  addChild(tag_);
  addChild(txt);
}

// The link's own text is ignored, so a line with several links leads to the same place from each.
void TaskTracerItem::onLink(const rt::TextEvent&) { follow(); }

void TaskTracerItem::follow() {
  // An empty target, left by a last group with neither id nor v, raises nothing.
  if (m_TaskEventTxt.empty()) return;
  if (m_TaskEventTxt == kTaskOk) {
    dispatch(TaskEvent(TaskEvent::TASK_OK.name));
  } else {
    dispatch(TaskEvent(TaskEvent::TASK_GOING.name, m_TaskEventTxt));
  }
}

}  // namespace kesra::task
