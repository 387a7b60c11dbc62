#pragma once

#include <cstdint>
#include <string>

#include "data/model/reward/BonusResult.h"
#include "mdata/WireMessage.h"

/// The treasure purchase event's requests and replies, and the day's count of purchases that the counter message
/// carries.
namespace kesra::treasureactivity {

inline constexpr int kActivity = 214;

struct Msg10360 {
  static constexpr int kId = 10360;
  static rt::Ref<MessageVO> createMsg() { return wire::message(kId, 0, 0); }
};

/// Claims a reward box, 1 to 4.
struct Msg10361 {
  static constexpr int kId = 10361;
  static rt::Ref<MessageVO> createMsg(int box) { return wire::message(kId, 0, 0, box); }
};

/// A purchase's answer. Its counts and balances stand whatever the result.
struct Msg20360 : wire::Record<Msg20360> {
  static constexpr int kId = 20360;

  std::uint32_t result = 0, today = 0, total = 0;
  double silver = 0, gold = 0, giftGold = 0;
  BonusList rewards;

  void fields(auto& io) {
    io(wire::skip<8>, result, today, total, wire::i64(silver), wire::i64(gold), wire::i64(giftGold),
       wire::list(rewards));
  }
  /// The rewards, then the reply's counts and balances over what they added.
  void apply() const;
  std::string getTips() const;
};

struct Msg20361 : wire::Record<Msg20361> {
  static constexpr int kId = 20361;

  std::uint32_t result = 0, box = 0;
  BonusList rewards;

  void fields(auto& io) { io(wire::skip<8>, result, box, wire::list(rewards)); }
  /// The rewards; a success marks the box claimed.
  void apply() const;
  std::string getTips() const;
};

/// A counter of the day, which several modules read: type 7 is this event's purchases today.
struct Msg20289 : wire::Record<Msg20289> {
  static constexpr int kId = 20289;
  static constexpr int kPurchasesToday = 7;

  std::uint32_t type = 0, value = 0;

  void fields(auto& io) { io(wire::skip<8>, type, value); }
  /// Sets the day's purchases when the counter is this event's; says whether it was.
  bool apply() const;
};

}  // namespace kesra::treasureactivity
