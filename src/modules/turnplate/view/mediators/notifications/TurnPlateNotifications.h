#pragma once

#include "ui/basic/BasicNotification.h"

namespace kesra::turnplate {

/// Opens a wheel in a new window, and asks for its list.
class OpenTurnPlateWndNotification : public BasicNotification {
 public:
  OpenTurnPlateWndNotification();
  void execute2(const rt::Value& body, const std::string& type) override;
};

/// Destroys the window. The rewards of a spin that it did not finish are applied now.
class CloseTurnPlateWndNotification : public BasicNotification {
 public:
  CloseTurnPlateWndNotification();
  void execute2(const rt::Value& body, const std::string& type) override;
};

/// Shows a list of the wheel opened last in a ready window, or its failure.
class OnRecieve20297TurnPlateListNotification : public BasicNotification {
 public:
  OnRecieve20297TurnPlateListNotification();
  void execute2(const rt::Value& body, const std::string& type) override;
};

/// Spins a ready window to the prize, or shows the failure; without a ready window the rewards are applied at once.
class OnRecieve20298TurnPlateResultNotification : public BasicNotification {
 public:
  OnRecieve20298TurnPlateResultNotification();
  void execute2(const rt::Value& body, const std::string& type) override;
};

}  // namespace kesra::turnplate
