/*
 * Ties four head icons to a test of whether they are active and a function that writes their tip.
 * Both read the character record afresh at each call and nothing is cached here, so callers ask
 * again when the record changes. A describe function returns a title followed by its lines, or an
 * empty list when there is nothing to tell. Where several sources feed one icon, the first that is
 * non-zero supplies the whole tip.
 */
#include "modules/newmainmenu/view/playerhead/Buffs.h"

#include <cmath>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/BattleSheets.h"
#include "data/model/vo/sheetvo/GuildSheets.h"
#include "data/utils/XMLHelper.h"

namespace kesra::newmainmenu {
namespace {

using BuffLines = std::vector<std::string>;

constexpr std::string_view kGuildBossSheet = "UnionSystem_UnionBossConfigTemp";
/// The tables give shares in 1/100000.
constexpr double kPerPercent = 1000;

// Cuts the fraction off instead of rounding: a share of 12500 is 12.5 percent and reads 12.
std::string wholePercent(double share) { return rt::toText(std::trunc(share / kPerPercent)); }

// Row 1 of the sheet holds the share of a single boost. The boosts are multiplied in before the
// cut, so a share of 1500 with 3 boosts gives 4500 and reads "4%", not "3%".
std::string boostPercent(std::string_view sheet, std::string_view column, int boosts) {
  return wholePercent(rt::toNumber(XMLHelper::getData(sheet, 1)[column]) * boosts) + "%";
}

// Tests the same four fields that describeAttackBuff() reads. A source added to one must be added
// to the other, or the icon shows without a tip, or a tip is never reached.
bool hasAttackBuff() {
  const auto& hero = *role();
  return hero.worldBossAttackBuffNum() || hero.siegeAttackHurt() || hero.siegeTecHurt() ||
         hero.guildBossAttackBuffNum();
}

BuffLines describeAttackBuff() {
  if (const int boosts = role()->worldBossAttackBuffNum()) {
    return {"对世界BOSS攻击力提升", "攻击力提升" + boostPercent(BossConfigVO::kSheet, "Atc_Increas", boosts)};
  }
  // The two siege shares are not added up: siegeTecHurt is looked at only while siegeAttackHurt is
  // 0.
  for (const int share : {role()->siegeAttackHurt(), role()->siegeTecHurt()}) {
    if (share != 0) return {"斗志激发", "增加上阵伙伴" + wholePercent(share) + "%攻击力"};
  }
  if (const int boosts = role()->guildBossAttackBuffNum()) {
    return {"对船会BOSS攻击力提升", "攻击力提升" + boostPercent(kGuildBossSheet, "Atc_Increas", boosts)};
  }
  return {};
}

bool hasCritBuff() { return role()->worldBossCritBuffNum() || role()->guildBossCritBuffNum(); }

BuffLines describeCritBuff() {
  if (const int boosts = role()->worldBossCritBuffNum()) {
    return {"对世界BOSS暴击提升", "暴击提升" + boostPercent(BossConfigVO::kSheet, "Crit_Increas", boosts)};
  }
  if (const int boosts = role()->guildBossCritBuffNum()) {
    return {"对船会BOSS暴击提升", "暴击提升" + boostPercent(kGuildBossSheet, "Crit_Increas", boosts)};
  }
  return {};
}

// Keeps the fraction, unlike wholePercent(): a share of 2500 is shown as 2.5 percent.
BuffLines describeSpoilsBonus(const char* title, int experience, int silver) {
  return {title, "关卡战斗及挂机获得的经验值提升" + rt::toText(experience / kPerPercent) + "%",
          "关卡战斗及挂机获得的沙银提升" + rt::toText(silver / kPerPercent) + "%"};
}

// Empty when the sheet has no row for the guild's level, or when the row grants neither bonus. If
// just one is granted, both lines appear and the other reads 0%.
BuffLines describeGuildBonus() {
  const rt::Value level = XMLHelper::findData(UnionUpgradeConfigVO::kSheet, role()->unionLevel());
  if (!level) return {};
  const int experience = rt::toInt(level["ExtraExp"]), silver = rt::toInt(level["ExtraGold"]);
  return experience != 0 || silver != 0 ? describeSpoilsBonus("公会加成：", experience, silver) : BuffLines();
}

// Builds the tip to decide, so the icon and its tip cannot disagree, at the price of a sheet
// lookup for each test.
bool hasGuildBonus() { return !describeGuildBonus().empty(); }

bool hasIslandBonus() { return role()->islandBuffNum() != 0; }

// The sheet is consulted only while islandBuffNum is non-zero, and a null result gives an empty
// tip.
BuffLines describeIslandBonus() {
  const auto island = hasIslandBonus() ? XMLHelper::getIslandFightConfigVO() : nullptr;
  return island ? describeSpoilsBonus("夺岛奖励:", island->Exp_Addition, island->Coin_Addition) : BuffLines();
}

constexpr std::array<BuffIcon, 4> kBuffIcons{{
    {"playerHead.playerBuff.buff1", hasAttackBuff, describeAttackBuff},
    {"playerHead.playerBuff.buff2", hasCritBuff, describeCritBuff},
    {"playerHead.playerBuff.buff3", hasGuildBonus, describeGuildBonus},
    {"playerHead.playerBuff.buff4", hasIslandBonus, describeIslandBonus},
}};

}  // namespace

const std::array<BuffIcon, 4>& buffIcons() { return kBuffIcons; }

}  // namespace kesra::newmainmenu
