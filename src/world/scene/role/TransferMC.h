#pragma once

#include "world/scene/role/BaseObject.h"

namespace kesra {

/// The portal: a looping clip under all figures, which calls back while the own player is on it.
class TransferMC : public BaseObject {
 public:
  TransferMC();

  /// Starts the clip, the first time.
  void initUI();
  /// Aims the portal's one trigger at the present own player. An empty callback changes nothing.
  void updateTransfer(Trigger onReach);
  /// Showing the portal arms it anew.
  void setVisible(bool visible) override;

 private:
  bool started_ = false;
  Trigger onReach_;
};

}  // namespace kesra
