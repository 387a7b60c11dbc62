/*
 * Builds the arena window the first time it is asked for, keeps it as a child and disposes it
 * first.
 */
#include "modules/arena/view/ArenaPanel.h"

#include "modules/arena/view/ArenaWin.h"

namespace kesra::arena {

const rt::Ref<ArenaWin>& ArenaPanel::arenaWin() {
  if (!arenaWin_) {
    arenaWin_ = rt::make<ArenaWin>();
    addChild(arenaWin_);
  }
  return arenaWin_;
}

void ArenaPanel::dispose() {
  if (arenaWin_) arenaWin_->dispose();
  Graph::dispose();
}

}  // namespace kesra::arena
