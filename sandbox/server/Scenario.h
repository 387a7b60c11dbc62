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
  /// No character yet, in the mouse build.
  MouseNewAccount,
  /// No character yet. With the highest id it is the recommended server.
  NewAccount,
};

inline constexpr std::array kScenarios = {Scenario::NewAccount, Scenario::MouseNewAccount, Scenario::Veteran,
                                          Scenario::MouseVeteran};

/// As the server list shows it.
constexpr std::string_view serverName(Scenario scenario) {
  constexpr std::array<std::string_view, 4> kNames = {"网页群岛", "老船长湾", "网页新港", "初航港"};
  return kNames.at(size_t(scenario) - 1);
}

/// The frame of the entry's state mark: 1 busy, 2 open, 3 new.
constexpr int serverStatus(Scenario scenario) {
  constexpr std::array kStatus = {1, 2, 3, 3};
  return kStatus.at(size_t(scenario) - 1);
}

/// Whether the server is one of the web page's deployment, which the mouse build plays.
constexpr bool servesTheMouseBuild(Scenario scenario) {
  return scenario == Scenario::MouseVeteran || scenario == Scenario::MouseNewAccount;
}

/// Whether the accounts of the server have no character yet.
constexpr bool isForNewAccounts(Scenario scenario) {
  return scenario == Scenario::NewAccount || scenario == Scenario::MouseNewAccount;
}

}  // namespace sandbox
