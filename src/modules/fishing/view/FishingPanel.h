#pragma once

#include "engine/display/Graph.h"
#include "runtime/core/Callback.h"

namespace kesra::fishing {

class FishingWin;

/// Fishing's place among the pop-ups; the window is made on first use.
class FishingPanel : public Graph {
 public:
  const rt::Ref<FishingWin>& fishingWin();
  void dropWin();
  void presetIOSclean(rt::Callback<> clean);

 private:
  rt::Ref<FishingWin> window_;
};

}  // namespace kesra::fishing
