#pragma once

#include "modules/onhook/model/OnHookNote.h"
#include "ui/basic/BasicProxy.h"

namespace kesra::onhook {

/// Idle fighting keeps its state in the window and its shared logic; the proxy holds nothing.
class OnHookModProxy : public BasicProxy {
 public:
  OnHookModProxy() : BasicProxy(OnHookNote::PROXY) {}
};

}  // namespace kesra::onhook
