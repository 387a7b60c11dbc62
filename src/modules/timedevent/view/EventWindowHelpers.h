#pragma once

#include <array>
#include <string>
#include <vector>

#include "modules/timedevent/model/SiegeMessages.h"
#include "runtime/core/Geometry.h"

namespace rt {
class TextBox;
class Node;
class Value;
}  // namespace rt

namespace kesra {
class Graph;
class StateImage;
}  // namespace kesra

namespace kesra::timedevent {

/// Fills the ranking rows of the event windows. Names are escaped.
namespace RankHelp {

/// Up to 10 damage rows; display type 0 shows each damage as a share of the boss's HP, any other the damage.
void rankHelpFun(const std::vector<rt::Ref<StateImage>>& forceIcons, const std::vector<rt::Ref<rt::TextBox>>& names,
                 const std::vector<rt::Ref<rt::TextBox>>& values, const Ranking& entries, double bossMaxHp = 0,
                 int displayType = 0);
/// The player's own damage: type 1 the world boss, 2 the guild boss, 3 the siege; another leaves the text alone.
void myRankHelpFun(const rt::Ref<rt::TextBox>& field, double damage, double bossMaxHp = 0, int type = 1);
/// Up to 5 rows of guilds or members; the rank of row j is offset + j + 1.
void guildRankHelpFun(const std::vector<rt::Ref<rt::TextBox>>& ranks, const std::vector<rt::Ref<StateImage>>& icons,
                      const std::vector<rt::Ref<rt::TextBox>>& names, const std::vector<rt::Ref<rt::TextBox>>& points,
                      const std::vector<IslandRoleRank>& entries, int offset = 0);
/// Up to 10 rows of the island war's attack list.
void attackRankHelpFun(const std::vector<rt::Ref<rt::TextBox>>& levels, const std::vector<rt::Ref<rt::TextBox>>& names,
                       const std::vector<rt::Ref<BaseCharacter>>& entries);

/// A share in percent with two decimals: multiplied before it is divided.
std::string percentOf(double part, double whole);
/// The frame of an HP bar: one a lost percent, 99 at most.
int hpFrame(double current, double whole);

}  // namespace RankHelp

/// A place written as x and y joined by ",", as the tables give them; the origin when there is no comma.
rt::Point pointOfText(const rt::Value& text);

namespace AddMonsterTips {
/// A monster tip from MonsterSystem_EventMonsterTemp's row of the item and the boss's level, with the boss's HP.
void addMonsterTip(const rt::Ref<Graph>& target, int bossLv, int bossSkillID, int bossCurrentHp, int itemID);
/// Writes a new HP into a tip made above.
void setTipHp(const rt::Ref<rt::Node>& target, int hp);
}  // namespace AddMonsterTips

namespace ForceHelp {
using DigitRow = std::vector<rt::Ref<StateImage>>;
/// Draws each faction's score into its row of digit images, centred on the row's fourth image.
void updateForceData(const DigitRow& row1, const DigitRow& row2, const DigitRow& row3,
                     const std::vector<ForceScore>& entries, const std::vector<double>& positions1,
                     const std::vector<double>& positions2, const std::vector<double>& positions3);
}  // namespace ForceHelp

}  // namespace kesra::timedevent
