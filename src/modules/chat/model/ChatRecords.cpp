/*
 * Turns chat values into the strings that the box shows or stores, and reads clicked name links
 * back. Colours, tags and tabs follow from a line's type, hints from a refusal code. The functions
 * keep no state between calls; the shared object here is the notice rotation behind
 * SystemChatVO::getInstance. Received text is masked by chatRegExp before it is made into markup,
 * since the mask works on plain characters.
 */
#include "modules/chat/model/ChatRecords.h"

#include <fmt/format.h>

#include "data/utils/XMLHelper.h"
#include "runtime/core/App.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"

namespace kesra::chat {

rt::Ref<SystemChatVO> SystemChatVO::getInstance() { return &rt::instance<SystemChatVO>(); }

std::string qualityColor(int quality) { return fmt::format("{:x}", XMLHelper::getColorByQualityByPartner(quality)); }

std::string colorTag(int quality) { return "<font color='#" + qualityColor(quality) + "'>"; }

std::string shownText(std::string_view text) { return rt::escapeMarkup(rt::text::replaceAll(text, "'", "\"")); }

std::string nameLink(int id, std::string_view name, int quality) {
  return fmt::format("{}<u><a href='event:{},{},{}'>{}</a></u></font>", colorTag(quality), id, rt::escapeMarkup(name),
                     quality, shownText(name));
}

// Splits at the first and the last comma, so commas between them stay in the name: "7,A,B,2" gives
// id 7, name "A,B" and quality 2. No comma, or a single one, gives nullopt.
std::optional<LinkTarget> readNameLink(std::string_view link) {
  const int first = rt::text::indexOf(link, ","), last = rt::text::lastIndexOf(link, ",");
  if (first < 0 || last == first) return std::nullopt;
  return LinkTarget{rt::toInt(rt::text::substr(link, 0, first)), rt::text::slice(link, first + 1, last),
                    rt::toInt(rt::text::slice(link, last + 1))};
}

std::string_view channelTag(int type) {
  switch (type) {
    case kWorld:
      return "【世界】";
    case kGuild:
      return "【公会】";
    case kFaction:
      return "【势力】";
    case kSystemLine:
      return "【系统】";
    default:
      return {};
  }
}

std::string_view lineColor(int type, int tab) {
  switch (type) {
    case kGuild:
      return "#00FF00";
    case kFaction:
      return "#eb6877";
    case kSystemLine:
      return "#ffea00";
    case kHintLine:
      return "#FF3333";
    case kPostedLine:
      return tab == kGuild ? "#00FF00" : tab == kFaction ? "#eb6877" : "#FFFFFF";
    default:
      return "#FFFFFF";
  }
}

// The replacement runs over the finished string, so the quotes around the colour attribute become
// double quotes along with those in the line.
std::string lineMarkup(std::string_view line, std::string_view color) {
  return rt::text::replaceAll(fmt::format("<font color='{}'>{}</font>", color, line), "'", "\"");
}

std::vector<int> tabsOf(int type) {
  switch (type) {
    case kWorld:
      return {kAllTab, kWorld};
    case kGuild:
      return {kAllTab, kGuild};
    case kFaction:
      return {kAllTab, kFaction};
    case kSystemLine:
      return {kAllTab};
    default:
      return {};
  }
}

std::optional<std::string> refusalHint(int code) {
  switch (code) {
    case 1:
      return "发送的字数过长！";
    case 2:
    case 3:
      return "发送信息太频繁，请休息一下！";
    case 4:
      return "您尚未加入公会！";
    case 6:
      return "您已被禁言！";
    case kNoFaction:
      return "您尚未加入势力！";
    default:
      return std::nullopt;
  }
}

std::string offlineLine(std::string_view partner) {
  return rt::inColor(0xFF0000, rt::escapeMarkup(partner) + "不在线，消息发送失败！");
}

// The empty argument padded to width 11 makes the eleven spaces; hour and minute are local time
// with two digits, as in 09:05.
std::string privateHeader(std::string_view speaker, double timeMs) {
  const auto local = rt::toLocalTime(rt::Date{timeMs});
  return fmt::format("{}：{:11}{:02}:{:02}", speaker, "", local.hour, local.minute);
}

SavedLine savedLine(std::string_view speaker, double timeMs, SmiliesResult text) {
  SavedLine saved;
  saved.changeStrArr = {privateHeader(speaker, timeMs), std::move(text.changeStr)};
  saved.changeStr = saved.changeStrArr[0] + "\n" + saved.changeStrArr[1];
  saved.smilies = std::move(text.smilies);
  return saved;
}

std::string chatRegExp(std::string_view given, const std::vector<std::string>& words) {
  std::string text(given);
  for (const auto& word : words) {
    // The test is case-sensitive, the masking below is not: "bad" turns "bad BAD" into "*** ***"
    // but leaves a lone "BAD" alone. An empty word must be skipped, because a step of zero would
    // never move the search on.
    if (word.empty() || !rt::text::contains(text, word)) continue;
    const auto lowerWord = rt::text::toLower(word);
    // One asterisk for each character keeps the length, so later positions still hold and the
    // search can resume right behind the mask.
    const auto mask = std::string(static_cast<std::size_t>(rt::text::length(word)), '*');
    const int wordLength = rt::text::length(word);
    for (int at = rt::text::indexOf(rt::text::toLower(text), lowerWord); at >= 0;
         at = rt::text::indexOf(rt::text::toLower(text), lowerWord, at + wordLength)) {
      text = rt::text::substr(text, 0, at) + mask + rt::text::substr(text, at + wordLength);
    }
  }
  return text;
}

}  // namespace kesra::chat
