/*
 * Builds the tip for one level of a style as a list of markup lines. The row for that level
 * supplies costs, attributes and effects, the row below supplies the attribute values to compare
 * with, and the partner's entries decide whether effects are marked as reached. getAutoTextArray
 * emits seven fixed lines and then pairs of heading and description; fitLines depends on exactly
 * that layout when it shortens the list.
 */
#include "modules/gangjin/model/TipsAutoDealHelper.h"

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "runtime/core/Text.h"

namespace kesra::gangjin::TipsAutoDealHelper {
namespace {

constexpr char kSpacer[] = "&nbsp;&nbsp;&nbsp;&nbsp;";
constexpr char kGreen[] = "#00FF00", kRed[] = "#FF0000";

int reachedLevel(const GangjinList* entries, int style) {
  int reached = 0;
  if (!entries) return reached;
  for (const GangjinEntry& entry : **entries) {
    // If a style occurs twice, the last entry wins; a missing list or style counts as level 0.
    if (entry.style == style) reached = entry.level;
  }
  return reached;
}

/// The level that the condition text names after its first ":", or the whole text's; 0 for one that is no number.
int conditionLevel(const std::string& condition) {
  const int colon = rt::text::indexOf(condition, ":");
  // Both "2:5" and "5" give 5.
  return rt::toInt(colon < 0 ? condition : rt::text::substr(condition, colon + 1));
}

}  // namespace

// Styles are 1000 apart, so a level must stay below 1000 to keep the keys distinct.
std::string rowKey(int style, int level) { return std::to_string(style * 1000 + level); }

std::vector<std::string> getAutoTextArray(const rt::Value& table, int style, int level, const GangjinList* entries,
                                          int partnerID) {
  const rt::Value& row = table[rowKey(style, level)];
  const int rowLevel = rt::toInt(row["Gangjin_Lv"]);
  // Subtracting 1 from the key gives the level below in the same style: 3004 leads to 3003.
  const rt::Value& below = table[std::to_string(rt::toInt(rowKey(style, level)) - 1)];
  const auto text = [&row](std::string_view column) { return rt::toText(row[column]); };
  const auto previous = [&](std::string_view column) {
    // Level 1 has no lower level to compare with, so its attributes start from "0" and the row
    // below is not consulted.
    return rowLevel <= 1 ? std::string("0") : rt::toText(below[column]);
  };
  const std::string name = text("Gangjin_Name");
  const std::string longName = rt::text::substr(name, 0, 3), shortName = rt::text::substr(name, 0, 2);
  // Equivalent to reached >= rowLevel: with level 4 reached, row 4 tests 5 > 4 and is marked as
  // learned, while row 5 tests 5 > 5 and is not.
  const std::string mark = reachedLevel(entries, style) + 1 > rowLevel ? "<font color='#00FF00'>习得</font>"
                                                                       : "<font color='#FF0000'>未习得</font>";
  const auto& character = *role();
  // A balance exactly equal to the cost counts as enough and shows green.
  const char* pointColour = character.tupo() >= rt::toInt(row["Cost_Tupo"]) ? kGreen : kRed;
  const char* silverColour = character.silver() >= rt::toUint(row["Cost_Shayin"]) ? kGreen : kRed;

  std::vector<std::string> lines{
      " <font color='#00FFFF'><strong>LV" + text("Gangjin_Lv") + "." + longName + "罡劲</strong></font>",
      std::string(" <font color='") + pointColour + "'>需要突破点：" + text("Cost_Tupo") + "</font>",
      std::string(" <font color='") + silverColour + "'>需要沙银数：" + text("Cost_Shayin") + "</font>",
  };
  for (const auto& [caption, column] : {std::pair{"基础力量：", "Str_add"}, std::pair{"基础敏捷：", "Agi_add"},
                                        std::pair{"基础技巧：", "Tech_add"}, std::pair{"基础血量：", "Hp_add"}}) {
    lines.push_back(std::string(caption) + previous(column) + kSpacer + ">" + kSpacer + " <font color='#00FF00'>" +
                    text(column) + "</font>");
  }
  // Adds a heading and its description together or nothing at all, which keeps the lines after the
  // seventh in pairs.
  const auto optional = [&](bool present, const std::string& title, const std::string& body) {
    if (!present) return;
    lines.push_back(title + mark);
    lines.push_back(std::string(kSpacer) + kSpacer + body);
  };
  optional(!text("Gangjin_BuffDesc").empty(), " <font color='#00FFFF'>【" + shortName + "战斗技巧】</font>",
           text("Gangjin_BuffDesc"));
  optional(!text("deGangjin_BuffDesc").empty(), " <font color='#00FFFF'>【" + shortName + "防守技巧】</font>",
           text("deGangjin_BuffDesc"));
  const std::string condition = text("LvOpen_Condition");
  // Shown only when the partner is the one named by the character's generalID and this row is the
  // level in the condition: "2:5" puts it on level 5 alone.
  optional(!condition.empty() && partnerID == character.generalID() && conditionLevel(condition) == rowLevel,
           " <font color='#FFFF00'>【等级上限突破】</font>", "可以使全员的等级上限提升5级");
  optional(!text("Partner_Effect").empty(), " <font color='#FFFF00'>【罡劲可见】</font>", "人物身上出现可视化罡劲效果");
  optional(rt::toInt(rt::toNumber(row["LvOpen_Condition"])) != -1,
           " <font color='#00FFFF'>【" + longName + "专精】</font>", "可将" + longName + "罡劲突破至顶级");
  return lines;
}

std::vector<std::string> fitLines(std::vector<std::string> lines, std::size_t most) {
  // The cost and the four attributes always come first; headings and descriptions follow in pairs.
  constexpr std::size_t kFixedLines = 7;
  // A list that already fits is returned unchanged. Otherwise there must be at least seven lines,
  // because the copy below takes that many without checking.
  if (lines.size() <= most) return lines;
  std::vector<std::string> fitted(lines.begin(), lines.begin() + kFixedLines);
  // Each pair becomes one entry, so 17 lines shrink to 7 + 5 = 12; a last line without a partner
  // is kept as it is.
  for (std::size_t i = kFixedLines; i < lines.size(); i += 2) {
    fitted.push_back(i + 1 < lines.size() ? lines[i] + "<br>" + lines[i + 1] : lines[i]);
  }
  return fitted;
}

}  // namespace kesra::gangjin::TipsAutoDealHelper
