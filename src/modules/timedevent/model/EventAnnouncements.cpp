/*
 * Turns decoded event pushes into markup lines ready to display. Each public function takes a
 * record that has already been read and returns a string, without keeping anything between calls.
 * Player names get their faction and quality colour from the name helpers, reward lists become
 * text through backBonusStr, and the two damage rankings share topThree. Names from the pushes are
 * escaped before they are joined in, since the result is markup and a character such as < would
 * otherwise be taken as part of a tag. An empty result means there is nothing to announce.
 */
#include "modules/timedevent/model/EventAnnouncements.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/utils/XMLHelper.h"
#include "runtime/text/Markup.h"

namespace kesra::timedevent::EventAnnouncements {
namespace {

constexpr std::string_view kOrdinals[] = {"第一名：", "第二名：", "第三名："};

std::string colourOf(int quality) { return fmt::format("{:x}", XMLHelper::getColorByQualityByPartner(quality)); }

/// The name part with a blank before its closing tag, as the rank lines have it.
std::string rankNamePart(const BaseCharacter& player) {
  return XMLHelper::getForceName(player.forces) + "<font color='#" + colourOf(player.quality) + "'>" +
         rt::escapeMarkup(player.roleName) + " </font>";
}

/// Multiplies before dividing, so that 1234 of 10000 is 12.34; a boss without HP gives no share.
std::string share(double damage, double whole) {
  return fmt::format("{:.2f}", whole != 0 ? damage * 100 / whole : 0.0);
}

// The callback supplies what follows the word for damage, including the closing word that leads
// into the rewards. With two ranked players only two lines come out, and with none the block is
// empty.
std::string topThree(const std::vector<rt::Ref<BaseCharacter>>& ranking, auto value) {
  std::string block;
  const std::size_t shown = std::min<std::size_t>(3, ranking.size());
  for (std::size_t k = 0; k < shown; ++k) {
    const BaseCharacter& rank = *ranking[k];
    block += "<br></br>" + std::string(kOrdinals[k]) + rankNamePart(rank) + "伤害" + value(rank) +
             backBonusStr(rank.bonusList);
  }
  return block;
}

// Damage is given as a share of the boss's HP: 2500 of 20000 reads 12.50%.
std::string worldBossLines(const Msg30231& push) {
  return topThree(push.paihangArr,
                  [&push](const BaseCharacter& rank) { return share(rank.killHp, push.bossHp) + "%。获得"; });
}

// A push without a killer leaves that reference null; the name is then left out and the sentence
// still builds.
std::string nameOf(const rt::Ref<BaseCharacter>& player) { return player ? namePart(*player) : ""; }

}  // namespace

// The faction's name stands before the font tag, so the quality colour covers only the player's
// name.
std::string namePart(std::string_view name, int quality, int faction) {
  return XMLHelper::getForceName(faction) + "<font color='#" + colourOf(quality) + "'>" + rt::escapeMarkup(name) +
         "</font>";
}

std::string namePart(const BaseCharacter& player) { return namePart(player.roleName, player.quality, player.forces); }

// Joins each reward's numbers with commas before handing them over, so a list of 5 and 100 is
// passed as "5,100". The texts of several rewards follow one another with nothing added between
// them.
std::string backBonusStr(const std::vector<Bonus>& rewards) {
  std::string text;
  for (const Bonus& reward : rewards) {
    std::string values;
    for (std::size_t i = 0; i < reward.list.size(); ++i) values += (i ? "," : "") + std::to_string(reward.list[i]);
    text += Bonus::readBonus(reward.bonusType, values);
  }
  return text;
}

std::string guildBossSummoned(const Msg30229& push) {
  return "<font color='#ff9900'>【活动】" + nameOf(push.summonBossPerson) + "成功召唤出了" +
         rt::escapeMarkup(push.bossName) + ",获得" + backBonusStr(push.bonusList) + "。</font>";
}

std::string guildBossKilled(const Msg30230& push) {
  return "<font color='#ff9900'>【活动】" + nameOf(push.killMan) + "成功击杀了" + rt::escapeMarkup(push.bossName) +
         ",获得" + backBonusStr(push.bonusList) + "</font>";
}

std::string guildBossLastHit(const Msg30230& push) {
  return "<font color='#fff799'>" + nameOf(push.killMan) + "给予" + rt::escapeMarkup(push.bossName) + "最后一击，获得" +
         backBonusStr(push.bonusList) + "</font>";
}

std::string worldBossLastHit(const Msg30231& push) {
  return "<font color='#fff799'>强悍！" + nameOf(push.killPerson) + "给予" + rt::escapeMarkup(push.bossName) +
         "最后一击，获得" + backBonusStr(push.bonusList) + "</font>";
}

// An empty ranking gives no announcement, even if the boss was killed. The killer and the push's
// own rewards are named only when isKill is 1; otherwise just the ranking is given.
std::string worldBossTopThree(const Msg30231& push) {
  if (push.paihangArr.empty()) return "";
  if (push.isKill == 1) {
    return "<font color='#ff9900'>【活动】奇迹！" + nameOf(push.killPerson) + "击杀了" +
           rt::escapeMarkup(push.bossName) + "获得" + backBonusStr(push.bonusList) +
           "。<br></br>本次战斗伤害输出前3名：" + worldBossLines(push) + "</font>";
  }
  return "<font color='#ff9900'>【活动】本次战斗伤害输出前3名：" + worldBossLines(push) + "</font>";
}

// Unlike the world boss's lines, these show the raw damage and not a share.
std::string siegeTopThree(const Msg30232& push) {
  if (push.paihangArr.empty()) return "";
  const auto lines =
      topThree(push.paihangArr, [](const BaseCharacter& rank) { return std::to_string(rank.killHp) + "。获得"; });
  return "<font color='#ff9900'>【活动】本次焚城令伤害输出前3名：" + lines + "</font>";
}

std::string moraleBuff(const Msg30238& push) {
  return "斗志激发！" + nameOf(push.hitBuffPerson) + "产生了" + std::to_string(push.hitBuffHurt) +
         "伤害,激活了效果<font color='#ffea00'>斗志激发</font>！增加上阵伙伴攻击力！";
}

std::string encounterTopTen(const Msg30242& push) {
  std::string text = "<font color='#ff9900'>【活动】遭遇战排名前10名：";
  // Places count from 1 while the index counts from 0, so the first guild is shown as 第1名.
  for (std::size_t i = 0; i < push.guildRank.size(); ++i) {
    text += "<br></br>第" + std::to_string(i + 1) + "名：" + rt::escapeMarkup(push.guildRank[i]);
  }
  return text + "<br></br><br></br>获得了参与夺岛战的资格</font>";
}

// The count in winnerNum picks the tier, and below 10 there is no text. For a streak reached, 35
// falls in 30 to 49 and is announced with that tier's fixed figure, 30; the top text needs exactly
// 200, so 201 gives an empty string.
std::string killStreak(const Msg30247& push) {
  const std::string winner = namePart(push.winnerName, push.winnerQuality, push.winnerForces);
  const std::string loser = namePart(push.loserName, push.loserQuality, push.loserForces);
  const int c = push.winnerNum;
  if (push.type == Msg30247::kReached) {
    if (c >= 10 && c <= 29) return winner + "正在大杀特杀，在岛屿争夺战中取得10连胜！";
    if (c >= 30 && c <= 49) return winner + "已经主宰比赛了，在岛屿争夺战中取得30连胜！";
    if (c >= 50 && c <= 99) return winner + "已经无人能挡，在岛屿争夺战中取得50连胜！";
    if (c >= 100 && c <= 199) return winner + "在岛屿争夺战中取得100连胜！如同神一般，拜托谁去杀了他吧！";
    if (c == 200) return winner + "已经超越神了，在岛屿争夺战中取得200连胜！登入了夺岛战的顶点！";
    return "";
  }
  // Any other type announces a streak ended and names both players. The tiers are the same, except
  // that the last is open upwards, so 201 still gets the top text.
  if (c >= 10 && c <= 29) return winner + "终结了" + loser + "在岛屿争夺战的大杀特杀！";
  if (c >= 30 && c <= 49) return winner + "终结了" + loser + "在岛屿争夺战的主宰比赛！";
  if (c >= 50 && c <= 99) return winner + "终结了" + loser + "在岛屿争夺战的无人能挡！";
  if (c >= 100 && c <= 199) return winner + "终结了" + loser + "在岛屿争夺战的如同神一般！";
  if (c >= 200) return "精彩！" + winner + "终结了" + loser + "的200连胜！登入了夺岛战的顶点！";
  return "";
}

}  // namespace kesra::timedevent::EventAnnouncements
