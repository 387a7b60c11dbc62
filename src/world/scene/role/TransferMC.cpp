/*
 * Plays the portal's clip once and keeps one distance trigger on the own player, whose callback is
 * stored so that showing the portal can set the trigger again.
 */
#include "world/scene/role/TransferMC.h"

#include "engine/display/MovieClip.h"
#include "world/effect/EffectHelper.h"
#include "world/effect/SceneEffect.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/role/CurrentPlayer.h"

namespace kesra {

TransferMC::TransferMC() {
  setName("transfer");
  sort = -5;
  setMouseEnabled(false);
  setMouseChildren(false);
}

void TransferMC::initUI() {
  if (std::exchange(started_, true)) return;
  const ClipCallback adopt{this, [this](const rt::Ref<MovieClip>& clip) { addChild(clip); }};
  EffectHelper::sceneEffect()->playAnimation("animation/transfer.png", "animation/transfer.xml",
                                             {.point = rt::Point{}, .loop = true, .onStart = adopt});
}

void TransferMC::updateTransfer(Trigger onReach) {
  constexpr int kReach = 50;
  if (!onReach) return;
  // Stored before the player is looked up: a callback given while there is no player still takes
  // effect at the next setVisible(true).
  onReach_ = std::move(onReach);
  const auto player = SceneUtils::currentPlayer();
  if (!player) return;
  // Without this, each call would leave one more trigger behind.
  removeDistanceTrigger();
  addDistanceTrigger(player, onReach_, kReach);
}

void TransferMC::setVisible(bool visible) {
  BaseObject::setVisible(visible);
  if (visible) updateTransfer(onReach_);
}

}  // namespace kesra
