#pragma once

#include "engine/display/Graph.h"

namespace kesra::eatsomething {

class EatWin;

/// The feast's place on the main screen; its window is made on first use.
class EatPanel : public Graph {
 public:
  const rt::Ref<EatWin>& eatWin();
  void dropWin();

 private:
  rt::Ref<EatWin> window_;
};

}  // namespace kesra::eatsomething
