#pragma once

#include <array>
#include <string_view>

namespace sandbox {

/// Each is one entry of the server list; its number is the entry's server id.
enum class Scenario {
  /// The veteran in the mouse build.
  MouseVeteran = 1,
  /// Every feature unlocked, and other players about.
  Veteran,
  /// No character yet. With the highest id it is the recommended server.
  NewAccount,
};

inline constexpr std::array kScenarios = {Scenario::NewAccount, Scenario::Veteran, Scenario::MouseVeteran};

/// As the server list shows it.
constexpr std::string_view serverName(Scenario scenario) {
  constexpr std::array<std::string_view, 3> kNames = {"网页群岛", "老船长湾", "初航港"};
  return kNames.at(size_t(scenario) - 1);
}

}  // namespace sandbox
