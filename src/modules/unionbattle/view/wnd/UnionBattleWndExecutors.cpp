/*
 * Runs the guild battle window: it binds the layout, answers clicks, fills the fighter and report
 * lists, counts down to the next turn and animates two images. The executors share the window and
 * its widget fields and talk through window events. The set-up executor waits for the loaded
 * layout, binds and arranges the widgets, then emits the event on which the others hook their
 * controls or begin their work. Records later reach the list and clock executors through update,
 * which stores the record and redraws or restarts from it. Listeners placed on widgets are taken
 * off in release, while the layout still exists.
 */
#include "modules/unionbattle/view/wnd/UnionBattleWndExecutors.h"

#include <fmt/format.h>
#include <cmath>
#include <numbers>

#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/unionbattle/model/UnionBattleMessages.h"
#include "modules/unionbattle/view/UnionBattleEvent.h"
#include "modules/unionbattle/view/player/UnionBattlePlayer.h"
#include "res/icon/IconHelper.h"
#include "runtime/core/App.h"
#include "runtime/display/Filter.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/custom/CompHelper.h"

namespace kesra::unionbattle {
namespace {

constexpr std::uint32_t kTitleColor = 0xFFF799, kTurnColor = 0xff8800;

/// The parts of the shared layout that belong to the island war and its boss.
constexpr std::string_view kIslandParts[] = {"bossWin.bossBlood", "bossWin.headIcon",  "bossWin.plHeadBG",
                                             "bossWin.levelText", "bossWin.bossName",  "bossWin.timeOver",
                                             "bossWin.revive",    "bossWin.obscureBG", "iminguild",
                                             "shipscornk",        "mtexture",          "fightMember"};

template <class T>
rt::Ref<T> comp(const UnionBattleWnd& window, std::string_view key) {
  return CompHelper::getComp<T>(window.dic, key);
}

template <class T>
std::vector<rt::Ref<T>> comps(const UnionBattleWnd& window, std::string_view key) {
  // A missing key is logged but still gives an empty list, so loops over the rows simply do
  // nothing.
  const auto found = CompHelper::getComps<T>(window.dic, key);
  if (found.empty()) ValtekDebug::log("Error! cannot get", key);
  return found;
}

void show(const rt::Ref<rt::Node>& node, bool shown) {
  if (node) node->setVisible(shown);
}

// The owner is the key of the subscription, so offAll with the same owner takes the click off
// again.
void click(const rt::Ref<rt::Node>& node, rt::Object* owner, rt::Callback<> handler) {
  if (node) node->on(rt::Click, {owner, [handler](rt::PointerEvent&) { handler(); }});
}

/// Whole per cent of what is left, 0 without a full value.
int percentOf(std::int64_t value, std::int64_t full) { return full == 0 ? 0 : static_cast<int>(value * 100 / full); }

// Bare hex digits, since the caller writes the '#' itself. Quality 0 is white and skips the colour
// lookup.
std::string quality16(int quality) {
  return quality == 0 ? "ffffff" : fmt::format("{:x}", XMLHelper::getColorByQualityByPartner(quality));
}

std::string campPiece(int camp) {
  switch (camp) {
    case 1:
      return rt::inColor(0xffff00, "【翠湾】");
    case 2:
      return rt::inColor(0xff0000, "【绛湾】");
    case 3:
      return rt::inColor(0x0000ff, "【玄湾】");
    default:
      // An unknown camp adds nothing, and the report line then begins with the guild name.
      return {};
  }
}

}  // namespace

// ---- set-up

UnionBattleWndInitExecutor::UnionBattleWndInitExecutor(const rt::Ref<UnionBattleWnd>& window) : Executor(window) {
  // Subscribed at construction, before the layout is there, so that the loaded event is not
  // missed.
  window->on(UnionBattleEvent::EVENT_WNDLOAD_OK, {this, &UnionBattleWndInitExecutor::onLayoutBuilt});
}

void UnionBattleWndInitExecutor::onLayoutBuilt() {
  for (const auto key : kIslandParts) CompHelper::setVisible(window_->dic, key, false);
  // The order matters: setUp reads the fields bound here, and the listeners of the event below
  // read both the fields and the arrangement.
  bindWidgets();
  setUp();
  window_->emit(UnionBattleEvent::EVENT_LOAD_AND_INIT_WND_OK, /*bubbles=*/true);
}

void UnionBattleWndInitExecutor::bindWidgets() {
  UnionBattleWnd& w = *window_;
  w.m_zhanbao = comp<Graph>(w, "zhanbao");
  w.m_zhanbao_close_zhanbao = comp<Button>(w, "zhanbao.close_zhanbao");
  w.m_zhanbao_inforeport = comps<Graph>(w, "zhanbao.inforeport");
  w.m_zhanbao_pageBox_spotpage = comp<TextField>(w, "zhanbao.pageBox.spotpage");
  w.m_zhanbao_pageBox_nextPage = comp<Button>(w, "zhanbao.pageBox.nextPage");
  w.m_zhanbao_pageBox_backPage = comp<Button>(w, "zhanbao.pageBox.backPage");
  w.m_bossWin = comp<Graph>(w, "bossWin");
  w.m_bossWin_collTime = comp<Graph>(w, "bossWin.collTime");
  w.m_bossWin_collTime_getOut = comp<Button>(w, "bossWin.collTime.getOut");
  w.m_bossWin_collTime_activity = comp<rt::Node>(w, "bossWin.collTime.activity");
  w.m_bossWin_collTime_definiteTime = comp<TextField>(w, "bossWin.collTime.definiteTime");
  w.m_bossWin_collTime_mapName = comp<TextField>(w, "bossWin.collTime.mapName");
  w.m_fightTitle = comp<Graph>(w, "fightTitle");
  w.m_fightTitle_timeNumber = comps<StateImage>(w, "fightTitle.timeNumber");
  w.m_fightTitle_numberFight = comp<TextField>(w, "fightTitle.numberFight");
  w.m_ourTeamFighter = comp<Graph>(w, "ourTeamFighter");
  w.m_ourTeamFighter_minView = comp<Graph>(w, "ourTeamFighter.minView");
  w.m_ourTeamFighter_minView_fightNumber = comp<TextField>(w, "ourTeamFighter.minView.fightNumber");
  w.m_ourTeamFighter_minView_maxButton = comp<Button>(w, "ourTeamFighter.minView.maxButton");
  w.m_ourTeamFighter_maxView = comp<Graph>(w, "ourTeamFighter.maxView");
  w.m_ourTeamFighter_maxView_fightNumber = comp<TextField>(w, "ourTeamFighter.maxView.fightNumber");
  w.m_ourTeamFighter_maxView_lookscro = comp<Button>(w, "ourTeamFighter.maxView.lookscro");
  w.m_ourTeamFighter_maxView_maxButton = comp<Button>(w, "ourTeamFighter.maxView.maxButton");
  w.m_ourTeamFighter_maxView_infoCanChoice = comps<Graph>(w, "ourTeamFighter.maxView.infoCanChoice");
  w.m_ourTeamFighter_maxView_scrollBar_downarrow = comp<Button>(w, "ourTeamFighter.maxView.scrollBar.downarrow");
  w.m_ourTeamFighter_maxView_scrollBar_uparrow = comp<Button>(w, "ourTeamFighter.maxView.scrollBar.uparrow");
  w.m_point = comp<Graph>(w, "point");
  w.m_point_rightPoint = comps<rt::Node>(w, "point.rightPoint");
  w.m_point_leftPoint = comps<rt::Node>(w, "point.leftPoint");
  w.m_point_centrePoint = comps<rt::Node>(w, "point.centrePoint");
  w.m_guildLost = comp<rt::Node>(w, "guildLost");
  w.m_waitNext = comp<rt::Node>(w, "waitNext");
}

void UnionBattleWndInitExecutor::setUp() {
  UnionBattleWnd& w = *window_;
  if (w.m_bossWin_collTime_activity)
    IconHelper::setIcon("images/activity/iconActivity1.png", w.m_bossWin_collTime_activity);
  // Possible only after the binding, because the stand points are nodes of the layout.
  if (w.m_UnionBattlePlayer)
    w.m_UnionBattlePlayer->setStandPoint(w.m_point_leftPoint, w.m_point_centrePoint, w.m_point_rightPoint);
  // The window opens with the large fighter list showing and the small one hidden, the same state
  // as showMaxView(true).
  show(w.m_ourTeamFighter, true);
  show(w.m_ourTeamFighter_maxView, true);
  show(w.m_ourTeamFighter_minView, false);
  show(w.m_bossWin, true);
  show(w.m_fightTitle, true);
  show(w.m_guildLost, false);
  show(w.m_waitNext, false);
  const auto screen = FZObj::getInstance();
  const bool wide = screen->stageWidth > 1600;
  // Centred with fixed widths, doubled on stages wider than 1600. A stage of 1700 gives (1700 -
  // 498) / 2 = 601, and one of 1249 gives (1249 - 249) / 2 = 500.
  if (w.m_waitNext) w.m_waitNext->setX((screen->stageWidth - (wide ? 498 : 249)) / 2);
  if (w.m_guildLost) w.m_guildLost->setX((screen->stageWidth - (wide ? 492 : 246)) / 2);
  if (w.m_zhanbao) {
    w.m_zhanbao->setPosition((screen->stageWidth - w.m_zhanbao->width()) / 2,
                             (screen->stageHeight - w.m_zhanbao->height()) / 2);
  }
  if (w.m_bossWin_collTime_mapName) w.m_bossWin_collTime_mapName->setText("公会遭遇战活动");
}

// ---- controls

UnionBattleWndControlEventExecutor::UnionBattleWndControlEventExecutor(const rt::Ref<UnionBattleWnd>& window)
    : Executor(window) {
  window->on(UnionBattleEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &UnionBattleWndControlEventExecutor::onReady});
}

