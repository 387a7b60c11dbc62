#pragma once

#include "engine/display/Graph.h"

namespace kesra::arena {

class ArenaWin;

/// The arena's place on the main screen. The window is made on first use.
class ArenaPanel : public Graph {
 public:
  const rt::Ref<ArenaWin>& arenaWin();
  void dispose() override;

 private:
  rt::Ref<ArenaWin> arenaWin_;
};

}  // namespace kesra::arena
