/*
 * Keeps the player's partners and the stats computed from them in one shared registry. Partners
 * come in as a whole list or singly, and their equipment is then requested. Stats are built from
 * the partner's record when first asked for and kept under the same id. Later changes are mostly
 * written to the record first and then passed to changeCompanionVO, which picks the matching
 * update of the stats. The total power is summed from the records, not from the stats.
 */
#include "data/model/partner/CompanionData.h"

#include <algorithm>
#include <tuple>

#include "data/model/ClientConfigVO.h"
#include "data/model/ModelHooks.h"
#include "data/model/ModelNote.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/StorySysEvent.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/mvc/Notification.h"

namespace kesra::CompanionData {
namespace {

constexpr int kLineupFeature = 285;
constexpr int kBaseLevelCap = 110;
constexpr int kLevelsPerGangjinStyle = 5;
constexpr int kUnreachedEffectLevel = 100;
constexpr const char* kEffectLevelColumns[] = {"Gangjin1_EffectLv", "Gangjin2_EffectLv", "Gangjin3_EffectLv"};

// The stats list may be shorter than the partner list, since an entry is made only on demand.
struct Registry {
  PartnerList partners;
  std::vector<rt::Ref<CompanionVO>> stats;
  std::vector<int> roleSkills;
  int winType = 0;
  /// The last total that was stored or is being played.
  int currentPower = 0;
};

Registry& registry() { return rt::instance<Registry>(); }

/// The first record of a list with that value in a field; empty when there is none.
template <class Record, class Field>
rt::Ref<Record> firstWith(const std::vector<rt::Ref<Record>>& list, Field field, int value) {
  const auto found = std::ranges::find(list, value, field);
  return found == list.end() ? nullptr : *found;
}

template <class Record>
void eraseFirstWithID(std::vector<rt::Ref<Record>>& list, int id) {
  if (const auto found = std::ranges::find(list, id, &Record::id); found != list.end()) list.erase(found);
}

rt::Ref<ExItemBaseVO> held(int id) { return firstWith(registry().partners, &ExItemBaseVO::id, id); }

void sortForDisplay(PartnerList& partners) {
  // With the feature closed, only the template id decides the order. With it open, a character
  // must exist, as its main partner's id is needed below.
  if (!XMLHelper::getFlagIsOpen(kLineupFeature)) {
    std::ranges::stable_sort(partners, {}, &ExItemBaseVO::itemid);
    return;
  }
  // Refreshed before sorting because the sort key reads it.
  for (const auto& partner : partners) partner->isLineupLocation = partner->lineupLocation > 0 ? 1 : 0;
  std::ranges::stable_sort(partners, {}, [mainID = role()->generalID()](const auto& partner) {
    // Tuples sort ascending and false comes before true, so the main character leads. The minus
    // signs put high values first: quality 3 becomes -3 and precedes quality 2 at -2. Partners
    // equal in all of these go by template id.
    return std::tuple(partner->id != mainID, -partner->isLineupLocation, -partner->quality, -partner->level,
                      partner->itemid);
  });
}

void requestEquipment(const PartnerList& partners) {
  rt::sendNotification(ModelNote::REQUEST_EQUIP, rt::Value::of(partners));
}

// Style 2 reads Gangjin2_EffectLv. A style without a column gets the fallback level, so its entry
// counts only from level 100.
int effectLevelOf(int style, const rt::Value& config) {
  if (style < 1 || style > std::ssize(kEffectLevelColumns)) return kUnreachedEffectLevel;
  return rt::toInt(config[kEffectLevelColumns[style - 1]]);
}

}  // namespace

// ---- The list

PartnerList exItemBaseVOList() {
  // Sorts the registry's own list in place and hands out a copy. The copy shares the partner
  // records, but adding to it or removing from it leaves the registry alone.
  sortForDisplay(registry().partners);
  return registry().partners;
}

// Swaps the list only: no equipment is requested, and the stats and the character's own list stay
// as they were.
void replaceExItemBaseVOList(PartnerList list) { registry().partners = std::move(list); }

// The first filling is taken whole, with one equipment request and no story event. Later lists are
// merged one by one, so each new partner raises the event and makes its own request.
void setExItemBaseVOList(const PartnerList& list) {
  if (registry().partners.empty()) {
    registry().partners = list;
    requestEquipment(list);
    return;
  }
  for (const auto& partner : list) addExItemBaseVO(partner);
}

void addExItemBaseVO(const rt::Ref<ExItemBaseVO>& partner) {
  // A known id is skipped, so the record already held is not refreshed from the new one.
  if (held(partner->id)) return;
  StorySysEvent::raiseChange(StoryCondition::kPartnerGained, partner->id);
  registry().partners.push_back(partner);
  if (const auto character = role()) {
    auto& all = *character->allGeneralArray();
    // The character's list is checked separately, as it may already hold this partner.
    if (!firstWith(all, &ItemBaseVO::id, partner->id)) all.push_back(partner);
  }
  requestEquipment({partner});
}

// The stats go too; otherwise a later partner with the same id would be given the old ones.
void removeExItemBaseVO(int id) {
  eraseFirstWithID(registry().partners, id);
  eraseFirstWithID(registry().stats, id);
  if (const auto character = role()) eraseFirstWithID(*character->allGeneralArray(), id);
}

// A given list is paged in its own order, even when it is empty; only a missing one stands for the
// sorted registry. A page size of 0 returns everything.
PartnerList backCurrentExItemBaseVOList(int page, int pageSize, const std::optional<PartnerList>& list) {
  const PartnerList partners = list ? *list : exItemBaseVOList();
  return pageSize == 0 ? partners : pageOf(partners, page, pageSize);
}

rt::Ref<ExItemBaseVO> getExItemBaseVOByID(int id) {
  const PartnerList& partners = registry().partners;
  // Searches from the end, so of two records with one id the later wins, while held() takes the
  // earlier. Whole lists are stored without a check for duplicates.
  const auto last = std::ranges::find(partners.rbegin(), partners.rend(), id, &ExItemBaseVO::id);
  return last == partners.rend() ? nullptr : *last;
}

int backItemId(int id) {
  const auto partner = held(id);
  return partner ? partner->itemid : -1;
}

// ---- Stats and power

rt::Ref<CompanionVO> backCommonPartnerVO(int id) {
  if (auto stats = firstWith(registry().stats, &CompanionVO::id, id)) return stats;
  auto stats = rt::make<CompanionVO>();
  if (const auto partner = held(id)) {
    // Listed before it is filled: the fill may change the character's level, and a listener may ask for it again.
    stats->id = id;
    registry().stats.push_back(stats);
    stats->setCompanionVO(partner);
  }
  // An unknown id gets blank stats, never null. They are not registered, so the next call makes
  // another object and anything written to these is not found again.
  return stats;
}

std::vector<rt::Ref<CompanionVO>>& companionVOList() { return registry().stats; }

// The kind decides what the value must hold: a number for experience, quality and appearance, a
// partner for treasure and conversion, a GangjinList for gangjin. The other kinds ignore it, and
// isShowPower matters to food alone. An unknown id changes nothing.
void changeCompanionVO(int id, CompanionChange kind, const rt::Value& value, int isShowPower) {
  const auto partner = held(id);
  if (!partner) return;
  const auto stats = backCommonPartnerVO(id);
  switch (kind) {
    case CompanionChange::Experience:
      return stats->upDataExpLvUp(rt::toNumber(value));
    case CompanionChange::Quality:
      partner->quality = rt::toInt(value);
      return stats->upDataCompanionGrowUp(partner->quality);
    case CompanionChange::Refining:
      return stats->upDataEquipSuccinct();
    case CompanionChange::EquipUpgrade:
      return stats->upDataEquipGrowUp();
    case CompanionChange::EquipInheritance:
      return stats->upDataEquipInherit();
    case CompanionChange::Training:
      return stats->upDataLilianLvUp();
    case CompanionChange::MilitaryRank:
      return stats->upDataMilitoryRankLvUp();
    case CompanionChange::Shells:
      return stats->upDataConchChange();
    case CompanionChange::Strengthening:
      return stats->upDataEquipLvUp();
    case CompanionChange::Food:
      return stats->upDataFoodLvUp(isShowPower);
    case CompanionChange::Treasure:
      return stats->upDataTreasure(value.cast<ExItemBaseVO>());
    case CompanionChange::Appearance:
      stats->imageID = rt::toInt(value);
      return;
    case CompanionChange::Conversion:
      return stats->upDataCompanion(value.cast<ExItemBaseVO>());
    case CompanionChange::Gangjin:
      return stats->upDataGangjin(value.unbox<GangjinList>());
  }
}

// Adds up the partners in the lineup, leaving out the aid slot. A fall is stored at once; a rise
// may be played first. If 1000 is shown and the sum is 1200, a web build with type 0 and the hook
// set calls showPowerRise(1200) and does not write fightTotal here.
void showGeneralPower(int type) {
  int total = 0;
  for (const auto& partner : registry().partners) {
    if (partner->lineupLocation > 0 && partner->lineupLocation != LineupSlot::kAid) total += partner->power;
  }
  const int shown = role()->fightTotal();
  if (total == shown) return;

  const int previous = std::exchange(registry().currentPower, total);
  const bool played = total > shown && type == 0 && isWebBuild() && modelHooks().showPowerRise;
  if (!played) {
    // Also the way for a rise when the hook is not set, so the total is stored even if nothing can
    // play it.
    role()->fightTotal = total;
  } else if (total != previous) {
    // While 1200 is being played, another call with the same sum finds it in currentPower and does
    // not start it again.
    modelHooks().showPowerRise(total);
  }
}

// ---- Changes

void changeGeneralExp(double exp) {
  // With two gangjin styles begun, the cap is the row of level 120, that is 110 plus 10. Without
  // such a row the experience is not capped.
  const rt::Value capRow = XMLHelper::findData("MonsterSystem_UpgradeExp", kBaseLevelCap + getGangjinLevel());
  // Walks the returned copy, so a partner added or removed during an update does not disturb the
  // loop.
  for (const auto& partner : exItemBaseVOList()) {
    if (partner->lineupLocation <= 0) continue;
    partner->experience += exp;
    if (capRow) partner->experience = std::min(partner->experience, rt::toNumber(capRow["Exp"]));
    // Passes the new total, not the gain.
    changeCompanionVO(partner->id, CompanionChange::Experience, partner->experience);
  }
}

void changeCompanionImageID(int id, int imageID) {
  // The record comes first: if the stats are only built by the next call, they are filled from it.
  if (const auto partner = held(id)) partner->imageID = imageID;
  changeCompanionVO(id, CompanionChange::Appearance, imageID);
}

void changeCompanionVOQuality(int id, int quality) {
  if (const auto partner = held(id)) partner->quality = quality;
  changeCompanionVO(id, CompanionChange::Quality, quality);
}

// Keeps one entry per slot. Item 0 empties the slot: an existing entry is erased, and a missing
// one is not created. The stats are updated in each case.
void changeCompanionTreasureArr(int id, int slotID, int itemID) {
  const auto partner = held(id);
  if (!partner) return;
  auto& treasures = partner->treasureArr;
  const auto entry = std::ranges::find(treasures, slotID, &TreasureEntry::slotID);
  if (entry == treasures.end()) {
    if (itemID != 0) treasures.push_back({.partnerID = id, .slotID = slotID, .itemID = itemID});
  } else if (itemID != 0) {
    entry->itemID = itemID;
  } else {
    treasures.erase(entry);
  }
  changeCompanionVO(id, CompanionChange::Treasure, partner);
}

// Turns the first partner of the old template into the new one under the same id, so lookups by id
// and the registered stats still find it. Level and experience start over, and the partner leaves
// the lineup.
void replaceCompanion(int oldTemplateID, int newTemplateID, int quality) {
  const auto partner = firstWith(registry().partners, &ExItemBaseVO::itemid, oldTemplateID);
  if (!partner) return;
  const rt::Value row = XMLHelper::getData(PartnerTempVO::kSheet, newTemplateID);
  partner->itemid = newTemplateID;
  partner->level = 1;
  partner->quality = quality;
  partner->lineupLocation = LineupSlot::kNone;
  partner->location = 0;
  partner->experience = 0;
  partner->skillID = rt::toInt(row["Default_Skill"]);
  partner->imageID = rt::toInt(row["Default_SkinID"]);
  changeCompanionVO(partner->id, CompanionChange::Conversion, partner);
  // Comes last because the sum reads the lineup place that was reset above.
  showGeneralPower();
}

void upDataTeamID(int id, int teamID) {
  if (const auto partner = held(id)) partner->teamID = teamID;
}

// ---- The main character

std::vector<int>& roleSkillArr() { return registry().roleSkills; }

void upDataRoleSkillArr(int skillID) {
  // The stats first: when they are only built now, they copy the list and would hold the skill twice.
  backCommonPartnerVO(role()->generalID())->allSkill.push_back(rt::make<SkillVO>(skillID));
  roleSkillArr().push_back(skillID);
}

int getGangjinLevel() {
  const auto main = getExItemBaseVOByID(role()->generalID());
  if (!main) return 0;
  // Counts styles begun, not their levels: entries at levels 3, 0 and 7 give two styles and so 10.
  const auto begun = std::ranges::count_if(main->gangjinArr, [](const auto& entry) { return entry.level >= 1; });
  return kLevelsPerGangjinStyle * static_cast<int>(begun);
}

int getGangjinIsShowStyle(int imageID) {
  // The look is the key here, so when several partners share one, only the first is examined.
  const auto partner = firstWith(registry().partners, &ExItemBaseVO::imageID, imageID);
  if (imageID == 0 || !partner || partner->gangjinArr.empty()) return 0;
  const rt::Value config = XMLHelper::getData("GangjinSystem_GangjinConfig", 1);
  int style = 0;
  for (const GangjinEntry& entry : partner->gangjinArr) {
    // The last entry that reaches its threshold wins, not the highest level. With thresholds 5 and
    // 10, entries of style 1 at level 30 and then style 2 at level 12 give style 2.
    if (entry.level >= effectLevelOf(entry.style, config)) style = entry.style;
  }
  return style;
}

int& winType() { return registry().winType; }

}  // namespace kesra::CompanionData
