/*
 * Works out a partner's power from the game's tables and the player's current state, and adds up
 * the powers of a line-up; nothing is cached. Bonuses are first gathered by source, and kept apart
 * because sources honour different property codes and enter the formula at different places. Four
 * basic stats are then built from them, attack, defence and speed are derived from those, and the
 * result is weighted by a set of rates. Bonus, base and growth rows that a table lacks count as
 * zero, but the partner's template must have its row. The points at which fractions are dropped
 * are part of the result.
 */
#include "sandbox/server/features/Power.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <span>
#include <string>

#include "runtime/core/Value.h"
#include "sandbox/server/features/Feast.h"
#include "sandbox/server/features/TrainingTree.h"

namespace sandbox {
namespace {

/// What a property, a talent or a food raises: the codes of `Prop_Type` and `Talent_Type`, and the food ids.
enum Code {
  // The order is binding: the codes run from 1 to 22 without gaps and are compared with numbers
  // from the tables. `kDodge` must stay last, because it sizes the arrays of `Sums`.
  kStrength = 1,
  kTechnique,
  kAgility,
  kHp,
  kStrengthPercent,
  kTechniquePercent,
  kAgilityPercent,
  kHpPercent,
  kPhysicalAttack,
  kPhysicalDefence,
  kTechniqueAttack,
  kTechniqueDefence,
  kSpeed,
  kCrit,
  kCritResistance,
  kBreak,
  kBlock,
  kDamageBonus,
  kDamageReduction,
  kJointAttack,
  kHit,
  kDodge,
};
/// `ExperiencePoint_Type` has codes of its own.
enum TrainingCode { kTrainingStr = 7, kTrainingAgi, kTrainingHp, kTrainingTec };
/// Only the first points of the tree add their bonuses.
constexpr int kCountedTrainingPoints = 10;

/// Percentages and rates are in hundred-thousandths.
constexpr double kRateUnit = 100000;

// A partner in this slot adds nothing to the power of the line-up.
constexpr int kAidSlot = 8;

// Empty entries are dropped, so "3,,5" gives 3 and 5, and an empty text gives an empty list. A
// text that does not start with a number reads as 0.
std::vector<int> commaList(const std::string& text) {
  std::vector<int> numbers;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    if (end > start) numbers.push_back(std::atoi(text.substr(start, end - start).c_str()));
    start = end + 1;
  }
  return numbers;
}

/// The row, or one without cells, whose numbers are all 0.
Row rowOr(const Sheet& sheet, const std::string& key) { return sheet.has(key) ? sheet.row(key) : Row{}; }

/// Integers as the client stores them: the fraction dropped, wrapping at 32 bits.
int whole(double number) { return rt::toInt(rt::Value(number)); }

/// Each source's sums, by property code; a source honours only its own codes.
struct Sums {
  // Codes index the arrays directly, which is why they have one element more than the highest
  // code; element 0 stays unused.
  double refining[kDodge + 1] = {};
  double talent[kDodge + 1] = {};
  double rank[kDodge + 1] = {};
  double equipment[kDodge + 1] = {};
  double treasure[kDodge + 1] = {};
  double food[kDodge + 1] = {};
  double set[kDodge + 1] = {};
  /// The training points' flat bonuses, by the codes of `ExperiencePoint_Type`.
  double training[kTrainingTec + 1] = {};
};

// The list also guards the index: the honoured codes all lie within the array, so a code from a
// table that is in no list is ignored and never reaches it.
void addTo(double (&sums)[kDodge + 1], std::span<const int> honoured, int code, double amount) {
  if (std::ranges::find(honoured, code) != honoured.end()) sums[code] += amount;
}

constexpr int kRefiningCodes[] = {kStrength,       kTechnique, kAgility, kHp,  kCrit,
                                  kCritResistance, kBreak,     kBlock,   kHit, kDodge};
// Talents are the only source that honours the percentage codes, so `stat` takes its percentages
// from them alone.
constexpr int kTalentCodes[] = {
    kStrength,    kTechnique, kAgility,        kHp,    kStrengthPercent, kTechniquePercent, kAgilityPercent,
    kHpPercent,   kCrit,      kCritResistance, kBreak, kBlock,           kDamageBonus,      kDamageReduction,
    kJointAttack, kHit,       kDodge};
constexpr int kRankCodes[] = {kStrength, kTechnique, kAgility, kHp, kDamageBonus, kDamageReduction};
constexpr int kTreasureCodes[] = {kStrength, kTechnique, kAgility, kHp};
constexpr int kSetCodes[] = {kStrength, kTechnique, kHp, kDamageBonus};

/// Only the column of the largest complete set counts.
const char* setColumnFor(int pieces) {
  // Five pieces still give the bonus of four; a single piece, or a count above six, gives none.
  if (pieces == 6) return "Six_equipment";
  if (pieces == 4 || pieces == 5) return "Four_equipment";
  if (pieces == 2 || pieces == 3) return "Two_equipment";
  return nullptr;
}

// For a food the id itself serves as the code, so there is no property row between them.
constexpr int kFoodCodes[] = {kHp,    kPhysicalAttack, kPhysicalDefence, kTechniqueAttack, kTechniqueDefence,
                              kSpeed, kDamageReduction};

Sums collect(const Player& player, const Character& character, const Feast& feast, const Training& training,
             const Partner& partner, const Row& partnerRow) {
  const Sheet& properties = player.sheet("PropSystem_PropertyTemp");
  // Null for an id without a row; the callers then leave that bonus out.
  const auto property = [&](int id) -> const Row* {
    return properties.has(std::to_string(id)) ? &properties.row(id) : nullptr;
  };
  Sums sums;
  const Sheet& pieces = player.sheet("Equipmentystem_Equipment");
  for (const Piece& piece : partner.pieces) {
    for (const auto& [id, value] : piece.properties) {
      // Refined properties count before the item is checked, so they apply even if the piece has
      // no equipment row. The table gives only the type here; the amount is the piece's own, while
      // the other sources take `Value_Max`.
      if (const Row* row = property(id)) addTo(sums.refining, kRefiningCodes, row->number("Prop_Type"), value);
    }
    const std::string key = std::to_string(piece.quality) + "_" + std::to_string(piece.itemId);
    if (piece.itemId == 0 || !pieces.has(key)) continue;
    const Row& row = pieces.row(key);
    const double level = piece.level;
    // Base plus increase per level: 100 with an increase of 12 at level 3 gives 136. `level` is a
    // double, so the sum cannot overflow an int before `whole` converts it, piece by piece.
    const auto grown = [&](const char* base, const char* increase) {
      return row.number(base) + row.number(increase) * level;
    };
    sums.equipment[kHp] += whole(grown("HP", "HP_Increase"));
    sums.equipment[kPhysicalAttack] += whole(grown("Phy_Atc", "PhyAtc_Increase"));
    sums.equipment[kPhysicalDefence] += whole(grown("Phy_Def", "PhyDef_Increase"));
    sums.equipment[kTechniqueAttack] += whole(grown("Dex_Atc", "DexAtc_Increase"));
    sums.equipment[kTechniqueDefence] += whole(grown("Dex_Def", "DexDef_Increase"));
    sums.equipment[kSpeed] += whole(grown("Speed", "Speed_Increase"));
  }

  // Pieces of one quality make a set of the partner's.
  std::map<int, int> piecesByQuality;
  // Qualities are counted apart, so two sets can count together: four pieces of quality 3 and two
  // of quality 5 use the column for four of one set and the column for two of the other.
  for (const Piece& piece : partner.pieces) ++piecesByQuality[piece.quality];
  const Sheet& sets = player.sheet("Equipmentystem_Set");
  for (const auto& [quality, count] : piecesByQuality) {
    // The quality comes first in this key and the template second; the growth table has them the
    // other way round.
    const std::string key = std::to_string(quality) + "_" + std::to_string(partner.templateId);
    if (!sets.has(key) || !setColumnFor(count)) continue;
    for (const int id : commaList(sets.row(key).text(setColumnFor(count)))) {
      if (const Row* row = property(id)) addTo(sums.set, kSetCodes, row->number("Prop_Type"), row->number("Value_Max"));
    }
  }

  const Sheet& talents = player.sheet("MonsterSystem_PartnerTalent");
  for (const int talent : commaList(partnerRow.text("Talent_ID"))) {
    if (!talents.has(std::to_string(talent))) continue;
    const Row& row = talents.row(talent);
    addTo(sums.talent, kTalentCodes, row.number("Talent_Type"), row.number("Talent_Value"));
  }

  const Sheet& ranks = player.sheet("RankSystem_RankConfig");
  // A rank without a row adds nothing.
  if (ranks.has(std::to_string(character.rank))) {
    for (const int id : commaList(ranks.row(character.rank).text("Rank_Prop"))) {
      if (const Row* row = property(id))
        addTo(sums.rank, kRankCodes, row->number("Prop_Type"), row->number("Value_Max"));
    }
  }

  const Sheet& items = player.sheet("ItemSystem_Item");
  // The slot plays no part; each treasure leads through its item's `Prop_ID` to one property.
  for (const auto& [slot, item] : partner.treasures) {
    if (!items.has(std::to_string(item))) continue;
    if (const Row* row = property(items.row(item).number("Prop_ID"))) {
      addTo(sums.treasure, kTreasureCodes, row->number("Prop_Type"), row->number("Value_Max"));
    }
  }

  // The main character's training points, which the others do not share.
  if (partner.id == character.partners.at(0).id) {
    const Sheet& points = player.sheet("ExperienceSystem_ExperiencePoint");
    // With 14 points reached, points 1 to 10 add their flat bonuses. The growth in `partnerPower`
    // is not capped this way and reads the row of point 14.
    for (int point = 1; point <= std::min(training.reached, kCountedTrainingPoints); ++point) {
      const std::string key = std::to_string(partner.templateId) + "_" + std::to_string(point);
      if (!points.has(key)) continue;
      const std::vector<int> types = commaList(points.row(key).text("ExperiencePoint_Type"));
      const std::vector<int> values = commaList(points.row(key).text("ExperiencePoint_Value"));
      // Types and values are paired by position; a surplus in the longer list is ignored.
      for (std::size_t i = 0; i < std::min(types.size(), values.size()); ++i) {
        // The range check keeps codes from the table inside the `training` array.
        if (types[i] >= kTrainingStr && types[i] <= kTrainingTec) sums.training[types[i]] += values[i];
      }
    }
  }

  // Each food's level gives its bonus to every partner.
  const Sheet& foodLevels = player.sheet("FoodSystem_PropertyUpgradeConfig");
  for (const Feast::Food& food : feast.foods) {
    const std::string key = std::to_string(food.id) + "_" + std::to_string(food.level);
    if (foodLevels.has(key)) addTo(sums.food, kFoodCodes, food.id, foodLevels.row(key).number("Property_Value"));
  }
  return sums;
}

}  // namespace

