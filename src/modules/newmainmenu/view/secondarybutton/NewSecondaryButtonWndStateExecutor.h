#pragma once

#include "ui/custom/Executor.h"

namespace kesra::newmainmenu {

class NewSecondaryButtonWnd;

/// Keeps the map's name and the blessing's highlight current, and works the switch that hides the other players.
class NewSecondaryButtonWndStateExecutor : public Executor<NewSecondaryButtonWnd> {
 public:
  explicit NewSecondaryButtonWndStateExecutor(const rt::Ref<NewSecondaryButtonWnd>& window);

  void update_concealBtn();
  void release() override;

 private:
  void start();
  void showMapName(int mapID);
};

}  // namespace kesra::newmainmenu
