#pragma once

#include "engine/display/Graph.h"

namespace kesra::lineup {

class LineupWin;

/// The formation module's place in its container.
class LineupPanel : public Graph {
 public:
  /// Made and added on first use.
  rt::Ref<LineupWin> lineupWin();
  bool hasWin() const { return static_cast<bool>(lineupWin_); }
  /// Removes the window and takes the panel out of its parent.
  void clear();

 private:
  rt::Ref<LineupWin> lineupWin_;
};

}  // namespace kesra::lineup
