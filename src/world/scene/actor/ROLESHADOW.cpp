/*
 * Swaps the bitmap of a single child picture, which onMade() must create before it selects the
 * first shadow.
 */
#include "world/scene/actor/ROLESHADOW.h"

#include "res/shared/ResourceVO.h"
#include "runtime/display/Picture.h"

namespace kesra {

void ROLESHADOW::onMade() {
  Sprite::onMade();
  picture_ = rt::make<rt::Picture>();
  addChild(picture_);
  gotoAndStop(0);
}

void ROLESHADOW::gotoAndStop(int frame) { picture_->setBitmap(resources()->SHADOW_BITMAP[frame == 1 ? 1 : 0]); }

}  // namespace kesra
