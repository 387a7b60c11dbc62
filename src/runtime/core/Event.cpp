#include "runtime/core/Event.h"

#include <algorithm>

#include "runtime/core/App.h"
#include "runtime/core/Log.h"

namespace rt {

struct EventTarget::Entry {
  std::string type;
  /// Emptied on removal, which is how a running dispatch learns of it.
  CallbackBase listener;
  Listening how;
  Deliver deliver;
  /// Shared by the listeners through which the target stands in a broadcast audience.
  std::shared_ptr<bool> seat;
};

namespace {

/// The targets that a broadcast reaches. A seat lasts as long as one of the target's listeners shares it.
struct Audience {
  struct Member {
    Weak<EventTarget> target;
    std::weak_ptr<bool> seat;
  };
  std::vector<Member> members;
};

struct Audiences {
  Audience frame, render;
};

Audience* audienceOf(std::string_view type) {
  if (type == EnterFrame.name) return &instance<Audiences>().frame;
  return type == Render.name ? &instance<Audiences>().render : nullptr;
}

}  // namespace

void EventTarget::add(std::string_view type, const CallbackBase& listener, Listening how, Deliver deliver) {
  if (!listener) return;
  dropDeadListeners();
  std::shared_ptr<bool> seat;
  for (const auto& entry : listeners_) {
    if (entry->type != type) continue;
    if (entry->how.capture == how.capture && entry->listener == listener) return;
    seat = entry->seat;
  }
  if (Audience* audience = audienceOf(type); audience && !seat) {
    seat = std::make_shared<bool>();
    audience->members.push_back({this, seat});
  }
  const auto lower = std::ranges::find_if(listeners_, [&](const auto& e) { return e->how.priority < how.priority; });
  listeners_.insert(lower, std::make_shared<Entry>(Entry{std::string(type), listener, how, deliver, seat}));
}

void EventTarget::remove(std::string_view type, const CallbackBase& listener, bool capture) {
  for (const auto& entry : listeners_) {
    if (entry->type == type && entry->how.capture == capture && entry->listener == listener) entry->listener = {};
  }
  dropDeadListeners();
}

void EventTarget::offAll(const Object* owner) {
  for (const auto& entry : listeners_) {
    if (entry->listener.owner() == owner) entry->listener = {};
  }
  dropDeadListeners();
}

void EventTarget::removeAllListeners() {
  for (const auto& entry : std::exchange(listeners_, {})) {
    entry->listener = {};
    entry->seat.reset();
  }
}

void EventTarget::dropDeadListeners() {
  std::erase_if(listeners_, [](const auto& entry) {
    if (!entry->listener) entry->seat.reset();
    return !entry->listener;
  });
}

bool EventTarget::hasListener(std::string_view type) const {
  return std::ranges::any_of(listeners_, [&](const auto& entry) { return entry->type == type && entry->listener; });
}

bool EventTarget::dispatch(Event& event) {
  // A listener may pass on the event that it was given; the outer dispatch then goes on as it stood.
  const Event outer = event;
  event.target_ = this;
  event.stopped_ = event.stoppedAtOnce_ = false;

  std::vector<Ref<EventTarget>> ancestors;
  for (auto parent = eventParent(); parent; parent = parent->eventParent()) ancestors.push_back(parent);
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) (*it)->notify(event, Event::Phase::Capture);
  notify(event, Event::Phase::Target);
  if (event.bubbles_) {
    for (const auto& ancestor : ancestors) ancestor->notify(event, Event::Phase::Bubble);
  }

  const bool allowed = !event.prevented_;
  if (outer.currentTarget_) {
    event = outer;
  } else {
    event.currentTarget_.reset();
  }
  return allowed;
}

void EventTarget::notify(Event& event, Event::Phase phase) {
  if (event.stopped_) return;
  std::vector<std::shared_ptr<Entry>> called;
  for (const auto& entry : listeners_) {
    if (entry->how.capture == (phase == Event::Phase::Capture) && entry->type == event.type_) called.push_back(entry);
  }
  if (called.empty()) return;

  event.currentTarget_ = this;
  event.phase_ = phase;
  for (const auto& entry : called) {
    guarded(entry->type, [&] { entry->deliver(entry->listener, event); });
    if (event.stoppedAtOnce_) break;
  }
  dropDeadListeners();
}

void EventTarget::broadcast(EventType<> type) {
  Audience* audience = audienceOf(type);
  if (!audience) throw Error("the event " + std::string(type.name) + " is not broadcast");
  std::erase_if(audience->members, [](const auto& member) { return member.seat.expired(); });
  // By position and only up to the present end: whoever starts to listen now is first called in the next frame.
  for (std::size_t i = 0, count = audience->members.size(); i < count; ++i) {
    const Ref<EventTarget> target = audience->members[i].target;
    if (!target || audience->members[i].seat.expired()) continue;
    Event event(type);
    event.target_ = target;
    target->notify(event, Event::Phase::Target);
  }
}

}  // namespace rt
