#pragma once

#include "mdata/Message.h"
#include "runtime/core/App.h"

namespace kesra {

class Res;
class Win;

/// The services of the windows that work without a mediator. `res` and `win` belong to higher layers: whoever calls
/// them includes the header of Res or Win.
struct Core {
  static Message& msg() { return rt::instance<Message>(); }

  template <class Service = Res>
  static Service& res() {
    return rt::instance<Service>();
  }

  template <class Service = Win>
  static Service& win() {
    return rt::instance<Service>();
  }
};

}  // namespace kesra
