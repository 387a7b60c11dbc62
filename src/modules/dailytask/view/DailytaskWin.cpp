/*
 * Draws the five task cards with the detail of the selected one, and turns clicks into
 * DailyTaskEvent actions for the panel. A list arrives through analysisTaskList, which resets the
 * cards, draws one task per card and selects a card again; the same index is used for a card, its
 * task and its home position. The lock flag tells openLogic whether to show or hide, so code that
 * closes the window by another path must set it back to true. Two values of the role, tasks done
 * and refreshes used, drive the counters and the price tips through bindings.
 */
#include "modules/dailytask/view/DailytaskWin.h"

#include <algorithm>
#include <cstdio>

#include "data/model/ClientConfigVO.h"
#include "data/model/event/EventHelper.h"
#include "data/model/reward/Bonus.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/dailytask/model/DailyTaskEvent.h"
#include "modules/dailytask/view/DailyTaskCards.h"
#include "modules/task/model/RouteLinks.h"
#include "modules/task/model/SearchPathEvent.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "runtime/text/TextBox.h"
#include "runtime/tween/Tween.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/ErrorUtils.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::dailytask {
namespace {

using namespace std::chrono_literals;

constexpr char kPanel[] = "taskPanel";
constexpr char kCardsTitle[] = "每日任务";
constexpr char kRefreshFlag[] = "uniqueKeyDailyTaskRefresh";
constexpr char kFreeCount[] = "今日免费次数：";
constexpr char kTasksUsedUp[] = "今日任务次数已满";
constexpr int kOrdinaryTip = 43, kFiveStarTip = 77;
constexpr auto kShuffleMove = 0.3s;
constexpr char kCardPrefix[] = "item";
/// The tutorial's anchors: the first card's accept, quick complete and claim, and the close button.
constexpr char kAcceptAnchor[] = "2501", kQuickAnchor[] = "2502", kClaimAnchor[] = "2504", kCloseAnchor[] = "2505";

// The mask drops anything above 24 bits, so 0xFF00AA12 gives "#00AA12". That is seven characters
// and the terminator, exactly the buffer's size.
std::string hexColor(std::uint32_t color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", color & 0xFFFFFF);
  return text;
}

// Lights the first stars and darkens the rest: with lit at 3, indexes 0 to 2 get state 1. A level
// above the number of stars lights them all.
void light(const std::vector<rt::Ref<StateImage>>& stars, int lit) {
  for (std::size_t i = 0; i < stars.size(); ++i) stars[i]->selectState(static_cast<int>(i) < lit ? 1 : 0);
}

// A hidden button is left enabled, so disabled means shown but not usable. onCardButton and
// onRefresh check that flag.
void setButton(const rt::Ref<Button>& button, bool shown, bool enabled) {
  button->setVisible(shown);
  button->setDisabled(shown && !enabled);
}

/// The card index of a container's name, "item0" to "item4"; -1 for any other.
int cardIndexOf(const rt::Ref<rt::Node>& node) {
  // The array size of kCardPrefix counts its terminator, 5 in all, which equals the length of a
  // name such as "item3". The parent's name is checked too, so a node called the same elsewhere
  // does not count as a card.
  const std::string& name = node->name();
  const auto parent = node->parent();
  if (!parent || parent->name() != kPanel || name.size() != std::size(kCardPrefix) || !name.starts_with(kCardPrefix))
    return -1;
  const char digit = name.back();
  return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

// Entries are split at their first colon: in "5:100;x;6:2" the parts 5 with "100" and 6 with "2"
// are read, and "x" is skipped for want of a colon.
std::string rewardText(std::string_view rewards) {
  std::string text;
  for (const std::string& entry : rt::text::split(rewards, ";")) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos) continue;
    text += Bonus::readBonus(rt::toInt(entry.substr(0, colon)), std::string_view(entry).substr(colon + 1));
  }
  return text;
}

}  // namespace

// ---- Prices

int DailytaskWin::getQickFinishPrice(int taskId) {
  const auto row = XMLHelper::getMissionVo(taskId);
  return row ? row->Mssion_PriceToAutoComplete : 0;
}

