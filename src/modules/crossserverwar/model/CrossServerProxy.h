#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::crossserverwar {

/// The stage of the war as the client last learned it, and whether the player is signed up.
class CrossServerProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "CrossServerProxy";

  CrossServerProxy() : Proxy(NAME) {}

  int state = 0;  ///< 0 until the first state reply.
  bool isSignUp = false;
};

/// The proxy, or a fresh one while the module has not registered it.
rt::Ref<CrossServerProxy> crossServerProxy();

}  // namespace kesra::crossserverwar
