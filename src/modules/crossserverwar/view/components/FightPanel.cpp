/*
 * Draws one half of the bracket and decides which matches can be staked on or looked into.
 * Controls are collected by round in init, players are put in the name cells, and the passes then
 * go from the first round to the last, comparing each record's uid with the players in the cells.
 * A pass leaves its records in pointMap for the next one to link to, and yazhuSwitch carries over
 * from pass to pass. Records are also stored on the controls, where the click handlers find them
 * again.
 */
#include "modules/crossserverwar/view/components/FightPanel.h"

#include <fmt/format.h>

#include "data/model/MainType.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/crossserverwar/model/BracketState.h"
#include "modules/crossserverwar/model/CrossServerText.h"
#include "modules/crossserverwar/view/components/PlayerInfoTips.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Facade.h"

namespace kesra::crossserverwar {
namespace {

/// Where the icons and magnifiers of each round begin among the fifteen cells.
constexpr std::size_t kFirstCell[] = {0, 8, 12, 14};
// Each entry of kFirstCell is the sum of the counts before it: round 2 begins at 8 + 4 = 12 and
// takes cells 12 and 13.
constexpr std::size_t kMatches[] = {8, 4, 2, 1};

void showControl(const rt::Ref<rt::Node>& control, const rt::Ref<PointRecord>& record) {
  // The click handlers read this record back; a null one clears the data as well as hiding the
  // control.
  setDataOf(control, rt::Value(record));
  control->setVisible(record != nullptr);
}

}  // namespace

void FightPanel::init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) {
  ChildPanel::init(key, parentDic);
  for (const auto& cell : widgets("PlayNameRec")) {
    const auto name = childNamed(cell, "PlayName").as<TextField>();
    if (!name) continue;
    name->on(PlayerInfoTips::showingEvent(), {this, &FightPanel::showTip});
    name->on(rt::RollOut, {this, &FightPanel::hideTip});
    playName16_.push_back(name);
  }
  const auto icons = widgets("XiaZhuRec"), magnifiers = widgets("FangDaJingRec");
  for (std::size_t round = 0; round < rounds_.size(); ++round) {
    for (std::size_t n = 0; n < kMatches[round]; ++n) {
      const std::size_t cell = kFirstCell[round] + n;
      const auto icon = cell < icons.size() ? childNamed(icons[cell], "xiazhu") : nullptr;
      const auto magnifier = cell < magnifiers.size() ? childNamed(magnifiers[cell], "fangdajing") : nullptr;
      if (icon) icon->on(rt::Click, {this, &FightPanel::onStake});
      if (magnifier) magnifier->on(rt::Press, {this, &FightPanel::onMagnifier});
      // Null is stored too, so that the index stays the match number when the layout lacks a cell.
      rounds_[round].icons.push_back(icon);
      rounds_[round].magnifiers.push_back(magnifier);
    }
    for (const auto& element : widgets(fmt::format("LightREC{}", round + 1))) {
      for (const int side : {1, 2}) {
        // Each element holds two lines, one for each side of a match: round 2 takes LineLight5 and
        // LineLight6 from LightREC3.
        rounds_[round].lines.push_back(childNamed(element, fmt::format("LineLight{}", 2 * round + side)));
      }
    }
  }
  for (const auto& element : widgets("LightREC5")) line1_.push_back(childNamed(element, "top"));
  updatePlayer16({});
  initLine();
  for (auto& round : rounds_) {
    for (const auto& control : round.icons) {
      if (control) control->setVisible(false);
    }
    for (const auto& control : round.magnifiers) {
      if (control) control->setVisible(false);
    }
  }
}

void FightPanel::updatePlayer16(const std::vector<rt::Ref<ServerBattleBasePlayer>>& players) {
  for (std::size_t slot = 0; slot < playName16_.size(); ++slot) {
    const auto& cell = playName16_[slot];
    // Cleared before the check below, so a shorter list leaves the remaining cells blank and
    // without tips.
    cell->setText("");
    cell->setData({});
    cell->setMouseEnabled(false);
    if (slot >= players.size() || !players[slot]) continue;
    const auto& player = players[slot];
    player->BC->roleName = prefixedName(player->sid, player->BC->roleName);
    cell->setHtmlText(nameInQuality(player->BC->quality, player->platName() + "." + player->BC->roleName));
    cell->setData(rt::Value(player));
    cell->setMouseEnabled(true);
  }
}

void FightPanel::initLine() {
  for (auto& round : rounds_) {
    for (const auto& line : round.lines) {
      if (line) line->setVisible(false);
    }
  }
  for (const auto& line : line1_) {
    if (line) line->setVisible(false);
  }
}

rt::Ref<ServerBattleBasePlayer> FightPanel::playerAt(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(playName16_.size())) return nullptr;
  return playName16_[static_cast<std::size_t>(slot)]->data().as<ServerBattleBasePlayer>();
}