// Price of the next ordinary refresh after the given number of used ones. With 3 free, a step of
// 10 and a maximum of 50, used 2 costs 0, used 3 costs 10, and used 8 would cost 60 but is capped
// at 50. The product is formed as a double, so a large count meets the cap before it is turned
// back into an int.
int DailytaskWin::currentCost(int used) {
  const auto config = XMLHelper::getDailyMissionConfig();
  if (!config) return 0;
  const int next = used + 1;
  if (next <= config->Free_Count) return 0;
  const double price = static_cast<double>(next - config->Free_Count) * config->Refrush_IncreasePrice;
  return static_cast<int>(std::min<double>(price, config->Refrush_MaxPrice));
}

int DailytaskWin::currentCost() const { return currentCost(role()->taskUpdata()); }

// ---- Card looks

void DailytaskWin::taskComplete(const CardVO& card, bool shown) { card.completeTask->setVisible(shown); }
void DailytaskWin::taskUnderway(const CardVO& card, bool shown, bool) { card.underway->setVisible(shown); }
void DailytaskWin::taskAccept(const CardVO& card, bool shown, bool enabled) { setButton(card.accept, shown, enabled); }
void DailytaskWin::taskGetAward(const CardVO& card, bool shown, bool enabled) {
  setButton(card.getAward, shown, enabled);
}
void DailytaskWin::taskGiveUp(const CardVO& card, bool shown, bool enabled) {
  setButton(card.giveUpTask, shown, enabled);
}
void DailytaskWin::taskHaseComplete(const CardVO& card, bool shown, bool enabled) {
  setButton(card.overComplete, shown, enabled);
}
void DailytaskWin::taskQuicklyComplete(const CardVO& card, bool shown, bool enabled) {
  setButton(card.quicklyComplete, shown, enabled);
}

// Chooses marks and buttons from the state alone. The comparisons depend on the numeric order of
// the states, from kNotAvailable up to kFinished, so a new state has to be placed with care. A
// task that is not available yet still shows its accept button, but disabled.
void DailytaskWin::applyState(const CardVO& card, int state) {
  if (state < task::kNotAvailable || state > task::kFinished) ErrorUtils::checkDailyTaskError();
  const bool finished = state >= task::kClaimed;
  taskComplete(card, finished);
  taskUnderway(card, state == task::kInProgress);
  taskAccept(card, state <= task::kAvailable, state == task::kAvailable);
  taskGiveUp(card, state == task::kInProgress);
  taskQuicklyComplete(card, state == task::kInProgress);
  taskGetAward(card, state == task::kClaimable);
  taskHaseComplete(card, finished, false);
  // One claimable card is enough to block both refresh buttons. Nothing here enables them again;
  // analysisTaskList does so before it draws a new list.
  if (state == task::kClaimable) {
    againChoose->setDisabled(true);
    fiveStar->setDisabled(true);
  }
}

// ---- Building

void DailytaskWin::init() {
  BaseWin::init();
  setMode(true);
  const auto panel = dic->sub(kPanel);
  everyDayNum = panel->get<TextField>("everyNum");
  closeBtn = panel->get<Button>("close");
  againChoose = panel->get<Button>("againChoose");
  fiveStar = panel->get<Button>("allStar");
  timesNumber = panel->get<TextField>("timesNumber");
  dailytaskAwardvo = rt::make<DailyTaskAwardVO>(panel->sub("awardRepresent"));
  // init can run again after dispose, so both lists start empty to keep card and home position at
  // the same index.
  listCardVo.clear();
  coor.clear();
  for (int i = 0; i < kCards; ++i) {
    const std::string key = kCardPrefix + std::to_string(i);
    listCardVo.push_back(rt::make<CardVO>(panel->get<Graph>(key), panel->sub(key)));
    // The home position is read from the fresh layout, before shuffle can move the container.
    coor.push_back(listCardVo.back()->container->position());
  }
  cardvo0 = listCardVo[0], cardvo1 = listCardVo[1], cardvo2 = listCardVo[2];
  cardvo3 = listCardVo[3], cardvo4 = listCardVo[4];
  // The third card's place is where shuffle gathers the cards.
  midPoint = coor[2];
  // Until the first list comes, the cards show no task rather than every button of the layout at once.
  showNoTasks();
  dailytaskAwardvo->destination->setMouseEnabled(true);
  dailytaskAwardvo->destination->on(rt::Link, {this, &DailytaskWin::onLink});
  // Bound under this window, which is how dispose finds the binding to remove it.
  role()->task.bind({this, [this](int, int) { showTasksLeft(); }});
  on(rt::Click, {this, &DailytaskWin::onClick});
  // The callback may open the window at once, so it has to come after the cards, buttons and
  // detail are set.
  if (func_) func_({});
  followStack(UILayoutKey::DAILYTASK_WIN_KEY);
}

