#pragma once

#include <string>
#include <vector>

#include "shell/createrole/CreateRoleWin.h"

namespace rt {
class PointerEvent;
class Timer;
}  // namespace rt

namespace kesra::createrole {

/// The mouse build's creation window: a sex and one of three cubes choose the character, beside a column of tips.
class CreateRoleWebWin : public CreateRoleWin {
 public:
  void removeVariable() override;

 private:
  void setUp() override;
  void setUpHovering();
  void onClick(const rt::PointerEvent& event);

  /// Also draws a cube.
  void roleInit(bool isMan);
  /// Cubes count from 0.
  void roleCubeChoice(int cube);
  /// The first row whose id ends in that digit, or none.
  rt::Value selectRoletype(int digit) const;
  void showNextTip();
  void startgame();

  bool isMan_ = true;
  std::vector<std::string> tips_;
  int nextTipRow_ = 1;
  rt::Ref<rt::Timer> tipTimer_;
};

}  // namespace kesra::createrole
