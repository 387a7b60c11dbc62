#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::warcraft {

/// The mission chain keeps nothing in a proxy: the task module's lists are its data.
class WarcraftProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "WarcraftProxy";
  WarcraftProxy() : Proxy(NAME) {}
};

}  // namespace kesra::warcraft