// ---- Opening and closing

void DailytaskWin::openLogic() {
  // A set lock means closed. The flag flips after either branch, so two calls in a row open the
  // window and close it again.
  lock ? show() : hide();
  lock = !lock;
  questList();
}

void DailytaskWin::questList() { DailyTaskEvent::dispatch(this, DailyTaskEvent::kListRequest); }

void DailytaskWin::show() {
  // The list that comes with an opening is drawn in place, without the shuffle that follows a
  // refresh.
  btnAction = false;
  setVisible(true);
  fadeIn();
  role()->taskUpdata.bind({this, [this](int, int) { buildTips(); }});
}

void DailytaskWin::hide() {
  setVisible(false);
  dispose();
}

void DailytaskWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  followStack(UILayoutKey::DAILYTASK_WIN_KEY);
  // Visibility can change before the layout is there, when there are no buttons to store yet.
  if (visible && dic) storeAnchors();
}

// The anchors hold the first card's buttons, and are stored at each showing because a rebuilt
// layout brings new button objects.
void DailytaskWin::storeAnchors() {
  const auto& anchors = role()->displayList;
  anchors->put(kAcceptAnchor, cardvo0->accept);
  anchors->put(kQuickAnchor, cardvo0->quicklyComplete);
  anchors->put(kClaimAnchor, cardvo0->getAward);
  anchors->put(kCloseAnchor, closeBtn);
}

void DailytaskWin::dispose() {
  // The mouse build keeps the closed window and shows it again.
  if (isWebBuild()) return;
  const auto character = role();
  // The bindings go first: showTasksLeft and buildTips write to text fields and buttons that are
  // released below.
  character->task.unbindAll(this);
  character->taskUpdata.unbindAll(this);
  listCardVo.clear();
  cardvo0 = cardvo1 = cardvo2 = cardvo3 = cardvo4 = nullptr;
  closeBtn = againChoose = fiveStar = nullptr;
  everyDayNum = timesNumber = nullptr;
  dailytaskAwardvo = nullptr;
  _tasklist.reset();
  // The callback is taken out of the field before it runs, so one preset leads to one call at
  // most, even if dispose is entered again from inside it.
  if (const auto clean = std::exchange(close_, {})) clean();
  BaseWin::dispose();
}

// ---- Drawing

const task::TaskListVO* DailytaskWin::entry(std::size_t index) const {
  // Returns null without a list or beyond its end, so a card that has no task can be asked for
  // like any other.
  if (!_tasklist || index >= _tasklist->size()) return nullptr;
  return (*_tasklist)[index].get();
}

// Puts every card into the look of a finished task: no picture, no lit star, the finished mark and
// the disabled overComplete button. currentPic keeps its old value here, which is why selectCard
// also tests whether the picture is visible.
void DailytaskWin::showNoTasks() {
  for (const auto& card : listCardVo) {
    for (const auto& picture : card->vectorPic) picture->setVisible(false);
    light(card->vectorDegreeValuate, 0);
    card->underway->setVisible(false);
    taskAccept(*card, false);
    taskGiveUp(*card, false);
    taskQuicklyComplete(*card, false);
    taskGetAward(*card, false);
    applyState(*card, task::kFinished);
  }
  showDetail(nullptr);
}

