/*
 * Turns the delimited columns of an activity into picture choices and font markup. The columns
 * share one pattern: a colon parts a kind or id from its values, commas part the values, and in
 * the bonus column semicolons part whole entries. timeState, condition and rewards split along
 * these marks, and rewards passes each entry to rewardOf, which chooses the wording by kind and
 * looks up item and partner names. The functions keep no state between calls.
 */
#include "modules/qelactivity/model/vo/QelActivityTexts.h"

#include <fmt/format.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Text.h"
#include "ui/utils/DataHelper.h"

namespace kesra::qelactivity::QelActivityTexts {
namespace {

constexpr char kYellow[] = "<font color='#FFEA00'>";
constexpr char kEnd[] = "</font>";

// Both limits are inclusive: a rule holds when the column's range lies wholly within from and to.
struct TimeRule {
  int from, to;
  const char* state;
};
// The first that holds wins, so the narrow ranges come first.
constexpr TimeRule kWeekRules[] = {{1, 7, "1"},   {8, 14, "4"},  {15, 21, "5"},
                                   {22, 28, "7"}, {15, 35, "6"}, {1, 30, "2"}};

// Uses the first value only; without values the word stands alone before an empty coloured part.
std::string amount(std::string_view word, const std::vector<std::string>& values) {
  return fmt::format("{}{}{}{}", word, kYellow, values.empty() ? "" : values[0], kEnd);
}

// The quality is the second value, and counts as 0 when it is missing.
std::string qualityFont(const std::vector<std::string>& values, std::string_view name) {
  const int quality = values.size() > 1 ? rt::toInt(values[1]) : 0;
  return fmt::format("<font color='#{:x}'>{}</font>", XMLHelper::getColorByQuality(quality), name);
}

std::string itemName(int itemId) {
  const rt::Value item = XMLHelper::getItemObjByItemId(itemId);
  return item ? rt::toText(item["Item_Name"]) : std::string();
}

std::string partnerName(int partnerId) {
  const auto partner = XMLHelper::getRoleImg(partnerId);
  return partner ? partner->Partner_Name : std::string();
}

// Most kinds are a word and an amount. Kind 8 reads its values as item id, quality and count:
// "8:1001,3,5" gives the name of item 1001 in the colour of quality 3, followed by "×5". Kind 14
// reads partner id and quality and shows no count. An unknown kind adds no text.
std::string rewardOf(int kind, const std::vector<std::string>& values) {
  switch (kind) {
    case 1:
      return amount("沙银", values);
    case 2:
    case 6:
      return amount("金币", values);
    case 3:
      return amount("经验", values);
    case 5:
      return amount("礼金", values);
    case 8: {
      const int itemId = values.empty() ? 0 : rt::toInt(values[0]);
      return qualityFont(values, itemName(itemId)) + "×" + (values.size() > 2 ? values[2] : "");
    }
    case 10:
      return amount("悬赏金", values);
    case 11:
      return amount("成就", values);
    case 13:
      return amount("工会贡献", values);
    case 14:
      return qualityFont(values, partnerName(values.empty() ? 0 : rt::toInt(values[0])));
    case 15:
      return amount("活力值", values);
    case 16:
      return amount("历练值", values);
    case 17:
      return amount("好感度", values);
    case 20:
      return amount("橙色好感度", values);
    default:
      return {};
  }
}

}  // namespace

// A group's place in kGroups is its title, and groups in the same braces share one: 8 and 9 both
// give title 2, 10 and 38 both give 13. The number of entries must stay in step with kTitleCount.
std::optional<int> titleOf(int groupId) {
  static constexpr std::array<std::initializer_list<int>, kTitleCount> kGroups{
      {{2}, {1}, {8, 9}, {18}, {15}, {23}, {12, 13}, {11}, {6, 7}, {5}, {4}, {14}, {21}, {10, 38}, {33}}};
  for (int title = 0; title < kTitleCount; ++title) {
    for (const int group : kGroups[title]) {
      if (group == groupId) return title;
    }
  }
  return std::nullopt;
}

// Kinds 0 and 3 give their state whatever follows them; only kind 1 needs a range. "1:8,14" gives
// "4". "1:20,25" fits none of the single weeks and falls to 15 to 35, so "6". "1:3,10" is held
// only by 1 to 30, so "2". "1:31,40" fits no rule and gives none.
std::optional<std::string> timeState(const std::string& timeColumn) {
  const std::vector<std::string> parts = rt::text::split(timeColumn, ":");
  switch (rt::toInt(parts[0])) {
    case 0:
      return "0";
    case 3:
      return "3";
    case 1:
      break;
    default:
      return std::nullopt;
  }
  if (parts.size() < 2) return std::nullopt;
  const std::vector<std::string> range = rt::text::split(parts[1], ",");
  if (range.size() < 2) return std::nullopt;
  const int from = rt::toInt(range[0]), to = rt::toInt(range[1]);
  for (const TimeRule& rule : kWeekRules) {
    if (from >= rule.from && to <= rule.to) return rule.state;
  }
  return std::nullopt;
}

std::string dates(double startTime, double endTime) {
  // Written as a negation so that an end that is not a number, for which each comparison is false,
  // also counts as unlimited.
  if (!(endTime <= kLastShownEnd)) return "不限";
  const auto day = [](double ms) {
    const rt::LocalTime local = rt::toLocalTime(rt::Date{ms});
    return fmt::format("{}-{}-{}", local.year, local.month, local.day);
  };
  return day(startTime) + " 至 " + day(endTime);
}

// The part before the colon is the id of a condition row, the numbers after it are filled into
// that row's description. "7:10,20" takes the text of row 7 and passes it 10 and 20. Without a
// colon the description stays as it is; an id without a row starts from an empty text.
std::string condition(const std::string& conditionColumn) {
  const std::vector<std::string> parts = rt::text::split(conditionColumn, ":");
  const auto row = XMLHelper::readIndexed<MissionConditionTempVO>({"MissionCondition_Id"}, {rt::toInt(parts[0])});
  std::string text = row ? row->MissionCondition_Descript : std::string();
  if (parts.size() > 1) {
    rt::ValueList numbers;
    for (const std::string& number : rt::text::split(parts[1], ",")) numbers.push_back(number);
    text = DataHelper::replaceStr(text, numbers);
  }
  return kYellow + text + kEnd;
}

std::optional<std::string> rewards(const std::string& bonusColumn) {
  const std::vector<std::string> entries = rt::text::split(bonusColumn, ";");
  if (entries.size() == 1 && entries[0].empty()) return std::nullopt;
  std::string text;
  for (std::size_t j = 0; j < entries.size(); ++j) {
    // Skips the empty entry that a closing semicolon leaves: "1:100;" gives one reward and no
    // comma after it.
    if (entries[j].empty()) continue;
    if (j != 0) text += ",";
    const std::vector<std::string> parts = rt::text::split(entries[j], ":");
    const std::vector<std::string> values =
        parts.size() > 1 ? rt::text::split(parts[1], ",") : std::vector<std::string>();
    text += rewardOf(rt::toInt(parts[0]), values);
  }
  return text;
}

}  // namespace kesra::qelactivity::QelActivityTexts
