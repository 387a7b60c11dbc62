#pragma once

#include "mdata/WireMessage.h"

namespace kesra::companion {

inline constexpr int kWalkingImageRequest = 10276, kWalkingImageReply = 20276;
inline constexpr int kEquipmentRequest = 10186;

/// Asks for a partner's look as the character's walking figure.
struct Msg10276 : wire::MessageRecord<Msg10276, kWalkingImageRequest> {
  int imageID = 0, partnerID = 0;
  static rt::Ref<Msg10276> createMsg(int imageID, int partnerID);
  void fields(auto& io) { io(0, 0, imageID, partnerID); }
};

/// The walking figure changed, with the balances after it. A refusal may end after its result.
struct Msg20276 {
  enum Result : int { kDone = 0 };
  int serial = 0, characterID = 0, result = 0;
  int partnerID = 0, imageID = 0;
  double yinbi = 0, jinbi = 0, lijin = 0, haogan = 0;  ///< Silver, gold, gift gold, favour.

  void fields(auto& io) {
    io(serial, characterID, result);
    if (result == kDone)
      io(partnerID, imageID, wire::i64(yinbi), wire::i64(jinbi), wire::i64(lijin), wire::i64(haogan));
  }
  static Msg20276 readMsg20276(DataStream& body) { return wire::read<Msg20276>(body); }
};

}  // namespace kesra::companion