void DailytaskWin::analysisTaskList(const task::TaskList& list) {
  // A list may arrive before the layout; it is dropped, and opening the window asks for a new one.
  if (!dic) return;
  // Both refresh buttons are enabled before the cards are drawn, since applyState disables them
  // again when a card turns out to be claimable. In the other order a claimable card would not
  // block them.
  againChoose->setDisabled(false);
  fiveStar->setDisabled(false);
  showNoTasks();
  if (btnAction) shuffle();
  _tasklist = list;
  // Tasks beyond the fifth are not drawn, and with three tasks the last two cards stay as
  // showNoTasks left them.
  for (std::size_t i = 0; i < list.size() && i < listCardVo.size(); ++i) drawCard(*listCardVo[i], *list[i]);
  // The same card index stays selected across a redraw, so the detail does not jump after an
  // action on a card.
  if (!list.empty()) selectCard(tmpCindex);
}

void DailytaskWin::drawCard(const CardVO& card, const task::TaskListVO& task) {
  // The sheet row is used without a check, so each task in the list must come with its obj set.
  const auto& row = *task.obj;
  taskUnderway(card, false);
  taskComplete(card, false);
  taskAccept(card, true);
  taskGiveUp(card, false);
  taskQuicklyComplete(card, false);
  taskGetAward(card, false);
  taskHaseComplete(card, false);
  auto& shown = const_cast<CardVO&>(card).currentPic;
  shown = nullptr;
  for (std::size_t k = 0; k < card.vectorPic.size(); ++k) {
    // Sub-types count from 1 and pictures from 0: sub-type 4 shows index 3. A value outside 1 to 6
    // shows no picture and leaves currentPic null, which selectCard allows for.
    const bool mine = static_cast<int>(k) == row.Mission_SubType - 1;
    card.vectorPic[k]->setVisible(mine);
    if (mine) shown = card.vectorPic[k];
  }
  if (shown) shown->selectState(0);
  light(card.vectorDegreeValuate, row.Mission_Lv);
  applyState(card, task.state);
}

void DailytaskWin::selectCard(unsigned index) {
  // All pictures return to the plain state first, so one card at most looks selected.
  for (const auto& card : listCardVo) {
    for (const auto& picture : card->vectorPic) picture->selectState(0);
  }
  if (index < listCardVo.size() && listCardVo[index]->currentPic && listCardVo[index]->currentPic->visible())
    listCardVo[index]->currentPic->selectState(1);
  // The index is remembered even when no task stands behind it; entry then gives null and the
  // detail is emptied.
  tmpCindex = index;
  showDetail(entry(index));
}

void DailytaskWin::showDetail(const task::TaskListVO* task) {
  const DailyTaskAwardVO& detail = *dailytaskAwardvo;
  if (!task) {
    light(detail.vectorStarLv, 0);
    for (const auto& text : {detail.typeText, detail.destination, detail.timesNumber, detail.incentive})
      text->setText("");
    return;
  }
  const auto& row = *task->obj;
  light(detail.vectorStarLv, row.Mission_Lv);
  // The link takes the colour of quality 3 when the reward can be claimed and that of quality 2
  // otherwise; the name is coloured by the task's own level.
  const std::string link = hexColor(XMLHelper::getColorByQuality(task->state == task::kClaimable ? 3 : 2));
  style =
      rt::StyleSheet("p1{color:" + hexColor(XMLHelper::getColorByQuality(row.Mission_Lv)) + ";}a:link{color:" + link +
                     ";text-decoration:underline;}a:hover{color:" + link + ";text-decoration:underline;}");
  detail.typeText->setStyleSheet(style);
  detail.destination->setStyleSheet(style);
  // The name comes from the sheet and is escaped, so a "<" in it shows as a character and does not
  // break the markup.
  detail.typeText->setHtmlText("<p1>" + rt::escapeMarkup(row.Mission_Name) + "</p1>");
  detail.destination->setHtmlText("<font color='#FFFFFF'>" +
                                  task::RouteLinks::parse(row.MissionCompleteCondition_Desc).markup + "</font>");
  detail.incentive->setHtmlText(rewardText(row.Mission_FixBonus));
  if (task->processlist.empty()) {
    detail.timesNumber->setText("");
  } else {
    // Progress counts just for a task past the available state, and a negative value shows as 0.
    // With taskData at 3 and a target of 10, a running task shows "3/10" and an available one
    // "0/10".
    const int reached = task->state > task::kAvailable ? std::max(0, task->processlist.front().taskData) : 0;
    detail.timesNumber->setText(std::to_string(reached) + "/" + task::conditionTarget(row.Mission_CompleteCondition));
  }
}

