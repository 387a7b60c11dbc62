#pragma once

#include "runtime/core/Event.h"

namespace kesra {

struct EquipVO;

/// A request from a partner window to its module. On the EventHelper, without an action, it says that the feature
/// flags were stored.
struct CompanionEvent : rt::Event {
  static constexpr rt::EventType<CompanionEvent> REPLSKILL_COMPANION_EVENT{"replskillMycompanion_event"};

  /// The values of `actionType`, with the fields that each one needs.
  enum Action : int {
    kShowWithLineup = 1,  ///< personObj
    kShow = 2,
    kSetWalkingImage = 3,  ///< imageID, personID
    kDismiss = 4,          ///< personNumber
    kOpenSkills = 5,       ///< personID
    kOpenInheritance = 6,  ///< personID
    kShowInfo = 7,         ///< personObj
    kStrengthen = 9,       ///< equipObj
    kShowAgain = 10,
    kRequestEquipment = 11,  ///< personID, rollId
    kRequestDetail = 12,     ///< personObj
    kOfferPartnerItem = 13,  ///< useGoods, personExp; not for the main character
    kOfferItem = 15,         ///< useGoods, personExp
    kOpenTreasures = 16,     ///< personID
    kUseItem = 18,           ///< useGoods
  };

  explicit CompanionEvent(std::string_view type = REPLSKILL_COMPANION_EVENT, bool bubbles = false,
                          bool cancelable = false)
      : rt::Event(type, bubbles, cancelable) {}

  int actionType = 0;
  rt::ValueList iconNum;
  int personID = 0;
  int imageID = 0;
  rt::Value personObj;
  rt::Value useGoods;
  int rollId = 0;
  rt::Ref<EquipVO> equipObj;
  int personExp = 0;
  int personNumber = 0;
};

}  // namespace kesra
