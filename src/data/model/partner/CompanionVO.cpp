/*
 * Turns a partner's record and the sheet tables into stats, rates and one power figure. A fill
 * copies the identity, runs the collectors that write their sources into `sums_`, and for an own
 * partner ends in a refresh that derives stats, then rates, then power. An update repeats just the
 * steps its change touches before the refresh, and reuses the level bases, growth multipliers and
 * sums left from earlier runs. Level, experience and power also flow back into the partner's
 * record, and the main character's level and experience into the role.
 */
#include "data/model/partner/CompanionVO.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/model/ModelHooks.h"
#include "data/model/equip/EquipData.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/OtherCompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"

namespace kesra {
namespace {

constexpr double kDefenceShare = 0.7;
constexpr double kRateCap = 0.9;
// Hit starts from 1, so this allows the same 0.9 of bonuses as `kRateCap` does.
constexpr double kHitRateCap = 1.9;

/// The template's column with the default piece of each `Equipment_Type`.
constexpr std::pair<int, const char*> kDefaultPieceColumns[] = {
    {EquipType::kWeapon, "Weapon"}, {EquipType::kHead, "Head"},   {EquipType::kBody, "Body"},
    {EquipType::kLegs, "Leg"},      {EquipType::kShoes, "Shoes"}, {EquipType::kAccessory, "Accessories"},
};

double cappedRate(double sum) { return std::min(sum / kRateUnit, kRateCap); }

}  // namespace

struct CompanionVO::StatTerms {
  int base = 0;
  int gangjin = 0;
  double growth = 0;
  int treasure = 0;
  int rank = 0;
  int otherFlat = 0;
  double percent = 0;