// Sends each card to the middle in 0.3 seconds and, when it arrives, back home in another 0.3. The
// home position is captured by value, so the way back does not depend on where the card is at that
// moment.
void DailytaskWin::shuffle() {
  for (std::size_t i = 0; i < listCardVo.size(); ++i) {
    const auto container = listCardVo[i]->container;
    const rt::Point home = coor[i];
    rt::tween(container, kShuffleMove, {.x = midPoint.x, .y = midPoint.y},
              {.onComplete = {container,
                              [container, home] { rt::tween(container, kShuffleMove, {.x = home.x, .y = home.y}); }}});
  }
}

// ---- Counts and prices

void DailytaskWin::showTasksLeft() {
  // The role's count can change while no layout is loaded.
  if (!dic) return;
  const auto character = role();
  timesNumber->setText(std::to_string(character->taskLimit() - character->task()));
}

// Rewrites the free count and both price tips from the number of refreshes used. The ordinary
// price grows with that number, while the five-star price is a fixed value of the configuration.
// With 3 free and 5 used the count shows 0, not -2; without a configuration it shows 0 as well.
void DailytaskWin::buildTips() {
  if (!dic) return;
  const auto config = XMLHelper::getDailyMissionConfig();
  const int used = role()->taskUpdata();
  const auto ordinary = XMLHelper::getBroadcasting(kOrdinaryTip);
  const auto fiveStars = XMLHelper::getBroadcasting(kFiveStarTip);
  const std::string ordinaryTip = ordinary ? DataHelper::replaceStr(ordinary->OneSelf_Msg, {currentCost(used)}) : "";
  const std::string fiveStarTip =
      fiveStars && config ? DataHelper::replaceStr(fiveStars->OneSelf_Msg, {config->Refrush_DailyMissionDataCostCount})
                          : "";
  everyDayNum->setText(kFreeCount + std::to_string(std::max(0, (config ? config->Free_Count : 0) - used)));
  for (const auto& [button, tip] : {std::pair{againChoose, ordinaryTip}, std::pair{fiveStar, fiveStarTip}}) {
    // The old tip is removed first because this runs again after each change of the count, on the
    // same buttons.
    TipsHelper::removeTips(button);
    TipsHelper::addTips(button);
    TipsHelper::setTips(button, {tip});
  }
}

// ---- Input

void DailytaskWin::onClick(rt::Event& event) {
  // Climbs from the clicked node towards the window and stops at the first name it knows. A card's
  // button lies below its container, so a click on the button is handled as that and does not also
  // count as a plain card selection.
  for (auto node = event.target().as<rt::Node>(); node && node.get() != this; node = node->parent()) {
    const std::string& name = node->name();
    if (name == "close" && node == closeBtn) {
      hide();
      // hide leaves the flag alone, so it is set here; otherwise the next openLogic would hide a
      // closed window instead of showing it.
      lock = true;
      return;
    }
    if (name == "againChoose" || name == "allStar") return onRefresh(node.cast<Button>(), name == "allStar" ? 1 : 0);
    if (name == "accept" || name == "quicklyComplete" || name == "getAward" || name == "giveUpTask" ||
        name == "overComplete") {
      if (const auto button = node.as<Button>()) onCardButton(button);
      return;
    }
    if (const int index = cardIndexOf(node); index >= 0) {
      const auto* task = entry(static_cast<std::size_t>(index));
      // Claimed and finished cards cannot be selected by a click, nor can a card without a task.
      if (task && task->state < task::kClaimed) selectCard(static_cast<unsigned>(index));
      return;
    }
  }
}

