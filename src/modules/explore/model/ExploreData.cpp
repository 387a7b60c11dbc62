/*
 * Keeps the hunt's teams and chance counts in one shared state and works out buffs, hunt times and
 * purchase texts from them and the configuration sheets. Team lookups hand out the stored records
 * themselves, so an edit made through one is seen by the next. Line-ups are matched against
 * combination rows to give buff ids, and the ids in a team's `buffList` shorten its hunt. Until
 * `setEtiList` has run, lookups find nothing and slot edits do nothing.
 */
#include "modules/explore/model/ExploreData.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "data/model/ModelLocator.h"
#include "data/model/ServerClock.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/ExItemBaseVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PirateHuntSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Graph.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/TipsHelper.h"
#include "ui/win/AlertBox.h"

namespace kesra::explore {
namespace {

/// The cost system of hunt-chance purchases.
constexpr int kHuntChanceCosts = 13;

struct HuntState {
  int exploreTimes = 0;
  int exploreHasBuy = 0;
  std::optional<TeamList> etiList;
};

HuntState& state() { return rt::instance<HuntState>(); }

/// Whether some slot value names a partner of that template with at least that quality.
bool conditionMet(std::string_view condition, const std::vector<int>& group, const PartnerList& partners) {
  // A condition is "template,quality" or the template alone: "7,3" takes a partner of template 7
  // with quality 3 or more, while "7" leaves the minimum at 0.
  const auto parts = rt::text::split(condition, ",");
  const int templateID = rt::toInt(rt::Value(parts[0]));
  const int quality = parts.size() > 1 ? rt::toInt(rt::Value(parts[1])) : 0;
  for (const int value : group) {
    // Open slots hold 0 and locked ones -1, so neither can stand for a partner.
    if (value <= 0) continue;
    for (const auto& partner : partners) {
      if (partner && partner->id == value && partner->itemid == templateID && partner->quality >= quality) return true;
    }
  }
  return false;
}

// Conditions are separated by ";" and must all hold; an empty text asks for nothing and is met by
// any line-up, even an empty one. Each condition searches the whole group again, so one partner
// may meet several.
bool conditionsMet(std::string_view text, const std::vector<int>& group, const PartnerList& partners) {
  if (text.empty()) return true;
  for (const auto& condition : rt::text::split(text, ";")) {
    if (!conditionMet(condition, group, partners)) return false;
  }
  return true;
}

std::string inColour(std::string_view colour, std::string_view text) {
  return fmt::format("<font color='#{}'>{}</font>", colour, text);
}

}  // namespace

// Folds all rows of the place into one record: the last row decides the name, icon, level and
// time, while the drops are collected once each in the order of their first row.
rt::Ref<ExploreMapInfo> ExploreMapInfo::read(int mapType) {
  auto place = rt::make<ExploreMapInfo>();
  place->mapType = mapType;
  for (const rt::Value& row : XMLHelper::getDataByKey(HuntPlaceConfigVO::kSheet, {"MapType"}, {mapType})) {
    const auto config = HuntPlaceConfigVO::readData(row);
    place->mapType = config->MapType;
    place->mapName = config->Name;
    place->iconPath = config->MapIcon;
    place->lvLimit = config->LvLimit;
    place->huntTime = config->HuntTime;
    if (std::ranges::find(place->dropArr, config->DropDisplay) == place->dropArr.end()) {
      place->dropArr.push_back(config->DropDisplay);
    }
  }
  return place;
}

int ExploreData::exploreTimes() { return state().exploreTimes; }
void ExploreData::setExploreTimes(int times) { state().exploreTimes = times; }
int ExploreData::exploreHasBuy() { return state().exploreHasBuy; }
void ExploreData::setExploreHasBuy(int bought) { state().exploreHasBuy = std::max(bought, 0); }
const std::optional<TeamList>& ExploreData::etiList() { return state().etiList; }
void ExploreData::setEtiList(TeamList teams) { state().etiList = std::move(teams); }

rt::Ref<ExploreTeamInfo> ExploreData::getEtiByTeamID(int teamID) {
  if (!etiList()) return nullptr;
  for (const auto& team : *etiList()) {
    if (team->teamID == teamID) return team;
  }
  return nullptr;
}

// The match is exact, so asking for 0 leaves out teams whose place is stored as -1.
TeamList ExploreData::getEtiByMapID(int mapID) {
  TeamList found;
  if (!etiList()) return found;
  for (const auto& team : *etiList()) {
    if (team->exploreMapID == mapID) found.push_back(team);
  }
  return found;
}

// Compares raw slot values and returns the first team that matches. Pass a real partner id: 0 or
// -1 would match an open or locked slot.
rt::Ref<ExploreTeamInfo> ExploreData::getEtiByPartnerID(int partnerID) {
  if (!etiList()) return nullptr;
  for (const auto& team : *etiList()) {
    if (std::ranges::find(team->slotList, partnerID) != team->slotList.end()) return team;
  }
  return nullptr;
}

// `slotID` counts from 1 and the vector from 0; a number outside the team's slots is ignored. The
// value is written as given, whatever the slot held before.
void ExploreData::setPartnerToSlot(int teamID, int slotID, int value) {
  const auto team = getEtiByTeamID(teamID);
  if (!team || slotID < 1 || slotID > static_cast<int>(team->slotList.size())) return;
  team->slotList[slotID - 1] = value;
}

void ExploreData::removePartnerBySlot(int teamID, int slotID) {
  const auto team = getEtiByTeamID(teamID);
  if (!team || slotID < 1 || slotID > static_cast<int>(team->slotList.size())) return;
  int& slot = team->slotList[slotID - 1];
  // Emptying must not unlock: a slot that has not been bought keeps its -1.
  if (slot != ExploreTeamInfo::kLockedSlot) slot = ExploreTeamInfo::kOpenSlot;
}

void ExploreData::removePartnerFromTeam(int partnerID) {
  // With -1 as the id, the replacement below would turn every locked slot of every team into an
  // open one.
  if (!etiList() || partnerID == ExploreTeamInfo::kLockedSlot) return;
  for (const auto& team : *etiList()) std::ranges::replace(team->slotList, partnerID, ExploreTeamInfo::kOpenSlot);
}

// Slot 1 is tested against the leader conditions and the remaining slots against the partner
// conditions, so a partner counts only in the right position. Slots {501, 0, 502} give the leader
// group {501} and the others {0, 502}. A row is earned when both sides are met.
std::vector<int> ExploreData::checkBuff(int teamID) {
  std::vector<int> earned;
  const auto team = getEtiByTeamID(teamID);
  if (!team) return earned;
  // The `min` keeps the end iterator inside a team with no slots; both groups are then empty.
  const std::vector<int> leader(team->slotList.begin(),
                                team->slotList.begin() + std::min<std::size_t>(1, team->slotList.size()));
  const std::vector<int> others(team->slotList.begin() + leader.size(), team->slotList.end());
  const PartnerList partners = CompanionData::exItemBaseVOList();
  for (const auto& row : XMLHelper::readList<GroupBuffTempVO>()) {
    if (conditionsMet(row->PirateLeader, leader, partners) && conditionsMet(row->Partners, others, partners)) {
      earned.push_back(row->BuffID);
    }
  }
  return earned;
}

rt::Ref<ExploreBuffVO> ExploreData::getBuffVOByID(int buffID) {
  const auto row = XMLHelper::findRow<HuntBuffTempVO>(buffID);
  if (!row) return nullptr;
  auto buff = rt::make<ExploreBuffVO>();
  buff->id = row->id;
  buff->buffName = row->BuffName;
  buff->buffDesc = row->BuffDesc;
  buff->buffIcon = row->Buff_Icon;
  buff->buffType = row->BuffType;
  buff->buffValue1 = row->Buff_Value1;
  buff->buffValue2 = row->Buff_Value2;
  return buff;
}

// Reductions add up: a place of 3,600,000 ms with two buffs of 600,000 each gives 2,400,000. Ids
// without a row are skipped. The result has no lower bound here; `timeLeft` does the clamping.
double ExploreData::huntLength(const ExploreTeamInfo& team, double huntTime) {
  double length = huntTime;
  for (const int id : team.buffList) {
    const auto buff = getBuffVOByID(id);
    if (buff && buff->buffType == ExploreBuffVO::kShortensHunt) length -= buff->buffValue1;
  }
  return length;
}

// The end of the hunt is its start plus its shortened length, measured against the server's clock
// because `startTime` is in server time.
double ExploreData::timeLeft(const ExploreTeamInfo& team, double huntTime) {
  const double left = huntLength(team, huntTime) + team.startTime - serverNow();
  return left > 0 ? left : 0;
}

void ExploreData::addTip(const rt::Ref<Graph>& widget, std::vector<std::string> lines) {
  AddTipsHelp::getInstance()->addTips(widget, std::move(lines));
}

void ExploreData::delTip(const rt::Ref<rt::Node>& widget) { TipsHelper::removeTips(widget); }

// Any kind other than `BUY_EXPLORE_TIMES` is treated as a slot purchase and needs an
// `ExploreSlotVO` as data; without one no box opens.
void ExploreData::showALert(std::string_view kind, ExploreAnswer callback, const rt::Value& data) {
  AlertBoxVO question;
  question.callback = std::move(callback);
  if (kind == BUY_EXPLORE_TIMES) {
    question.title = "购买探宝次数";
    question.text = getBuyTimeStr();
    question.uniqueflag = BUY_EXPLORE_TIMES;
  } else {
    const auto slot = data.as<ExploreSlotVO>();
    if (!slot) return;
    const auto team = getEtiByTeamID(slot->teamID);
    // `before` is the previous slot's number, still counted from 1: for slot 3 it is 2, found at
    // index 1. Slot 1 has no previous slot and passes.
    const int before = slot->slotID - 1;
    // Slots are bought in order.
    if (team && before >= 1 && before <= static_cast<int>(team->slotList.size()) &&
        team->slotList[before - 1] == ExploreTeamInfo::kLockedSlot) {
      return;
    }
    question.title = "解锁人数限制";
    question.text = getBuySlotDesc(slot->teamID, slot->slotID);
    question.obj = data;
    question.uniqueflag = BUY_EXPLORE_TEAM_SLOT;
  }
  AlertBox::show(question);
}

int ExploreData::vipForTeams(int teams) {
  // Stays above the real levels so that the first matching row replaces it.
  int lowest = 999;
  for (const rt::Value& row : XMLHelper::getDataByExactKey(VipConfigVO::kSheet, {"GroupTotalCount"}, {teams})) {
    lowest = std::min(lowest, rt::toInt(row["Vip_Lv"]));
  }
  return lowest;
}

// A missing VIP row counts as a limit of 0, so the result can be zero or negative; `getBuyTimeStr`
// treats both as used up.
int ExploreData::lastExploreBuy() {
  const auto vip = XMLHelper::getVipConfig(XMLHelper::getRoleVIPlevel());
  return (vip ? vip->HuntChanceBuy_Max : 0) - exploreHasBuy();
}

std::string ExploreData::getBuyTimeStr() {
  const int left = lastExploreBuy();
  if (left <= 0) return inColour("FFF799", "今日购买次数已经用完");
  // The price is that of the next purchase: with 2 bought today, the row whose range includes 3
  // applies. If ranges overlap, the last matching row wins.
  const int purchase = exploreHasBuy() + 1;
  std::string cost;
  for (const rt::Value& row : XMLHelper::getDataByKey("CostConfig_CostConfig", {"CostSystem"}, {kHuntChanceCosts})) {
    const auto price = CostConfigVO::readData(row);
    if (price->MinTime <= purchase && price->MaxTime >= purchase) {
      cost = std::to_string(price->Price * 1) + std::string(cashName(price->Cash_Type));
    }
  }
  const auto config = XMLHelper::findRow<PirateHuntConfigVO>(1);
  const int bought = config ? config->PirateHuntBuy : 0;
  const auto value = [](const auto& part) { return inColour("ff6e02", fmt::format("{}", part)); };
  return inColour("FFF799",
                  "今日可购买" + value(left) + "次," + "花费" + value(cost) + "购买" + value(bought) + "点探宝次数.");
}

// Prices are keyed by team and slot together. A missing row or a price of 0 or less yields the
// text for a slot already owned.
std::string ExploreData::getBuySlotDesc(int teamID, int slotID) {
  const auto price = XMLHelper::findRow<PirateGroupPriceTempVO>(XMLHelper::key(teamID, slotID));
  if (!price || price->Price <= 0) return "已拥有,无需购买";
  return inColour("FFF799", "花费" + std::to_string(price->Price) + std::string(cashName(price->CashType)) + "购买" +
                                "第" + std::to_string(price->PositionID) + "个位置");
}

// Turns milliseconds into whole hours, rounding down: 5,400,000 gives 1. Without the configuration
// row the result is 0.
int ExploreData::getHuntChanceRenewInterval() {
  const auto config = XMLHelper::findRow<PirateHuntConfigVO>(1);
  return config ? rt::toInt(std::trunc(config->HuntChanceRenewInterval / 3'600'000)) : 0;
}

// Parts of a second are dropped: 3,725,900 ms is 3725 s, shown as 01:02:05.
std::string ExploreData::timeFormat(double ms) {
  const auto seconds = static_cast<long long>(std::trunc(ms / 1000));
  const long long minutes = seconds / 60;
  return fmt::format("{:02}:{:02}:{:02}", minutes / 60, minutes % 60, seconds % 60);
}

std::string_view ExploreData::cashName(int cashType) { return cashType == 1 ? "沙银" : "金币"; }

}  // namespace kesra::explore
