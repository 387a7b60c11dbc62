#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Event.h"

namespace rt {

/// An answer of the native side.
class StatusEvent : public Event {
 public:
  StatusEvent(std::string code, std::string level);

  std::string code;
  std::string level;
};

inline constexpr EventType<StatusEvent> Status{"status"};

/// One context of a native extension: the door to the channel operators' SDKs and the device's own functions.
/// Answers come as `Status` events in a later turn, in the order in which they were raised.
class NativeExtension : public EventTarget {
 public:
  /// Throws Error when there is no such extension or context.
  NativeExtension(std::string_view extensionId, std::string_view contextType);

  /// Throws Error when there is no such function.
  Value call(std::string_view function, const ValueList& arguments = {});
};

}  // namespace rt
