/*
 * Drives the day's activity board from layout loading to the click that enters an activity.
 * showOn() asks for the layout when it is missing; init() then builds the rows and calls showOn()
 * again, which shows the board and asks for the running states. Answers arrive through update(),
 * updateAutoFight() and onTime(), which write into rows_, running_ and signedUp_. onRowClick()
 * decides from those fields whether to enter, refuse with a line of text, or ask first. Rows,
 * kRowKinds and the sorted activity records share one index, so their orders must agree.
 */
#include "modules/dailyactivity/view/DailyActivityWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/ServerClock.h"
#include "data/model/daily/DailyEventStates.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/BattleSheets.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Graph.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "mdata/message/M10304.h"
#include "modules/dailyactivity/model/DailyActivityMessages.h"
#include "modules/dailyactivity/model/DailyActivityNote.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/newmainmenu/model/MenuReplies.h"
#include "modules/newmainmenu/model/MenuRequests.h"
#include "runtime/display/InputEvents.h"
#include "ui/basic/Requests.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::dailyactivity {
namespace {

/// What each row is, by its place: its two time events and its double-reward activity.
struct RowKind {
  // Time event ids for timeText(). A startEvent of kNoEvent marks a row that lasts all day, and
  // its endEvent is then not looked up.
  int startEvent, endEvent;
  int doubleActivity;
};
// Indexed by the Row enum: world boss, guild battle, island war, siege, arena. A new order here
// has to be made there too.
constexpr RowKind kRowKinds[] = {{6, 7, 155}, {16, 0, 157}, {17, 18, 159}, {8, 9, 161}, {-1, -1, 163}};
// kTimedRows is also the length of running_. The rows before it have a running state; the arena
// row after it has none.
constexpr int kTimedRows = 4, kNoEvent = -1;
constexpr int kTopSearchedVip = 11, kArenaLevel = 17;
// The requests of askTimes() share this one reply id, so onTime() tells them apart by the activity
// id inside.
constexpr int kTimeReply = 20304;

constexpr char kRunning[] = "已开启", kNotRunning[] = "未开启", kNotKnown[] = "暂未开放";
constexpr char kNotOpen[] = "活动未开启";
constexpr char kAllDay[] = "全天", kToBeFixed[] = "待定";
constexpr char kCostTail[] = "使用自动参战功能只能获得沙银和经验奖励，无法获得排名和击杀奖励";

// Removes the widget's tip before adding it again, so a repeated call replaces the text.
void tip(const rt::Ref<rt::Node>& widget, const std::string& line) {
  TipsHelper::removeTips(widget);
  TipsHelper::addTips(widget);
  TipsHelper::setTips(widget, {line});
}

// An unknown type gives an empty word, and the tip then shows the bare amount.
std::string currencyWord(int type) { return type == 1 ? "沙银" : type == 2 ? "金币" : ""; }

}  // namespace

DailyActivityWin::DailyActivityWin() : BasePopWin("DailyActivityWin") {}

// Time1 counts minutes from midnight: 1225 gives 1225 / 60 = 20, 122 % 6 = 2 and 1225 % 10 = 5, so
// "20:25". The hour is not padded: 545 becomes "9:05".
std::string DailyActivityWin::timeText(int event) {
  const auto row = XMLHelper::getTimeEvent(event);
  if (!row) return kToBeFixed;
  const int minutes = row->Time1;
  return std::to_string(minutes / 60) + ":" + std::to_string(minutes / 10 % 6) + std::to_string(minutes % 10);
}

// Searches upwards, so the first hit is the lowest level. Levels without a row of their own are
// skipped, and a column that has no value counts as 0.
int DailyActivityWin::vipLevelWith(std::string_view column) {
  for (int level = 1; level <= kTopSearchedVip; ++level) {
    const auto row = XMLHelper::getVipConfig(level);
    if (!row || row->Vip_Lv != level) continue;
    if (row->valueOf(column).value_or(0) != 0) return row->Vip_Lv;
  }
  return 0;
}

// ---- Showing