void FightPanel::pass(int roundIndex, const Records& records) {
  auto& round = rounds_.at(static_cast<std::size_t>(roundIndex));
  const int e = round.slotsPerMatch;
  round.pointMap.assign(kMatches[roundIndex], nullptr);
  const auto at = [](const std::vector<rt::Ref<rt::Node>>& list, std::size_t n) {
    return n < list.size() ? list[n] : nullptr;
  };
  for (int slot = 0; slot < kSlots; ++slot) {
    // With e = 4, slots 4 to 7 give m = 1, which on the left half is point 18.
    const auto m = static_cast<std::size_t>(slot / e);
    if (m >= records.size() || !records[m]) continue;
    const auto& record = records[m];
    const auto player = playerAt(slot);
    const auto icon = at(round.icons, m), magnifier = at(round.magnifiers, m);
    // Done only at the match's first slot; at a later one it would hide what an earlier player of
    // the match had just shown.
    if (slot % e == 0) {
      if (icon) showControl(icon, nullptr);
      if (magnifier) showControl(magnifier, nullptr);
    }
    bracketState().allPointMap[record->point] = record;
    round.pointMap[m] = record;
    if (roundIndex == 0) {
      if (player) record->playerInfoDic[player->csfid] = player;
    } else {
      const auto& previous = rounds_[static_cast<std::size_t>(roundIndex - 1)].pointMap;
      // Each feeding match supplies half of the slots: with e = 4, slot 6 gives 3, so point 18
      // gets points 3 and 4 as children. The same figure picks the line to light.
      const auto feeding = static_cast<std::size_t>(slot / (e / 2));
      if (feeding < previous.size() && previous[feeding]) record->child[previous[feeding]->point] = previous[feeding];
    }
    if (!player) continue;
    if (record->uid != PointRecord::kAbsent && magnifier) showControl(magnifier, record);
    // Stays off for the later passes too, until the next results set it again.
    if (record->uid == PointRecord::kUndecided) yazhuSwitch = kStakesOff;
    if (record->uid == player->csfid) {
      if (const auto line = at(round.lines, static_cast<std::size_t>(slot / (e / 2)))) line->setVisible(true);
    } else if (record->uid == PointRecord::kAbsent && yazhuSwitch != kStakesOff) {
      yazhuSwitch = kStakesOffered;
      if (icon) showControl(icon, record);
    }
  }
  // Closes stakes for the rounds after this one: if points 1 to 8 are decided and 17 to 20 absent,
  // those four get icons and 25 and 26 get none.
  if (yazhuSwitch == kStakesOffered) yazhuSwitch = kStakesOff;
}

void FightPanel::updateFightInfoGuanjun(const rt::Ref<PointRecord>& final) {
  bool here = false;
  // A null final leaves `here` false and the lines go out, as they do on the half that doesn't
  // hold the champion.
  for (int slot = 0; slot < kSlots && final; ++slot) {
    if (const auto player = playerAt(slot); player && player->csfid == final->uid) here = true;
  }
  for (const auto& line : line1_) {
    if (line) line->setVisible(here);
  }
}

void FightPanel::onStake(rt::Event& event) {
  const auto record = dataOf(event.currentTarget().as<rt::Node>()).as<PointRecord>();
  if (!record) return;
  auto body = rt::make<StakeBody>();
  body->point = record->point;
  // First-round records have no children, so their candidates are the players that the pass stored
  // in them.
  if (record->child.empty()) {
    for (const auto& [id, player] : record->playerInfoDic) body->playerinfo.push_back(player);
  } else {
    for (const auto& [point, feeding] : record->child) {
      // Skips a feeding match without a winner; for a decided one, the player is found by uid
      // among this half's cells.
      if (feeding->uid <= 0) continue;
      for (int slot = 0; slot < kSlots; ++slot) {
        if (const auto player = playerAt(slot); player && player->csfid == feeding->uid) {
          body->playerinfo.push_back(player);
          break;
        }
      }
    }
  }
  if (!body->playerinfo.empty()) rt::sendNotification(MainType::SHOW, body, MainType::CROSS_SERVER_WAR_STAKE);
}

void FightPanel::onMagnifier(rt::Event& event) {
  const auto record = dataOf(event.currentTarget().as<rt::Node>()).as<PointRecord>();
  if (record) rt::sendNotification(MainType::SHOW, record, MainType::CROSS_SERVER_WAR_ZHAN_BAO);
}

rt::Ref<rt::Node> FightPanel::line(int round, int index) const {
  // Round 4 stands for the champion's lines, which are kept apart from the four rounds; an index
  // out of range throws.
  const auto& lines = round == 4 ? line1_ : rounds_.at(static_cast<std::size_t>(round)).lines;
  return lines.at(static_cast<std::size_t>(index));
}

rt::Ref<rt::Node> FightPanel::stakeIcon(int round, int match) const {
  return rounds_.at(static_cast<std::size_t>(round)).icons.at(static_cast<std::size_t>(match));
}

rt::Ref<rt::Node> FightPanel::magnifier(int round, int match) const {
  return rounds_.at(static_cast<std::size_t>(round)).magnifiers.at(static_cast<std::size_t>(match));
}

void FightPanel::showTip(rt::Event& event) {
  const auto cell = event.currentTarget().as<rt::Node>();
  cell->dispatch(rt::DataEvent(SHOW_PLAYER_TIPS, dataOf(cell), true));
}

void FightPanel::hideTip(rt::Event& event) {
  const auto cell = event.currentTarget().as<rt::Node>();
  cell->dispatch(rt::DataEvent(HIDE_PLAYER_TIPS, {}, true));
}

}  // namespace kesra::crossserverwar
