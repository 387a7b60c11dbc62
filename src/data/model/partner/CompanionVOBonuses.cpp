// How each source of bonuses is collected into a partner's sums.

#include <algorithm>
#include <map>
#include <span>

#include "data/model/equip/EquipData.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/partner/OtherCompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/FoodDataVO.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Text.h"

namespace kesra {
namespace {

/// The sum into which one source puts the bonuses of one code.
class SumSlot {
 public:
  // The type of the member picks the constructor, and so exactly one of the two pointers is set.
  // An int member makes a sum of whole points, a double member one that keeps its fraction.
  constexpr SumSlot(int code, int BonusSums::*flat) : code_(code), flat_(flat) {}
  constexpr SumSlot(int code, double BonusSums::*rate) : code_(code), rate_(rate) {}

  int code() const { return code_; }
  double get(const BonusSums& sums) const { return flat_ ? sums.*flat_ : sums.*rate_; }
  /// A flat sum drops the fraction.
  void set(BonusSums& sums, double value) const {
    // Cuts at every addition, not once at the end: 1.6 added twice to 0 gives 1, then 2.6 cut to
    // 2.
    if (flat_) {
      sums.*flat_ = rt::toInt(value);
    } else {
      sums.*rate_ = value;
    }
  }

 private:
  int code_;
  int BonusSums::*flat_ = nullptr;
  double BonusSums::*rate_ = nullptr;
};

// Each source honours the codes of its table and no others.

constexpr SumSlot kRefiningSums[] = {
    {PropType::kStrength, &BonusSums::succinctPropStr}, {PropType::kTechnique, &BonusSums::succinctPropTec},
    {PropType::kAgility, &BonusSums::succinctPropAgi},  {PropType::kHp, &BonusSums::succinctPropHp},
    {PropType::kCrit, &BonusSums::succinctPropCrit},    {PropType::kCritResistance, &BonusSums::succinctPropUprising},
    {PropType::kBreak, &BonusSums::succinctPropWreck},  {PropType::kBlock, &BonusSums::succinctPropParry},
    {PropType::kHit, &BonusSums::succinctPropHit},      {PropType::kDodge, &BonusSums::succinctPropDodge},
};

// No agility, so a set property with that code adds nothing; `termsOf` has no set term for agility
// either.
constexpr SumSlot kSetSums[] = {
    {PropType::kStrength, &BonusSums::taozhuangPropStr},
    {PropType::kTechnique, &BonusSums::taozhuangPropTec},
    {PropType::kHp, &BonusSums::taozhuangPropHp},
    {PropType::kDamageBonus, &BonusSums::taozhuangPropHurt},
};

/// `ExperiencePoint_Type` has codes of its own.
constexpr SumSlot kTrainingSums[] = {
    {7, &BonusSums::lilianPropStr},
    {8, &BonusSums::lilianPropAgi},
    {9, &BonusSums::lilianPropHp},
    {10, &BonusSums::lilianPropTec},
};

// The first four enter `StatTerms::total` both before and after the percentages; the other two go
// into `hurtRate` and `avoidRate`.
constexpr SumSlot kRankSums[] = {
    {PropType::kStrength, &BonusSums::militoryRankPropStr},
    {PropType::kTechnique, &BonusSums::militoryRankPropTec},
    {PropType::kAgility, &BonusSums::militoryRankPropAgi},
    {PropType::kHp, &BonusSums::militoryRankPropHp},
    {PropType::kDamageBonus, &BonusSums::militoryRankPropHurt},
    {PropType::kDamageReduction, &BonusSums::militoryRankPropAvoid},
};

// Equipment reaches the primary stats through HP alone. The other sums are added to the finished
// attack, defence and speed in `computeStats`.
constexpr SumSlot kEquipmentSums[] = {
    {PropType::kHp, &BonusSums::equipBaseHp},
    {PropType::kPhysicalAttack, &BonusSums::equipBasePhyAtc},
    {PropType::kPhysicalDefence, &BonusSums::equipBasePhyDef},
    {PropType::kTechniqueAttack, &BonusSums::equipBaseDexAtc},
    {PropType::kTechniqueDefence, &BonusSums::equipBaseDexDef},
    {PropType::kSpeed, &BonusSums::equipBaseSpeed},
};

// `foodProp` matches these codes against the food's own id, so a food's id has to equal the code
// of the property it raises.
constexpr SumSlot kFoodSums[] = {
    {PropType::kHp, &BonusSums::foodPropHp},
    {PropType::kPhysicalAttack, &BonusSums::foodPropPhyAtc},
    {PropType::kPhysicalDefence, &BonusSums::foodPropPhyDef},
    {PropType::kTechniqueAttack, &BonusSums::foodPropDexAtc},
    {PropType::kTechniqueDefence, &BonusSums::foodPropDexDef},
    {PropType::kSpeed, &BonusSums::foodPropSpeed},
    {PropType::kDamageReduction, &BonusSums::foodPropAvoid},
};

// The primary stats appear with their percent codes only, so a shell with a flat strength code
// adds nothing.
constexpr SumSlot kShellSums[] = {
    {PropType::kStrengthPercent, &BonusSums::conchPropStr},
    {PropType::kTechniquePercent, &BonusSums::conchPropTec},
    {PropType::kAgilityPercent, &BonusSums::conchPropAgi},
    {PropType::kHpPercent, &BonusSums::conchPropHp},
    {PropType::kCrit, &BonusSums::conchPropCrit},
    {PropType::kCritResistance, &BonusSums::conchPropUprising},
    {PropType::kBreak, &BonusSums::conchPropWreck},
    {PropType::kBlock, &BonusSums::conchPropParry},
    {PropType::kHit, &BonusSums::conchPropHit},
    {PropType::kDodge, &BonusSums::conchPropDodge},
};

constexpr SumSlot kTalentSums[] = {
    {PropType::kStrength, &BonusSums::inbornStr},
    {PropType::kTechnique, &BonusSums::inbornTec},
    {PropType::kAgility, &BonusSums::inbornAgi},
    {PropType::kHp, &BonusSums::inbornHp},
    {PropType::kStrengthPercent, &BonusSums::inbornPropStr},
    {PropType::kTechniquePercent, &BonusSums::inbornPropTec},
    {PropType::kAgilityPercent, &BonusSums::inbornPropAgi},
    {PropType::kHpPercent, &BonusSums::inbornPropHp},
    {PropType::kCrit, &BonusSums::inbornPropCrit},
    {PropType::kCritResistance, &BonusSums::inbornPropUprising},
    {PropType::kBreak, &BonusSums::inbornPropWreck},
    {PropType::kBlock, &BonusSums::inbornPropParry},
    {PropType::kDamageBonus, &BonusSums::inbornPropHurt},
    {PropType::kDamageReduction, &BonusSums::inbornPropAvoid},
    {PropType::kJointAttack, &BonusSums::inbornPropConverging},
    {PropType::kHit, &BonusSums::inbornPropHit},
    {PropType::kDodge, &BonusSums::inbornPropDodge},
};

constexpr SumSlot kTreasureSums[] = {
    {PropType::kStrength, &BonusSums::treasurePropStr},
    {PropType::kTechnique, &BonusSums::treasurePropTec},
    {PropType::kAgility, &BonusSums::treasurePropAgi},
    {PropType::kHp, &BonusSums::treasurePropHp},
};

// These sums join the level base and are multiplied by growth, unlike the flat bonuses of the
// other sources.
constexpr SumSlot kGangjinSums[] = {
    {PropType::kStrength, &BonusSums::gangjinStr},
    {PropType::kTechnique, &BonusSums::gangjinTec},
    {PropType::kAgility, &BonusSums::gangjinAgi},
    {PropType::kHp, &BonusSums::gangjinHp},
};

// `lilianProp` stops here; `computeGrowth` still uses the last point, however many there are.
constexpr std::size_t kCountedTrainingPoints = 10;

std::vector<std::string> commaList(const rt::Value& cell) { return rt::text::split(rt::toText(cell), ","); }

/// One pass over one source, whose sums start from 0.
class Collector {
 public:
  Collector(BonusSums& sums, std::span<const SumSlot> slots) : sums_(sums), slots_(slots) {
    // Starting from 0 lets a source be collected again without counting twice. It also means that
    // a collector returning early after this point leaves zeros rather than old bonuses.
    for (const SumSlot& slot : slots_) slot.set(sums_, 0);
  }

