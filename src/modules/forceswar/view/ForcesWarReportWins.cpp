/*
 * Fills two windows from server replies: the player's own battle report and the star ranking of
 * the three factions. Each opening sends a request, whose handler sorts the entries and gives them
 * to list panels, and these call fillRow for each row. Both windows take the shown round from the
 * shared LUNCI, so that they don't give away results the battle view hasn't reached. A replay
 * button in the report hides the battle windows and starts the recorded fight by its ID.
 */
#include "modules/forceswar/view/ForcesWarReportWins.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/model/MainType.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/crossserverwar/model/CrossServerText.h"
#include "modules/crossserverwar/view/CrossServerReplay.h"
#include "modules/fight/model/FightNote.h"
#include "modules/forceswar/model/ForcesWarState.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/Markup.h"
#include "runtime/tween/Tween.h"
#include "ui/list/ListPanel.h"
#include "ui/win/WinInstance.h"

namespace kesra::forceswar {
namespace {

using crossserverwar::dataOf;
using crossserverwar::setDataOf;

// The order matters: onStars picks the list by faction number minus one, so faction 1 comes first.
constexpr const char* kStarLists[] = {"CuiWanRank.JiangWanMsg", "JiangWanRank.JiangWanMsg", "XuanWanRank.JiangWanMsg"};

// Returns finished markup, so the caller must not escape it; an unknown faction gives an empty
// label.
std::string factionLabel(int faction) {
  switch (faction) {
    case 1:
      return "<font color='#ffff00'>【翠湾】</font>";
    case 2:
      return "<font color='#ff0000'>【绛湾】</font>";
    case 3:
      return "<font color='#0000ff'>【玄湾】</font>";
    default:
      return "";
  }
}

}  // namespace

std::string ForcesWarInfoWin::reportLine(const ForcesWarFightInfoVO& entry) {
  const std::string round = fmt::format("第{}轮", entry.count);
  // A round without an opponent is settled first, as the enemy fields below mean nothing for it.
  if (entry.isNull) return round + "  太走运了！本轮遭遇战轮空，直接进入下一轮！";
  // Quality 0 gets a plain white name. The name and the union come from players, so they are
  // escaped before they enter the markup.
  const std::string name = entry.quality == 0
                               ? "<font color='#ffffff'>" + rt::escapeMarkup(entry.enemyRoleName) + "</font>"
                               : qualityName(entry.quality, entry.enemyRoleName);
  const std::string who = factionLabel(entry.forcesID) + "【" + rt::escapeMarkup(entry.enemyUnionName) + "】" + name;
  // No health left means the player lost; anything else is told as a win with the remaining
  // health.
  if (entry.currentHP == 0) return round + "你被" + who + "击飞。";
  // Rounded down, so 5 of 8 gives 62.5 and shows 62%, and 100% appears only at full health. A
  // maximum of 0 gives 0 instead of a division by zero.
  const double percent = entry.maxHP == 0 ? 0 : std::floor(entry.currentHP / entry.maxHP * 100);
  return round + "你成功击飞" + who + "，剩余血量" + rt::toText(percent) + "%" + "。";
}

void ForcesWarInfoWin::build() {
  const auto rows = win()->widgets("zhanbao.inforeport");
  // The rows' parent is kept so that the list can be put in the same place; at(0) throws if the
  // layout has no rows.
  const auto home = rows.at(0)->parent();
  list_ = ListPanel::bind(rows, {.onItemInitCall = {this, &ForcesWarInfoWin::fillRow}});
  home->addChild(list_);
  win()->widget("zhanbao.close_zhanbao")->on(rt::Click, {this, [this](rt::PointerEvent&) { setVisible(false); }});
  win()->widget("zhanbao.pageBox.backPage")->on(rt::Click, {this, [this](rt::PointerEvent&) {
                                                              list_->nextPage();
                                                              showPage();
                                                            }});
  win()->widget("zhanbao.pageBox.nextPage")->on(rt::Click, {this, [this](rt::PointerEvent&) {
                                                              list_->upPage();
                                                              showPage();
                                                            }});
}

void ForcesWarInfoWin::openComplete() {
  Core::msg().sendAndListener(M10347::create(), M20347::kId, {this, &ForcesWarInfoWin::onReport});
}

void ForcesWarInfoWin::onReport(const rt::Ref<MessageVO>& received) {
  M20347 reply = wire::reply<M20347>(received);
  // Brings the entries into round order before the cut below; entries of the same round keep the
  // server's order.
  std::ranges::stable_sort(reply.list, {}, &ForcesWarFightInfoVO::count);
  // Keeps as many entries as rounds were shown, which fits a list with one entry per round: at
  // round 3, five entries are cut to the first three. A negative round counts as 0, and a short
  // list is left whole.
  const auto shown = std::min<std::size_t>(std::max(forcesWarState().LUNCI, 0), reply.list.size());
  reply.list.resize(shown);
  list_->setData(reply.list);
  showPage();
}

void ForcesWarInfoWin::showPage() {
  win()
      ->widget<TextField>("zhanbao.pageBox.spotpage")
      ->setText(fmt::format("{} / {}", list_->currentPage(), list_->allPage()));
}

void ForcesWarInfoWin::fillRow(const rt::Ref<ListPanelItem>& cell) {
  const auto entry = cell->getData().as<ForcesWarFightInfoVO>();
  if (!entry) return;
  // The report stands in the middle of its row, beside the result and the replay button: its field keeps the middle
  // of the layout's box and fits the one or two lines of this report.
  const auto report = cell->part<TextField>("txt_inforeport");
  // Measured before the text changes, because the new height would move it. With y 10 and height
  // 40 the middle is 30; a text that needs 20 is then placed at y 20.
  const double middle = report->y() + report->height() / 2;
  report->setHtmlText(reportLine(*entry));
  // The text height leaves out the gutters above and below, so both are added.
  report->setHeight(report->textHeight() + 2 * rt::TextBox::kGutter);
  report->setY(middle - report->height() / 2);
  const auto replay = cell->part("lookInfo");
  // Cells are filled again with other entries, so the old click handler is removed first;
  // otherwise one press would start several replays.
  replay->offAll(cell.get());
  // There is no fight to replay, so the button is hidden and the picture is the same as for a win.
  if (entry->isNull) {
    cell->part<StateImage>("winImage")->selectState("0");
    replay->setVisible(false);
    return;
  }
  cell->part<StateImage>("winImage")->selectState(entry->fightResult == 1 ? "0" : "1");
  setDataOf(replay, entry->fightID);
  replay->setVisible(true);
  replay->on(rt::Click, {cell, [](rt::PointerEvent& event) {
                           // Read from the button at the time of the press, so it is the ID stored
                           // at the last fill.
                           const double fight = rt::toNumber(dataOf(event.currentTarget().as<rt::Node>()));
                           rt::sendNotification(MainType::HIDE, {}, MainType::FORCES_WAR_FIGHT);
                           rt::sendNotification(MainType::HIDE, {}, MainType::FORCES_WAR_INFO);
                           rt::sendNotification(fight::FightNote::FORCES_WAR_START, fight);
                           crossserverwar::showBattleScene();
                         }});
}

void ForcesWarStarWin::build() {
  for (const char* key : kStarLists) {
    const auto rows = win()->widgets(std::string("InfluenceStar.InfluenceRank.") + key);
    const auto home = rows.at(0)->parent();
    // Each list is appended in the order of kStarLists, which onStars relies on.
    auto list = ListPanel::bind(rows, {.onItemInitCall = {this, &ForcesWarStarWin::fillRow}});
    list->setScrollBarType(1);
    home->addChild(list);
    lists_.push_back(list);
  }
  win()->widget("InfluenceStar.close")->on(rt::Click, {this, [this](rt::PointerEvent&) { setVisible(false); }});
}

void ForcesWarStarWin::openComplete() {
  Core::msg().sendAndListener(M10346::create(), M20346::kId, {this, &ForcesWarStarWin::onStars});
}

void ForcesWarStarWin::onStars(const rt::Ref<MessageVO>& received) {
  const M20346 reply = wire::reply<M20346>(received);
  for (const auto& faction : reply.list) {
    // Other numbers have no list, and at() below would throw for them.
    if (faction->forcesID < 1 || faction->forcesID > 3) continue;
    auto players = faction->list;
    // The highest fight count comes first, and players with equal counts keep the order of the
    // reply.
    std::ranges::stable_sort(players, std::greater<>(), &StarInfoVO::fight);
    lists_.at(static_cast<std::size_t>(faction->forcesID - 1))->setData(players);
  }
}

void ForcesWarStarWin::fillRow(const rt::Ref<ListPanelItem>& cell) {
  const auto star = cell->getData().as<StarInfoVO>();
  const auto row = cell->ui();
  if (!star || !row) return;
  const int shownRound = forcesWarState().LUNCI;
  cell->part<TextField>("BattleCounts")->setText(std::to_string(star->fight));
  cell->part<TextField>("PlayName")
      ->setHtmlText(qualityName(star->baseCharacter->quality, star->baseCharacter->roleName));
  // A dieI of 0 means not knocked out. At shown round 3, a player out in round 2 is marked at
  // once, one out in round 3 after a delay, and one due in round 5 still looks alive.
  const bool killed = star->dieI > 0 && star->dieI <= shownRound;
  const auto mark = cell->part("zhenwang");
  // The row may have shown another player, whose unfinished fades would otherwise go on and spoil
  // this one's look.
  rt::killTweensOf(row);
  rt::killTweensOf(mark);
  rt::tween(row, rt::Seconds(0.1), {.saturation = 1}, {.ease = rt::ease::linear});
  if (star->dieI == shownRound && killed) {
    mark->setVisible(false);
    // Held weakly, since the mark and the cell may be gone when the delay ends.
    const rt::Weak<rt::Node> later = mark;
    const rt::Weak<ListPanelItem> sameCell = cell;
    // Half a second plus a random part of up to one second, so the knock-outs of a round appear
    // one after another instead of all together.
    rt::after(rt::Millis(static_cast<long long>(500 + rt::random() * 1000)),
              {row, [later, row, sameCell, star] {
                 const auto shown = later.lock();
                 const auto still = sameCell.lock();
                 // A row that shows another player by now keeps its own look.
                 if (!shown || !still || still->getData().as<StarInfoVO>() != star) return;
                 shown->setAlpha(0);
                 shown->setVisible(true);
                 rt::tween(shown, rt::Seconds(0.5), {.alpha = 1}, {.ease = rt::ease::linear});
                 rt::tween(row, rt::Seconds(1.5), {.saturation = 0}, {.ease = rt::ease::linear});
               }});
    return;
  }
  mark->setVisible(killed);
  // A fade stopped above can leave the mark partly transparent, so it is made opaque again.
  mark->setAlpha(1);
  rt::tween(row, rt::Seconds(1.5), {.saturation = killed ? 0.0 : 1.0}, {.ease = rt::ease::linear});
}

}  // namespace kesra::forceswar
