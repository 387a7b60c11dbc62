/*
 * Switches the shown texture by an index into a list that clones share, so disposing one image
 * empties it for its clones.
 */
#include "engine/display/StateImage.h"

namespace kesra {

StateImage::StateImage(const TextureList& states) : Image(states[0]), states_(states) {}

void StateImage::selectState(const rt::Value& state) { setTexture(states_[rt::toInt(state)]); }

rt::Ref<Graph> StateImage::makeClone() const {
  auto copy = rt::make<StateImage>(states_);
  copy->setStateList(stateList());
  return copy;
}

void StateImage::dispose() {
  states_.dispose();
  Image::dispose();
}

}  // namespace kesra
