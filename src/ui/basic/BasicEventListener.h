#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Event.h"
#include "ui/basic/IReleasable.h"

namespace kesra {

/// Turns one event of a panel into notifications, from its construction until `release`. Its mediator keeps it.
class BasicEventListener : public rt::Object, public IReleasable {
 public:
  BasicEventListener(const rt::Ref<rt::EventTarget>& target, std::string_view eventName)
      : m_Target(target), m_EventName(eventName) {
    target->on(m_EventName, {this, &BasicEventListener::handle});
  }

  void release() override {
    if (m_Target) m_Target->off(m_EventName, {this, &BasicEventListener::handle});
  }

 protected:
  virtual void handle(rt::Event&) {}

  const rt::Weak<rt::EventTarget> m_Target;
  const std::string m_EventName;
};

}  // namespace kesra