  void add(int code, double amount) {
    // A code without a slot is dropped silently, which is how a source ignores what its table does
    // not list.
    for (const SumSlot& slot : slots_) {
      if (slot.code() == code) slot.set(sums_, slot.get(sums_) + amount);
    }
  }
  /// A rolled value of a property.
  void addProperty(int propertyID, double amount) { add(rt::toInt(propertyRow(propertyID)["Prop_Type"]), amount); }
  /// The full value of each property of a list of ids.
  void addProperties(const rt::Value& ids) {
    for (const std::string& id : commaList(ids)) {
      const rt::Value row = propertyRow(rt::toInt(id));
      // Takes `Value_Max` because a list of ids carries no rolled value, unlike the call in
      // `addProperty`.
      add(rt::toInt(row["Prop_Type"]), rt::toNumber(row["Value_Max"]));
    }
  }

 private:
  static rt::Value propertyRow(int id) { return XMLHelper::getData(PropertyTempVO::kSheet, id); }

  BonusSums& sums_;
  std::span<const SumSlot> slots_;
};

/// Only the column of the largest complete set counts.
std::string_view setColumnFor(int pieces) {
  // Three pieces count as two and five as four; a single piece has no column.
  if (pieces == 6) return "Six_equipment";
  if (pieces == 4 || pieces == 5) return "Four_equipment";
  if (pieces == 2 || pieces == 3) return "Two_equipment";
  return {};
}

}  // namespace

void CompanionVO::succinctProp() {
  Collector sums(sums_, kRefiningSums);
  for (const auto& piece : EquipData::backCompanionEquipVO(id)) {
    for (const auto& property : piece->attrList) sums.addProperty(property->propertyId, property->value);
  }
}

void CompanionVO::taozhuangProp() {
  Collector sums(sums_, kSetSums);
  const EquipList pieces = EquipData::backCompanionEquipVO(id);
  const auto worn = std::ranges::find(pieces, id, &EquipVO::partnerId);  // a blank piece knows no qualities
  // The sums are already 0 here, so a partner without worn pieces loses its earlier set bonus.
  if (worn == pieces.end()) return;

  // Each quality makes its own set: qualities 4, 4, 4, 4, 5, 5 earn the four-piece column of
  // quality 4 and the two-piece column of quality 5.
  std::map<int, int> piecesByQuality;
  for (const int pieceQuality : (*worn)->equipQualityList) ++piecesByQuality[pieceQuality];
  for (const auto& [pieceQuality, count] : piecesByQuality) {
    const rt::Value set = XMLHelper::findData("Equipmentystem_Set", XMLHelper::key(pieceQuality, itemID));
    sums.addProperties(set[setColumnFor(count)]);
  }
}

rt::Value CompanionVO::trainingPoint(int pointID) const {
  return XMLHelper::findDataByKey("ExperienceSystem_ExperiencePoint", {"ExperiencePoint_ID", "Partner_ID"},
                                  {pointID, itemID});
}

void CompanionVO::lilianProp() {
  Collector sums(sums_, kTrainingSums);
  if (!isMainCharacter()) return;
  // Goes by the number of points held, not by their ids: 12 points count as points 1 to 10.
  const auto reached = static_cast<int>(std::min(role()->practiceArr().size(), kCountedTrainingPoints));
  for (int pointID = 1; pointID <= reached; ++pointID) {
    const rt::Value point = trainingPoint(pointID);
    if (!point) XMLHelper::reportMissingRow("ExperienceSystem_ExperiencePoint", XMLHelper::key(pointID, itemID));
    const auto types = commaList(point["ExperiencePoint_Type"]);
    const auto values = commaList(point["ExperiencePoint_Value"]);
    // The two lists pair up by position, and a leftover at the end of the longer one is ignored:
    // types "7,9" with values "30" add 30 to strength only.
    for (std::size_t i = 0; i < std::min(types.size(), values.size()); ++i) {
      sums.add(rt::toInt(types[i]), rt::toInt(values[i]));
    }
  }
}

void CompanionVO::militoryRankProp() {
  const rt::Value rank = XMLHelper::getData("RankSystem_RankConfig", role()->militaryRank());
  // The rank is the player's, so own partners share one row, and each must be collected again when
  // it rises.
  Collector(sums_, kRankSums).addProperties(rank["Rank_Prop"]);
}

void CompanionVO::equipProp() {
  Collector sums(sums_, kEquipmentSums);
  for (const auto& piece : EquipData::backCompanionEquipVO(id)) {
    // The fraction is lost per piece, not over the whole outfit: HP 120 with an increase of 7.5
    // gives 142.5 at level 3, and the sum gains 142.
    const double level = piece->level;
    sums.add(PropType::kHp, piece->HP + piece->HP_Increase * level);
    sums.add(PropType::kPhysicalAttack, piece->Phy_Atc + piece->PhyAtc_Increase * level);
    sums.add(PropType::kPhysicalDefence, piece->Phy_Def + piece->PhyDef_Increase * level);
    sums.add(PropType::kTechniqueAttack, piece->Dex_Atc + piece->DexAtc_Increase * level);
    sums.add(PropType::kTechniqueDefence, piece->Dex_Def + piece->DexDef_Increase * level);
    sums.add(PropType::kSpeed, piece->Speed + piece->Speed_Increase * level);
  }
}

/// Unlike the others, a food replaces its sum, and one without an entry or a row leaves it as it was.
void CompanionVO::foodProp() {
  // No `Collector` here, so nothing is reset: a food moving from 300 to 360 sets the sum to 360,
  // and a food that leaves the list keeps its last value until the object is reset.
  for (const auto& food : role()->foodArr) {
    const auto slot = std::ranges::find(kFoodSums, food->foodsID, &SumSlot::code);
    if (slot == std::end(kFoodSums)) continue;
    const rt::Value row =
        XMLHelper::findData("FoodSystem_PropertyUpgradeConfig", XMLHelper::key(food->foodsID, food->foodsLv));
    if (row) slot->set(sums_, rt::toNumber(row["Property_Value"]));
  }
}

void CompanionVO::conchProp(Fill fill) {
  Collector sums(sums_, kShellSums);
  // The other player's pieces are taken as a whole, without a search by id, so that list has to
  // hold this partner's pieces when the fill runs.
  const EquipList pieces =
      fill == Fill::Own ? EquipData::backCompanionEquipVO(id) : OtherCompanionData::getInstance()->companionEquipData;
  for (const auto& piece : pieces) {
    for (const EquipSocket& socket : piece->stoneList) {
      // The order of the tests matters: `equipInlay` is read only when the socket holds a stone.
      if (socket.hasStone != 1 || socket.equipInlay->propArr.empty()) continue;
      const auto& first = socket.equipInlay->propArr.front();
      sums.addProperty(first.attributeId, first.attributeValue);
    }
  }
}

void CompanionVO::inbornProp() {
  Collector sums(sums_, kTalentSums);
  for (const std::string& talent : commaList(talentID)) {
    const rt::Value row = XMLHelper::getData("MonsterSystem_PartnerTalent", rt::toInt(talent));
    sums.add(rt::toInt(row["Talent_Type"]), rt::toNumber(row["Talent_Value"]));
  }
}

void CompanionVO::treasureProp() {
  Collector sums(sums_, kTreasureSums);
  // Reads what `buildTreasureList` left, so after a change of slots the list has to be rebuilt
  // before this runs.
  for (const auto& treasure : treasureList) sums.add(treasure->propType, treasure->propNum);
}

void CompanionVO::gangjinProp() {
  Collector sums(sums_, kGangjinSums);
  for (const GangjinEntry& entry : gangjinArr) {
    // A level of 0 or less means nothing to add, and the lookup is skipped.
    if (entry.level <= 0) continue;
    // Style 3 at level 25 is row 3025; a level of 1000 or more would run into the next style.
    const rt::Value row = XMLHelper::getData("GangjinSystem_GangjinTemp", entry.style * 1000 + entry.level);
    sums.add(PropType::kStrength, rt::toInt(row["Str_add"]));
    sums.add(PropType::kTechnique, rt::toInt(row["Tech_add"]));
    sums.add(PropType::kAgility, rt::toInt(row["Agi_add"]));
    sums.add(PropType::kHp, rt::toInt(row["Hp_add"]));
  }
}

void CompanionVO::buildTreasureList(ExItemBaseVO& partner) {
  // Emptied slots are removed from the record itself, not just from the display list.
  std::erase_if(partner.treasureArr, [](const TreasureEntry& entry) { return entry.itemID == 0; });
  treasureList.clear();
  for (const TreasureEntry& entry : partner.treasureArr) {
    const auto treasure = rt::make<GoodDataVO>();
    treasure->itemID = entry.itemID;
    treasure->slotID = entry.slotID;
    treasure->personID = entry.personID;
    // An item that is not known still joins the list with its ids, but `takeTreasureColumns` is
    // not run for it.
    const auto known = GoodsVO::readGoodsExcel(treasure, XMLHelper::findData(ItemVO::kSheet, entry.itemID));
    // Whatever sits in a treasure slot counts as a treasure.
    if (known && treasure->type != ItemType::kTreasure) treasure->takeTreasureColumns();
    treasureList.push_back(treasure);
  }
}

}  // namespace kesra
