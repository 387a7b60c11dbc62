/*
 * Carries a tween from its making to its end. On being made it joins the shared TweenClock; step()
 * then waits, begins, moves or finishes it according to the time given. Setters and callbacks can
 * end the tween while it runs, so `active_` is checked again after calls that may reach them.
 * Tweens of one target compete by property name, and the one that starts later takes the track.
 */
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/App.h"
#include "runtime/tween/TweenClock.h"

namespace rt {
namespace {

class ValueTrack : public Tween::Track {
 public:
  ValueTrack(std::string_view name, double from, double to, Callback<void(double)> set)
      : Track(name), from_(from), to_(to), set_(std::move(set)) {}
  // Nothing to read, as the start value is given by the caller.
  void begin() override {}
  void apply(double share, bool) override { set_(std::lerp(from_, to_, share)); }

 private:
  double from_, to_;
  Callback<void(double)> set_;
};

/// A negative or NaN length is none.
double lengthMs(Seconds length) { return std::max(0.0, Millis(length).count()); }

}  // namespace

// Members are set in the order of their declaration: the owner is read before `options` is moved
// away, and the start time needs `options_` in place.
Tween::Tween(Ref<Object> target, Seconds duration, std::vector<Ref<Track>> tracks, TweenOptions options)
    : target_(std::move(target)),
      keptOwner_(options.onComplete.owner()),
      tracks_(std::move(tracks)),
      options_(std::move(options)),
      startMs_(elapsedMs() + lengthMs(options_.delay)),
      durationMs_(lengthMs(duration)) {}

void Tween::onMade() {
  instance<TweenClock>().add(this);
  // A delayed tween leaves older ones running until its wait is over.
  if (lengthMs(options_.delay) > 0) return;
  takeProperties();
  if (durationMs_ > 0) return;
  // Moves the tracks out first, so a setter that kills this tween can't clear the list under the
  // loop, and the finish later has nothing left to apply.
  for (const auto& track : std::exchange(tracks_, {})) {
    track->begin();
    track->apply(1, true);
  }
}

void Tween::kill() {
  if (!std::exchange(active_, false)) return;
  instance<TweenClock>().forget(*this);
  target_.reset();
  keptOwner_.reset();
  tracks_.clear();
}

void Tween::finish() {
  if (active_ && !begun_) begin();
  if (active_) apply(1, true);
  if (!active_) return;
  // Ends the tween before the callback, so a kill() or finish() from inside it does nothing.
  kill();
  options_.onComplete();
}

bool Tween::isWaiting() const { return active_ && elapsedMs() < startMs_; }

void Tween::catchUp() {
  const double nowMs = elapsedMs();
  if (!active_ || nowMs < startMs_ || durationMs_ <= 0) return;
  if (!begun_) begin();
  if (active_) apply(options_.ease(std::min(1.0, (nowMs - startMs_) / durationMs_)), false);
}

void Tween::step(double nowMs) {
  if (!active_ || nowMs < startMs_) return;
  // Comes before the division below, so a tween of no length never divides by zero. With a start
  // at 1000 and a length of 500, time 1250 gives a share of 0.5, which quadOut turns into 0.75.
  if (nowMs >= startMs_ + durationMs_) return finish();
  if (!begun_) begin();
  if (active_) apply(options_.ease((nowMs - startMs_) / durationMs_), false);
}

void Tween::begin() {
  // Set first, so that a finish() called from `onStart` doesn't begin the tween again.
  begun_ = true;
  takeProperties();
  for (const auto& track : tracks_) track->begin();
  options_.onStart();
}

void Tween::apply(double share, bool last) {
  // By position: a setter may end this tween.
  for (std::size_t i = 0; i < tracks_.size(); ++i) Ref(tracks_[i])->apply(share, last);
  options_.onUpdate();
}

void Tween::takeProperties() {
  const auto isMine = [this](const Ref<Track>& track) {
    return std::ranges::any_of(tracks_, [&](const auto& mine) { return mine->property == track->property; });
  };
  // Settles equal start times by the clock's order: those listed before this tween count as older.
  // The flag drops at the tween itself, so it never takes its own tracks.
  bool isOlder = true;
  for (const auto& other : instance<TweenClock>().of(target_)) {
    if (other == this) isOlder = false;
    const bool cameFirst = other->startMs_ < startMs_ || (other->startMs_ == startMs_ && isOlder);
    if (!cameFirst) continue;
    // Only a tween that just lost its last track is killed; one that had none, as a mere wait,
    // goes on.
    if (std::erase_if(other->tracks_, isMine) > 0 && other->tracks_.empty()) other->kill();
  }
}

Ref<Tween> tweenValue(const Ref<Object>& target, std::string_view property, double from, double to, Seconds duration,
                      Callback<void(double)> set, TweenOptions options) {
  std::vector<Ref<Tween::Track>> tracks{make<ValueTrack>(property, from, to, std::move(set))};
  return make<Tween>(target, duration, std::move(tracks), std::move(options));
}

Ref<Tween> delayedCall(Seconds delay, Callback<> call) {
  // The wait is the tween's length and not its delay, so the call comes as its completion.
  return make<Tween>(nullptr, delay, std::vector<Ref<Tween::Track>>(), TweenOptions{.onComplete = std::move(call)});
}

bool isTweening(const Ref<Object>& target) { return !instance<TweenClock>().of(target).empty(); }

void killTweensOf(const Ref<Object>& target) {
  for (const auto& tween : instance<TweenClock>().of(target)) tween->kill();
}

void finishTweensOf(const Ref<Object>& target) {
  for (const auto& tween : instance<TweenClock>().of(target)) tween->finish();
}

}  // namespace rt