void UnionBattleWndControlEventExecutor::onReady() {
  UnionBattleWnd& w = *window_;
  // Skips a control the layout lacks and remembers the others, so that release can find them
  // without going through the window.
  const auto hook = [this](const rt::Ref<rt::Node>& control, rt::Callback<> handler) {
    if (!control) return;
    click(control, this, std::move(handler));
    hooked_.push_back(control);
  };
  hook(w.m_bossWin_collTime_getOut,
       {this, [this] { window_->emit(UnionBattleEvent::EVENT_ONCLICKCLOSE, /*bubbles=*/true); }});
  hook(w.m_ourTeamFighter_minView_maxButton, {this, [this] { showMaxView(true); }});
  hook(w.m_ourTeamFighter_maxView_maxButton, {this, [this] { showMaxView(false); }});
  hook(w.m_ourTeamFighter_maxView_lookscro, {this, &UnionBattleWndControlEventExecutor::toggleReport});
  hook(w.m_zhanbao_close_zhanbao, {this, &UnionBattleWndControlEventExecutor::closeReport});
}

// Exactly one of the two views is shown at a time.
void UnionBattleWndControlEventExecutor::showMaxView(bool expanded) {
  show(window_->m_ourTeamFighter_maxView, expanded);
  show(window_->m_ourTeamFighter_minView, !expanded);
}

