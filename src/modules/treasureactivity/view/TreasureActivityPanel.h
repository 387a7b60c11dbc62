#pragma once

#include "engine/display/Graph.h"

namespace kesra::treasureactivity {

class TreasureActivityWin;

/// The event's place among the pop-ups; its one window is made on first use and kept.
class TreasureActivityPanel : public Graph {
 public:
  const rt::Ref<TreasureActivityWin>& treasureWin();
  bool hasInit();
  void showModel();
  void dispose() override;

 private:
  rt::Ref<TreasureActivityWin> window_;
};

}  // namespace kesra::treasureactivity
