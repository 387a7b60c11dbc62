/*
 * Connects the daily task panel with the notes of the application. Actions of the window arrive
 * through the panel's slots and leave as request messages, and replies update the role's balances
 * and then ask for the task lists again. The cards are redrawn from the list that comes back, not
 * from the reply itself. Showing a text and asking before gold is spent also happen here.
 */
#include "modules/dailytask/view/DailyTaskMediator.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/utils/XMLHelper.h"
#include "mdata/SwapNoteStr.h"
#include "modules/dailytask/controller/DailyTaskCommand.h"
#include "modules/dailytask/model/DailyTaskMessages.h"
#include "modules/dailytask/view/DailytaskWin.h"
#include "modules/task/model/TaskMessages.h"
#include "modules/task/model/TaskNote.h"
#include "runtime/core/Text.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"

namespace kesra::dailytask {
namespace {

constexpr char kTitle[] = "每日任务";
constexpr char kQuickCompleteFlag[] = "uniqueKey10083";
constexpr char kRefreshed[] = "每日任务刷新成功";

/// The texts of the refusals, by result; the others show nothing.
constexpr const char* kQuickCompleteTexts[] = {nullptr, "没有该玩家", "没有该任务", "任务状态不对", "您的货币不足"};
// Index 0 holds a text here, so showResult also announces success. In the quick complete table it
// is null, as that reply is shown just when it failed.
constexpr const char* kRefreshTexts[] = {kRefreshed, "没有该玩家", "任务次数已满", "您的货币不足", "没有任务可以刷新"};

template <std::size_t N>
void showResult(const char* const (&texts)[N], unsigned result) {
  // The bound is checked first, so a result of 7 against a table of five texts shows nothing
  // instead of reading past its end.
  if (result < N && texts[result]) DisplayHelper::showInfoTxt(texts[result]);
}

void send(const rt::Ref<MessageVO>& request) { rt::sendNotification(DailyTaskCommand::DAILYTASK_DATA_SEND, request); }

}  // namespace

DailyTaskMediator::DailyTaskMediator(std::string_view name, const rt::Ref<DailyTaskPannel>& panel)
    : ViewMediator(name, panel) {
  listen(MainType::INIT, {this, &DailyTaskMediator::onInit});
  listen(MainType::SHOW, {this, &DailyTaskMediator::onShow});
  listen(SwapNoteStr::forMessage(kRefreshReply), {this, &DailyTaskMediator::onRefreshed});
  listen(SwapNoteStr::forMessage(kQuickCompleteReply), {this, &DailyTaskMediator::onQuickCompleted});
  listen(SwapNoteStr::forMessage(kGiveUpReply), {this, &DailyTaskMediator::onGivenUp});
  // Another module can ask for a redraw with this note; the panel turns it into a list request,
  // which comes back here as askLists.
  listen(task::TaskNote::REFRESH_DAILY_TASK, {this, [this](const rt::Notification&) { view()->questList(); }});
}

// Fills the panel's slots; an action whose slot is empty is dropped by the panel. The last call
// reaches through to the window, so the window already exists after this, though its layout is not
// yet loaded.
void DailyTaskMediator::onRegister() {
  const auto panel = view();
  panel->presetToget_10057({this, &DailyTaskMediator::askLists});
  panel->presetToget_10075({this, &DailyTaskMediator::accept});
  panel->presetToget_10083({this, &DailyTaskMediator::quickComplete});
  panel->presetToget_10085({this, &DailyTaskMediator::giveUp});
  panel->presetToget_10058({this, &DailyTaskMediator::claim});
  panel->presetToget_10084({this, &DailyTaskMediator::refresh});
  panel->presetToShowTips({this, [](const std::string& text) { DisplayHelper::showInfoTxt(text); }});
  panel->presetIOSclean({this, &DailyTaskMediator::onWindowDisposed});
}

void DailyTaskMediator::onInit(const rt::Notification& note) {
  if (note.type == task::TaskNote::DAILY_TASK) return view()->analysisTaskList(task::taskListOf(note.body));
  if (note.type != task::TaskNote::DAILY_TASK_STATE) return;
  const auto reply = note.body.as<task::Msg20075>();
  // An accepted state change carries no cards to draw, so the lists are asked for again.
  if (reply && reply->result == task::Msg20075::kSuccess) askLists();
}

void DailyTaskMediator::onShow(const rt::Notification& note) {
  if (note.type != task::TaskNote::DAILY_TASK) return;
  const auto panel = view();
  // Without a layout, just the request goes out, and opening is left to the callback that the
  // panel gave the window. openLogic is a toggle, so calling it here as well would make that later
  // call close the window.
  if (!panel->hasInit()) return panel->dailytaskWin()->requestLayout(DailytaskWin::kLayout, DailytaskWin::kFolder);
  panel->openLogic();
}

// ---- Requests

void DailyTaskMediator::askLists() {
  send(task::Msg10057::creatMsg(task::kDailyTasks));
  send(task::Msg10057::creatMsg(task::kAllTasks));
}

void DailyTaskMediator::accept(int taskId) { send(task::Msg10075::createMsg(taskId)); }

// The request is built before the question opens and travels in its obj, so the answer handler
// needs no task id and any answer but OK sends nothing. A price of 20 turns "[0]" into "20"; a
// task without a sheet row shows 0.
void DailyTaskMediator::quickComplete(int taskId) {
  AlertBoxVO question(kTitle, DataHelper::replaceStr(qicktaskComplete, {view()->getQickFinishPrice(taskId)}),
                      {this, [](int answer, const rt::Value& request) {
                         if (answer == AlertBoxVO::kOk) send(request.cast<MessageVO>());
                       }});
  question.uniqueflag = kQuickCompleteFlag;
  question.obj = Msg10083::createMsg(taskId);
  AlertBox::show(question);
}

// The fixed rewards go along as separate entries: "1:100;2:5" becomes "1:100" and "2:5". Without a
// sheet row the claim is still sent, with an empty list.
void DailyTaskMediator::claim(int taskId) {
  const auto row = XMLHelper::getMissionVo(taskId);
  send(task::Msg10058::createMsg(taskId,
                                 row ? rt::text::split(row->Mission_FixBonus, ";") : std::vector<std::string>()));
}

void DailyTaskMediator::giveUp(int taskId) { send(Msg10085::createMsg(taskId)); }

void DailyTaskMediator::refresh(int kind) { send(Msg10084::createMsg(kind)); }

// ---- Replies

void DailyTaskMediator::onQuickCompleted(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20083>(note);
  if (reply.result != kSuccess) return showResult(kQuickCompleteTexts, reply.result);
  const auto character = role();
  // The reply holds the new balances, not differences, so they replace the old values.
  character->silver = reply.coinSilver;
  character->gold = reply.coinGold;
  character->giftGold = reply.giftGold;
  // The count of tasks done stops at the limit: with a limit of 10, 9 becomes 10 and 10 stays. The
  // assignment also reaches the window, which binds to this value to show the tasks left.
  if (character->task() < character->taskLimit()) character->task = character->task() + 1;
  askLists();
}

void DailyTaskMediator::onRefreshed(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20084>(note);
  // The window counted the refresh before asking, so a refusal asks for the lists too, which bring the server's count.
  if (reply.result == kSuccess) {
    // Balances are taken over on success alone; a refused refresh leaves the role's money as it
    // was.
    const auto character = role();
    character->giftGold = reply.giftGold;
    character->gold = reply.coinGold;
    character->silver = reply.coinSilver;
  }
  askLists();
  showResult(kRefreshTexts, reply.result);
}

void DailyTaskMediator::onGivenUp(const rt::Notification& note) {
  // A refusal leaves the cards as they are and shows no text.
  if (wire::reply<Msg20085>(note).result == kSuccess) askLists();
}

// The window calls this while it is being disposed of. The web build returns at once, matching
// DailytaskWin::dispose, which keeps the window there; elsewhere the panel must let go of it, or
// the next opening would use a window whose fields are cleared.
void DailyTaskMediator::onWindowDisposed() {
  if (isWebBuild()) return;
  const auto panel = view();
  requestReset();
  panel->dropWindow();
}

}  // namespace kesra::dailytask
