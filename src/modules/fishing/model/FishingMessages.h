#pragma once

#include <cstdint>

#include "data/model/BaseVO.h"
#include "mdata/WireMessage.h"

/// Fishing's request and reply.
namespace kesra::fishing {

inline constexpr int kCatchRequest = 10253, kCatchReply = 20253;

/// That many catches.
inline rt::Ref<MessageVO> catchRequest(int count) { return wire::message(kCatchRequest, 0, 0, count); }

/// A catch's answer: the new balances and the day's count, which only a success carries.
struct LotteryResultVO : BaseVO {
  static constexpr int kSuccess = 1, kNoCharacter = 2, kLimitReached = 3, kTooPoor = 4;

  std::uint32_t result = 0;
  double silverCoin = 0, goldCoin = 0, cashGift = 0;
  int currentNum = 0;
  /// The catches that this request made.
  int nowNum = 0;

  void fields(auto& io) {
    std::uint32_t serial = 0, player = 0;
    io(serial, player, result);
    playerSerialNum = static_cast<int>(serial);
    playerID = static_cast<int>(player);
    if (result == kSuccess) io(wire::i64(silverCoin), wire::i64(goldCoin), wire::i64(cashGift), currentNum);
  }
};

/// One band of the day's prices: the catches from `minTime` to `maxTime` cost `price` gold each.
struct FishCostConfigVO : rt::Object {
  int minTime = 0, maxTime = 0, cashType = 0, price = 0;
};

}  // namespace kesra::fishing
