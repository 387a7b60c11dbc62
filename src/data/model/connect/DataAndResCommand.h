#pragma once

#include "runtime/mvc/Command.h"

namespace kesra {

/// Starts the handshake module on ModelNote::DATA_RES_INIT, and hands its other two notifications to the proxy.
class DataAndResCommand : public rt::Command {
 public:
  void execute(const rt::Notification& notification) override;
};

}  // namespace kesra
