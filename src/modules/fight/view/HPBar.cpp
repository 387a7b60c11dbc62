/*
 * Turns an HP fraction into frame numbers for two stacked clips, which bloodMovieOnFrame then
 * applies.
 */
#include "modules/fight/view/HPBar.h"

#include <algorithm>

#include "engine/display/MovieClip.h"
#include "modules/fight/view/FightClips.h"

namespace kesra::fight {
namespace {

constexpr double kBarX = -39;
constexpr int kCatchUpFrames = 3;

void restOn(const rt::Ref<MovieClipLoader>& bar, int frame) {
  const auto movie = FightClips::movieOf(bar);
  if (movie && (movie->currentFrame() != frame || movie->isPlaying())) movie->gotoAndStop(frame);
}

}  // namespace

void HPBar::onMade() {
  Sprite::onMade();
  trailing_ = FightClips::still("lifeBlood", 0);
  front_ = FightClips::still("monBlood", 0);
  for (const auto& bar : {trailing_, front_}) {
    if (!bar) continue;
    bar->setX(kBarX);
    addChild(bar);
  }
}

void HPBar::setHP(double fraction) {
  const auto movie = FightClips::movieOf(front_);
  if (!movie) return;
  const int last = std::max(movie->totalFrames() - 1, 0);
  // With 101 frames, a fraction of 0.25 gives frame 75, and one above 1 stays at 0.
  frontFrame_ = std::clamp(rt::toInt(last - fraction * last), 0, last);
}

void HPBar::bloodMovieOnFrame() {
  // The rear bar nears a front at 7 as 3, 6, 7; when healing lowers the front frame, the minimum
  // brings it along at once.
  trailingFrame_ = std::min(trailingFrame_ + kCatchUpFrames, frontFrame_);
  restOn(front_, frontFrame_);
  restOn(trailing_, trailingFrame_);
}

}  // namespace kesra::fight
