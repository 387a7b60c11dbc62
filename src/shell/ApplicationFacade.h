#pragma once

#include "runtime/core/Object.h"

namespace rt {
class Container;
}

namespace kesra {

/// Gives the facade its first command, the channel login, from which all others follow.
class ApplicationFacade : public rt::Object {
 public:
  static rt::Ref<ApplicationFacade> getInstance();

  ApplicationFacade();
  void startup(const rt::Ref<rt::Container>& app);
};

}  // namespace kesra