void DailyActivityWin::showOn(const rt::Ref<BasicVO>&) {
  if (!dic) {
    // Nothing is shown yet. The showing happens when init() calls showOn() with the layout in
    // place.
    if (callBack_) callBack_(DailyActivityNote::LOAD_WIN, rt::make<LoadWinVo>(kLayout, kImagePath, this));
    return;
  }
  // Needed again for a window that was kept, since close() switched the mode off.
  setMode(true);
  setVisible(true);
  fadeIn();
  askStates();
}

// Tells a real appearance from a repeated call. The double-reward times are asked for once per
// appearance, however often the visibility is set in between.
void DailyActivityWin::setVisible(bool visible) {
  // The stack shows the window again as it places it; that is no new showing.
  const bool appears = visible && dic && !shown_;
  // Must come after `appears` is worked out, which compares with the old value. Without a layout
  // it stays false, so the first showing with one still counts as an appearance.
  shown_ = visible && dic;
  BaseWin::setVisible(visible);
  if (appears) {
    // Marks left from an earlier showing may be out of date, so they stay hidden until the new
    // replies come.
    for (const RowWidgets& row : rows_) row.doubleMark->setVisible(false);
    askTimes();
  }
  followStack(UILayoutKey::DAILYACTIVITY_WIN_KEY);
}

// Runs at each showOn() that has a layout, because update() drops records that arrive while there
// is none.
void DailyActivityWin::askStates() {
  send(rt::make<newmainmenu::Msg10193WorldBossSwitchStateMessageVO>());
  send(rt::make<newmainmenu::Msg10196SiegeSwitchStateMessageVO>());
  send(rt::make<newmainmenu::Msg10222RequestUnionBattleStateMessageVO>());
  // This request goes out under the main menu's note, so it cannot use send(), which passes this
  // module's own.
  if (callBack_)
    callBack_(newmainmenu::MenuNote::SEND_MESSAGE, rt::make<newmainmenu::Msg10240IslandsBattleGetStateMessageVO>());
  send(rt::make<MessageVO10310>());
}

void DailyActivityWin::askTimes() {
  for (const RowKind& kind : kRowKinds) {
    Core::msg().sendAndListener(M10304::create(kind.doubleActivity), kTimeReply, {this, &DailyActivityWin::onTime});
  }
}

void DailyActivityWin::onTime(const rt::Ref<MessageVO>& reply) {
  // The reply can arrive after the window was closed and its layout released.
  if (!dic) return;
  const auto times = wire::reply<newmainmenu::Msg20304ActivityTimeResultMessageVO>(reply);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // Judged against the server's clock once, as the reply arrives. A window left open does not
    // switch the mark by itself when the period begins or ends.
    if (kRowKinds[i].doubleActivity == times.activityID) rows_[i].doubleMark->setVisible(times.isOpenAt(serverNow()));
  }
}

void DailyActivityWin::send(const rt::Ref<BasicVO>& request) {
  if (callBack_) callBack_(DailyActivityNote::SEND_MESSAGE, request);
}

// ---- Building

void DailyActivityWin::init() {
  BaseWin::init();
  build();
  // The rows must exist by now: becoming visible touches their double-reward marks.
  showOn({});
}