void UnionBattleWndControlEventExecutor::toggleReport() {
  // Hiding the report this way sends no event, unlike the report's own close button.
  if (const auto report = window_->m_zhanbao) report->setVisible(!report->visible());
}

void UnionBattleWndControlEventExecutor::closeReport() {
  // Held for the whole call, since a listener of the event may close the window.
  const rt::Ref<UnionBattleWnd> window = window_;
  show(window->m_zhanbao, false);
  window->emit(UnionBattleEvent::EVENT_ONCLOSE_REPORT, /*bubbles=*/true);
}

void UnionBattleWndControlEventExecutor::release() {
  // The clicks sit on the controls themselves, so they are taken off there. The list is emptied
  // first, and a control that has gone in the meantime is passed over.
  for (const auto& control : std::exchange(hooked_, {})) {
    if (const rt::Ref<rt::Node> node = control) node->offAll(this);
  }
  Executor::release();
}

// ---- fighters

UnionBattleWndBattleUpdateExecutor::UnionBattleWndBattleUpdateExecutor(const rt::Ref<UnionBattleWnd>& window)
    : Executor(window) {
  window->on(UnionBattleEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &UnionBattleWndBattleUpdateExecutor::onReady});
}

void UnionBattleWndBattleUpdateExecutor::onReady() {
  ValtekDebug::log("onWndInitOK");
  click(window_->m_ourTeamFighter_maxView_scrollBar_uparrow, this, {this, [this] { scroll(-1); }});
  click(window_->m_ourTeamFighter_maxView_scrollBar_downarrow, this, {this, [this] { scroll(1); }});
  // A fresh record puts the rows into their blank state until a turn arrives.
  update(rt::make<UnionBattleResultMessegeVo>());
}

