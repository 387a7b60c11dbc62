#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"

namespace kesra::fight {

/// How playback and the loader report to the module.
class FightFlowLogicEvent : public rt::Event {
 public:
  using Type = rt::EventType<FightFlowLogicEvent>;
  /// A fighter of the right side died in a fight that won practice points: `point`.
  static constexpr Type DIE_POINT{"fightFlowLogicEventDiePoint"};
  /// `fileValue` and `value`.
  static constexpr Type UPDATE_LOADING_VALUE{"fightFlowLogicEventUpdateLoadingValue"};
  static constexpr Type PLAY_CRIT_EFFECT{"fightFlowLogicEventPlayCritEffect"};
  static constexpr Type MOUSE_OVER_SHIP{"fightFlowLogicEventMouseOverShip"};
  static constexpr Type MOUSE_OUT_SHIP{"fightFlowLogicEventMouseOutShip"};

  using Event::Event;

  rt::Point point;        ///< On the stage.
  std::string fileValue;  ///< What is loading.
  std::string value;      ///< "3/10"
};

}  // namespace kesra::fight
