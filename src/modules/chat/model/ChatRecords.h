#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/chat/model/ChatMessages.h"
#include "modules/chat/model/SmiliesData.h"
#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Value.h"

namespace kesra::chat {

/// What a chat window asks of its module. The panel passes it on with the window's code plus 10.
struct ChatEvent : rt::Event {
  static constexpr rt::EventType<ChatEvent> CHAT_ACTION_EVENT{"chat_action_event"};
  static constexpr int kModuleCodes = 10;

  explicit ChatEvent(int action) : Event(CHAT_ACTION_EVENT), actionType(action) {}

  int actionType;
  int sendType = 0;
  std::string sendStr;
  rt::Value personObj;
  int personID = 0;
  std::string personName;
  int personQuality = 0;
  rt::Point point;
};

/// The rotating notices of push 30237, and where their rotation stands.
struct SystemChatVO : rt::Object {
  /// Whatever interval the push carries.
  static constexpr int kInterval = 300000;

  static rt::Ref<SystemChatVO> getInstance();

  std::vector<SystemNotice> systemChatInfoArr;
  int systemChatIntervalTime = kInterval;
  int systemChatNum = 0;
};

/// A player's text or name as the chat box shows it: as text, never as markup, and an apostrophe as a double quote,
/// which is how the box shows every apostrophe.
std::string shownText(std::string_view text);
/// A player's name as a link that opens the player menu: underlined, in the colour of the quality. The link keeps the
/// name as it is; a comma in it survives (`readNameLink`).
std::string nameLink(int id, std::string_view name, int quality);
/// The colour of a quality, as the lines write it: lower-case hexadecimal without leading zeros.
std::string qualityColor(int quality);
/// "<font color='#...'>" in the colour of a quality.
std::string colorTag(int quality);

/// A clicked link's id, name and quality.
struct LinkTarget {
  int id = 0;
  std::string name;
  int quality = 0;
};
/// From the text after "event:". The name may hold commas.
std::optional<LinkTarget> readNameLink(std::string_view link);

/// The tag before a public line of that type: "【世界】", "【公会】", "【势力】", "【系统】"; empty for others.
std::string_view channelTag(int type);
/// The colour of a line of that type on a tab.
std::string_view lineColor(int type, int tab);
/// A line as a tab holds it: in its colour, every apostrophe a double quote.
std::string lineMarkup(std::string_view line, std::string_view color);
/// The tabs that show a line of that type.
std::vector<int> tabsOf(int type);

/// The hint of a refusal code on the chat box; none for code 5, which the private window shows, and unknown codes.
std::optional<std::string> refusalHint(int code);
inline constexpr std::string_view kHintPrefix = "【提示】", kSystemPrefix = "【系统】", kNoticePrefix = "【公告】";
inline constexpr int kNoFaction = 7;
/// The private window's line when its partner is offline.
std::string offlineLine(std::string_view partner);

/// The header of a saved private line: the speaker, "：", eleven spaces and the time as hours and minutes.
std::string privateHeader(std::string_view speaker, double timeMs);

/// One line of a private conversation: the header ("我" or the sender, "：", eleven spaces, the time) and the text
/// without its face codes, both as received, and the faces counted from the text's first character.
struct SavedLine {
  std::array<std::string, 2> changeStrArr;
  std::string changeStr;  ///< The header, a line feed and the text.
  std::vector<FaceRecord> smilies;
};
SavedLine savedLine(std::string_view speaker, double timeMs, SmiliesResult text);
inline constexpr std::string_view kOwnSpeaker = "我";

/// The filter's words over a received text: a word that occurs as written is masked wherever it occurs in any case.
std::string chatRegExp(std::string_view text, const std::vector<std::string>& words);

}  // namespace kesra::chat
