#pragma once

#include "modules/scene/npcdialog/NpcDialogWin.h"
#include "runtime/mvc/Mediator.h"

namespace kesra::scene {

/// Opens the dialog of the NPC that the player has walked up to.
class NpcDialogMediator : public rt::Mediator {
 public:
  static constexpr std::string_view NAME = "NpcDialogMediator";

  explicit NpcDialogMediator(const rt::Ref<NpcDialogWin>& window);

 private:
  void onNpcAct(const rt::Notification& note);
  void fill();

  const rt::Ref<NpcDialogWin> window_;
  int npcID_ = 0;
};

}  // namespace kesra::scene
