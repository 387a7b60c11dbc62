#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/model/idle/GameHangUp.h"
#include "mdata/BasicVO.h"
#include "mdata/WireMessage.h"

/// Idle fighting's three requests and replies. Every request begins with two zero words, every reply with serial and
/// character.
namespace kesra::onhook {

/// Starts an idle fight: a stage for so many rounds, or an instance's remaining waves (count 1).
struct MessageVO10146 : wire::MessageRecord<MessageVO10146, 10146> {
  MessageVO10146(int stageID = 0, int count = 0) : gkid(stageID), n(count) {}
  std::int32_t gkid = 0, n = 0;
  void fields(auto& io) { io(0, 0, gkid, n); }
};

/// Ends the idle fight that runs.
struct MessageVO10147 : wire::MessageRecord<MessageVO10147, 10147> {
  /// The values of `type`.
  static constexpr int kStop = 0, kFinishAtOnce = 1;
  explicit MessageVO10147(int actionType = kStop) : type(actionType) {}
  std::int32_t type = 0;
  void fields(auto& io) { io(0, 0, type); }
};

/// Asks how the idle fight stands.
struct MessageVO10148 : wire::MessageRecord<MessageVO10148, 10148> {
  void fields(auto& io) { io(0, 0); }
};

/// Success in every idle reply.
inline constexpr std::uint32_t kHookSuccess = 1;

/// The start's answer; `msg` is the text of its result.
struct MessageVO20146 : wire::MessageRecord<MessageVO20146, 20146> {
  static constexpr int MESSAGE_ID = kId;

  std::uint32_t connectSerial = 0, characterId = 0, result = 0, gkid = 0, n = 0;
  double startt = 0;
  std::string msg;

  void fields(auto& io) {
    io(connectSerial, characterId, result, gkid, n, wire::real(startt));
    if (io.reading) msg = std::string(textOf(result));
  }
  static std::string_view textOf(std::uint32_t result);
};

/// The stop's or the finish's answer. The state and the money totals come only with success.
struct MessageVO20147 : wire::MessageRecord<MessageVO20147, 20147> {
  static constexpr int MESSAGE_ID = kId;

  std::uint32_t connectSerial = 0, characterId = 0, vigour = 0, result = 0;
  rt::Ref<GameHangUp> hangupInfo;
  double silver = 0, gold = 0, gift = 0;

  void fields(auto& io) {
    io(connectSerial, characterId, vigour, result);
    if (result == kHookSuccess && io.more()) io(hangupInfo, wire::i64(silver), wire::i64(gold), wire::i64(gift));
  }
  /// The floating text of a result; empty for success and for codes without one.
  static std::string_view textOf(std::uint32_t result);
};

/// The poll's answer. The state comes only with success.
struct MessageVO20148 : wire::MessageRecord<MessageVO20148, 20148> {
  static constexpr int MESSAGE_ID = kId;

  std::uint32_t connectSerial = 0, characterId = 0, vigour = 0, result = 0;
  rt::Ref<GameHangUp> hangupInfo;

  void fields(auto& io) {
    io(connectSerial, characterId, vigour, result);
    if (result == kHookSuccess && io.more()) io(hangupInfo);
  }
};

/// The body of "ActionHookNote": type 1 opens the world map.
struct HookActionVO : BasicVO {
  int type = 0;
};

/// The three replies arrive parsed, under this notification.
void registerReplies(std::string_view notification);

}  // namespace kesra::onhook