void DailytaskWin::onCardButton(const rt::Ref<Button>& button) {
  const std::string& name = button->name();
  if (name == "overComplete" || button->disabled()) return;
  const int action = name == "accept"            ? DailyTaskEvent::kAccept
                     : name == "quicklyComplete" ? DailyTaskEvent::kQuickComplete
                     : name == "getAward"        ? DailyTaskEvent::kClaimReward
                                                 : DailyTaskEvent::kGiveUp;
  // Cleared so that the list answering this action is drawn without a shuffle.
  btnAction = false;
  for (std::size_t i = 0; i < listCardVo.size(); ++i) {
    // The buttons have the same names on every card, so the card is found by which container holds
    // the button.
    if (!listCardVo[i]->container->contains(button)) continue;
    const auto* task = entry(i);
    if (!task) return;
    // Selected before the request goes out, so the redraw that follows returns to this card.
    selectCard(static_cast<unsigned>(i));
    return DailyTaskEvent::dispatch(this, action, task->obj->Mission_Id);
  }
}

void DailytaskWin::onRefresh(const rt::Ref<Button>& button, int kind) {
  if (button->disabled()) return;
  // Brings the tips up to date, so that they agree with the price in the question below.
  buildTips();
  _is5Star = kind;
  const auto message = XMLHelper::getBroadcasting(kind == 1 ? kFiveStarTip : kOrdinaryTip);
  const auto config = XMLHelper::getDailyMissionConfig();
  _tips = !message ? ""
          : kind == 1
              ? DataHelper::replaceStr(message->OneSelf_Msg, {config ? config->Refrush_DailyMissionDataCostCount : 0})
              : DataHelper::replaceStr(message->OneSelf_Msg, {currentCost()});
  AlertBoxVO question(kCardsTitle, _tips, {this, [this, kind](int answer, const rt::Value& pressed) {
                                             if (answer != AlertBoxVO::kOk) return;
                                             // Marks the next list as the result of a refresh,
                                             // which makes analysisTaskList shuffle the cards.
                                             btnAction = true;
                                             const auto node = pressed.as<rt::Node>();
                                             // The window may have been torn down while the
                                             // question was open; a button that no longer hangs in
                                             // the task panel ends the refresh here.
                                             if (!node || !node->parent() || node->parent()->name() != kPanel) return;
                                             const auto character = role();
                                             const auto limits = XMLHelper::getDailyMissionConfig();
                                             // The limit is tested when the answer comes, not when
                                             // the question opens, as the count may have changed
                                             // in between.
                                             if (limits && character->task() >= rt::toInt(limits->DailyMission_Max))
                                               return void(DisplayHelper::showInfoTxt(kTasksUsedUp));
                                             DailyTaskEvent::dispatch(this, DailyTaskEvent::kRefresh, kind);
                                             // An ordinary refresh is counted at once, without
                                             // waiting for the reply, and the assignment updates
                                             // the tips through the binding. A five-star refresh
                                             // does not use up a free one and is not counted.
                                             if (kind == 0) character->taskUpdata = character->taskUpdata() + 1;
                                           }});
  question.uniqueflag = kRefreshFlag;
  // The button travels with the question and comes back to the handler as pressed.
  question.obj = button;
  AlertBox::show(question);
}

void DailytaskWin::onLink(const rt::TextEvent& event) {
  rt::log("daily task link: " + event.text);
  EventHelper::getInstance()->dispatch(
      task::SearchPathEvent(task::SearchPathEvent::SEARCH_PATH_EVENT.name, event.text));
  // The window closes once the path search has been handed on, and the flag is set as in the close
  // branch of onClick.
  hide();
  lock = true;
}

}  // namespace kesra::dailytask
