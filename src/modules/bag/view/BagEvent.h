#pragma once

#include "data/model/goods/GoodDataVO.h"
#include "runtime/core/Event.h"

namespace kesra::bag {

/// What the bag's three windows ask of the mediator; `actionType` says what.
class BagEvent : public rt::Event {
 public:
  using Type = rt::EventType<BagEvent>;
  static constexpr Type OPEN_BAG_EVENT{"open_bag_event"};

  enum Action : int {
    kClose = 2,
    kPopMenu = 3,       ///< `useGoods` passed the use checks.
    kSellAll = 4,       ///< `sellGoodsId`: one entry per item.
    kShowQuantity = 5,  ///< The menu of an item of use 1.
    kQuantityOpened = 6,
    kQuantityClosed = 7,
    kUse = 8,  ///< `useGoods` with its `useGoodsNum`.
    kBuilt = 9,
    kToShells = 10,
    kToShip = 11,
    kToRevealer = 12,
    kToCompanion = 13,
    kToTreasure = 14,
    kNoMenu = 15,  ///< A click on a stack that has no menu: the menu of another stack goes.
  };

  explicit BagEvent(int action) : Event(OPEN_BAG_EVENT.name), actionType(action) {}

  int actionType = 0;
  int sourceID = 0, targetID = 0;
  GoodsList sellGoodsId;
  rt::Ref<GoodDataVO> useGoods = rt::make<GoodDataVO>();
};

}  // namespace kesra::bag
