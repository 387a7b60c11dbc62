#pragma once

#include "modules/scene/npcdialog/NpcDialogWin.h"

namespace kesra::scene {

/// Holds the dialog's one window.
class NpcDialogPanel : public Graph {
 public:
  const rt::Ref<NpcDialogWin>& npcDialogWin() {
    if (!window_) addChild(window_ = rt::make<NpcDialogWin>());
    return window_;
  }

 private:
  rt::Ref<NpcDialogWin> window_;
};

}  // namespace kesra::scene
