#pragma once

#include "runtime/core/Event.h"

namespace kesra {

/// What queued items and whole queues report.
namespace NetEvent {
inline constexpr rt::EventType<> LOAD_COMPLETE{"onComplete"};
inline constexpr rt::EventType<> LOAD_START{"onLoadStart"};
inline constexpr rt::EventType<> LOAD_PROGRESS{"onLoadProgress"};
inline constexpr rt::EventType<> LOAD_ERROR{"onLoadError"};
}  // namespace NetEvent

/// An item of a `Queup`. It ends with LOAD_COMPLETE or LOAD_ERROR, perhaps before `load` returns.
class IQueable : public rt::EventTarget {
 public:
  virtual void load() = 0;
  virtual void stop() = 0;
  /// From 0 to 1.
  virtual double ratioLoaded() const = 0;
  virtual bool hasLoaded() const = 0;
  /// The item's weight in its queue's ratio.
  virtual double size() const = 0;
  virtual double bytesLoaded() const = 0;
  virtual double bytesTotal() const = 0;
  /// Drops the content.
  virtual void dispose() = 0;
};

}  // namespace kesra
