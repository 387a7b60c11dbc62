/*
 * Drives the frame loop: an EnterFrame event on the chosen node leads to `step`, which measures
 * the time since the last step, advances the juggler by it and then walks the handler list.
 */
#include "engine/FZObj.h"

#include "runtime/core/App.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Event.h"
#include "runtime/core/Log.h"

namespace kesra {

rt::Ref<FZObj> FZObj::getInstance() { return &rt::instance<FZObj>(); }

void FZObj::init(rt::Ref<rt::Stage> stage) { nativeStage = std::move(stage); }

void FZObj::initAnimationHandler(const rt::Ref<rt::EventTarget>& node) {
  node->on(rt::EnterFrame, {this, &FZObj::step});
}

void FZObj::stopAnimationHandler(const rt::Ref<rt::EventTarget>& node) {
  node->off(rt::EnterFrame, {this, &FZObj::step});
}

void FZObj::addFrameHandler(const rt::Callback<>& handler) {
  if (handler) handlers_.push_back({handler, handler.owner()});
}

void FZObj::removeFrameHandler(const rt::Callback<>& handler) {
  for (std::size_t index = handlers_.size(); index-- > 0;) {
    if (handlers_[index].call != handler) continue;
    handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(index));
    // Keeps the walk in place: while handler 2 runs, the position is 3, and removing handler 0
    // makes it 2, where the old handler 3 now sits.
    if (index < nextHandler_) --nextHandler_;
  }
}

void FZObj::step() {
  const double now = rt::elapsedMs() / 1000;
  const double seconds = now - std::exchange(lastFrameTime_, now);
  rt::guarded("animation", [&] { mJuggler->advanceTime(seconds); });

  nextHandler_ = 0;
  while (nextHandler_ < handlers_.size()) {
    // A copy, since the handler may change the list while it runs.
    const rt::Callback<> handler = handlers_[nextHandler_++].call;
    handler();
  }
}

}  // namespace kesra
