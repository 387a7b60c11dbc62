#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::friends {

/// The friend lists live in FriendsListVO, so the module's proxy holds nothing.
class FriendsProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "FriendsProxy";
  FriendsProxy() : Proxy(NAME) {}
};

}  // namespace kesra::friends
