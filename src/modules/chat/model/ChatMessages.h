#pragma once

#include <string>
#include <vector>

#include "data/model/reward/Bonus.h"
#include "data/model/social/BaseCharacter.h"
#include "data/model/social/ChatVO.h"
#include "mdata/MessageVO.h"
#include "mdata/Wire.h"

namespace kesra::chat {

// Channels sent, tabs of the chat box, and types of the lines received.
inline constexpr int kAllTab = 0, kWorld = 1, kGuild = 2, kFaction = 3, kPrivate = 4;
/// Lines that the client makes: a post of another module, and a hint on the tab on show.
inline constexpr int kPostedLine = ChatVO::kSystemText, kHintLine = 98, kSystemLine = 99;

inline constexpr int kWorldLine = 10022, kGuildLine = 10105, kFactionLine = 10351, kPrivateLine = 10021;
inline constexpr int kListAsStranger = 10231, kAskNotices = 10286;
inline constexpr int kWorldReply = 20022, kGroupReply = 20021;
inline constexpr int kRefused = 30215, kNotices = 30237, kAnnouncement = 30241;
inline constexpr int kStageCleared = 30243, kSiegeBossKilled = 30244, kBossDefeated = 30245, kArenaChampion = 30258;

/// The request that sends a line on a channel; the text has had its angle brackets replaced already.
rt::Ref<MessageVO> lineRequest(int channel, const std::string& text, int guildOrPartner = 0);
/// "<" and ">" become "《" and "》", so that no markup reaches the receivers and typed codes become faces.
std::string withoutAngleBrackets(std::string_view text);

/// Replies 20022 and 20021: one line.
struct ChatLine {
  rt::Ref<ChatVO> line = rt::make<ChatVO>();
  void fields(auto& io) { io(wire::skip<4>, line); }
};

/// Push 30215: a line was refused.
struct Refusal {
  static constexpr int kOffline = 5;
  int code = 0;
  void fields(auto& io) { io(wire::skip<4>, code, wire::skip<8>); }
};

/// One rotating notice of push 30237. Times are of the server clock.
struct SystemNotice {
  int outType = 0;
  std::string outStr;
  double startTime = 0, endTime = 0;

  void fields(auto& io) {
    std::uint32_t size = io.reading ? 0 : wire::byteSize(outStr);
    io(outType, size, wire::textOf(outStr, size), wire::i64(startTime), wire::i64(endTime));
  }
  /// Kinds that the chat box shows on tab 0, and those that the broadcast bar shows.
  bool inChat() const { return outType == 1 || outType == 3 || outType == 6 || outType == 8; }
  bool inBar() const { return outType >= 5 && outType <= 8; }
};

/// Push 30237. Its times and interval are not used.
struct SystemNotices {
  std::vector<SystemNotice> notices;
  void fields(auto& io) {
    auto count = static_cast<std::uint32_t>(notices.size());
    io(wire::skip<8>, count, wire::skip<24>, wire::repeat(notices, count));
  }
};

/// Push 30241. Its length comes before its kind.
struct Announcement {
  static constexpr int kChat = 1, kBar = 2;
  int kind = 0;
  std::string text;
  void fields(auto& io) {
    std::uint32_t size = io.reading ? 0 : wire::byteSize(text);
    io(wire::skip<4>, size, kind, wire::textOf(text, size));
  }
};

/// Pushes 30243, 30244, 30245: a player and the rewards of a feat.
struct StageCleared {
  int kind = 0;  ///< 2 also goes to the bar.
  std::string stage;
  rt::Ref<BaseCharacter> player;
  std::vector<Bonus> rewards;
  void fields(auto& io) { io(wire::skip<4>, kind, wire::sizedText(stage), player, wire::list(rewards)); }
};

struct SiegeBossKilled {
  std::string boss;
  rt::Ref<BaseCharacter> player;
  std::vector<Bonus> rewards;
  void fields(auto& io) { io(wire::skip<4>, wire::sizedText(boss), player, wire::list(rewards)); }
};

struct BossDefeated {
  static constexpr int kHotBlooded = 3, kNormal = 1;
  int stageType = 0, killType = 0, kind = 0;
  std::string boss;
  int difficulty = 0;
  rt::Ref<BaseCharacter> player;
  std::vector<Bonus> rewards;
  void fields(auto& io) {
    io(wire::skip<4>, stageType, killType, kind, wire::sizedText(boss), difficulty, player, wire::list(rewards));
  }
};

/// Push 30258, which has no serial number.
struct ArenaChampion {
  rt::Ref<BaseCharacter> player;
  void fields(auto& io) { io(player); }
};

}  // namespace kesra::chat