void DailyActivityWin::build() {
  setMode(true);
  widget("close")->on(rt::Click, {this, [this](rt::Event&) { close(); }});
  // Kept for the clicks, which read the guild and level at that moment and not as they were at
  // building.
  role_ = role();
  auto records = XMLHelper::getWonderfulActivityVO();
  // Sorted by number, since as text "10" would come before "9". Record i then belongs to row i.
  std::ranges::stable_sort(records, {}, [](const auto& record) { return rt::toInt(record->Resources_Name); });
  const auto board = dic->sub("allActivity");
  const auto graphs = board->all<Graph>("everyActivity");
  // A second build starts from an empty list; otherwise the indices would point at the old
  // widgets.
  rows_.clear();
  Juggler& clock = *FZObj::getInstance()->mJuggler;
  // A layout with fewer graphs gives fewer rows, which is why later code checks the size before
  // indexing.
  for (int i = 0; i < kRows && i < std::ssize(graphs); ++i) {
    const auto parts = board->sub("everyActivity", i);
    RowWidgets row{
        graphs[static_cast<std::size_t>(i)], parts->get<StateImage>("iconActivity"), parts->get<StateImage>("btnbg0"),
        parts->get<TextField>("textName"),   parts->get<TextField>("targetText"),    parts->get<TextField>("textTime"),
        parts->get<TextField>("nostart"),    parts->get<TextField>("autoJoin"),      parts->get<MovieClip>("culeMC"),
        parts->get<rt::Node>("shuangbei"),   parts->get<ToggleButton>("checkBox")};
    // Shown until update() brings a state, even when running_ still holds one from an earlier
    // showing.
    if (i < kTimedRows) row.state->setText(kNotKnown);
    row.marker->setVisible(false);
    // The shared clock plays the marker from here on; dispose() has to take it off again.
    if (i < kTimedRows) clock.add(row.marker);
    row.doubleMark->setVisible(false);
    rows_.push_back(row);
  }
  for (const int boxed : {kWorldBossRow, kSiegeRow}) {
    if (boxed >= std::ssize(rows_)) continue;
    const int type = boxed == kWorldBossRow ? MessageVO10311::kWorldBoss : MessageVO10311::kSiege;
    // The message names the activity but no on or off. The same one goes out for either change of
    // the tick, and enter() uses it to cancel.
    rows_[static_cast<std::size_t>(boxed)].checkBox->on(
        rt::Click, {this, [this, type](rt::Event&) { send(rt::make<MessageVO10311>(type)); }});
  }
  for (const int plain : {kGuildBattleRow, kIslandWarRow, kArenaRow}) {
    if (plain < std::ssize(rows_)) rows_[static_cast<std::size_t>(plain)].checkBox->setVisible(false);
  }
  if (kArenaRow < std::ssize(rows_)) {
    // The arena has no running state and no automatic joining, so both texts go.
    rows_[kArenaRow].state->setVisible(false);
    rows_[kArenaRow].autoJoin->setVisible(false);
  }
  // Rows without a record get no texts and no handlers.
  for (std::size_t i = 0; i < rows_.size() && i < records.size(); ++i) {
    RowWidgets& row = rows_[i];
    const auto& record = *records[i];
    const int index = static_cast<int>(i);
    // The handlers keep the index and not `row`: a reference into rows_ would dangle once the
    // vector is cleared.
    row.graph->on(rt::RollOver, {this, [this, index](rt::Event&) {
                                   rows_[static_cast<std::size_t>(index)].background->selectState(1);
                                   rows_[static_cast<std::size_t>(index)].graph->setButtonMode(true);
                                 }});
    row.graph->on(rt::RollOut, {this, [this, index](rt::Event&) {
                                  rows_[static_cast<std::size_t>(index)].background->selectState(0);
                                  rows_[static_cast<std::size_t>(index)].graph->setButtonMode(false);
                                }});
    row.graph->on(rt::Click, {this, [this, index](rt::Event& event) { onRowClick(index, event); }});
    row.icon->selectState(record.Resources_Name);
    row.name->setText(record.Activity_Title);
    row.description->setText(record.Activity_Desc);
    const RowKind& kind = kRowKinds[i];
    // With events at 1200 and 1230 minutes the text is "20:00-20:30". An end event that has no row
    // gives "待定" after the dash.
    row.time->setText(kind.startEvent == kNoEvent ? kAllDay
                                                  : timeText(kind.startEvent) + "-" + timeText(kind.endEvent));
  }
  const int encounterLevel = vipLevelWith("EnCounter_Activity");
  // 0 means that no searched level has the right, so there is no level to name in a tip.
  if (encounterLevel != 0 && kGuildBattleRow < std::ssize(rows_)) {
    tip(rows_[kGuildBattleRow].graph, "VIP" + std::to_string(encounterLevel) + "开启遭遇战自动报名");
  }
  const int autoJoinLevel = vipLevelWith("Wonderful_Activity");
  attachTips(role_->VIPlevel() >= autoJoinLevel, autoJoinLevel);
}

