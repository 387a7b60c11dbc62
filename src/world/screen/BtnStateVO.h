#pragma once

#include "mdata/BasicVO.h"

namespace kesra {

class Graph;

/// What the main menu's buttons share with the other modules. As a notification's body it only says that one of them
/// was pressed.
struct BtnStateVO : BasicVO {
  /// 1 while the other players are shown and kept in step; 0, as at the start, while they are hidden.
  static int HIDEBTNSATE();
  /// 0 also removes them from the scene.
  static void setHIDEBTNSATE(int state);

  /// The main bar's partner button, to which rewards fly.
  static rt::Weak<Graph>& companionBtn();
};

}  // namespace kesra
