#pragma once

#include "engine/display/Graph.h"
#include "runtime/display/InputEvents.h"

namespace kesra::bag {

class BagWin;
class PopWin;
class UsePopWin;

/// Holds the bag's three windows, each made on first use. A click anywhere in it hides the item menu, unless a
/// stack took the click.
class BagPanel : public Graph {
 public:
  void onMade() override;

  rt::Ref<BagWin> bagWin();
  rt::Ref<PopWin> popWin();
  rt::Ref<UsePopWin> usePopWin();

 private:
  void onClick(rt::PointerEvent& event);

  rt::Ref<BagWin> bagWin_;
  rt::Ref<PopWin> popWin_;
  rt::Ref<UsePopWin> usePopWin_;
};

}  // namespace kesra::bag