void DailyActivityWin::attachTips(bool offered, int autoJoinLevel) {
  // The code below indexes rows 0 to 3 without further checks, so a shorter board is left
  // untouched.
  if (rows_.size() < kTimedRows) return;
  RowWidgets& boss = rows_[kWorldBossRow];
  RowWidgets& siege = rows_[kSiegeRow];
  if (!offered) {
    // Without the right, the tip sits on the whole row and names the level needed; with it, the
    // tip moves to the check box and names the cost.
    tip(boss.graph, "VIP" + std::to_string(autoJoinLevel) + "开启世界BOSS自动报名");
    tip(siege.graph, "VIP" + std::to_string(autoJoinLevel) + "开启焚城令自动报名");
  } else {
    if (const auto config = XMLHelper::getBossConfigVO()) {
      tip(boss.checkBox,
          "花费" + std::to_string(config->HangOnCost) + currencyWord(config->HangOnCurrentType) + kCostTail);
    }
    const rt::Value siegeRow = XMLHelper::findData(SiegeConfigVO::kSheet, 1);
    // A missing config row costs just the tip; the check box is still shown below.
    if (!siegeRow.isNone()) {
      tip(siege.checkBox, "花费" + rt::toText(siegeRow["HangOnCost"]) +
                              currencyWord(rt::toInt(siegeRow["HangOnCurrentType"])) + kCostTail);
    }
  }
  for (RowWidgets* row : {&boss, &siege}) {
    // Hiding the box also matters to enter(), which ignores the tick of a hidden box.
    row->checkBox->setVisible(offered);
    row->autoJoin->setVisible(offered);
  }
  rows_[kGuildBattleRow].autoJoin->setText("需要报名");
  rows_[kIslandWarRow].autoJoin->setText("需要手动参加");
}

// ---- States

void DailyActivityWin::setRunning(int row, bool running) {
  // Stored before the widget check, so the state holds even if the layout lacks the row. `row`
  // must be 0 to 3, as running_ has no place for the arena.
  running_[static_cast<std::size_t>(row)] = running;
  if (row >= std::ssize(rows_)) return;
  const RowWidgets& widgets = rows_[static_cast<std::size_t>(row)];
  widgets.state->setText(running ? kRunning : kNotRunning);
  widgets.marker->setVisible(running);
}

void DailyActivityWin::update(const rt::Ref<BasicVO>& record) {
  if (!dic || !record) return;
  if (const auto boss = record.as<DailyBossVO>()) return setRunning(kWorldBossRow, boss->state == 1);
  if (const auto siege = record.as<DailySiegeVO>()) return setRunning(kSiegeRow, siege->state == 1);
  if (const auto battle = record.as<DailyUnionBattleVO>()) {
    // The battle counts as running at result 3 alone; its `state` tells about signing up instead.
    setRunning(kGuildBattleRow, battle->result == 3);
    // -1 leaves the earlier answer standing, 1 means signed up, and other values mean not signed
    // up.
    if (battle->state != -1) signedUp_ = battle->state == 1;
    return;
  }
  if (const auto island = record.as<DailyIslandsWarVO>()) {
    // States 0 and 1 set the row, 2 hides the window and leaves running_ as it was, and other
    // values change nothing.
    if (island->state == 0 || island->state == 1) setRunning(kIslandWarRow, island->state == 1);
    if (island->state == 2) setVisible(false);
  }
}

// The settings are kept nowhere but in the ticks of the boxes, where enter() reads them.
void DailyActivityWin::updateAutoFight(const MessageVO20310& settings) {
  if (!dic || rows_.size() < kTimedRows) return;
  const auto tick = [](const rt::Ref<ToggleButton>& box, bool on) { on ? box->select() : box->unselect(); };
  tick(rows_[kWorldBossRow].checkBox, settings.bWorldBoss() == MessageVO20310::kOn);
  tick(rows_[kSiegeRow].checkBox, settings.bSeige() == MessageVO20310::kOn);
}

// ---- Entering