// The partner need not be in the line-up; choosing by slot is left to `lineUpPower`.
int partnerPower(Player& player, const Partner& partner) {
  const Character& character = player.state<Character>();
  const Row& partnerRow = player.sheet("MonsterSystem_PartnerTemp").row(partner.templateId);
  // Base values depend on attack type and level, growth on template and quality.
  const Row base = rowOr(player.sheet("MonsterSystem_PartnerGrownType"),
                         partnerRow.text("Partner_CommonAttackType") + "_" + std::to_string(partner.level));
  const Row growth = rowOr(player.sheet("MonsterSystem_PartnerGrowthRate"),
                           std::to_string(partner.templateId) + "_" + std::to_string(partner.quality));
  const Sums s = collect(player, character, player.state<Feast>(), player.state<Training>(), partner, partnerRow);
  // The main character grows as the training point reached last adds to its growth.
  const Training& training = player.state<Training>();
  const std::string lastPoint = std::to_string(partner.templateId) + "_" + std::to_string(training.reached);
  // For other partners the empty row makes every training growth 0, so `stat` needs no case of its
  // own for them.
  const Row trained = partner.id == character.partners.at(0).id
                          ? rowOr(player.sheet("ExperienceSystem_ExperiencePoint"), lastPoint)
                          : Row{};

  // The rank's flat bonus counts twice: among the flat bonuses, and again after the percentages.
  const auto stat = [&](int code, const char* baseColumn, const char* growthColumn, const char* trainedColumn,
                        int trainingCode, int percentCode) {
    // Growth and training are added before they multiply the base: 150000 and 20000 make 1.7,
    // which turns a base of 100 into 170.
    const double multiplier = (growth.number(growthColumn) + trained.number(trainedColumn)) / kRateUnit;
    const double grown = std::floor(double(base.number(baseColumn)) * multiplier);
    // HP from equipment and food joins here and is raised by the HP percentage. Their attack,
    // defence and speed are added later through `added` and are not raised.
    const double flat = grown + s.refining[code] + s.set[code] + s.treasure[code] + s.rank[code] + s.talent[code] +
                        s.training[trainingCode] + (code == kHp ? s.equipment[kHp] + s.food[kHp] : 0);
    // A flat sum of 300 that includes a rank bonus of 20, with a talent of 10000, gives 300 * 1.1
    // + 20 = 350.
    return whole(flat * (s.talent[percentCode] / kRateUnit + 1) + s.rank[code]);
  };
  const int str = stat(kStrength, "Strength_Base", "Strength_Grown", "Str_add", kTrainingStr, kStrengthPercent);
  const int tec = stat(kTechnique, "Technique_Base", "Technique_Grown", "Tech_add", kTrainingTec, kTechniquePercent);
  const int agi = stat(kAgility, "Agility_Base", "Agility_Grown", "Agi_add", kTrainingAgi, kAgilityPercent);
  const int hp = stat(kHp, "HP_Base", "HP_Grown", "Hp_add", kTrainingHp, kHpPercent);
  // Only equipment and food are asked, as no other source honours the attack, defence and speed
  // codes.
  const auto added = [&](int code) { return int(s.equipment[code] + s.food[code]); };
  const int phyAtc = str + added(kPhysicalAttack);
  // Defence is 70 percent of the stat, rounded down before the bonuses are added: a strength of
  // 101 gives 70.
  const int phyDef = whole(std::floor(str * 0.7)) + added(kPhysicalDefence);
  const int dexAtc = tec + added(kTechniqueAttack);
  const int dexDef = whole(std::floor(tec * 0.7)) + added(kTechniqueDefence);
  const int speed = agi + added(kSpeed);

  // Refining and talents share one cap: together 120000 would be 1.2 and is cut to 0.9.
  const auto rate = [&](int code, double cap) {
    return std::min((s.refining[code] + s.talent[code]) / kRateUnit, cap);
  };
  // Hit starts from 1, not 0, so it brings 1000 points even without a bonus. The last three rates
  // have no cap.
  const double rates[] = {
      rate(kDodge, 0.9),
      std::min(1 + (s.refining[kHit] + s.talent[kHit]) / kRateUnit, 1.9),
      rate(kBreak, 0.9),
      rate(kBlock, 0.9),
      rate(kCrit, 0.9),
      rate(kCritResistance, 0.9),
      s.talent[kJointAttack] / kRateUnit,
      (s.rank[kDamageBonus] + s.talent[kDamageBonus] + s.set[kDamageBonus]) / kRateUnit,
      (s.food[kDamageReduction] + s.rank[kDamageReduction] + s.talent[kDamageReduction]) / kRateUnit,
  };
  // Only the better of the two attacks counts, and it counts double.
  const double attack = std::max(phyAtc, dexAtc) * 2.0;
  // Attacks of 500 and 300, defences of 350 and 210, 2000 HP and a speed of 100 give 1000 + 3120 /
  // 5 + 100 = 1724.
  const double plain = attack + std::floor((phyDef * 2.0 + dexDef * 2.0 + hp) / 5) + speed;
  double ratePoints = 5000;
  // Each rate is rounded to whole thousandths by itself; rounding their sum instead could change
  // the result.
  for (const double each : rates) ratePoints += rt::roundHalfUp(each * 1000);
  // Without any bonus the points are 5000 + 1000 for hit, so the factor is 6000 / 12000 and the
  // 1724 from above becomes 862.
  return whole(std::floor(plain * ratePoints / 12000));
}

int lineUpPower(Player& player) {
  int power = 0;
  for (const Partner& partner : player.state<Character>().partners) {
    // Partners without a positive slot are left out, as is the one in the aid slot.
    if (partner.slot > 0 && partner.slot != kAidSlot) power += partnerPower(player, partner);
  }
  return power;
}

}  // namespace sandbox
