/*
 * Carries the window's requests to the mediator, which subscribes to each type by its constant.
 * One event struct serves all the types, so the sender fills just the fields its type needs and
 * the others keep their defaults.
 */
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"

namespace kesra::arena {

/// What the arena window asks of its mediator.
struct ArenaEvent : rt::Event {
  using Type = rt::EventType<ArenaEvent>;
  static constexpr Type START_PVP{"start_pvp"};
  static constexpr Type BACK_ARENA{"back_arena"};
  static constexpr Type AUGMENT_CHALLENGE_NUM{"augment_challenge_num"};
  static constexpr Type SURPASS_FIGHT{"surpass_fight"};
  static constexpr Type CANCEL_SURPASS_FIGHT{"cancel_surpass_fight"};
  static constexpr Type LOOK_PERS_INFO{"look_pers_info"};
  static constexpr Type LOOK_OTHERS_INFO{"look_others_info"};
  static constexpr Type HERO_LIST_DATA{"hero_list_data"};
  static constexpr Type LOOK_FIGHT{"look_fight"};
  static constexpr Type PVPCD_COST{"pvpcd_cost"};

  explicit ArenaEvent(const Type& type) : Event(type) {}

  // START_PVP reads playerID, LOOK_OTHERS_INFO the person fields and the point, HERO_LIST_DATA
  // page and num.
  int playerID = 0;
  int personID = 0;
  std::string personName;
  int personQuality = 0;
  rt::Point point;
  int page = 0, num = 0;
  std::int64_t fightID = 0;
};

}  // namespace kesra::arena
