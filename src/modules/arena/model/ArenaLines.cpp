/*
 * Builds the arena's fight lines, broadcasts and reminders as coloured markup, and parses the
 * payload of their links back into data. Both directions share one comma-separated format:
 * fightLinks and arenaNameLink write it and readArenaLink reads it, so a change on one side has to
 * be made on the other. A line is joined from small pieces, where a piece that does not apply
 * comes back empty and adds nothing. No state is kept here; the results depend on the arguments
 * and the XMLHelper lookups.
 */
#include "modules/arena/model/ArenaLines.h"

#include <fmt/format.h>

#include "data/utils/XMLHelper.h"
#include "modules/fight/model/ReplayLink.h"
#include "runtime/core/Text.h"
#include "runtime/core/Value.h"
#include "runtime/text/Markup.h"

namespace kesra::arena {
namespace {

constexpr char kWhite[] = "#ffffff";
constexpr char kLinkGreen[] = "#00ff00";
constexpr char kRankBlue[] = "#5090cf";

// Empty text gives no tag at all, so callers can pass an outcome or rank text that does not apply.
// The text goes in unescaped and has to be ready as markup.
std::string run(std::string_view colour, std::string_view text) {
  if (text.empty()) return {};
  return fmt::format("<font color='{}'>{}</font>", colour, text);
}

// Both payloads have exactly one comma, as in "42,look", which is how readArenaLink tells a fight
// from a player.
std::string fightLinks(std::int64_t fightID) {
  return fmt::format(
      "<font color='{0}'><u><a href='event:{1},look'>【查看】</a></u></font>"
      "<font color='{0}'><u><a href='event:{1},copy'>【复制】</a></u></font>",
      kLinkGreen, fightID);
}

struct Outcome {
  std::string_view text, colour;
};

// A draw is tested first because it has no winner, so `won` is ignored for it. A result outside
// the three known values gives empty text, which run then drops.
Outcome outcomeOf(bool won, int result) {
  if (result == FIGHT_LOG_INFO::kDraw) return {"最终打平了！", kWhite};
  if (result != FIGHT_LOG_INFO::kWon && result != FIGHT_LOG_INFO::kLost) return {};
  return won ? Outcome{"你获胜了！", "#0ff000"} : Outcome{"你失利了！", "#808080"};
}

// Ranks are compared only when the challenger won, since the other results leave them as they
// were. A challenger going from 12 to 8 reads "排名升至第8位", and a defender going from 8 to 12 reads
// "排名降至第12位".
std::string rankRun(bool attacker, const FIGHT_LOG_INFO& fight) {
  if (fight.result == FIGHT_LOG_INFO::kDraw) return "双方排名不变";
  if (fight.result != FIGHT_LOG_INFO::kWon) return fight.result == FIGHT_LOG_INFO::kLost ? "排名不变" : "";
  const int before = attacker ? fight.attackRankingBeforeFight : fight.defendRankingBeforeFight;
  const int after = attacker ? fight.attackRankingAfterFight : fight.defendRankingAfterFight;
  if (before == after) return "排名不变";
  return fmt::format("{}{}位", attacker ? "排名升至第" : "排名降至第", after);
}

std::string announced(const BaseCharacter& player) {
  const std::string faction = player.forces != 0 ? rt::escapeMarkup(XMLHelper::getForceName(player.forces)) : "";
  return faction + "<font color='" + qualityColour(player.quality) + "'>" + rt::escapeMarkup(player.roleName) +
         "</font>";
}

struct Pair {
  std::string_view first, second;
};

// Matches exact values only: a streak of 20 or 31 has no text and gives an empty pair.
Pair streakTexts(int streak) {
  switch (streak) {
    case 10:
      return {"大杀特杀!", "在竞技场取得10连杀！"};
    case 30:
      return {"主宰比赛!", "在竞技场取得30连杀！"};
    case 50:
      return {"杀人如麻!", "在竞技场取得50连杀！"};
    case 60:
      return {"无人能挡!", "在竞技场取得60连杀！"};
    case 70:
      return {"变态杀戮!", "在竞技场取得70连杀！"};
    case 80:
      return {"妖怪般的杀戮!", "已经妖怪般的杀戮，在竞技场取得80连杀！"};
    case 90:
      return {"如同神一般!", "在竞技场取得90连杀！"};
    case 100:
      return {"超越神的杀戮!", "在竞技场取得100连杀,拜托谁去杀了他吧！"};
    default:
      return {};
  }
}

// Takes the highest threshold reached, so the tests must run downwards: an ended streak of 65
// stops at the 60 line, while with the order reversed it would stop at 10.
Pair endedStreakTexts(int streak) {
  if (streak >= 100) return {"强悍！", "的超越神的杀戮！"};
  if (streak >= 90) return {"强悍！", "的如同神一般！"};
  if (streak >= 80) return {"惊险！", "的妖怪般的杀戮！"};
  if (streak >= 70) return {"惊险！", "的变态杀戮！"};
  if (streak >= 60) return {"完美！", "的无人能挡！"};
  if (streak >= 50) return {"完美！", "的杀人如麻！"};
  if (streak >= 30) return {"神奇！", "的主宰比赛！"};
  if (streak >= 10) return {"神奇！", "的大杀特杀！"};
  return {};
}

}  // namespace

std::optional<ArenaLink> readArenaLink(std::string_view payload) {
  const int first = rt::text::indexOf(payload, ","), last = rt::text::lastIndexOf(payload, ",");
  // Without a comma both searches come back negative, so this test has to precede the comparison
  // of the two positions.
  if (first < 0) return std::nullopt;
  if (first == last) {
    const std::string action = rt::text::slice(payload, first + 1);
    if (action != "look" && action != "copy") return std::nullopt;
    ArenaLink link{.kind = action == "look" ? ArenaLink::Kind::Replay : ArenaLink::Kind::Copy};
    link.fightID = fight::parseFightID(rt::text::slice(payload, 0, first));
    return link;
  }
  // In "7,A,B,3" the commas that count are at 1 and 5, which gives player 7, the name "A,B" and
  // quality 3.
  return ArenaLink{.playerID = rt::toInt(rt::text::slice(payload, 0, first)),
                   .quality = rt::toInt(rt::text::slice(payload, last + 1)),
                   .name = rt::text::slice(payload, first + 1, last)};
}

std::string qualityColour(int quality) { return fmt::format("#{:x}", XMLHelper::getColorByQualityByPartner(quality)); }

std::string arenaNameLink(int playerID, std::string_view name, int quality) {
  const std::string shown = rt::escapeMarkup(name);
  return fmt::format("<font color='{}'><u><a href='event:{},{},{}'>{}</a></u></font>", qualityColour(quality), playerID,
                     shown, quality, shown);
}

// The stored result is the challenger's, so it is turned round for a defender: result 2 reads as a
// win there, with the rank unchanged. A fight that names ownID on neither side keeps only its two
// links.
std::string ownFightLine(const FIGHT_LOG_INFO& fight, int ownID) {
  const bool attacker = fight.attackID == ownID, defender = !attacker && fight.defendID == ownID;
  std::string line;
  if (attacker) {
    line = run(kWhite, "你挑战了") + arenaNameLink(fight.defendID, fight.defendName, fight.defendQuility) +
           run(kWhite, "，");
  } else if (defender) {
    line = arenaNameLink(fight.attackID, fight.attackName, fight.attackQuility) + run(kWhite, "挑战你 ,");
  }
  if (attacker || defender) {
    const bool won = attacker ? fight.result == FIGHT_LOG_INFO::kWon : fight.result == FIGHT_LOG_INFO::kLost;
    const Outcome outcome = outcomeOf(won, fight.result);
    line += run(outcome.colour, outcome.text) + run(kRankBlue, rankRun(attacker, fight));
  }
  return line + fightLinks(fight.fightID);
}

std::optional<std::string> firstPlaceLine(const FIGHT_LOG_INFO& fight) {
  if (fight.result == FIGHT_LOG_INFO::kLost || fight.result == FIGHT_LOG_INFO::kDraw) return std::nullopt;
  // A result outside the three known values still gets its replay and copy links, without a
  // sentence.
  if (fight.result != FIGHT_LOG_INFO::kWon) return fightLinks(fight.fightID);
  return arenaNameLink(fight.attackID, fight.attackName, fight.attackQuility) + run(kWhite, "战胜了") +
         arenaNameLink(fight.defendID, fight.defendName, fight.defendQuility) + run(kWhite, "，") +
         run("#2ffff2", "升至第一名！") + fightLinks(fight.fightID);
}

// `second` is dereferenced only for the two pushes for which readAnnouncement fills it, so the
// cases here and the conditions there must stay in step.
std::string announcementText(int pushID, const ArenaAnnouncement& read) {
  switch (pushID) {
    case Reply::kNewFirstPlace:
      return announced(*read.first) + "战胜" + announced(*read.second) + " ,获得竞技场第一名 ";
    case Reply::kFirstPlaceReward:
      return announced(*read.first) + "获得了竞技场第一名奖励";
    case Reply::kStreak: {
      const Pair texts = streakTexts(read.streak);
      return std::string(texts.first) + announced(*read.first) + std::string(texts.second);
    }
    case Reply::kStreakEnded: {
      const Pair texts = endedStreakTexts(read.streak);
      return std::string(texts.first) + announced(*read.first) + "终结了" + announced(*read.second) +
             std::string(texts.second);
    }
    default:
      return {};
  }
}

std::string rewardReminder(int minutesLeft) {
  // Tests for equality, not for a range, so a caller that counts down minute by minute gets each
  // reminder once.
  if (minutesLeft != 10 && minutesLeft != 5) return {};
  return fmt::format("<font color = '#FFF799'>离竞技场奖励发放时间还有 {} 分钟！大家加油啊！</font>", minutesLeft);
}

}  // namespace kesra::arena