void DailyActivityWin::onRowClick(int row, rt::Event& event) {
  const auto target = event.target().as<rt::Node>();
  const RowWidgets& widgets = rows_[static_cast<std::size_t>(row)];
  // Climbs from the clicked node towards the row. Meeting the check box first means the click was
  // for the tick, so the activity is not entered.
  for (auto node = target; node; node = node->parent()) {
    if (node == widgets.checkBox) return;
    if (node == widgets.graph) break;
  }
  const bool inGuild = role_->unionID() > 0;
  switch (row) {
    case kWorldBossRow:
    case kSiegeRow:
      // The void cast gives both branches the same type, so the choice can be returned.
      return running_[static_cast<std::size_t>(row)] ? enter(row) : void(DisplayHelper::showInfoTxt(kNotOpen));
    case kGuildBattleRow:
      // The order of the checks picks the message: not running comes before not signed up, and
      // that before having no guild.
      if (!running_[kGuildBattleRow]) return void(DisplayHelper::showInfoTxt(kNotOpen));
      if (!signedUp_) return void(DisplayHelper::showInfoTxt("尚未报名"));
      if (!inGuild) return void(DisplayHelper::showInfoTxt("未加入公会"));
      choose(DailyActivityVO::kGuildBattle);
      return setVisible(false);
    case kIslandWarRow:
      if (!running_[kIslandWarRow]) return void(DisplayHelper::showInfoTxt(kNotOpen));
      if (!inGuild) return void(DisplayHelper::showInfoTxt("未加入公会"));
      choose(DailyActivityVO::kIslandWar);
      return setVisible(false);
    case kArenaRow:
      // Depends on the level alone: 16 is refused, 17 goes in.
      if (role_->level() < kArenaLevel) return void(DisplayHelper::showInfoTxt("竞技场未开启"));
      setVisible(false);
      return rt::sendNotification(DailyActivityNote::ARENA);
    default:
      return;
  }
}

void DailyActivityWin::enter(int row) {
  const bool boss = row == kWorldBossRow;
  const int activity = boss ? DailyActivityVO::kWorldBoss : DailyActivityVO::kSiege;
  const auto& box = rows_[static_cast<std::size_t>(row)].checkBox;
  // Without a visible, ticked box there is no automatic fight to cancel, so the activity is
  // entered at once.
  if (!box->visible() || !box->isSelected()) {
    choose(activity);
    return setVisible(false);
  }
  AlertBoxVO question("取消自动战斗", "正在自动战斗中，是否取消自动战斗？",
                      {this, [this, boss, activity](int answer, const rt::Value&) {
                         // Any other answer leaves the automatic fight on and the window open.
                         if (answer != AlertBoxVO::kOk) return;
                         // Sent before entering, so the request to cancel goes out ahead of the
                         // one to enter.
                         send(rt::make<MessageVO10311>(boss ? MessageVO10311::kWorldBoss : MessageVO10311::kSiege));
                         choose(activity);
                         setVisible(false);
                       }});
  question.uniqueflag = boss ? "cancelAutoWorldBoss" : "cancelAutoSeige";
  AlertBox::show(question);
}

// Just passes the choice on; hiding the window is left to the caller.
void DailyActivityWin::choose(int activity) {
  if (callBack_) callBack_(DailyActivityNote::ENTER, rt::make<DailyActivityVO>(activity));
}

void DailyActivityWin::dispose() {
  // The web build keeps its rows and layout, and the next showOn() uses them again.
  if (isWebBuild()) return;
  Juggler& clock = *FZObj::getInstance()->mJuggler;
  // Has to happen while rows_ still holds the markers; after the clear there is nothing left to
  // find them by.
  for (const RowWidgets& row : rows_) clock.remove(row.marker);
  rows_.clear();
  shown_ = false;
  BaseWin::dispose();
}

void DailyActivityWin::close() {
  // Done before dispose(), so the base class and the window stack hear of the hiding while the
  // layout is still there.
  setVisible(false);
  setMode(false);
  // The touch builds load the layout again at the next showing; the running states stay.
  dispose();
}

}  // namespace kesra::dailyactivity
