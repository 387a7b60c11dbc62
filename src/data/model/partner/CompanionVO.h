#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "data/model/partner/BonusSums.h"
#include "data/model/partner/ExItemBaseVO.h"
#include "data/model/partner/SkillVO.h"
#include "runtime/core/Value.h"

namespace kesra {

struct GoodDataVO;

/// One partner's stats and power: the client's preview of what the server computes. A missing table row is reported
/// and adds nothing. Windows change a partner through CompanionData::changeCompanionVO.
class CompanionVO : public rt::Object {
 public:
  enum class Fill {
    Own = 0,
    /// Another player's partner: identity, treasures, and the sums that the treasure window shows. No level, skills,
    /// stats or power.
    Other = 1,
  };

  /// Also writes the name, and for an own partner the power, back into the record.
  void setCompanionVO(const rt::Ref<ExItemBaseVO>& partner, Fill fill = Fill::Own);

  // Each collects what its change affects, computes the power anew and shows the difference as a floating text.
  void upDataExpLvUp(double totalExp);
  void upDataCompanionGrowUp(int newQuality);
  void upDataEquipSuccinct();
  void upDataEquipGrowUp();
  void upDataEquipInherit();
  void upDataLilianLvUp();
  void upDataMilitoryRankLvUp();
  void upDataConchChange();
  void upDataEquipLvUp();
  /// Shows the difference only for 1.
  void upDataFoodLvUp(int isShowPower = 1);
  void upDataTreasure(const rt::Ref<ExItemBaseVO>& partner);
  /// The partner has become another template, and its pieces become that template's.
  void upDataCompanion(const rt::Ref<ExItemBaseVO>& partner);
  void upDataGangjin(const GangjinList& list);

  /// What the treasures add to a stat (PropType::kStrength to kHp), percentages included; 0 for any other kind.
  int backTreasureProp(int kind) const;
  /// What the gangjin levels add to strength, technique, agility and HP, growth and percentages included.
  std::array<int, 4> getGangjinBaseStrength() const;

  int gangjinStr() const { return sums_.gangjinStr; }
  int gangjinTec() const { return sums_.gangjinTec; }
  int gangjinAgi() const { return sums_.gangjinAgi; }
  int gangjinHp() const { return sums_.gangjinHp; }

  // Identity and display
  int id = 0;
  int itemID = 0;  ///< The template.
  int imageID = 0, quality = 0, lineupLocation = 0, jicheng = 0;
  int number = 0;  ///< The place in the line-up window's list.
  std::string name, icon48, icon64;
  int atcType = 0;       ///< 1 attacks physically, anything else by technique.
  std::string talentID;  ///< Ids joined by commas.
  std::string talentName, talentDesc;
  rt::Ref<SkillVO> currentSkill;
  std::vector<rt::Ref<SkillVO>> allSkill;
  std::vector<rt::Ref<GoodDataVO>> treasureList;
  GangjinList gangjinArr;

  // Level
  double exp = kUnset;
  int lv = 0;
  double currentExp = kUnset;  ///< Gained within this level.
  double nextExp = kUnset;     ///< This level's length; -1 at the top.

  // Growth multipliers
  double strUpNum = kUnset, tecUpNum = kUnset, agiUpNum = kUnset, hpUpNum = kUnset;

  // Final stats
  int str = 0, tec = 0, agi = 0, hp = 0;
  int phyAtc = 0, dexAtc = 0, phyDef = 0, dexDef = 0, speed = 0;

  // Rates, as fractions of 1
  double critRate = kUnset, uprisingRate = kUnset;  ///< Crit, and its resistance.
  double wreckRate = kUnset, parryRate = kUnset;    ///< Break and block.
  double hitRate = kUnset, dodgeRate = kUnset;
  double convergingRate = kUnset;                ///< Joint attack.
  double hurtRate = kUnset, avoidRate = kUnset;  ///< Damage bonus and reduction.

  int power = 0;

 private:
  static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

  /// Everything that goes into one of the four primary stats.
  struct StatTerms;
  StatTerms termsOf(int kind) const;

  bool isMainCharacter() const;
  void takeTemplate(const rt::Value& row, Fill fill);
  void takeSkills(int equippedSkill, const rt::Value& row);
  void lookUpLevel();
  void setLevel(int level);
  void writeLevelBack() const;
  void computeGrowth();
  void computeStats();
  void computeRates();
  int computePower() const;
  void refreshPower(bool announce = true);
  void announcePower(int before) const;

  // The collectors, in CompanionVOBonuses.cpp.
  void succinctProp();
  void taozhuangProp();
  void lilianProp();
  void militoryRankProp();
  void equipProp();
  void foodProp();
  void conchProp(Fill fill);
  void inbornProp();
  void treasureProp();
  void gangjinProp();
  void buildTreasureList(ExItemBaseVO& partner);
  /// A point of this template's training tree; none when it has no such point.
  rt::Value trainingPoint(int pointID) const;

  int baseStr_ = 0, baseTec_ = 0, baseAgi_ = 0, baseHp_ = 0;
  BonusSums sums_;
};

}  // namespace kesra
