#pragma once

#include "modules/timedevent/model/TimedEventNote.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::timedevent {

/// The module's proxy: it keeps nothing, since the controller holds the events' state.
class ActivityProxy : public rt::Proxy {
 public:
  ActivityProxy() : Proxy(TimedEventNote::PROXY) {}
};

}  // namespace kesra::timedevent
