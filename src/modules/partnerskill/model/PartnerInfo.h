#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace kesra {
class CompanionVO;
}

namespace kesra::partnerskill {

/// What the management window shows of the selected partner. A computation overwrites what it sets.
struct PartnerInfo {
  int exp = 0;  ///< Progress in the level, in percent.
  int lv = 0;
  std::string skillName, skillDes;
  int skillQuality = 0;
  std::string talent, talentDes;
  int hp = 0, power = 0, agile = 0, technique = 0, speed = 0, battleEffectiveness = 0;
  std::string costMoneyName;
  double currentMoney = 0;
  bool bLevelUp = false, bUpgrade = false;
  /// Of the partner computed last; none before the first computation.
  std::optional<int> quality;
  int monsterID = 0;
  std::optional<std::map<int, int>> secondAttribute;
  rt::Ref<CompanionVO> companionVO;
  int mySkillID = 0;
  int levelUpFavour = -1, levelUpLevel = -1;
  rt::Value nextGrowthXML;
  std::string hp_Grown, strength_Grown, agility_Grown, technique_Grown;
  std::string next_hp_Grown, next_strength_Grown, next_agility_Grown, next_technique_Grown;
  /// The rows of the formation that the open skills allow, in skill order.
  std::vector<int> position;
};

/// One skill of the selected partner's tree.
struct SkillEntry {
  int qualCondition = 0;  ///< The quality that opens it, less one.
  bool bOpen = false;
  std::string skillName, skillDesc;
  int skillType = 0, skillId = 0, skillQuality = 0;
  bool bPlayMovie = false;
  /// The tree names a skill that the skill sheet lacks.
  bool empty = true;
};

/// The short money text: 万, 亿 and 兆 above 100 000, 100 000 000 and 1 000 000 000 000.
std::string getMoneyString(double value);
/// A rate as the power tip shows it: 0.1234 is "12.30%".
std::string rateText(double rate);
/// The twelve lines of the power tip; none without a stat record.
std::vector<std::string> powerTips(const rt::Ref<CompanionVO>& stats);
/// The name and the character's balance of a cost currency.
std::pair<std::string, double> costCurrency(int type);

}  // namespace kesra::partnerskill
