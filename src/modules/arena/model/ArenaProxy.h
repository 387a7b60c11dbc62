#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::arena {

/// The arena keeps its figures in the character record and its lists in the window; the proxy holds nothing.
class ArenaProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "ArenaProxy";
  ArenaProxy() : Proxy(NAME) {}
};

}  // namespace kesra::arena
