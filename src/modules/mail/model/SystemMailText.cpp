/*
 * Turns an event mail's type and parameter string into display markup. matchSysStyle hands the
 * content to bodyOf, which splits it, looks up the type's template and lets one branch per type
 * order the values that fill the markers [0], [1] and so on. The parameter readers tolerate short
 * or junk content, so the branches index without checking. Separators inside a template must
 * survive until the end, because shortForm cuts at them; matchSysStyle strips them last. The only
 * state is two constant lookup tables, built on first use.
 */
#include "modules/mail/model/SystemMailText.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/utils/XMLHelper.h"
#include "modules/mail/model/MailType.h"
#include "runtime/core/Value.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/InfoText.h"

namespace kesra::mail::SystemMailText {
namespace {

using T = MailType;

// Has two jobs: it divides the parameters of a content, and inside a template it marks where the
// head ends and the tail begins, which shortForm relies on.
constexpr std::string_view kSeparator = "{,}";
constexpr char kGold[] = "ffea00";

// The four numbers that together pick one row of OneSelf_Msg, in the order the lookup expects
// them. The rows used here all have subtype -1.
struct Key {
  int host, type, subtype, title;
};

/// The broadcast rows of the types that fill one template. The fourth number is the row's mail title, which differs
/// from the type for 9, 16, 26 and 27.
const std::map<int, Key>& keys() {
  // Types 8 and 29 are absent on purpose of their branches: islandBattle picks among three rows of
  // its own, and crossServerRefund carries its text in code. Types 0 to 2 need no template.
  static const std::map<int, Key> table{
      {T::MAIL_TYPE_PVP, {14, 56, -1, 3}},
      {T::MAIL_TYPE_WORLDBOSS, {14, 47, -1, 4}},
      {T::MAIL_TYPE_SIEGE, {14, 50, -1, 5}},
      {T::MAIL_TYPE_UNION_BATTLE, {14, 51, -1, 6}},
      {T::MAIL_TYPE_UNION_STOREHOUSE, {14, 59, -1, 7}},
      {T::MAIL_TYPE_REVEALER_BONUS, {14, 71, -1, 16}},
      {T::MAIL_TYPE_UNION_BOSS, {14, 52, -1, 10}},
      {T::MAIL_TYPE_SLAVE, {14, 57, -1, 11}},
      {T::MAIL_TYPE_UNION_BOSS_KILL, {14, 53, -1, 12}},
      {T::MAIL_TYPE_WORLD_BOSS_KILL_BONUS, {14, 48, -1, 13}},
      {T::MAIL_TYPE_REVEALER_DAILY_RANK_BONUS, {14, 55, -1, 14}},
      {T::MAIL_TYPE_SLAVE_TIMESUP, {14, 58, -1, 15}},
      {T::MAIL_TYPE_CAREER_REVEALER_BONUS, {14, 54, -1, 9}},
      {T::MAIL_TYPE_CAREER_SIEGE_FORCE, {14, 113, -1, 17}},
      {T::MAIL_TYPE_CAREER_PK_FIRST, {19, 118, -1, 18}},
      {T::MAIL_TYPE_CAREER_PK_BEST, {19, 119, -1, 19}},
      {T::MAIL_TYPE_CAREER_BOSS_SIGNUP, {8, 117, -1, 20}},
      {T::MAIL_TYPE_PAY, {21, 122, -1, 21}},
      {T::MAIL_TYPE_POWER, {22, 136, -1, 22}},
      {T::MAIL_TYPE_ERSAN, {22, 138, -1, 23}},
      {T::MAIL_TYPE_QUXIAO, {22, 141, -1, 24}},
      {T::MAIN_TYPE_PAIMING, {22, 137, -1, 25}},
      {T::MAIN_TYPE_FU, {25, 157, -1, 27}},
      {T::MAIN_TYPE_KUA, {25, 156, -1, 26}},
      {T::MAIN_TYPE_ZHAN, {25, 158, -1, 28}},
      {T::MAIN_TYPE_SANSHI, {25, 162, -1, 30}},
  };
  return table;
}

std::string templateOf(const Key& key) {
  return DataHelper::getCastStrByKey({key.host, key.type, key.subtype, key.title}, "OneSelf_Msg");
}

// A type without a row yields an empty template and no error, so bodyOf can call this for any type
// before it branches.
std::string templateOf(int mailType) {
  const auto found = keys().find(mailType);
  return found == keys().end() ? std::string() : templateOf(found->second);
}

// Values go in by position: the first replaces [0], the second [1]. The order of each list below
// must therefore follow the markers of its template.
std::string fill(std::string_view model, rt::ValueList values) { return DataHelper::replaceStr(model, values); }

std::string coloured(std::string_view color, std::string_view text) {
  return fmt::format("<font color='#{}'>{}</font>", color, text);
}

// A missing parameter reads as empty text, which lets callers use fixed positions on a content
// that is shorter than expected.
std::string param(const Params& p, std::size_t k) { return k < p.size() ? p[k] : std::string(); }

/// Missing, empty and junk read as 0; a fraction is cut toward zero.
int whole(const Params& p, std::size_t k) { return k < p.size() ? rt::toInt(rt::Value(p[k])) : 0; }
int whole(std::string_view text) { return rt::toInt(rt::Value(std::string(text))); }

/// A missing or junk parameter equals no number; an empty one is 0.
bool equals(const Params& p, std::size_t k, double number) {
  // Compares the number uncut, unlike whole: "0.5" is 0 for whole but does not equal 0 here.
  // islandBattle depends on the two tests differing.
  return k < p.size() && rt::toNumber(rt::Value(p[k])) == number;
}

std::string factionOf(int id) { return XMLHelper::getForceName(id); }
std::string factionOf(const Params& p, std::size_t k) { return factionOf(whole(p, k)); }

// Camps 1 to 3 have a name and a colour; any other number, including the 0 of a missing parameter,
// gives empty text.
std::string seaCamp(int camp) {
  switch (camp) {
    case 1:
      return coloured("ffff00", "翠湾");
    case 2:
      return coloured("ff0000", "绛湾");
    case 3:
      return coloured("29bfff", "玄湾");
    default:
      return {};
  }
}
std::string seaCamp(const Params& p, std::size_t k) { return seaCamp(whole(p, k)); }

// An amount that is 0, missing or junk drops out together with its label, so sums can be joined
// without tests. The check uses the whole number but the text shows the parameter as sent: "500"
// gives the label and 500, while "0.5" is cut to 0 and gives nothing.
std::string amount(const Params& p, std::size_t k, std::string_view label, std::string_view color) {
  return whole(p, k) > 0 ? coloured(color, label) + param(p, k) : std::string();
}
std::string shayin(const Params& p, std::size_t k) { return amount(p, k, "沙银:", "d929ff"); }
std::string gold(const Params& p, std::size_t k) { return amount(p, k, "金币:", kGold); }
std::string gift(const Params& p, std::size_t k) { return amount(p, k, "礼金:", kGold); }

// When several rows share the id the last one wins; an id without a row gives an empty name.
std::string serverName(int id) {
  const auto rows = XMLHelper::getDataByKey("ServersBattle_ServerPlatList", {"PlatID"}, {id});
  return rows.empty() ? std::string() : rt::toText(rows.back()["PlatName"]);
}
std::string serverName(const Params& p, std::size_t k) { return serverName(whole(p, k)); }

std::string dateOf(const Params& p, std::size_t k) {
  const double ms = k < p.size() ? rt::toNumber(rt::Value(p[k])) : 0;
  // NaN is the one value unequal to itself, so this comparison turns a junk date into 0, the same
  // as a missing one.
  return DataHelper::formatTime(ms == ms ? ms : 0);
}

// Returns at least one part, even for an empty text, so front() on the result is valid. Separators
// side by side or at the end give empty parts: "a;;" becomes "a", "" and "". The separator must
// not be empty, since the scan advances by its length.
std::vector<std::string> split(std::string_view text, std::string_view at) {
  std::vector<std::string> parts;
  for (std::size_t from = 0;;) {
    const std::size_t found = text.find(at, from);
    parts.emplace_back(text.substr(from, found == std::string_view::npos ? std::string_view::npos : found - from));
    if (found == std::string_view::npos) return parts;
    from = found + at.size();
  }
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

// Here the first parameter packs three values joined by ";": a faction id, then two texts used as
// they are. "2;x;y" fills [0] with the name of faction 2, [1] with x, [2] with y and [3] with the
// rewards.
std::string pairFilled(std::string_view model, const Params& p, std::string_view r) {
  const auto parts = split(param(p, 0), ";");
  const auto part = [&](std::size_t k) { return k < parts.size() ? parts[k] : std::string(); };
  return fill(model, {factionOf(whole(part(0))), part(1), part(2), std::string(r)});
}

// Codes are compared as text, so "0124" would not match "124". An unknown code gives an empty
// name.
std::string activityName(std::string_view code) {
  static const std::map<std::string_view, std::string_view> names{
      {"124", "端午节充值"}, {"138", "等级"}, {"139", "总战斗力"}, {"140", "伙伴战斗力"}, {"141", "海盗船"},
      {"142", "遗世神兵"},   {"143", "沙银"}, {"144", "深海探宝"}, {"170", "消耗"},       {"175", "消耗"},
      {"211", "消耗"},       {"212", "消耗"}, {"219", "消耗"},     {"209", "竞技场"},     {"210", "竞技场"}};
  const auto found = names.find(code);
  return found == names.end() ? std::string() : std::string(found->second);
}

// Also unpacks the first parameter at ";", but part 0 is not used, and the rewards fill [1] ahead
// of the activity name in [2], where most branches put them last.
std::string activityRanking(std::string_view model, const Params& p, std::string_view r) {
  const auto parts = split(param(p, 0), ";");
  const auto part = [&](std::size_t k) { return k < parts.size() ? parts[k] : std::string(); };
  return fill(model, {part(1), std::string(r), activityName(part(2))});
}

// The fee is the third parameter followed by its currency: 1 and 2 have their own word, and
// everything else, a missing one too, falls to the last. Currency 2 with "50" reads 50金币.
std::string signUp(std::string_view model, const Params& p, std::string_view r) {
  const std::string event = whole(p, 0) == 1 ? "世界Boss" : "焚城令";
  const int currency = whole(p, 1);
  const std::string fee = param(p, 2) + (currency == 1 ? "沙银" : currency == 2 ? "金币" : "礼金");
  return fill(model, {event, fee, std::string(r)});
}

std::string unionBattle(std::string_view model, const Params& p, std::string_view r) {
  // A fourth parameter that is 0, missing or junk, or a date of exactly 0, selects the short form,
  // which has no place for the date. The full form puts the date in [2], the item in [3] and the
  // rewards in [4].
  if (whole(p, 3) == 0 || equals(p, 4, 0)) return replacedUnionBattleStr(model, p, r);
  return fill(model, {factionOf(p, 0) + param(p, 1), param(p, 2), dateOf(p, 4), getItemDesc(p), std::string(r)});
}

// The fourth parameter chooses the row: -1 takes 102, 0 or empty takes 101, and the rest take 49.
// The case of -1 must come first, because whole(p, 3) alone could not tell the later cases from
// each other.
std::string islandBattle(const Params& p, std::string_view r) {
  if (equals(p, 3, -1)) {
    const std::string model = templateOf(Key{14, 102, -1, 8});
    const rt::ValueList values{param(p, 0), factionOf(p, 1) + param(p, 2), getItemDesc(p), std::string(r)};
    return whole(p, 2) == 0 ? fill(shortForm(model), values) : fill(model, values);
  }
  // The callee tests the same parameter against 0 again, so on this path it fills the whole
  // template of row 101.
  if (equals(p, 3, 0)) return replacedUnionBattleStrBB(templateOf(Key{14, 101, -1, 8}), p, r);
  const std::string model = templateOf(Key{14, 49, -1, 8});
  // Reached when the parameter is missing, junk or a fraction such as "0.5": whole gives 0 but
  // equals did not, so the callee takes the short form of row 49.
  if (whole(p, 3) == 0) return replacedUnionBattleStrBB(model, p, r);
  return fill(model, {param(p, 0), factionOf(p, 1) + param(p, 2), param(p, 3), getItemDesc(p), std::string(r)});
}

std::string campStakes(std::string_view model, const Params& p) {
  struct Stake {
    std::string camp, staked, won;
  };
  // A stake spans six parameters: the camp, two staked amounts and three won amounts. The first
  // starts at 1, the second at 7 and the third at 13, behind the count at 0.
  const auto stakeAt = [&](std::size_t first) {
    return Stake{seaCamp(p, first), shayin(p, first + 1) + gold(p, first + 2),
                 shayin(p, first + 3) + gold(p, first + 4) + gift(p, first + 5)};
  };
  Stake stakes[3] = {stakeAt(1)};
  if (p.size() > 7) stakes[1] = stakeAt(7);
  if (p.size() > 12) stakes[2] = stakeAt(13);
  const auto line = [](const Stake& s) {
    return fill("<br>[0],您押注[1],获得以下奖励[2]。", {s.camp, s.staked, s.won});
  };
  // The count decides how much is written: the first stake fills the template and the others add a
  // line each, so 3 gives the template plus two lines. A count outside 1 to 3 gives an empty body.
  const int k = whole(p, 0);
  if (k < 1 || k > 3) return {};
  std::string body = fill(model, {stakes[0].camp, stakes[0].staked, stakes[0].won});
  for (int extra = 1; extra < k; ++extra) body += line(stakes[extra]);
  return body;
}

std::string campRefund(std::string_view model, const Params& p) {
  struct Stake {
    std::string camp, shayin, gold;
  };
  // A refund needs three parameters per stake, the camp and two amounts, so the stakes start at 1,
  // 4 and 7.
  const auto stakeAt = [&](std::size_t first) {
    return Stake{seaCamp(p, first), shayin(p, first + 1), gold(p, first + 2)};
  };
  Stake stakes[3] = {stakeAt(1)};
  if (p.size() > 4) stakes[1] = stakeAt(4);
  if (p.size() > 6) stakes[2] = stakeAt(7);
  const auto line = [](const Stake& s) { return fill("<br>[0],您押注[1][2]。", {s.camp, s.shayin, s.gold}); };
  const int k = whole(p, 0);
  // A count of 0, which is also how a missing or junk one reads, means no stake to return: the
  // notice alone is the body, without the template.
  if (k == 0) return "亲爱的玩家：<br>由于服务器维护，今日的势力战暂时取消,给您带来的不便，敬请谅解！";
  if (k < 1 || k > 3) return {};
  std::string body = fill(model, {stakes[0].camp, stakes[0].shayin, stakes[0].gold});
  for (int extra = 1; extra < k; ++extra) body += line(stakes[extra]);
  if (k == 3) body += "  请您及时领取邮件附件取回您押注的货币。";
  return body;
}

// Numbers 1 to 31 fit a knockout of 32 players: 16 matches, then 8, 4, 2 and the final. 32 stands
// for first place, and numbers outside 1 to 32 give empty text.
std::string stageName(int stage) {
  if (stage >= 1 && stage <= 16) return "32强";
  if (stage >= 17 && stage <= 24) return "16强";
  if (stage >= 25 && stage <= 28) return "8强";
  if (stage == 29 || stage == 30) return "半决赛";
  if (stage == 31) return "决赛";
  if (stage == 32) return "第1名";
  return {};
}

/// The count of stakes comes from the mail and bounds nothing, so the stakes end with the last one that is whole.
std::string crossServerStakes(std::string_view model, const Params& p) {
  // Building this text has a side effect: a count of 0, missing or junk shows a message on screen
  // and leaves the body empty. A negative count gives an empty body without the message.
  const int k = whole(p, 0);
  if (k == 0) {
    DisplayHelper::showInfoTxt("没有押注");
    return {};
  }
  std::string body;
  // Stake d occupies positions 1 + 6d to 6 + 6d, and the loop goes on only while the last of them
  // exists. With 13 parameters and a count of 5, positions 6 and 12 exist but 18 does not, so two
  // stakes are written.
  for (int d = 0; d < k && std::size_t(6 + 6 * d) < p.size(); ++d) {
    const std::size_t at = 6 * d;
    body += fill(model, {param(p, 1 + at), serverName(p, 2 + at), param(p, 3 + at), coloured(kGold, param(p, 4 + at)),
                         param(p, 5 + at), param(p, 6 + at), param(p, 6 + d)});
  }
  return body;
}

std::string crossServerRefund(const Params& p) {
  std::string body = fill("亲爱的玩家：<br>由于服务器维护，本次跨服战暂时取消,现返还您之前报名费用[0]沙银.",
                          {coloured(kGold, param(p, 0))});
  // A content of one parameter holds the returned fee alone, with no stakes behind it.
  if (p.size() == 1) return body;
  const int stakes = whole(p, 1);
  // Stake j occupies positions 2 + 4j to 5 + 4j, and an incomplete one ends the loop whatever the
  // count says. Ten parameters hold two stakes, ending at 5 and 9.
  for (int j = 0; j < stakes && std::size_t(5 + 4 * j) < p.size(); ++j) {
    const std::size_t at = 4 * j;
    body +=
        fill(std::string("<br>您之前押注玩家:<font color='#00ffff'>") + "[0][1]服[2]" + "</font>,返还您押注[3]沙银。",
             {serverName(p, 2 + at), param(p, 3 + at), coloured(kGold, param(p, 4 + at)),
              coloured(kGold, param(p, 5 + at))});
  }
  return body;
}

// The template is fetched before the branch and stays empty for types without a row; those
// branches do not use it. Types 1 and 2 return their content untouched, while type 0 and unknown
// types give an empty body.
std::string bodyOf(int type, std::string_view content, std::string_view r) {
  const Params p = paramsOf(content);
  const std::string model = templateOf(type);
  const std::string rewards(r);
  switch (type) {
    case T::MAIL_TYPE_NORMAL:
      return {};
    case T::MAIL_TYPE_SYSTEM:
    case T::MAIL_TYPE_UNION:
      return std::string(content);
    case T::MAIL_TYPE_PVP:
    case T::MAIL_TYPE_SIEGE:
    case T::MAIL_TYPE_REVEALER_BONUS:
    case T::MAIL_TYPE_UNION_BOSS_KILL:
    case T::MAIL_TYPE_WORLD_BOSS_KILL_BONUS:
    case T::MAIL_TYPE_REVEALER_DAILY_RANK_BONUS:
    case T::MAIL_TYPE_CAREER_REVEALER_BONUS:
    case T::MAIL_TYPE_CAREER_PK_FIRST:
    case T::MAIL_TYPE_CAREER_PK_BEST:
      return fill(model, {param(p, 0), rewards});
    case T::MAIL_TYPE_WORLDBOSS:
    case T::MAIL_TYPE_UNION_BOSS:
      return fill(model, {param(p, 0), param(p, 1), rewards});
    case T::MAIL_TYPE_UNION_BATTLE:
      return unionBattle(model, p, r);
    case T::MAIL_TYPE_UNION_STOREHOUSE:
    case T::MAIN_TYPE_SANSHI:
      return fill(model, {rewards});
    case T::MAIL_TYPE_ISLANDS_BATTLE:
      return islandBattle(p, r);
    case T::MAIL_TYPE_SLAVE:
      return fill(model, {factionOf(p, 0) + param(p, 1), factionOf(p, 2) + param(p, 3), rewards});
    case T::MAIL_TYPE_SLAVE_TIMESUP:
      return fill(model, {factionOf(p, 0) + param(p, 1), rewards});
    case T::MAIL_TYPE_CAREER_SIEGE_FORCE:
      return pairFilled(model, p, r);
    case T::MAIL_TYPE_CAREER_BOSS_SIGNUP:
      return signUp(model, p, r);
    case T::MAIL_TYPE_PAY:
      return activityRanking(model, p, r);
    case T::MAIL_TYPE_POWER:
      return fill(model, {seaCamp(p, 0), rewards});
    case T::MAIL_TYPE_ERSAN:
      return campStakes(model, p);
    case T::MAIL_TYPE_QUXIAO:
      return campRefund(model, p);
    case T::MAIN_TYPE_PAIMING:
      return fill(model, {seaCamp(p, 0), param(p, 1), param(p, 2), rewards});
    case T::MAIN_TYPE_FU:
      return fill(model, {stageName(whole(p, 0)), rewards});
    case T::MAIN_TYPE_KUA:
      return crossServerStakes(model, p);
    case T::MAIN_TYPE_ZHAN:
      return fill(model, {coloured(kGold, serverName(p, 0)), param(p, 1), coloured(kGold, param(p, 2)), rewards});
    case T::MAIN_TYPE_QUXIAO:
      return crossServerRefund(p);
    default:
      return {};
  }
}

}  // namespace

Params paramsOf(std::string_view content) { return split(content, kSeparator); }

// The row is looked up by the mail type itself, not by the title number in keys(), which differs
// for some types.
std::string titleOf(int mailType) {
  const auto row = XMLHelper::getMailTitleSys(mailType);
  if (!row) return {};
  return fmt::format("<font color=\"#{}\">{}</font>", row->Color_Code, row->Event_Title);
}

std::string matchSysStyle(int mailType, std::string_view content, std::string_view bonusTxt) {
  // Runs on the finished body, so doubled breaks that come from parameters or rewards are merged
  // as well as those of the template.
  std::string body = replaceAll(bodyOf(mailType, content, bonusTxt), "<br><br>", "<br/>");
  // Removing the separators has to wait until the body is filled, since shortForm needs them to
  // find the tail. Types 1 and 2 pass through here too and lose any separator in their content.
  return replaceAll(std::move(body), kSeparator, "");
}

std::string replacedUnionBattleStr(std::string_view model, const Params& p, std::string_view bonusTxt) {
  // Four values for four markers: with the date gone, the item moves to [2] and the rewards to
  // [3], matching the renumbering in shortForm.
  return fill(shortForm(model), {factionOf(p, 0) + param(p, 1), param(p, 2), getItemDesc(p), std::string(bonusTxt)});
}

// Both forms get the same four values, so a template used whole here must number its markers like
// a short one, with the item in [2] and the rewards in [3].
std::string replacedUnionBattleStrBB(std::string_view model, const Params& p, std::string_view bonusTxt) {
  const rt::ValueList values{param(p, 0), factionOf(p, 1) + param(p, 2), getItemDesc(p), std::string(bonusTxt)};
  return equals(p, 3, 0) ? fill(model, values) : fill(shortForm(model), values);
}

// Counts from the end, so it works for contents of different lengths: one that ends in 5 and 1001
// describes item 1001 with ×5. A single parameter is taken as the id with a count of 0. An unknown
// item keeps the count but has an empty name in white.
std::string getItemDesc(const Params& p) {
  const std::size_t last = p.empty() ? 0 : p.size() - 1;
  const int itemId = whole(p, last), count = last == 0 ? 0 : whole(p, last - 1);
  const auto item = XMLHelper::getItemVO(itemId);
  const std::string color = item ? fmt::format("{:x}", XMLHelper::getColorByQuality(item->Item_Quality)) : "FFFFFF";
  return coloured(color, item ? item->Item_Name : std::string()) +
         fmt::format("<font color='#FFFF33'>×{}</font>", count);
}

// With A{,}B。C。D as the template, the tail is B。C。D, the text between its first two stops is C,
// and the result is AC。 A template without a separator, or a tail without a stop, keeps only the
// head and the closing stop.
std::string shortForm(std::string_view model) {
  const auto parts = split(model, kSeparator);
  const std::string tail = parts.size() > 1 ? parts[1] : std::string();
  std::string kept;
  if (const std::size_t stop = tail.find("。"); stop != std::string::npos) {
    const std::size_t from = stop + std::string_view("。").size();
    kept = tail.substr(from, tail.find("。", from) - from);
  }
  const std::string made = parts.front() + kept + "。";
  // The order matters: [3] must become [2] before [4] becomes [3]. The other way round, the old
  // [4] would end up as [2] as well.
  return replaceAll(replaceAll(made, "[3]", "[2]"), "[4]", "[3]");
}

}  // namespace kesra::mail::SystemMailText
