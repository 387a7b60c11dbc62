#pragma once

#include "mdata/WireMessage.h"

namespace kesra {

/// Asks whether new mail waits. There is no reply; the server may push the news.
struct Msg10273 {
  static rt::Ref<MessageVO> createMsg() { return wire::message(10273, 0, 0); }
};

}  // namespace kesra
