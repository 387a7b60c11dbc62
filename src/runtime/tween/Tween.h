#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Filter.h"
#include "runtime/tween/Ease.h"

/// Tweens.
///
///   rt::tween(card, 0.5s, {.x = 40, .alpha = 0}, {.ease = rt::ease::backOut, .onComplete = {this, &Show::next}});
///
/// A tween runs on the frame clock and keeps its target, and the owner of `onComplete`, alive until it ends. When it
/// begins it takes its properties away from the target's older tweens; one that loses them all ends without
/// completing. A tween of no length sets its values at once, but still completes in the next frame, never inline.
namespace rt {

class Node;

/// Where a node is to end up. What is left out is left alone.
struct TweenGoal {
  std::optional<double> x, y, z, width, height, scaleX, scaleY, rotation, rotationY, alpha;
  /// 0 is grey, 1 the node's own colours.
  std::optional<double> saturation;
  /// Each starts from the node's filter of that kind, or from nothing.
  std::optional<GlowFilter> glow;
  std::optional<BlurFilter> blur;
  /// Takes the glow or blur off again at the end.
  bool removeFilter = false;
};

struct TweenOptions {
  Ease ease = ease::quadOut;
  Seconds delay{0};
  Callback<> onStart, onUpdate, onComplete;
};

class Tween : public Object {
 public:
  /// One property on its way.
  class Track : public Object {
   public:
    explicit Track(std::string_view name) : property(name) {}
    /// Reads the start value.
    virtual void begin() = 0;
    /// `share` may overshoot; at the end it is exactly 1 and `last` is set.
    virtual void apply(double share, bool last) = 0;

    const std::string property;
  };

  /// Use `tween`, `tweenValue` or `delayedCall`.
  Tween(Ref<Object> target, Seconds duration, std::vector<Ref<Track>> tracks, TweenOptions options);

  bool isActive() const { return active_; }
  /// Whether it still waits out its delay, and so has not yet begun to move the target.
  bool isWaiting() const;
  const Ref<Object>& target() const { return target_; }
  const std::vector<Ref<Track>>& tracks() const { return tracks_; }
  /// Stops where it is, without completing.
  void kill();
  /// Jumps to the end and completes now.
  void finish();
  /// Takes its values up to the present moment, which may lie between two frames, and never beyond its end, without
  /// completing: a tween that replaces it then goes on from where it really stands.
  void catchUp();

 private:
  friend class TweenClock;
  void onMade() override;
  void step(double nowMs);
  void takeProperties();
  void begin();
  void apply(double share, bool last);

  Ref<Object> target_, keptOwner_;
  std::vector<Ref<Track>> tracks_;
  TweenOptions options_;
  double startMs_, durationMs_;
  bool active_ = true, begun_ = false;
};

/// Writes through the node's setters, so a window that reroutes them is tweened as it expects.
Ref<Tween> tween(const Ref<Node>& node, Seconds duration, const TweenGoal& goal, TweenOptions options = {});

/// Any other number. `property` names it on the target, for the sake of replacing.
Ref<Tween> tweenValue(const Ref<Object>& target, std::string_view property, double from, double to, Seconds duration,
                      Callback<void(double)> set, TweenOptions options = {});

/// A wait on the frame clock; `rt::after` is the timer.
Ref<Tween> delayedCall(Seconds delay, Callback<> call);

/// The node's present values of the plain properties that `goal` names.
TweenGoal currentValues(const Node& node, const TweenGoal& goal);

bool isTweening(const Ref<Object>& target);
/// Where a tween that runs takes the node's alpha, the latest one's if several do; none if no tween fades it now. A
/// fade that still waits out its delay leaves the node at the alpha it shows until then.
std::optional<double> alphaGoalOf(const Ref<Node>& node);
void killTweensOf(const Ref<Object>& target);
void finishTweensOf(const Ref<Object>& target);
/// Of everything below the node, at any depth.
void killChildTweens(const Ref<Node>& parent);
void finishChildTweens(const Ref<Node>& parent);

}  // namespace rt