void UnionBattleWndBattleUpdateExecutor::update(const rt::Ref<UnionBattleResultMessegeVo>& turn) {
  m_CurrBattleVO = turn;
  // A new turn brings a new list, so an old scroll position would point at other fighters.
  m_CurrSrollIndex = 0;
  draw();
}

void UnionBattleWndBattleUpdateExecutor::scroll(int step) {
  ValtekDebug::log(step < 0 ? "onClick_ScrollUp" : "onClick_ScrollDown");
  if (!window_ || !m_CurrBattleVO) return;
  const int rows = static_cast<int>(window_->m_ourTeamFighter_maxView_infoCanChoice.size());
  if (step < 0 && m_CurrSrollIndex > 0) --m_CurrSrollIndex;
  // The last index still fills the rows: with 12 fighters and 5 rows it stops at 7, showing
  // fighters 7 to 11 counted from 0. With no more fighters than rows it stays at 0.
  if (step > 0 && m_CurrSrollIndex < m_CurrBattleVO->fightPowerCount - rows) ++m_CurrSrollIndex;
  draw();
}

void UnionBattleWndBattleUpdateExecutor::draw() {
  if (!window_ || !m_CurrBattleVO) return;
  const auto& fighters = m_CurrBattleVO->fightPowerList;
  const auto& rows = window_->m_ourTeamFighter_maxView_infoCanChoice;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto row = window_->dic->sub("ourTeamFighter.maxView.infoCanChoice", static_cast<int>(i));
    if (!row) continue;
    const std::size_t at = i + static_cast<std::size_t>(m_CurrSrollIndex);
    // Null for a row past the end of the list. The row is then blanked, because it may still show
    // a fighter from before the scroll.
    const MsgUnionFightPowerInfo* fighter = at < fighters.size() ? &fighters[at] : nullptr;
    if (fighter) {
      CompHelper::setText(row, "textName", fighter->charName,
                          fighter->quality == 0 ? CompHelper::kKeepColor : fighter->quality);
      // Quality 0 has no colour of its own. The text call keeps the colour the row had, perhaps
      // that of a fighter drawn there earlier, so the plain one is set here.
      if (fighter->quality == 0) {
        if (const auto name = row->find<TextField>("textName")) name->setTextColor(kTitleColor);
      }
      // The percentage is truncated, so a fighter with 1 HP of 300 reads 0%.
      CompHelper::setText(row, "bloodText", fmt::format("剩余HP:{}%", percentOf(fighter->currHP, fighter->maxHP)));
    } else {
      CompHelper::setText(row, "textName", "");
      if (const auto name = row->find<TextField>("textName")) name->setTextColor(kTitleColor);
      CompHelper::setText(row, "bloodText", "");
    }
    CompHelper::setText(row, "winText", "");
    const int wins = fighter ? fighter->winCount : 0;
    const auto digits = row->find<rt::Node>("timeNumber") ? CompHelper::getComps<StateImage>(row, "timeNumber")
                                                          : std::vector<rt::Ref<StateImage>>{};
    if (digits.size() > 0 && digits[0]) {
      // Tens and units are separate images, and the tens are hidden below 10: 7 wins show as 7,
      // and 23 as 2 and 3.
      digits[0]->selectState(wins / 10);
      digits[0]->setVisible(fighter && wins >= 10);
    }
    if (digits.size() > 1 && digits[1]) {
      digits[1]->selectState(wins % 10);
      digits[1]->setVisible(fighter != nullptr);
    }
    CompHelper::setVisible(row, "winImage", fighter != nullptr);
  }
  // The count comes from the record and not from the length of the list. Both views get it, so
  // switching between them needs no redraw.
  const std::string count = std::to_string(m_CurrBattleVO->fightPowerCount);
  if (const auto text = window_->m_ourTeamFighter_maxView_fightNumber) text->setText(count);
  if (const auto text = window_->m_ourTeamFighter_minView_fightNumber) text->setText(count);
}

