#pragma once

#include "ui/custom/Executor.h"

namespace kesra {
struct MessageVO20150;
struct MessageVO20157;
}  // namespace kesra

namespace kesra::newmainmenu {

class NewSecondaryButtonWnd;

/// Keeps the map's name and the rewards' highlights current, and works the switch that hides the other players.
class NewSecondaryButtonWndStateExecutor : public Executor<NewSecondaryButtonWnd> {
 public:
  explicit NewSecondaryButtonWndStateExecutor(const rt::Ref<NewSecondaryButtonWnd>& window);

  void update_concealBtn();
  void update_ActivityStatus(const rt::Ref<MessageVO20150>& activities);
  void update_SpreeStatus(const rt::Ref<MessageVO20157>& giftPacks);
  void release() override;

 private:
  void start();
  void showMapName(int mapID);
};

}  // namespace kesra::newmainmenu
