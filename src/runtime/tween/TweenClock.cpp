/*
 * Keeps the running tweens in one list, which sets the stepping order, and in a second index by
 * target for lookup. The frame callback trims only the list; entries leave the index through
 * forget.
 */
#include "runtime/tween/TweenClock.h"

#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "runtime/core/Lookup.h"

namespace rt {

TweenClock::TweenClock() { App::current().onFrame(FramePhase::Animate, {this, &TweenClock::step}); }

void TweenClock::add(const Ref<Tween>& tween) {
  running_.push_back(tween);
  if (tween->target()) byTarget_[tween->target().get()].push_back(tween);
}

void TweenClock::forget(const Tween& tween) {
  const auto found = byTarget_.find(tween.target().get());
  if (found == byTarget_.end()) return;
  std::erase(found->second, &tween);
  if (found->second.empty()) byTarget_.erase(found);
}

std::vector<Ref<Tween>> TweenClock::of(const Ref<Object>& target) const { return valueOr(byTarget_, target.get()); }

void TweenClock::step() {
  const double now = elapsedMs();
  // Walks a copy, so a tween added during a step can't upset the loop and gets its first step next
  // frame.
  for (const auto& tween : all()) {
    if (!guarded("tween", [&] { tween->step(now); })) tween->kill();
  }
  std::erase_if(running_, [](const auto& tween) { return !tween->isActive(); });
}

}  // namespace rt
