#pragma once

#include <vector>

#include "data/model/BaseVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "mdata/WireMessage.h"

namespace kesra::treasure {

inline constexpr int kPutOnRequest = 10306, kPutOnReply = 20306;
inline constexpr int kCompoundRequest = 10305, kCompoundReply = 20305;

/// A treasure put on or taken off: the slot now holds `itemID`, 0 when emptied. Success is 1.
struct Msg20306 : BaseVO {
  static constexpr int kSuccess = 1;
  int personID = 0, slotID = 0, itemID = 0, result = 0;
  std::vector<rt::Ref<GoodDataVO>> changGoodsList;

  void fields(auto& io) { io(playerSerialNum, playerID, personID, slotID, itemID, result, wire::list(changGoodsList)); }
  /// Reads a fresh record; a cut body throws.
  void readMsg20306(DataStream& stream);
};

/// A treasure improved in the workshop, and the money after it. Success is 1.
struct Msg20305 : BaseVO {
  static constexpr int kSuccess = 1;
  int personID = 0, slotID = 0, itemID = 0, changID = 0, result = 0;
  std::vector<rt::Ref<GoodDataVO>> changGoodsList;
  double yinbi = 0, jinbi = 0, lijin = 0;

  void fields(auto& io) {
    io(playerSerialNum, playerID, personID, slotID, itemID, changID, result, wire::list(changGoodsList));
    io(wire::i64(yinbi), wire::i64(jinbi), wire::i64(lijin));
  }
  void readMsg20305(DataStream& stream);
};

/// Puts a treasure into a partner's slot, or with item 0 empties it.
void sendPutOn(int partnerID, int slotID, int itemID);
/// Improves a partner's treasure in that slot, or with partner 0 a bag treasure, by a compound row.
void sendCompound(int partnerID, int slotID, int compoundRow);

/// The changed goods of a reply go into the bag: a count of 0 takes the stack out whole.
void applyChangedGoods(const std::vector<rt::Ref<GoodDataVO>>& goods);

}  // namespace kesra::treasure
