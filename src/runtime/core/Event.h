#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace rt {

class EventTarget;

/// Something that happened to a target. Events are plain values, made on the stack and handed over by reference.
class Event {
 public:
  enum class Phase { Capture, Target, Bubble };

  explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
      : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}
  virtual ~Event() = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  Phase phase() const { return phase_; }
  /// Where the event was raised, and whose listener is running. `event.target().as<Button>()` narrows it.
  const Ref<EventTarget>& target() const { return target_; }
  const Ref<EventTarget>& currentTarget() const { return currentTarget_; }

  /// The other listeners of the current target still run.
  void stopPropagation() { stopped_ = true; }
  void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }
  void preventDefault() { prevented_ = cancelable_; }
  bool isDefaultPrevented() const { return prevented_; }

 private:
  friend class EventTarget;
  std::string type_;
  Ref<EventTarget> target_, currentTarget_;
  Phase phase_ = Phase::Target;
  bool bubbles_, cancelable_;
  bool stopped_ = false, stoppedAtOnce_ = false, prevented_ = false;
};

/// An event that carries one value.
class DataEvent : public Event {
 public:
  DataEvent(std::string_view type, Value value, bool bubbles = false) : Event(type, bubbles), data(std::move(value)) {}
  Value data;
};

/// The name of an event together with its class, so that a listener gets the right one:
/// `inline constexpr rt::EventType<PointerEvent> Click{"click"};`
template <class E = Event>
struct EventType {
  std::string_view name;
  constexpr operator std::string_view() const { return name; }
};

/// Once a frame, to every target that listens, in the order of listening, on the stage or not.
inline constexpr EventType<> EnterFrame{"enterFrame"};
/// Likewise, before drawing, in a frame for which `App::requestRender` was called.
inline constexpr EventType<> Render{"render"};
inline constexpr EventType<> Change{"change"};
inline constexpr EventType<> Complete{"complete"};
inline constexpr EventType<> Resize{"resize"};

/// `node->on(rt::Press, {this, &List::onPress}, {.capture = true});`
struct Listening {
  bool capture = false;
  /// Higher runs first; equals run in the order of listening.
  int priority = 0;
};

/// Has listeners. The list may change during a dispatch: one added is first called by the next event, one removed is
/// not called any more. An error ends only the listener that raised it.
class EventTarget : public Object {
 public:
  template <class E>
  using Listener = std::type_identity_t<Callback<void(E&)>>;

  EventTarget() = default;
  EventTarget(const EventTarget&) : Object() {}
  EventTarget& operator=(const EventTarget&) { return *this; }

  /// Adding a listener that is already there has no effect.
  template <class E>
  void on(EventType<E> type, const Listener<E>& listener, Listening how = {}) {
    add(type.name, listener, how, &deliver<E>);
  }
  void on(std::string_view type, const Listener<Event>& listener, Listening how = {}) {
    add(type, listener, how, &deliver<Event>);
  }
  template <class E>
  void off(EventType<E> type, const Listener<E>& listener, Listening how = {}) {
    remove(type.name, listener, how.capture);
  }
  void off(std::string_view type, const Listener<Event>& listener, Listening how = {}) {
    remove(type, listener, how.capture);
  }
  /// Removes every listener that `owner` has on this target.
  void offAll(const Object* owner);
  void removeAllListeners();
  bool hasListener(std::string_view type) const;

  /// Captures down from the root, reaches this target, and bubbles if the event does. False when it was prevented.
  bool dispatch(Event& event);
  bool dispatch(Event&& event) { return dispatch(event); }
  /// Dispatches a plain event.
  void emit(std::string_view type, bool bubbles = false) { dispatch(Event(type, bubbles)); }

  /// Hands `EnterFrame` or `Render` to every target that listens for it.
  static void broadcast(EventType<> type);

 protected:
  /// The next target toward the root.
  virtual Ref<EventTarget> eventParent() const { return nullptr; }

 private:
  struct Entry;
  using Deliver = void (*)(const CallbackBase&, Event&);

  template <class E>
  static void deliver(const CallbackBase& listener, Event& event) {
    auto* typed = dynamic_cast<E*>(&event);
    if (!typed) throw TypeError("the event " + event.type() + " is no " + typeName(typeid(E)));
    Callback<void(E&)>::call(listener, *typed);
  }

  void add(std::string_view type, const CallbackBase& listener, Listening how, Deliver deliver);
  void remove(std::string_view type, const CallbackBase& listener, bool capture);
  void dropDeadListeners();
  void notify(Event& event, Event::Phase phase);

  std::vector<std::shared_ptr<Entry>> listeners_;
};

}  // namespace rt