void UnionBattleWndBattleUpdateExecutor::release() {
  // The arrows are reached through the window, so they must be unhooked before the base release.
  if (window_) {
    for (const auto& arrow :
         {window_->m_ourTeamFighter_maxView_scrollBar_uparrow, window_->m_ourTeamFighter_maxView_scrollBar_downarrow}) {
      if (arrow) arrow->offAll(this);
    }
  }
  Executor::release();
}

// ---- report

UnionBattleWndPlayerInfoUpdateExecutor::UnionBattleWndPlayerInfoUpdateExecutor(const rt::Ref<UnionBattleWnd>& window)
    : Executor(window) {
  window->on(UnionBattleEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &UnionBattleWndPlayerInfoUpdateExecutor::onReady});
}

void UnionBattleWndPlayerInfoUpdateExecutor::onReady() {
  ValtekDebug::log("onWndInitOK");
  click(window_->m_zhanbao_pageBox_nextPage, this, {this, [this] { turnPage(1); }});
  click(window_->m_zhanbao_pageBox_backPage, this, {this, [this] { turnPage(-1); }});
  for (std::size_t i = 0; i < window_->m_zhanbao_inforeport.size(); ++i) {
    const auto row = window_->dic->sub("zhanbao.inforeport", static_cast<int>(i));
    const auto look = row ? row->find<rt::Node>("lookInfo") : nullptr;
    if (!look) continue;
    // The button stores this handler, so a strong reference to the button inside it would keep the
    // button alive through itself.
    look->on(rt::Click, {this, [look = rt::Weak<rt::Node>(look)](rt::PointerEvent&) {
                           if (const rt::Ref<rt::Node> button = look) {
                             // Sent from the button, so that a listener can read the duel that
                             // draw stored in the button's data.
                             button->emit(UnionBattleEvent::EVENT_ONCLICK_LOOKBATTLE, /*bubbles=*/true);
                           }
                         }});
  }
}

void UnionBattleWndPlayerInfoUpdateExecutor::update(const rt::Ref<UnionBattleCharInfoResultMessageVo>& report) {
  m_CurrBattleCharInfo = report;
  // A new report starts again at its first page.
  m_CurrPage = 0;
  draw();
}

int UnionBattleWndPlayerInfoUpdateExecutor::lastPage() const {
  // At least 1, so that a layout without rows does not divide by zero.
  const int rows = std::max<int>(1, static_cast<int>(window_->m_zhanbao_inforeport.size()));
  // The last page counted from 0: 11 turns on 5 rows give 10 / 5 = 2, so pages 0 to 2. The turn
  // count is the one found by the latest draw.
  return (m_CurrMaxTurn - 1) / rows;
}

void UnionBattleWndPlayerInfoUpdateExecutor::turnPage(int step) {
  if (!window_ || !m_CurrBattleCharInfo) return;
  if (step > 0 && m_CurrPage < lastPage()) ++m_CurrPage;
  if (step < 0 && m_CurrPage > 0) --m_CurrPage;
  draw();
}

