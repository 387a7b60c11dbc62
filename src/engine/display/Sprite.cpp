/*
 * Defers redraws to the next EnterFrame through a listener that serves once, and takes nodes
 * apart.
 */
#include "engine/display/Sprite.h"

#include "engine/utils/Util.h"

namespace kesra {

void Sprite::drawComponent() { emit(DRAW); }

void Sprite::dispose() {
  removeAllListeners();
  clearSlots();
}

void Sprite::removeFromParent(bool disposeSelf) {
  Util::disposeComponent(this);
  detach();
  if (disposeSelf) dispose();
}

void Sprite::invalidate() { on(rt::EnterFrame, {this, &Sprite::serveRedraw}); }

void Sprite::onInvalidate() { drawComponent(); }

void Sprite::serveRedraw() {
  // Removed first, so that an invalidate() made during the redraw is kept.
  off(rt::EnterFrame, {this, &Sprite::serveRedraw});
  onInvalidate();
}

}  // namespace kesra
