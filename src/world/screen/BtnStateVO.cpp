/*
 * Keeps the button state and the partner button in one shared instance, so every caller reads and
 * changes the same two values.
 */
#include "world/screen/BtnStateVO.h"

#include "runtime/core/App.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"

namespace kesra {
namespace {

struct SharedButtons {
  int showsOthers = 0;
  rt::Weak<Graph> companion;
};

}  // namespace

int BtnStateVO::HIDEBTNSATE() { return rt::instance<SharedButtons>().showsOthers; }

void BtnStateVO::setHIDEBTNSATE(int state) {
  rt::instance<SharedButtons>().showsOthers = state;
  // The state is stored even without a scene; then just the removal is skipped.
  if (const auto roles = SceneUtils::sceneRole(); roles && state == 0) roles->removeOhterPlayer();
}

rt::Weak<Graph>& BtnStateVO::companionBtn() { return rt::instance<SharedButtons>().companion; }

}  // namespace kesra
