/*
 * Builds the background art and its petals once, on creation, and starts the petals at random
 * frames.
 */
#include "res/loading/MobileCustomBg.h"

#include "res/loading/Petals.h"
#include "res/util/ClassFactory.h"
#include "runtime/art/ArtClip.h"
#include "runtime/core/App.h"

namespace kesra {

rt::Ref<MobileCustomBg> MobileCustomBg::getInstance() { return &rt::instance<MobileCustomBg>(); }

void MobileCustomBg::onMade() {
  addChild(ClassFactory::getClassRefrenceObj("com.valtek.swc.AnimationBD"));
  petals_ = Petals::addTo(this);
  togglePlay(1);
}

void MobileCustomBg::togglePlay(int play) {
  if (play == 1) return Petals::play(petals_);
  removeChildren();
  // Emptied too, so that a later `togglePlay(1)` finds no petals to play.
  petals_.clear();
}

}  // namespace kesra
