/*
 * Scrolls one strip of icons through a set of small windows, a step per frame. The reels share the
 * speed and the frame count, and each subtracts its own braking from that speed. start sets the
 * awards and hooks step to the frame event; step unhooks itself and completes once all reels rest.
 * Positions carry over from one run to the next.
 */
#include "world/effect/OneArmBanditEffect.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Picture.h"

namespace kesra {

// iconHeight_ divides by iconCount_, which is raised to at least 1 first, so the two members must
// stay declared in that order. A strip 400 pixels high with 8 icons gives 50 for each.
OneArmBanditEffect::OneArmBanditEffect(const rt::Ref<rt::Container>& graph, const rt::Ref<rt::Bitmap>& strip,
                                       const std::vector<rt::Point>& cells, int iconCount, rt::Callback<> onComplete,
                                       const std::vector<int>& slowdownFrames, ReelSpeeds speeds)
    : graph_(graph),
      strip_(strip),
      onComplete_(std::move(onComplete)),
      speeds_(speeds),
      iconCount_(std::max(1, iconCount)),
      iconHeight_(static_cast<double>(strip->height()) / iconCount_) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto picture = rt::make<rt::Bitmap>(strip->width(), rt::toInt(iconHeight_));
    picture->copyPixels(strip, picture->rect(), {});
    const auto window = rt::make<rt::Picture>(picture);
    window->setPosition(cells[i]);
    graph->addChild(window);
    // `at` throws when there are fewer slowdown frames than cells.
    reels_.push_back({.picture = picture, .slowdownFrame = slowdownFrames.at(i)});
  }
}

void OneArmBanditEffect::start(const std::vector<int>& awards) {
  frameCount_ = 0;
  speed_ = 0;
  for (std::size_t i = 0; i < reels_.size(); ++i) {
    reels_[i].award = std::clamp(awards.at(i), 0, iconCount_ - 1);
    reels_[i].braking = 0;
    reels_[i].done = false;
  }
  graph_->on(rt::EnterFrame, {this, &OneArmBanditEffect::step});
}

void OneArmBanditEffect::step() {
  ++frameCount_;
  // By default the top of 9 is reached after about 45 frames of 0.2.
  speed_ = std::min(speed_ + speeds_.acceleration, speeds_.top);
  for (Reel& reel : reels_) {
    reel.done = brake(reel);
    if (!reel.done) turn(reel);
  }
  if (!std::ranges::all_of(reels_, &Reel::done)) return;
  // Unhooked before the completion runs, so a completion that calls start again keeps its new
  // hook.
  graph_->off(rt::EnterFrame, {this, &OneArmBanditEffect::step});
  onComplete_();
}

// By default the braking grows to 7.5 in 38 frames, which leaves a speed of 1.5. From then on the
// reel creeps until it is within a pixel of its award: with icons of 50 pixels, award 3 stops it
// between 149 and 151. A resting reel no longer moves, so it passes this test again each frame.
bool OneArmBanditEffect::brake(Reel& reel) const {
  if (frameCount_ <= reel.slowdownFrame) return false;
  reel.braking += speeds_.acceleration;
  if (speeds_.top - reel.braking > speeds_.end) return false;
  reel.braking = speeds_.top - speeds_.end;
  return std::abs(reel.position - iconHeight_ * reel.award) <= 1;
}

void OneArmBanditEffect::turn(Reel& reel) const {
  const double width = strip_->width();
  reel.position += speed_ - reel.braking;
  reel.picture->copyPixels(strip_, {0, std::trunc(reel.position), width, iconHeight_}, {});

  // Past the strip's end, its top comes round again.
  const double overflow = std::trunc(reel.position + iconHeight_ - strip_->height());
  if (overflow <= 0) return;
  // On a strip of 400 with icons of 50, position 370 leaves 20 rows to fill; they come from the
  // strip's top and go in at row 30 of the window. From position 400 on, the reel starts over at
  // 0.
  reel.picture->copyPixels(strip_, {0, 0, width, overflow}, {0, reel.picture->height() - overflow});
  if (overflow >= iconHeight_) reel.position = 0;
}

}  // namespace kesra
