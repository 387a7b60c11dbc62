#pragma once

#include "engine/display/Graph.h"

namespace kesra::rob {

class RobWin;

/// The capture window's place among the pop-ups. The window is made on first use.
class RobPanel : public Graph {
 public:
  const rt::Ref<RobWin>& robWin();
  /// Takes the window out, and the panel from its parent.
  void clear();

 private:
  rt::Ref<RobWin> robWin_;
};

}  // namespace kesra::rob
