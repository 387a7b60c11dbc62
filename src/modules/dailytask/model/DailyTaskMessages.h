#pragma once

#include "mdata/WireMessage.h"

/// The daily tasks' own exchange: finishing a task at once, drawing new cards, giving a task up. The lists, accepting
/// and claiming go through the task module.
namespace kesra::dailytask {

inline constexpr int kQuickCompleteReply = 20083, kRefreshReply = 20084, kGiveUpReply = 20085;
inline constexpr unsigned kSuccess = 0;

/// Finishes a task at once, for gold.
struct Msg10083 {
  static constexpr int MSG_ID = 10083;
  static rt::Ref<MessageVO> createMsg(int taskId) { return wire::message(MSG_ID, 0, 0, taskId); }
};

/// Draws a new set of cards: 0 an ordinary refresh, 1 a five-star one.
struct Msg10084 {
  static constexpr int MSG_ID = 10084;
  static constexpr int kOrdinary = 0, kFiveStar = 1;
  static rt::Ref<MessageVO> createMsg(int kind) { return wire::message(MSG_ID, 0, 0, kind); }
};

/// Gives a task up.
struct Msg10085 {
  static constexpr int MSG_ID = 10085;
  static rt::Ref<MessageVO> createMsg(int taskId) { return wire::message(MSG_ID, 0, 0, taskId); }
};

struct Msg20083 : wire::Record<Msg20083> {
  unsigned sn = 0, roleID = 0, taskID = 0, result = 0;
  double coinSilver = 0, coinGold = 0, giftGold = 0;

  void fields(auto& io) {
    io(sn, roleID, taskID, result, wire::i64(coinSilver), wire::i64(coinGold), wire::i64(giftGold));
  }
};

struct Msg20084 : wire::Record<Msg20084> {
  unsigned sn = 0, roleID = 0, result = 0;
  unsigned taskNum = 0;  ///< Read and not used.
  double coinSilver = 0, coinGold = 0, giftGold = 0;

  void fields(auto& io) {
    io(sn, roleID, result, taskNum, wire::i64(coinSilver), wire::i64(coinGold), wire::i64(giftGold));
  }
};

struct Msg20085 : wire::Record<Msg20085> {
  unsigned sn = 0, roleID = 0, taskID = 0, result = 0;

  void fields(auto& io) { io(sn, roleID, taskID, result); }
};

}  // namespace kesra::dailytask