std::string UnionBattleWndPlayerInfoUpdateExecutor::lineOf(const UnionBattleCharInfoResultMessageVo& report, int turn,
                                                           int maxTurn) {
  // A reported duel is told as a win or a loss. Without an entry the turn is either still to come,
  // a bye, or after the player's defeat, and only the bye gets a text.
  if (const auto* entry = report.entryOf(turn)) {
    const std::string turnPiece = rt::inColor(kTurnColor, fmt::format("第{}轮", entry->turn));
    // The names are placed inside markup, so they are escaped; a '<' in a name would otherwise be
    // read as the start of a tag.
    const std::string who = campPiece(entry->camp) +
                            rt::inColor(0x00ff00, "【" + rt::escapeMarkup(entry->unionName) + "】") + "<font color='#" +
                            quality16(entry->quality) + "'>" + rt::escapeMarkup(entry->charName) + "</font>";
    if (entry->won()) {
      return turnPiece +
             rt::inColor(kTitleColor,
                         "你成功击飞" + who + "，剩余血量" +
                             rt::inColor(kTurnColor, fmt::format("{}%", percentOf(entry->currHP, entry->maxHP))) +
                             "。");
    }
    return turnPiece + rt::inColor(kTitleColor, "你被" + who + "击飞。");
  }
  // Turns beyond the latest one known have not been fought, so their rows stay empty.
  if (turn > maxTurn) return {};
  // A bye, unless the player was knocked out before it.
  const auto earlier = report.enemyList.lower_bound(turn);
  const bool stillIn = earlier == report.enemyList.begin() || std::prev(earlier)->second.currHP > 0;
  if (!stillIn) return {};
  return rt::inColor(kTurnColor, fmt::format("第{}轮", turn)) + "  " +
         rt::inColor(kTitleColor, "太走运了！本轮遭遇战轮空，直接进入下一轮！");
}

void UnionBattleWndPlayerInfoUpdateExecutor::draw() {
  if (!window_ || !m_CurrBattleCharInfo) return;
  const auto& report = *m_CurrBattleCharInfo;
  const int latest = window_->m_CurrResultVO ? window_->m_CurrResultVO->currTurn : 0;
  // The running turn can be later than the last duel in the report, as in a bye, and the report
  // can be ahead of the turn record. The greater number covers both.
  m_CurrMaxTurn = std::max(latest, report.maxTurn());
  const auto& rows = window_->m_zhanbao_inforeport;
  const int n = static_cast<int>(rows.size());
  for (int i = 0; i < n; ++i) {
    const auto row = window_->dic->sub("zhanbao.inforeport", i);
    if (!row) continue;
    // Turns count from 1: the first row of the second page with 5 rows is 0 + 1 * 5 + 1 = 6.
    const int turn = i + m_CurrPage * n + 1;
    const auto* entry = report.entryOf(turn);
    const std::string line = lineOf(report, turn, m_CurrMaxTurn);
    CompHelper::setHtmlText(row, "txt_inforeport", line);
    // State 1 marks a duel that left no HP. A bye has no entry and takes state 0, and a row
    // without text hides the image.
    CompHelper::setState(row, "winImage", entry && entry->currHP <= 0 ? 1 : 0);
    CompHelper::setVisible(row, "winImage", !line.empty());
    if (const auto look = row->find<Button>("lookInfo")) {
      look->setVisible(entry != nullptr);
      // The button carries the duel for the click listener. It is emptied for rows without one, so
      // that no duel from another page is left on it.
      look->setData(entry ? rt::Value(rt::make<UnionBattleLookVO>(*entry)) : rt::Value());
    }
  }
  if (const auto page = window_->m_zhanbao_pageBox_spotpage) {
    // Shown from 1: on the first page, 11 turns on 5 rows read "1/3".
    page->setText(fmt::format("{}/{}", m_CurrPage + 1, (m_CurrMaxTurn - 1) / std::max(n, 1) + 1));
  }
}

void UnionBattleWndPlayerInfoUpdateExecutor::release() {
  // The rows are looked up in the layout, so this has to run before the window destroys it.
  if (window_ && window_->dic) {
    for (const auto& button : {window_->m_zhanbao_pageBox_nextPage, window_->m_zhanbao_pageBox_backPage}) {
      if (button) button->offAll(this);
    }
    for (std::size_t i = 0; i < window_->m_zhanbao_inforeport.size(); ++i) {
      const auto row = window_->dic->sub("zhanbao.inforeport", static_cast<int>(i));
      if (const auto look = row ? row->find<rt::Node>("lookInfo") : nullptr) look->offAll(this);
    }
  }
  Executor::release();
}