  double scale() const { return percent / kRateUnit + 1; }
  /// The rank counts twice: among the flat bonuses, and again after the percentages.
  int total() const {
    // Growth applies to the base and the gangjin levels together and is rounded down before the
    // flat bonuses join: (100 + 10) * 1.25 = 137.5 gives 137.
    const double grown = std::floor((static_cast<double>(base) + gangjin) * growth);
    // With 137 grown, 20 other flat, 10 from treasures, 5 from rank and a scale of 1.1, this is
    // 172 * 1.1 + 5 = 194.2, so 194.
    return rt::toInt((grown + otherFlat + treasure + rank) * scale() + rank);
  }
  int fromTreasures() const { return rt::toInt(treasure + std::floor(treasure * (percent / kRateUnit))); }
  // Rounds the gangjin share alone, so it can differ a little from its effect in `total`: 10 *
  // 1.25 gives 12, while a base of 102 rises from 127 to 140.
  int fromGangjin() const { return rt::toInt(std::floor(gangjin * growth) * scale()); }
};

// Reads the cached level bases, growth multipliers and `sums_` and looks nothing up, so those must
// be brought up to date first.
CompanionVO::StatTerms CompanionVO::termsOf(int kind) const {
  const BonusSums& s = sums_;
  switch (kind) {
    case PropType::kStrength:
      return {.base = baseStr_,
              .gangjin = s.gangjinStr,
              .growth = strUpNum,
              .treasure = s.treasurePropStr,
              .rank = s.militoryRankPropStr,
              .otherFlat = s.succinctPropStr + s.taozhuangPropStr + s.lilianPropStr + s.inbornStr,
              .percent = s.conchPropStr + s.inbornPropStr};
    case PropType::kTechnique:
      return {.base = baseTec_,
              .gangjin = s.gangjinTec,
              .growth = tecUpNum,
              .treasure = s.treasurePropTec,
              .rank = s.militoryRankPropTec,
              .otherFlat = s.succinctPropTec + s.taozhuangPropTec + s.lilianPropTec + s.inbornTec,
              .percent = s.conchPropTec + s.inbornPropTec};
    // No set term here: `kSetSums` has no agility entry.
    case PropType::kAgility:
      return {.base = baseAgi_,
              .gangjin = s.gangjinAgi,
              .growth = agiUpNum,
              .treasure = s.treasurePropAgi,
              .rank = s.militoryRankPropAgi,
              .otherFlat = s.succinctPropAgi + s.lilianPropAgi + s.inbornAgi,
              .percent = s.conchPropAgi + s.inbornPropAgi};
    // HP takes equipment and food in here, so the percentages raise them too. The equipment and
    // food behind attack, defence and speed are added in `computeStats`, after the percentages.
    case PropType::kHp:
      return {.base = baseHp_,
              .gangjin = s.gangjinHp,
              .growth = hpUpNum,
              .treasure = s.treasurePropHp,
              .rank = s.militoryRankPropHp,
              .otherFlat =
                  s.equipBaseHp + s.succinctPropHp + s.taozhuangPropHp + s.foodPropHp + s.lilianPropHp + s.inbornHp,
              .percent = s.conchPropHp + s.inbornPropHp};
    default:
      return {};
  }
}

int CompanionVO::backTreasureProp(int kind) const { return termsOf(kind).fromTreasures(); }

std::array<int, 4> CompanionVO::getGangjinBaseStrength() const {
  return {termsOf(PropType::kStrength).fromGangjin(), termsOf(PropType::kTechnique).fromGangjin(),
          termsOf(PropType::kAgility).fromGangjin(), termsOf(PropType::kHp).fromGangjin()};
}

// ---- Filling

void CompanionVO::setCompanionVO(const rt::Ref<ExItemBaseVO>& partner, Fill fill) {
  const rt::Value row = XMLHelper::getData(PartnerTempVO::kSheet, partner->itemid);
  id = partner->id;
  itemID = partner->itemid;
  imageID = partner->imageID != 0 ? partner->imageID : itemID;
  jicheng = partner->jicheng;
  lineupLocation = partner->lineupLocation;
  quality = partner->quality;
  gangjinArr = partner->gangjinArr;
  exp = partner->experience;
  // Sets `atcType` for `setLevel` and `talentID` for `inbornProp`, so it has to precede both.
  takeTemplate(row, fill);
  buildTreasureList(*partner);

  if (fill == Fill::Own) {
    takeSkills(partner->skillID, row);
    // A partner that the lookup holds back keeps its level, so it must have one before.
    if (lv == 0 && partner->level > 0) setLevel(partner->level);
    lookUpLevel();
    computeGrowth();
    succinctProp();
    taozhuangProp();
    lilianProp();
    militoryRankProp();
    equipProp();
    foodProp();
  }
  conchProp(fill);
  inbornProp();
  treasureProp();
  gangjinProp();

  partner->personName = name;
  if (fill == Fill::Own) {
    // Silent: `power` is 0 in a new object, and the text would show the whole of it as a gain.
    refreshPower(false);
    // `refreshPower` writes to the record it finds by id; this line covers a record that is not in
    // the list.
    partner->power = power;
  }
}

bool CompanionVO::isMainCharacter() const { return id == role()->generalID(); }

void CompanionVO::takeTemplate(const rt::Value& row, Fill fill) {
  if (fill == Fill::Own && isMainCharacter()) {
    name = role()->roleName();
  } else if (fill == Fill::Other && isMainCharacterTemplate(itemID)) {
    name = OtherCompanionData::getInstance()->roleName;
  } else {
    name = rt::toText(row["Partner_Name"]);
  }
  atcType = rt::toInt(row["Partner_CommonAttackType"]);
  // The table has these two the other way round.
  talentName = rt::toText(row["Talent_Desc"]);
  talentDesc = rt::toText(row["Talent_Name"]);
  talentID = rt::toText(row["Talent_ID"]);
  icon48 = rt::toText(row["Partner_Icon48"]);
  icon64 = rt::toText(row["Partner_Icon64"]);
}

void CompanionVO::takeSkills(int equippedSkill, const rt::Value& row) {
  currentSkill = rt::make<SkillVO>(equippedSkill);
  allSkill.clear();
  if (isMainCharacter()) {
    for (const int skill : CompanionData::roleSkillArr()) allSkill.push_back(rt::make<SkillVO>(skill));
    return;
  }
  for (const std::string& skill : rt::text::split(rt::toText(row["PartnerSkill_List"]), ",")) {
    if (!skill.empty()) allSkill.push_back(rt::make<SkillVO>(rt::toInt(skill)));
  }
}

// ---- Level and growth

void CompanionVO::lookUpLevel() {
  // The search below runs from the last row down, so it relies on rows in rising order of `Exp`.
  const XMLHelper::Rows rows = XMLHelper::objectToArray(XMLHelper::getData("MonsterSystem_UpgradeExp"), "Level");
  const auto startOf = [&rows](int index) { return index < 0 ? 0 : rt::toNumber(rows[index]["Exp"]); };
  const int top = static_cast<int>(rows.size()) - 1;
  // Finds the highest row whose start is covered: with starts 0, 100 and 300, an exp of 250 stops
  // at index 1. The negated test matters for an `exp` still NaN, which matches no row and ends at
  // -1, as an empty table does.
  int reached = top;
  while (reached >= 0 && !(startOf(reached) <= exp)) --reached;

  if (reached >= 0) {
    if (rt::toInt(rows[reached]["Level"]) > role()->level() && !isMainCharacter()) {
      // No partner outgrows the character: it waits one point short of the level above the character's.
      while (reached > 0 && rt::toInt(rows[reached]["Level"]) > role()->level()) --reached;
      // With starts 0, 100, 300 and 600 for levels 1 to 4 and a character of level 2, an exp of
      // 650 becomes 299, which is 199 into a level of length 200. `writeLevelBack` then puts the
      // lowered total into the record.
      exp = startOf(reached + 1) - 1;
    }
    setLevel(rt::toInt(rows[reached]["Level"]));
    currentExp = exp - startOf(reached);
    nextExp = reached == top ? -1 : startOf(reached + 1) - startOf(reached);
  }
  writeLevelBack();
}

void CompanionVO::setLevel(int level) {
  // The test looks at the level alone, so a new `atcType` at the same level would keep the old
  // bases. `upDataCompanion` resets the object first, which puts `lv` back to 0.
  if (lv == level) return;
  lv = level;
  const rt::Value base = XMLHelper::getData("MonsterSystem_PartnerGrownType", XMLHelper::key(atcType, lv));
  baseStr_ = rt::toInt(base["Strength_Base"]);
  baseTec_ = rt::toInt(base["Technique_Base"]);
  baseAgi_ = rt::toInt(base["Agility_Base"]);
  baseHp_ = rt::toInt(base["HP_Base"]);
}

void CompanionVO::writeLevelBack() const {
  const auto partner = CompanionData::getExItemBaseVOByID(id);
  if (!partner) return;
  partner->experience = exp;
  partner->level = lv;
  if (isMainCharacter()) {
    // This level is the cap that `lookUpLevel` applies to the other partners, so they see a new
    // one only when looked up after the character.
    role()->exp = exp;
    role()->level = lv;
  }
}

void CompanionVO::computeGrowth() {
  const rt::Value rates = XMLHelper::getData("MonsterSystem_PartnerGrowthRate", XMLHelper::key(itemID, quality));
  const SharedList<int> points = role()->practiceArr();
  // The last point in the list alone is used, not a sum over the points. For other partners the
  // value stays blank and adds 0.
  const rt::Value trained = isMainCharacter() && !points.empty() ? trainingPoint(points->back()) : rt::Value();
  const auto multiplier = [&](const char* grown, const char* added) {
    return (rt::toInt(rates[grown]) + rt::toInt(trained[added])) / kRateUnit;
  };
  hpUpNum = multiplier("HP_Grown", "Hp_add");
  strUpNum = multiplier("Strength_Grown", "Str_add");
  tecUpNum = multiplier("Technique_Grown", "Tech_add");
  agiUpNum = multiplier("Agility_Grown", "Agi_add");
}

// ---- Stats and power

void CompanionVO::computeStats() {
  const BonusSums& s = sums_;
  str = termsOf(PropType::kStrength).total();
  tec = termsOf(PropType::kTechnique).total();
  agi = termsOf(PropType::kAgility).total();
  hp = termsOf(PropType::kHp).total();
  phyAtc = str + s.equipBasePhyAtc + s.foodPropPhyAtc;
  phyDef = rt::toInt(std::floor(str * kDefenceShare)) + s.equipBasePhyDef + s.foodPropPhyDef;
  dexAtc = tec + s.equipBaseDexAtc + s.foodPropDexAtc;
  dexDef = rt::toInt(std::floor(tec * kDefenceShare)) + s.equipBaseDexDef + s.foodPropDexDef;
  speed = agi + s.equipBaseSpeed + s.foodPropSpeed;
}

void CompanionVO::computeRates() {
  const BonusSums& s = sums_;
  critRate = cappedRate(s.succinctPropCrit + s.inbornPropCrit + s.conchPropCrit);
  uprisingRate = cappedRate(s.succinctPropUprising + s.inbornPropUprising + s.conchPropUprising);
  wreckRate = cappedRate(s.succinctPropWreck + s.inbornPropWreck + s.conchPropWreck);
  parryRate = cappedRate(s.succinctPropParry + s.inbornPropParry + s.conchPropParry);
  hitRate = std::min(1 + (s.succinctPropHit + s.inbornPropHit + s.conchPropHit) / kRateUnit, kHitRateCap);
  dodgeRate = cappedRate(s.succinctPropDodge + s.inbornPropDodge + s.conchPropDodge);
  convergingRate = s.inbornPropConverging / kRateUnit;
  hurtRate = (s.militoryRankPropHurt + s.inbornPropHurt + s.taozhuangPropHurt) / kRateUnit;
  avoidRate = (s.foodPropAvoid + s.militoryRankPropAvoid + s.inbornPropAvoid) / kRateUnit;
}

int CompanionVO::computePower() const {
  // Only the better of the two attacks counts. Attacks 300 and 200, defences 210 and 140, HP 1000
  // and speed 50 give 600 + 1700 / 5 + 50 = 990.
  const double base = std::max(phyAtc, dexAtc) * 2.0 + std::floor((phyDef * 2.0 + dexDef * 2.0 + hp) / 5) + speed;
  // A hit rate of 1 adds 1000, so without other bonuses the points are 6000 and the 990 above
  // becomes 495.
  double ratePoints = 5000;
  for (const double rate :
       {dodgeRate, hitRate, wreckRate, parryRate, critRate, uprisingRate, convergingRate, hurtRate, avoidRate}) {
    ratePoints += rt::roundHalfUp(rate * 1000);
  }
  return rt::toInt(std::floor(base * ratePoints / 12000));
}

void CompanionVO::refreshPower(bool announce) {
  for (const auto& piece : EquipData::backCompanionEquipVO(id)) piece->monsterId = itemID;
  // Stats and rates come before the power; in a new object the rates are still NaN.
  computeStats();
  computeRates();
  const int before = std::exchange(power, computePower());
  if (const auto partner = CompanionData::getExItemBaseVOByID(id)) partner->power = power;
  if (announce) announcePower(before);
}

void CompanionVO::announcePower(int before) const {
  if (power == before) return;
  // The leading `</font>` ends the quality colour opened around the name below, and the colour
  // opened here is closed by the first of the two tags at the end of that markup. They must change
  // together.
  const std::string change = power < before ? fmt::format("</font> 战斗力<font color='#ff0000'>-{}", before - power)
                                            : fmt::format("</font> 战斗力<font color='#12F019'>+{}", power - before);
  modelHooks().showInfoTxt({
      .markup = fmt::format("<font color='#ffd700'><font color='#{:x}'>{}{}</font></font>",
                            XMLHelper::getColorByQualityByPartner(quality), rt::escapeMarkup(name), change),
      .limit = static_cast<int>(CompanionData::exItemBaseVOList().size()),
  });
}

// ---- Updates

void CompanionVO::upDataExpLvUp(double totalExp) {
  // Takes the new total, not a gain. Growth is left alone, as it does not depend on the level.
  exp = totalExp;
  lookUpLevel();
  refreshPower();
}

void CompanionVO::upDataCompanionGrowUp(int newQuality) {
  quality = newQuality;
  computeGrowth();
  refreshPower();
}

void CompanionVO::upDataEquipSuccinct() {
  succinctProp();
  refreshPower();
}

void CompanionVO::upDataEquipGrowUp() {
  // These collectors reset and fill sums of their own, so their order is free; the refresh has to
  // follow them.
  taozhuangProp();
  succinctProp();
  equipProp();
  refreshPower();
}

void CompanionVO::upDataEquipInherit() {
  taozhuangProp();
  succinctProp();
  conchProp(Fill::Own);
  equipProp();
  refreshPower();
}

void CompanionVO::upDataLilianLvUp() {
  // A training point changes both the growth multipliers and the flat sums.
  computeGrowth();
  lilianProp();
  refreshPower();
}

void CompanionVO::upDataMilitoryRankLvUp() {
  militoryRankProp();
  refreshPower();
}

void CompanionVO::upDataConchChange() {
  conchProp(Fill::Own);
  refreshPower();
}

void CompanionVO::upDataEquipLvUp() {
  equipProp();
  refreshPower();
}

void CompanionVO::upDataFoodLvUp(int isShowPower) {
  foodProp();
  refreshPower(isShowPower == 1);
}

void CompanionVO::upDataTreasure(const rt::Ref<ExItemBaseVO>& partner) {
  buildTreasureList(*partner);
  treasureProp();
  refreshPower();
}

void CompanionVO::upDataCompanion(const rt::Ref<ExItemBaseVO>& partner) {
  const rt::Value row = XMLHelper::getData(PartnerTempVO::kSheet, partner->itemid);
  for (const auto& piece : EquipData::backCompanionEquipVO(id)) {
    piece->currentPersonLv = 1;
    for (const auto& [type, column] : kDefaultPieceColumns) {
      if (type == piece->Equipment_Type) piece->equipItemId = rt::toInt(row[column]);
    }
    XMLHelper::mergetOneEquipServerAndLocal(piece);
  }
  // Saved before the reset sets `power` to 0; otherwise the text would show the whole new power as
  // a gain. The reset also clears `lv`, so `setLevel` loads the bases of the new template.
  const int before = power;
  *this = CompanionVO();
  setCompanionVO(partner);
  announcePower(before);
}

void CompanionVO::upDataGangjin(const GangjinList& list) {
  gangjinArr = list;
  gangjinProp();
  refreshPower();
}

}  // namespace kesra
