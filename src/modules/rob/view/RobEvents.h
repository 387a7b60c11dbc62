#pragma once

#include <string>

#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"

namespace kesra::rob {

/// The capture window needs the data of a page, or was closed.
struct RobEvent : rt::Event {
  static constexpr rt::EventType<RobEvent> NAME{"RobEvent"};
  static constexpr int kCapturePage = 1, kRescuePage = 2, kRecordPage = 3, kMasterInteractionPage = 4, kSqueezePage = 5,
                       kCaptivePage = 6, kHelpPage = 7, kClosed = 8;

  explicit RobEvent(int action) : Event(NAME), actionType(action) {}
  int actionType;
};

/// A list is paged.
struct PageingEvent : rt::Event {
  static constexpr rt::EventType<PageingEvent> NAME{"PageingEvent"};
  static constexpr int kPrevious = 1, kNext = 2, kFirst = 3;
  static constexpr int kRecords = 0, kGuildMembers = 1, kCaptureList = 2, kRescueList = 3;

  PageingEvent(int action, int page) : Event(NAME), actionType(action), pageType(page) {}
  int actionType;
  int pageType;
};

/// The player asked for an action, or pressed a player's name.
struct OperationEvent : rt::Event {
  static constexpr rt::EventType<OperationEvent> NAME{"OperationEvent"};
  static constexpr rt::EventType<OperationEvent> LOOK_OTHER_INFO{"look_Others_Info"};
  /// Beyond the actions of 10247: a new capture list for a price, a capture attempt bought, a name in a capture row.
  static constexpr int kRefreshList = 12, kBuyAttempt = 13, kNameLink = 14;

  OperationEvent(const rt::EventType<OperationEvent>& type, int action) : Event(type), actionType(action) {}

  int actionType;
  int roleId = 0;
  std::string roleName;
  int roleQuality = 0;
  rt::Point point;
  /// "interacting" when a capture target is under interaction protection.
  std::string data;
};

}  // namespace kesra::rob
