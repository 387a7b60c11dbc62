#pragma once

#include "data/model/goods/GoodDataVO.h"
#include "runtime/core/Event.h"

namespace kesra::treasure {

/// What the treasure window and the workshop ask of their mediator.
struct TreasureEvent : rt::Event {
  static constexpr rt::EventType<TreasureEvent> TREASURE_EVENT{"treasure_event"};
  static constexpr int kPutOn = 1, kTakeOff = 2, kLevelUpJump = 3, kConvertJump = 4, kAdvanceJump = 5, kBack = 6,
                       kCompound = 7, kAskOtherPartner = 8;

  explicit TreasureEvent(int action) : Event(TREASURE_EVENT), actionType(action) {}

  int actionType;
  rt::Ref<GoodDataVO> treasureVO;
  /// The partner record the action is for; 0 for the bag, or for none.
  int personID = 0;
  /// The other player's character id.
  int roleID = 0;
  /// The workshop's compound row.
  int changeID = 0;
};

}  // namespace kesra::treasure
