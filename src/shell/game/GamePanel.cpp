/*
 * Puts mainCon on the panel, then hands the panel to EffectHelper.
 */
#include "shell/game/GamePanel.h"

#include "world/effect/EffectHelper.h"

namespace kesra::game {

void GamePanel::onMade() {
  Graph::onMade();
  addChild(mainCon);
  EffectHelper::init(this);
}

}  // namespace kesra::game