// ---- countdown

UnionBattleWndTimeCountExecutor::UnionBattleWndTimeCountExecutor(const rt::Ref<UnionBattleWnd>& window)
    : Executor(window) {
  window->on(UnionBattleEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &UnionBattleWndTimeCountExecutor::onReady});
}

void UnionBattleWndTimeCountExecutor::onReady() {
  // The frame work starts only when the layout is ready, since it writes to the digit images.
  window_->on(rt::EnterFrame, {this, &UnionBattleWndTimeCountExecutor::onFrame});
}

void UnionBattleWndTimeCountExecutor::update(const rt::Ref<UnionBattleResultMessegeVo>& turn) {
  m_CurrBattleVO = turn;
  m_bWaitForNextMsg = false;
  // The record gives the time left as it arrives, so the countdown runs from this moment. Clearing
  // the flag above lets the time-out event fire again for the new turn.
  m_StartCountDownTime = rt::elapsedMs();
  if (const auto title = window_ ? window_->m_fightTitle_numberFight : nullptr) {
    title->setHtmlText(rt::inColor(kTurnColor, fmt::format("【第{}轮战斗】", turn->currTurn)) + "距离下一轮倒计时：");
  }
}

std::string UnionBattleWndTimeCountExecutor::timeText(std::int64_t s) {
  // Minutes and seconds digit by digit after a fixed "00:"; 754 seconds give 1, 2, 3 and 4, so
  // "00:12:34".
  return fmt::format("00:{}{}:{}{}", (s / 600) % 6, (s / 60) % 10, (s / 10) % 6, s % 10);
}

void UnionBattleWndTimeCountExecutor::onFrame() {
  if (!m_CurrBattleVO) return;
  // Keeps the window alive through the event below, whose listener may close it.
  const rt::Ref<UnionBattleWnd> window = window_;
  const double left = m_CurrBattleVO->restTime + m_StartCountDownTime - rt::elapsedMs();
  if (!m_bWaitForNextMsg && left < 0) {
    // Set before the event, so that it fires once for a record even though the time left stays
    // negative on later frames.
    m_bWaitForNextMsg = true;
    window->emit(UnionBattleEvent::EVENT_TIME_OUT, /*bubbles=*/true);
    // release clears the record, so a null here means that the listener closed the window and
    // there is nothing left to draw.
    if (!m_CurrBattleVO) return;
  }
  // Whole seconds, rounded down and never below 0, so the clock rests at zero while the next
  // record is awaited.
  const std::int64_t s = std::max<std::int64_t>(0, static_cast<std::int64_t>(left / 1000));
  const auto& digits = window->m_fightTitle_timeNumber;
  // In reading order, tens of minutes first. Digits beyond four are left alone, and a layout with
  // fewer shows the leading ones.
  const std::int64_t shown[] = {(s / 600) % 10, (s / 60) % 10, (s / 10) % 6, s % 10};
  for (std::size_t i = 0; i < digits.size() && i < 4; ++i) {
    if (digits[i]) digits[i]->selectState(static_cast<int>(shown[i]));
  }
  if (const auto text = window->m_bossWin_collTime_definiteTime) text->setText(timeText(s));
}

void UnionBattleWndTimeCountExecutor::release() {
  // Without a record the frame handler returns at once.
  m_CurrBattleVO = nullptr;
  Executor::release();
}

// ---- effects

UnionBattleWndEffectExecutor::UnionBattleWndEffectExecutor(const rt::Ref<UnionBattleWnd>& window) : Executor(window) {
  window->on(UnionBattleEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &UnionBattleWndEffectExecutor::onReady});
  // The frame work can start before the layout is ready, because both queues are empty until then.
  window->on(rt::EnterFrame, {this, &UnionBattleWndEffectExecutor::onFrame});
}

// One entry serves as long as the window is open, as the blur repeats by itself.
void UnionBattleWndEffectExecutor::onReady() { m_BlurQueue.push_back({window_->m_waitNext, rt::elapsedMs()}); }

