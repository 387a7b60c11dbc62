#pragma once

#include <vector>

#include "data/model/goods/GoodDataVO.h"
#include "data/model/reward/BonusResult.h"
#include "mdata/WireMessage.h"

namespace kesra::bag {

inline constexpr int kSellRequest = 10031, kSellReply = 20031, kSellRefused = 40031;
inline constexpr int kStackRequest = 10036, kStackReply = 20036;
inline constexpr int kUseRequest = 10043, kUseReply = 20043;

/// Stacks as the replies carry them, each filled from its item row when the table has one.
struct GoodsRecords {
  std::vector<rt::Ref<GoodDataVO>> records;
  void fields(auto& io) { io(wire::list(records)); }
  void fillFromTable() const;
};

/// A sale done: the totals after it and the stacks it changed.
struct SellReply {
  int serial = 0, characterId = 0, itemId = 0, count = 0;
  double silver = 0, gold = 0, giftGold = 0;
  GoodsRecords changed;
  void fields(auto& io) {
    io(serial, characterId, itemId, count, wire::i64(silver), wire::i64(gold), changed, wire::i64(giftGold));
  }
};

/// A sale refused, for a stack's record id.
struct SellRefused {
  int serial = 0, characterId = 0, goodsId = 0;
  void fields(auto& io) { io(serial, characterId, goodsId); }
};

struct StackReply {
  unsigned serial = 0, characterId = 0;
  unsigned sourceId = 0, sourceCount = 0, sourceDate = 0;
  unsigned targetId = 0, targetCount = 0, targetDate = 0;
  void fields(auto& io) {
    io(serial, characterId, sourceId, sourceCount, sourceDate, targetId, targetCount, targetDate);
  }
};

/// An item used. Nothing follows the result unless it is 0.
struct UseReply {
  enum Result : int { kDone = 0, kLevelTooLow = 3, kPartnerCondition = 7 };
  int serial = 0, characterId = 0, targetCharacter = 0, targetPartner = 0, goodsId = 0, itemId = 0, result = 0;
  int usedCount = 0;
  BonusList rewards;
  GoodsRecords changed;
  void fields(auto& io) {
    io(serial, characterId, targetCharacter, targetPartner, goodsId, itemId, result);
    if (result == kDone) io(usedCount, wire::list(rewards), changed);
  }
};

}  // namespace kesra::bag
