#pragma once

#include <string>

#include "runtime/core/Event.h"

namespace kesra::createrole {

/// The player's choice.
struct RoleInfo {
  std::string name;
  int monsterID = 0;  ///< The character's template.
};

/// A creation window submits the choice. Travels on the EventHelper.
struct CreateRoleEvent : rt::Event {
  static constexpr rt::EventType<CreateRoleEvent> ROLE_INFO_SUBMIT{"role_info_submit"};

  explicit CreateRoleEvent(RoleInfo choice) : rt::Event(ROLE_INFO_SUBMIT), roleInfo(std::move(choice)) {}

  RoleInfo roleInfo;
};

}  // namespace kesra::createrole
