#pragma once

#include <string>

#include "runtime/core/Event.h"

namespace kesra::login {

/// The developer login window was confirmed. Travels on the EventHelper.
struct LoginEvent : rt::Event {
  static constexpr rt::EventType<LoginEvent> GO_GAME{"校验账户"};

  LoginEvent(std::string name, std::string secret)
      : rt::Event(GO_GAME), account(std::move(name)), password(std::move(secret)) {}

  std::string account, password;
};

}  // namespace kesra::login
