#pragma once

#include "engine/display/Graph.h"

namespace kesra {

class BagTipsWin;
class SecondTip;

/// Holds the tip window and the comparison tip, each made on first use.
class BagTipsPanel : public Graph {
 public:
  rt::Ref<BagTipsWin> bagTipsWin();
  rt::Ref<SecondTip> secondTip();
  /// Takes the windows out of the panel, and the panel out of its container.
  void clear();

 private:
  rt::Ref<BagTipsWin> bagTipsWin_;
  rt::Ref<SecondTip> secondTip_;
};

}  // namespace kesra
