/*
 * Turns server notices into marked-up text for the chat box and the broadcast bar. Two paths lead
 * in: composeNoticeLine takes notices packed into a chat line, splits them into fields and picks a
 * builder by type, while the compose overloads take pushes that arrive as records. Names, colours,
 * rewards and sheet wordings come from small shared helpers, and the result is a NoticeTexts whose
 * two lists may each be empty. No state is kept between calls, so the caller decides where the
 * texts go.
 */
#include "modules/chat/model/ChatNotices.h"

#include <algorithm>
#include <map>

#include "data/model/reward/ReadBonusToString.h"
#include "data/model/reward/ResurrectAward.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/utils/XMLHelper.h"
#include "modules/chat/model/ChatRecords.h"
#include "runtime/core/Lookup.h"
#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"
#include "ui/utils/DataHelper.h"

namespace kesra::chat {
namespace {

constexpr std::string_view kGold = "<font color='#fff799'>", kEnd = "</font>";
// The test is strictly greater: a partner of quality 3 stays in the chat box, one of quality 4
// also reaches the bar.
constexpr int kBarQuality = 3;

using Fields = std::vector<std::string>;

// A field that the line lacks reads as empty text, so builders that go through these two helpers
// need no size check. Those that index the fields directly, treasureRanking and rankings, check
// the bounds themselves.
std::string at(const Fields& fields, int index) { return rt::itemOr(fields, index, ""); }
int number(const Fields& fields, int index) { return rt::toInt(at(fields, index)); }

/// The faction's name, then the player's name in the colour of the quality.
std::string player(std::string_view name, int quality, int faction) {
  // The faction's name stays outside the colour. The tag opened here is also closed here, so the
  // result can stand inside an outer font tag without ending it.
  return XMLHelper::getForceName(faction) + colorTag(quality) + shownText(name) + std::string(kEnd);
}
std::string player(const rt::Ref<BaseCharacter>& who) { return player(who->roleName, who->quality, who->forces); }
// For notices that carry no faction: the name in its colour, with its tag closed.
std::string named(std::string_view name, int quality) { return colorTag(quality) + shownText(name) + "</font>"; }

// The quality is kept beside the finished text because recruited still has to compare it with
// kBarQuality.
struct ShopPartner {
  int quality = 0;
  std::string text;  ///< A blank and the coloured name.
};
ShopPartner readExcel(int shopId) {
  const auto row = XMLHelper::findData("RecruitSystem_PartnerShop", shopId);
  const int quality = rt::toInt(row["Quality"]);
  return {quality, " " + colorTag(quality) + rt::toText(row["partner_Name"]) + "</font>"};
}

// Fields: player name, shop id, player quality, faction. The chat and bar texts share everything
// after their opening, and it is the partner's quality, not the player's, that decides about the
// bar.
NoticeTexts recruited(const Fields& fields) {
  const auto partner = readExcel(number(fields, 1));
  const auto who = player(at(fields, 0), number(fields, 2), number(fields, 3));
  const auto rest = who + " 在酒馆成功招募伙伴" + partner.text + "</font>";
  NoticeTexts texts{{"<font color='#fff799'>【通告】魅力不可挡！" + rest}, {}};
  if (partner.quality > kBarQuality) texts.bar.push_back("<font color='#fff799'>魅力不可挡！" + rest);
  return texts;
}

NoticeTexts joinedCrew(const Fields& fields) {
  const auto partner = readExcel(number(fields, 1));
  return {{"<font color='#fff799'>【通告】热血沸腾！" + partner.text + " 加入" +
           player(at(fields, 0), number(fields, 2), number(fields, 3)) + "的船队！</font>"},
          {}};
}

struct RankedUpTexts {
  std::string partner, skill;
};
/// The partner who reached the quality, and the skill that it brought; both empty without both rows.
RankedUpTexts getSkillName(int partnerId, int quality) {
  // The row is found by partner and quality together, so Condition equals the quality asked for
  // and gives the partner's colour. Should several rows match, the first one counts.
  const auto trees = XMLHelper::getDataByExactKey("MonsterSystem_MonsterSkillTreeTemp", {"Partner_ID", "Condition"},
                                                  {partnerId, quality});
  if (trees.empty()) return {};
  const auto skillRow = XMLHelper::findData("MonsterSystem_MonsterSkillTemp", trees.front()["Skill_ID"]);
  if (skillRow.isNone()) return {};
  return {colorTag(rt::toInt(trees.front()["Condition"])) + rt::toText(trees.front()["Partner_Name"]) + "</font>",
          colorTag(rt::toInt(skillRow["Skill_Quality"])) + rt::toText(skillRow["Skill_Name"]) + "</font>"};
}

// Fields: player name, partner id, player quality, quality reached, faction. The quality reached
// selects the skill, colours the partner and decides about the bar.
NoticeTexts rankedUp(const Fields& fields, std::string_view ownName) {
  const int quality = number(fields, 3);
  const auto [partner, skill] = getSkillName(number(fields, 1), quality);
  const auto who = player(at(fields, 0), number(fields, 2), number(fields, 4));
  const auto feat = "伙伴升阶成功！" + colorTag(quality) + partner + "</font>！获得新技能 " + skill +
                    "！成长率提升！战斗力提升！</font>";
  NoticeTexts texts;
  // The player concerned reads a shorter line without their own name. The bar text below names the
  // player in either case.
  if (at(fields, 0) == ownName) {
    texts.chat.push_back("<font color='#fff799'>伙伴升阶成功！" + partner + "！获得新技能" + skill +
                         "！成长率提升！战斗力提升！</font>");
  } else {
    texts.chat.push_back("<font color='#fff799'>【通告】" + who + feat);
  }
  if (quality > kBarQuality) texts.bar.push_back(std::string(kGold) + who + feat);
  return texts;
}

// A broadcast row holds two wordings, one for the player concerned and one for everybody else; the
// arguments fill the places in the chosen one. An unknown row gives empty text.
std::string broadcastText(int row, bool oneSelf, const rt::ValueList& arguments) {
  const auto broadcast = XMLHelper::getBroadcasting(row);
  if (!broadcast) return {};
  return DataHelper::replaceStr(oneSelf ? broadcast->OneSelf_Msg : broadcast->EachOther_Msg, arguments);
}

// Field 0 holds the rewards inside one enclosing character at either end, which the slice removes;
// every later field is one ranked player. With no player there is no notice.
NoticeTexts treasureRanking(const Fields& fields) {
  if (fields.size() < 2) return {};
  const auto rewards = rt::text::slice(fields[0], 1, -1);
  NoticeTexts texts;
  std::string chat = "<font color='#FFFF99'>【系统】今日探宝排行奖励已发放！排名如下：<br></br>";
  std::string firstName;
  for (std::size_t i = 1; i < fields.size(); ++i) {
    // An entry such as "1:Ann,4" gives rank "1", name "Ann" and quality 4. Splitting at the first
    // colon and the last comma lets a name contain both characters. Without a comma the name runs
    // to the end and the quality is 0.
    const int colon = rt::text::indexOf(fields[i], ":"), comma = rt::text::lastIndexOf(fields[i], ",");
    const auto rank = rt::text::substr(fields[i], 0, std::max(colon, 0));
    const auto name = rt::text::slice(fields[i], colon + 1, comma < 0 ? INT_MAX : comma);
    const int quality = comma < 0 ? 0 : rt::toInt(rt::text::slice(fields[i], comma + 1));
    // The bar names just the first entry. Entries are shown in the order received, so this relies
    // on the server sending the leader first.
    if (i == 1) firstName = named(name, quality);
    chat += "第" + rank + "名:" + named(name, quality) + "<br></br>";
  }
  chat += "<br></br>恭喜以上玩家！期待明日下一轮排行！！</font>";
  texts.chat.push_back(chat);
  texts.bar.push_back(broadcastText(79, true, {firstName, switchBonusString(rt::text::split(rewards, ";"))}));
  return texts;
}

// Fields: player name, quality, the count reached, rewards. The count has to match a key exactly:
// 250 takes broadcast row 82, while 251 gives no notice.
NoticeTexts milestone(const Fields& fields) {
  static const std::map<int, int> kRows = {{50, 80},   {100, 81},  {250, 82},   {500, 83},   {1000, 84},
                                           {2500, 85}, {5000, 86}, {10000, 87}, {25000, 88}, {50000, 89}};
  const auto row = kRows.find(number(fields, 2));
  if (row == kRows.end()) return {};
  const auto text =
      broadcastText(row->second, false,
                    {named(at(fields, 0), number(fields, 1)), switchBonusString(rt::text::split(at(fields, 3), ";"))});
  return {{}, {"<font color='#FFFF99'>" + text + "</font>"}};
}

// The ending depends on the position of the matching row once sorted by phase, not on the phase
// number itself. If the multiplier is first found in the third row, row is 2 and case 3 is taken.
// Inserting a phase in the sheet therefore shifts the endings of the rows after it.
std::string reviveEnding(int multiplier, int missing) {
  auto phases = XMLHelper::getDataByExactKey("ReviveSytem_ReviveRankBonus", {"Activity_Id"}, {83});
  std::ranges::stable_sort(phases, {}, [](const rt::Value& row) { return rt::toNumber(row["Revive_Phase"]); });
  const auto still = "石狮离复活还差" + std::to_string(missing) + "点复活度，";
  for (std::size_t row = 0; row < phases.size() && row < 10; ++row) {
    if (rt::toInt(phases[row]["Bonus_Times"]) != multiplier) continue;
    switch (row + 1) {
      case 1:
      case 2:
      case 8:
        return still + "请大家再接再厉！";
      case 3:
      case 4:
      case 6:
        return still + "似乎听到了石狮的心跳！";
      case 5:
        return still + "再努力50%就能复活了！";
      case 7:
        return still + "他可是一点都没衰老啊！";
      case 9:
        return still + "传说中的强者就要爆发了！哼哼哼……";
      // Reached by the tenth row alone, since the loop stops there. The revival is complete, so
      // the missing points are not mentioned.
      default:
        return "石狮奥尔登·莫伦复活！这是何等恐怖的力量！不愧是是传说中的怪物啊！";
    }
  }
  return {};
}

// Fields: player name, quality, a value for the award text, multiplier, points so far, faction.
// With a Revive_Count of 1000 and 400 points so far, 600 are reported as missing.
NoticeTexts blessing(const Fields& fields) {
  const int multiplier = number(fields, 3);
  const int missing = rt::toInt(XMLHelper::getData("ReviveSytem_ReviveConfig", 1)["Revive_Count"]) - number(fields, 4);
  return {{},
          {"恭喜玩家" + player(at(fields, 0), number(fields, 1), number(fields, 5)) + "获得" +
           std::to_string(multiplier) + "倍祈福奖励" + ResurrectAward::backAwardString(number(fields, 2), multiplier) +
           "，" + reviveEnding(multiplier, missing)}};
}

NoticeTexts crewTreasure(const Fields& fields) {
  std::string text = named(at(fields, 0), number(fields, 1)) + "通过海贼团探宝获得";
  const auto entry = at(fields, 2);
  // The entry is "type:value", cut at the first colon, so the value may hold further colons.
  // Without a colon no reward is added.
  const int colon = rt::text::indexOf(entry, ":");
  if (colon >= 0)
    text += Bonus::readBonus(rt::toInt(rt::text::substr(entry, 0, colon)), rt::text::substr(entry, colon + 1));
  return {{}, {text}};
}

// Several ids can share one title, and an id not listed gets the general one, so a new ranking
// still has a heading.
std::string rankingTitle(int id) {
  switch (id) {
    case 124:
      return "充值排行榜今日排行：";
    case 138:
      return "等级排行榜今日排行：";
    case 139:
      return "总战斗力排行榜今日排行：";
    case 140:
      return "伙伴战斗力排行榜今日排行：";
    case 141:
      return "海盗船排行榜今日排行：";
    case 142:
      return "遗世神兵排行榜今日排行：";
    case 143:
      return "沙银排行榜今日排行：";
    case 144:
      return "深海探宝排行榜今日排行：";
    case 170:
    case 175:
    case 211:
    case 212:
    case 219:
      return "消耗排行榜今日排行：";
    case 209:
    case 210:
      return "竞技场排行榜今日排行：";
    default:
      return "排行榜今日排行：";
  }
}

NoticeTexts rankings(const Fields& fields) {
  struct Ranked {
    std::string name;
    int quality;
    std::string rank;
  };
  std::vector<Ranked> ranked;
  // Only whole groups of three: a cut group at the end is left out.
  for (std::size_t i = 1; i + 2 < fields.size(); i += 3) {
    ranked.push_back({fields[i], rt::toInt(fields[i + 1]), fields[i + 2]});
  }
  // Ranks are compared as numbers, because as text "10" would come before "9". Equal ranks keep
  // the order received.
  std::ranges::stable_sort(ranked, {}, [](const Ranked& r) { return rt::toNumber(r.rank); });
  const auto title = rankingTitle(number(fields, 0));
  NoticeTexts texts;
  std::string chat = std::string(kGold) + title + "</font>";
  // The bar gets one text per player, each with the title, whereas the chat box gets a single line
  // holding the whole list.
  for (const auto& r : ranked) {
    texts.bar.push_back(std::string(kGold) + title + "第" + r.rank + "名：" + named(r.name, r.quality) + "</font>");
    chat += "<br></br><font color='#fff799'>第" + r.rank + "名：</font>" + named(r.name, r.quality);
  }
  texts.chat.push_back(chat);
  return texts;
}

NoticeTexts lottery(const Fields& fields) {
  const auto text = "<font color='#fff799'>人品爆发！" + named(at(fields, 0), number(fields, 1)) +
                    "在积分抽奖中，获得了：</font>" + ReadBonusToString::read(at(fields, 2));
  return {{text}, {text}};
}

}  // namespace

// Has to accept the same types as the switch in composeNoticeLine: a type added to one but not the
// other is either never composed or comes out empty.
bool isNoticeLine(int type) { return type == 15 || (type >= 18 && type <= 25); }

NoticeTexts composeNoticeLine(int type, std::string_view filtered, std::string_view received,
                              std::string_view ownName) {
  // Types 20 and 21 are read from the text as received, the rest from the filtered text. The
  // separator depends on the type too: 20, 21 and 25 use "{,}", the others a semicolon.
  const auto bySemicolon = rt::text::split(filtered, ";");
  switch (type) {
    case 15:
      return recruited(bySemicolon);
    case 18:
      return joinedCrew(bySemicolon);
    case 19:
      return rankedUp(bySemicolon, ownName);
    case 20:
      return treasureRanking(rt::text::split(received, "{,}"));
    case 21:
      return milestone(rt::text::split(received, "{,}"));
    case 22:
      return blessing(bySemicolon);
    case 23:
      return crewTreasure(bySemicolon);
    case 24:
      return rankings(bySemicolon);
    case 25:
      return lottery(rt::text::split(filtered, "{,}"));
    default:
      return {};
  }
}

std::string switchBonusString(const std::vector<std::string>& entries) {
  constexpr int kItem = 8;
  std::string text;
  for (const auto& entry : entries) {
    const int colon = rt::text::indexOf(entry, ":");
    if (colon < 0) continue;
    const int type = rt::toInt(rt::text::substr(entry, 0, colon));
    // "3:500" is read as type 3 with value "500". The blank passed for type 8 is what leaves out
    // the caption of items. Entries without a colon are skipped.
    text += Bonus::readBonus(type, rt::text::substr(entry, colon + 1), type == kItem ? " " : "");
  }
  return text;
}

std::string rewardsText(const std::vector<Bonus>& rewards) {
  std::string text;
  for (const auto& reward : rewards) {
    std::vector<std::string> values;
    // The numbers are joined into the comma form that readBonus takes: a list of 101 and 2 becomes
    // "101,2".
    for (const int value : reward.list) values.push_back(std::to_string(value));
    text += Bonus::readBonus(reward.bonusType, rt::text::join(values, ","));
  }
  return text;
}

NoticeTexts compose(const StageCleared& push) {
  const auto text = "<font color='#fff799'>【通告】太厉害了！" + player(push.player) + "成功通过" +
                    rt::escapeMarkup(push.stage) + ",获得" + rewardsText(push.rewards) + "。</font>";
  NoticeTexts texts{{text}, {}};
  // The chat box shows the line for any kind; kind 2 adds the same text to the bar.
  if (push.kind == Announcement::kBar) texts.bar.push_back(text);
  return texts;
}

NoticeTexts compose(const SiegeBossKilled& push) {
  return {{},
          {"<font color='#fff799'>勇冠三军！" + player(push.player) + "成功击杀了<font color='#FF0000'><b>" +
           rt::escapeMarkup(push.boss) + "</b></font>，获得" + rewardsText(push.rewards) + "</font>"}};
}

NoticeTexts compose(const BossDefeated& push) {
  // Here the comma comes before the name's colour ends.
  const auto& hero = push.player;
  // The colour tag is left open on purpose. Both wordings below go on with a comma and the closing
  // tag, so using player() here would close it twice.
  const auto who = XMLHelper::getForceName(hero->forces) + colorTag(hero->quality) + shownText(hero->roleName);
  const auto boss = rt::escapeMarkup(push.boss), rewards = rewardsText(push.rewards);
  std::string text;
  if (push.stageType == BossDefeated::kHotBlooded) {
    const auto opening = "<font color='#fff799'>【系统】" + who + "，</font> 在热血挑战中英勇无畏战胜了" + boss;
    switch (push.killType) {
      case 0:
        text = opening + "缴获了" + rewards + "</font>";
        break;
      case 1:
        text = opening + "，取得首次击破！获得奖励" + rewards + "</font>";
        break;
      case 2:
        text = opening + "，取得最佳击破！获得奖励" + rewards + "</font>";
        break;
      // Another kill type in this stage gives no notice at all, not even for the bar.
      default:
        return {};
    }
  } else {
    // The difficulty appears only in this wording, and any value other than kNormal reads as hard.
    // The kill type plays no part here.
    const auto difficulty = push.difficulty == BossDefeated::kNormal ? "普通" : "困难";
    text = "<font color='#fff799'>【通告】神勇！" + who + "，</font>成功击倒" + boss + "（" + difficulty + "），获得" +
           rewards + "</font>";
  }
  NoticeTexts texts{{text}, {}};
  if (push.kind == Announcement::kBar) texts.bar.push_back(text);
  return texts;
}

NoticeTexts compose(const ArenaChampion& push) {
  return {{"<font color='#fff799'>啦呜,赛伦竞技场冠军" + colorTag(push.player->quality) +
           shownText(push.player->roleName) + "，</font> 荣耀与您同在！</font>"},
          {}};
}

}  // namespace kesra::chat
