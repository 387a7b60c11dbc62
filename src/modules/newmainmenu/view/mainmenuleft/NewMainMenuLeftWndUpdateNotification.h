#pragma once

#include "ui/custom/Executor.h"

namespace kesra {
struct GetIdentityVO;
}

namespace kesra::newmainmenu {

class NewMainMenuLeftWnd;

/// Writes the status line of each quick entry, and prices the skipping of the two cool-downs.
class NewMainMenuLeftWndUpdateNotification : public Executor<NewMainMenuLeftWnd> {
 public:
  explicit NewMainMenuLeftWndUpdateNotification(const rt::Ref<NewMainMenuLeftWnd>& window);

  /// In gold.
  int getPVPSkipCDTimeCost() const;
  int getEquipSkipCDTimeCost() const;

  /// The lines of the food and of the capture game.
  void update();
  void release() override;

 private:
  void start();
  void onFrame();
  void takeArenaCooldown(double remaining);
  void takeStrengtheningCooldown(double length);
  double arenaRemaining() const;
  double strengtheningRemaining() const;
  void showArena();
  void showStrengthening();

  rt::Ref<GetIdentityVO> identity_;
  /// The local time of the last refresh of the cool-downs.
  double m_CurrTime = 0;
  /// On the local clock.
  double m_CurrPVPStartTime = 0, m_CurrPVPCDTime = 0;
  /// On the server's clock.
  double m_CurrEquipStartTime = 0, m_CurrEquipCDTime = 0;
};

}  // namespace kesra::newmainmenu
