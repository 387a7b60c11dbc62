#pragma once

namespace kesra {

/// What a property or a talent raises: the codes of `Prop_Type` and `Talent_Type`, and the food ids.
namespace PropType {
enum : int {
  kStrength = 1,
  kTechnique = 2,
  kAgility = 3,
  kHp = 4,
  kStrengthPercent = 5,
  kTechniquePercent = 6,
  kAgilityPercent = 7,
  kHpPercent = 8,
  kPhysicalAttack = 9,
  kPhysicalDefence = 10,
  kTechniqueAttack = 11,
  kTechniqueDefence = 12,
  kSpeed = 13,
  kCrit = 14,
  kCritResistance = 15,
  kBreak = 16,
  kBlock = 17,
  kDamageBonus = 18,
  kDamageReduction = 19,
  kJointAttack = 20,
  kHit = 21,
  kDodge = 22,
};
}

/// Percentages, rates and growth are stored in these units: 100000 is 100 %.
inline constexpr double kRateUnit = 100000;

/// What each source of bonuses adds to one partner. Integers are flat amounts; reals are percentages
/// and rates in units of 1 / kRateUnit.
struct BonusSums {
  // Refined properties of the equipment.
  int succinctPropStr = 0, succinctPropTec = 0, succinctPropAgi = 0, succinctPropHp = 0;
  double succinctPropCrit = 0, succinctPropUprising = 0, succinctPropWreck = 0;
  double succinctPropParry = 0, succinctPropHit = 0, succinctPropDodge = 0;

  // Equipment sets.
  int taozhuangPropStr = 0, taozhuangPropTec = 0, taozhuangPropHp = 0;
  double taozhuangPropHurt = 0;

  // The main character's training.
  int lilianPropStr = 0, lilianPropTec = 0, lilianPropAgi = 0, lilianPropHp = 0;

  // Military rank.
  int militoryRankPropStr = 0, militoryRankPropTec = 0, militoryRankPropAgi = 0, militoryRankPropHp = 0;
  double militoryRankPropHurt = 0, militoryRankPropAvoid = 0;

  // The equipment's own values.
  int equipBaseHp = 0, equipBasePhyAtc = 0, equipBasePhyDef = 0;
  int equipBaseDexAtc = 0, equipBaseDexDef = 0, equipBaseSpeed = 0;

  // Food.
  int foodPropHp = 0, foodPropPhyAtc = 0, foodPropPhyDef = 0;
  int foodPropDexAtc = 0, foodPropDexDef = 0, foodPropSpeed = 0;
  double foodPropAvoid = 0;

  // Shells set into the equipment.
  double conchPropStr = 0, conchPropTec = 0, conchPropAgi = 0, conchPropHp = 0;
  double conchPropCrit = 0, conchPropUprising = 0, conchPropWreck = 0;
  double conchPropParry = 0, conchPropHit = 0, conchPropDodge = 0;

  // Talents.
  int inbornStr = 0, inbornTec = 0, inbornAgi = 0, inbornHp = 0;
  double inbornPropStr = 0, inbornPropTec = 0, inbornPropAgi = 0, inbornPropHp = 0;
  double inbornPropCrit = 0, inbornPropUprising = 0, inbornPropWreck = 0, inbornPropParry = 0;
  double inbornPropHurt = 0, inbornPropAvoid = 0, inbornPropConverging = 0;
  double inbornPropHit = 0, inbornPropDodge = 0;

  // Treasures.
  int treasurePropStr = 0, treasurePropTec = 0, treasurePropAgi = 0, treasurePropHp = 0;

  // Gangjin levels. These are added to the base stats, so they grow with the partner.
  int gangjinStr = 0, gangjinTec = 0, gangjinAgi = 0, gangjinHp = 0;
};

}  // namespace kesra
