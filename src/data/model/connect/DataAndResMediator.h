#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra {

/// Follows the handshake that the first server leads: identify, move to the front-end server, start.
class DataAndResMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "DataAndResMediator";

  DataAndResMediator();

 private:
  void identify();
  void moveToFrontEnd(const rt::Notification& push);
  void startGame();
};

}  // namespace kesra
