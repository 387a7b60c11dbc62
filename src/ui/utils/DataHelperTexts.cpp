/*
 * Turns durations, dates and story strings into text for display. A story string is cut by
 * splitStoryRuns into runs with or without a colour, from which transformHtmlText builds one
 * markup string and transformTextToObj a list of records. The clock texts share one formatter, and
 * broadcast texts are picked from a table row by field name.
 */
#include <cmath>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TextObjVO.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/utils/StringUtils.h"
#include "runtime/codec/Json.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/NumHelper.h"

namespace kesra {
namespace {

/// A stretch of a story text: plain, or the "v" and "c" of a group.
struct StoryRun {
  std::string text;
  std::optional<std::string> color;
};

StoryRun readStoryGroup(std::string_view group) {
  try {
    const rt::Value object = rt::json::parse(group);
    return {rt::toText(object["v"]), rt::toText(object["c"])};
  } catch (const rt::CodecError&) {
    // A group that does not parse comes back whole, braces included. Having no colour, it is then
    // treated as plain text.
    return {std::string(group), std::nullopt};
  }
}

std::vector<StoryRun> splitStoryRuns(std::string_view text) {
  std::vector<StoryRun> runs;
  while (!text.empty()) {
    const bool isGroup = text.front() == '{';
    // A group runs through its first "}", so its texts cannot contain that character; a plain run
    // stops before the next "{". Thus Hi {"v":"Bo","c":"#f00"}! gives three runs. Without an end
    // mark the run takes all that is left. A run has at least one character, so the loop ends.
    std::size_t end = text.find(isGroup ? '}' : '{');
    end = end == std::string_view::npos ? text.size() : end + (isGroup ? 1 : 0);
    const std::string_view piece = text.substr(0, end);
    runs.push_back(isGroup ? readStoryGroup(piece) : StoryRun{std::string(piece), std::nullopt});
    text.remove_prefix(end);
  }
  return runs;
}

std::string clockText(double hours, double minutes, double seconds) {
  return NumHelper::fixZero(hours) + ":" + NumHelper::fixZero(minutes) + ":" + NumHelper::fixZero(seconds);
}

}  // namespace

std::string DataHelper::convetTimeNumToString(double duration) {
  const double seconds = rt::roundHalfUp(duration / 1000);
  // The test is made after rounding and written so that NaN gives an empty text as well.
  if (!(seconds >= 0)) return "";
  const double days = std::floor(seconds / 86400);
  const int rest = rt::toInt(std::fmod(seconds, 86400));
  const int hours = rest / 3600;
  // 90061000 ms is 90061 seconds: one day and a rest of 3661, which gives "1 天 01:01:01".
  return (days > 0 ? rt::toText(days) + " 天 " : "") + clockText(hours, rest / 60 % 60, rest % 60);
}

std::string DataHelper::formatTime(double time) {
  const rt::LocalTime local = rt::toLocalTime({time});
  // The space at the end lets the text of formatMtime follow directly.
  return std::to_string(local.year) + "-" + std::to_string(local.month) + "-" + std::to_string(local.day) + " ";
}

std::string DataHelper::formatMtime(double time) {
  const rt::LocalTime local = rt::toLocalTime({time});
  return clockText(local.hour, local.minute, local.second);
}

std::string DataHelper::transformHtmlText(std::string_view text) {
  std::string markup;
  for (const auto& [words, color] : splitStoryRuns(text)) {
    markup += color ? "<font color='" + *color + "'>" + words + "</font>" : words;
  }
  return markup;
}

std::vector<rt::Ref<TextObjVO>> DataHelper::transformTextToObj(std::string_view text) {
  std::vector<rt::Ref<TextObjVO>> records;
  // Returns the new record so that a group can add its colour and style; plain characters ignore
  // it.
  const auto add = [&records](std::string value) {
    const auto record = records.emplace_back(rt::make<TextObjVO>());
    record->value = std::move(value);
    return record;
  };
  for (const auto& [words, color] : splitStoryRuns(text)) {
    if (color) {
      // Only a group whose whole text is "1" becomes the name; "12" stays as it is. The name is
      // escaped so that characters in it are not read as markup.
      const auto record = add(words == "1" ? rt::escapeMarkup(role()->roleName()) : words);
      record->color = *color;
      record->isB = record->isU = true;
    } else {
      for (std::string& character : rt::text::split(words, "")) add(std::move(character));
    }
  }
  return records;
}

std::string DataHelper::getCastStrByKey(const rt::ValueList& values, std::string_view field) {
  static constexpr std::pair<std::string_view, std::string BroadcastingVO::*> kTexts[] = {
      {"OneSelf_Msg", &BroadcastingVO::OneSelf_Msg},
      {"EachOther_Msg", &BroadcastingVO::EachOther_Msg},
      {"Parameter1", &BroadcastingVO::Parameter1},
      {"Parameter2", &BroadcastingVO::Parameter2},
  };
  const auto row = XMLHelper::getOnHookTipBroadcasting(values);
  for (const auto& [name, member] : kTexts) {
    // The row is tested inside the loop, so a missing row and an unknown field name both end in
    // the report below.
    if (row && name == field) return (*row).*member;
  }
  XMLHelper::reportMissingRow(BroadcastingVO::kSheet, rt::toText(values) + " " + std::string(field));
  return "";
}

std::string DataHelper::replaceStr(std::string_view text, const rt::ValueList& values) {
  // Even a text without placeholders comes back empty when there are no values.
  return values.empty() ? "" : StringUtils::format(text, values);
}

}  // namespace kesra
