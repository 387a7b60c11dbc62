#pragma once

#include <string>

#include "runtime/core/Event.h"

namespace kesra {

/// The condition types of the story system.
namespace StoryCondition {
enum : int {
  // The character has changed.
  kLevel = 8,
  kMission = 28,
  kSkill = 29,
  kFlags = 35,
  kGuideFlags = 36,
  kExploit = 37,
  kShipLevel = 46,
  kPartnerGained = 56,

  // The player did a guided action.
  kArenaChallenge = 3,
  kRecruit = 45,
  kWindowShown = 48,
  kPartnerPlaced = 50,
  kGuildRequest = 51,
  kDailyReward = 54,
  kTaskFollowed = 57,
};
}

/// Carries story and guide conditions on the EventHelper.
struct StorySysEvent : rt::Event {
  /// A field of the character was assigned: `condType`, `value`.
  static constexpr rt::EventType<StorySysEvent> STORYSYS_EVENT{"STORYSYS_EVENT"};
  /// A MyMap has stored the key `data`.
  static constexpr rt::EventType<StorySysEvent> DISPLAY_INIT_RESULT_EVENT{"DISPLAY_INIT_RESULT_EVENT"};
  /// A guided action: `condType`, `value`, `condComparisonValue`.
  static constexpr rt::EventType<StorySysEvent> SCRIPT_ADD_CONDITION_EVENT{"SCRIPT_ADD_CONDITION_EVENT"};

  explicit StorySysEvent(std::string_view type) : rt::Event(type) {}

  /// Raises STORYSYS_EVENT.
  static void raiseChange(int condType, rt::Value value);
  /// Raises SCRIPT_ADD_CONDITION_EVENT.
  static void raiseAction(int condType, rt::Value value, std::string comparisonValue = "1");

  int condType = 0;
  rt::Value value;
  std::string condComparisonValue;
  rt::Value data;
};

}  // namespace kesra