void UnionBattleWndEffectExecutor::playRotation(const rt::Ref<rt::Node>& widget, rt::Callback<> then) {
  if (!widget) return;
  const rt::Rect box = widget->bounds();
  // The resting position and the middle are taken before the first swing, which moves the widget;
  // later frames are worked out from these and not from the last frame.
  Rotation entry{
      widget, rt::elapsedMs(), std::move(then), widget->position(), {box.x + box.width / 2, box.y + box.height / 2}};
  // Shows the starting pose, twice the size, without waiting for a frame.
  swing(entry, 1);
  m_RotationQueue.push_back(std::move(entry));
}

void UnionBattleWndEffectExecutor::swing(const Rotation& entry, double k) {
  const rt::Ref<rt::Node> widget = entry.widget;
  if (!widget) return;
  // At k = 0 the widget is in its resting pose and at 1 it has double size and a full turn. A
  // negative k shrinks it and turns it the other way.
  widget->setScale(1 + k);
  widget->setRotation(k * 360);
  // The widget grows and turns about its middle, which stays where it rests.
  const rt::Point middle = widget->matrix().apply(entry.middle);
  // The mapped middle less the widget's own position is the middle's offset after scaling and
  // turning. For rest (100, 50), middle (20, 10) and k = 1 that offset is (40, 20), so the
  // position becomes (80, 40) and the middle stays at (120, 60).
  widget->setPosition(entry.rest.x + entry.middle.x - middle.x + widget->x(),
                      entry.rest.y + entry.middle.y - middle.y + widget->y());
}

// Rises evenly from 0 to 500 at half a second and falls back to 0 at one second; t = 250 gives
// 250.
double UnionBattleWndEffectExecutor::blurAt(double t) { return t < 1000 ? 500 - std::abs(500 - t) : 0; }

double UnionBattleWndEffectExecutor::swingAt(double d) {
  if (d > 500) return 0;
  const double p = 1 - d / 500;
  // A cosine dying away with the cube of the time left. It is 1 at the start, about -0.47 near 111
  // ms, about 0.09 at 250 ms and 0 at 500 ms, so the widget overshoots before it settles.
  return p * p * p * std::cos((1 - p) * 4.5 * std::numbers::pi);
}

void UnionBattleWndEffectExecutor::onFrame() {
  // An end function may drop the last outside reference to this executor while the loops still
  // run.
  const rt::Ref<UnionBattleWndEffectExecutor> self = this;
  const double now = rt::elapsedMs();
  for (std::size_t i = 0; i < m_RotationQueue.size();) {
    Rotation& entry = m_RotationQueue[i];
    const double d = now - entry.start;
    swing(entry, swingAt(d));
    // The swing is over after 500 ms and the widget then rests in place until 2000 ms, when the
    // end function runs.
    if (d <= 2000) {
      ++i;
      continue;
    }
    // Moved out first, because erasing destroys the entry and the end function may itself change
    // the queue. The index stays, as the next entry slides into this place.
    const rt::Callback<> then = std::move(entry.then);
    m_RotationQueue.erase(m_RotationQueue.begin() + static_cast<std::ptrdiff_t>(i));
    // The end may close the window, which releases this executor and empties the queues.
    if (then) then();
    if (m_RotationQueue.empty()) break;
  }
  for (const Blur& entry : m_BlurQueue) {
    const rt::Ref<rt::Node> widget = entry.widget;
    if (!widget) continue;
    // A cycle of 11 seconds: one second of blur, then ten seconds of sharp image.
    const double t = std::fmod(std::floor(now - entry.start), 11000);
    if (t < 1000) {
      const double b = blurAt(t);
      // Sideways blur only. At the peak of 500 it is 25 wide with quality 5; at 250 it is 12.5
      // wide with quality 2.
      widget->setFilters({rt::BlurFilter{.blurX = b / 20, .blurY = 0, .quality = static_cast<int>(b / 100)}});
    } else if (!widget->filters().empty()) {
      widget->setFilters({});
    }
  }
}

void UnionBattleWndEffectExecutor::release() {
  // End functions still waiting are dropped without a call.
  m_RotationQueue.clear();
  m_BlurQueue.clear();
  Executor::release();
}

}  // namespace kesra::unionbattle
