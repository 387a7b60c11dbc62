/*
 * Turns a goal for a node into tracks, one for each property or filter it sets, and finds, kills
 * or finishes the tweens below a node. Plain properties go through a table of accessors, filters
 * through a template that mixes two filters of one kind. The tween calls begin() on a track before
 * its first apply(), so start values are those of the moment it begins. The searches ask the
 * shared TweenClock, which knows the tweens by target.
 */
#include <algorithm>
#include <cmath>

#include "runtime/core/App.h"
#include "runtime/display/Container.h"
#include "runtime/tween/Tween.h"
#include "runtime/tween/TweenClock.h"

namespace rt {
namespace {

// One row serves both tween() and currentValues(). The name is also what tweens compare when one
// takes a property from another, so it must be unique in the table.
struct NodeProperty {
  std::string_view name;
  std::optional<double> TweenGoal::*goal;
  double (Node::*get)() const;
  void (Node::*set)(double);
};

constexpr NodeProperty kNodeProperties[] = {
    {"x", &TweenGoal::x, &Node::x, &Node::setX},
    {"y", &TweenGoal::y, &Node::y, &Node::setY},
    {"z", &TweenGoal::z, &Node::z, &Node::setZ},
    {"width", &TweenGoal::width, &Node::width, &Node::setWidth},
    {"height", &TweenGoal::height, &Node::height, &Node::setHeight},
    {"scaleX", &TweenGoal::scaleX, &Node::scaleX, &Node::setScaleX},
    {"scaleY", &TweenGoal::scaleY, &Node::scaleY, &Node::setScaleY},
    {"rotation", &TweenGoal::rotation, &Node::rotation, &Node::setRotation},
    {"rotationY", &TweenGoal::rotationY, &Node::rotationY, &Node::setRotationY},
    {"alpha", &TweenGoal::alpha, &Node::alpha, &Node::setAlpha},
};

class PropertyTrack : public Tween::Track {
 public:
  PropertyTrack(Ref<Node> node, const NodeProperty& what, double to)
      : Track(what.name), node_(std::move(node)), what_(what), to_(to) {}
  // Read here and not in the constructor, so a delayed tween starts from wherever the node stands
  // after the wait.
  void begin() override { from_ = (*node_.*what_.get)(); }
  void apply(double share, bool last) override { (*node_.*what_.set)(last ? to_ : std::lerp(from_, to_, share)); }
  double goal() const { return to_; }

 private:
  Ref<Node> node_;
  const NodeProperty& what_;
  double from_ = 0, to_;
};

// For each kind of filter: the form in which it shows nothing, and the mix of two.

GlowFilter unseen(GlowFilter glow) {
  // Colour and strength stay as they are, so a new glow fades in with its own colour.
  glow.alpha = glow.blurX = glow.blurY = 0;
  return glow;
}

BlurFilter unseen(BlurFilter blur) { return {0, 0, blur.quality}; }

ColorMatrixFilter unseen(const ColorMatrixFilter&) { return {}; }

GlowFilter mixed(const GlowFilter& from, GlowFilter to, double share) {
  std::uint32_t color = 0;
  // Mixes each channel by itself, as mixing the packed number would carry from one channel into
  // the next. Halfway from 0x000000 to 0xFF0000, red is 127.5, rounded to 128, which gives
  // 0x800000.
  for (const int shift : {16, 8, 0}) {
    const double channel = std::lerp(from.color >> shift & 0xFF, to.color >> shift & 0xFF, share);
    // An easing that overshoots can push a channel out of range, and without the clamp it would
    // spill into its neighbours.
    color |= static_cast<std::uint32_t>(std::clamp(std::round(channel), 0.0, 255.0)) << shift;
  }
  to.color = color;
  for (const auto field : {&GlowFilter::alpha, &GlowFilter::blurX, &GlowFilter::blurY, &GlowFilter::strength}) {
    to.*field = std::lerp(from.*field, to.*field, share);
  }
  return to;
}

// Quality is not mixed: the goal's holds from the first step.
BlurFilter mixed(const BlurFilter& from, const BlurFilter& to, double share) {
  return {std::lerp(from.blurX, to.blurX, share), std::lerp(from.blurY, to.blurY, share), to.quality};
}

ColorMatrixFilter mixed(const ColorMatrixFilter& from, ColorMatrixFilter to, double share) {
  for (std::size_t i = 0; i < to.matrix.size(); ++i) to.matrix[i] = std::lerp(from.matrix[i], to.matrix[i], share);
  return to;
}

// Moves one kind of filter and leaves the node's others alone. Only the first filter of that kind
// is read and replaced.
template <class F>
class FilterTrack : public Tween::Track {
 public:
  FilterTrack(std::string_view name, Ref<Node> node, const F& to, bool removeAtEnd)
      : Track(name), node_(std::move(node)), from_(unseen(to)), to_(to), removeAtEnd_(removeAtEnd) {}

  void begin() override {
    const Filters& filters = node_->filters();
    // If the node wears none, `from_` keeps the unseen form of the goal and the filter fades in
    // from nothing.
    if (const auto worn = std::ranges::find_if(filters, isOfKind); worn != filters.end()) from_ = std::get<F>(*worn);
  }

  void apply(double share, bool last) override {
    // Starts from the filters of this moment, not those at the beginning, so changes made to other
    // kinds in the meantime survive.
    Filters filters = node_->filters();
    auto worn = std::ranges::find_if(filters, isOfKind);
    // Adds an empty slot at the end for the mix below to fill. This also puts the filter back if
    // it was removed midway.
    if (worn == filters.end()) worn = filters.emplace(worn);
    *worn = mixed(from_, to_, share);
    if (last && removeAtEnd_) filters.erase(worn);
    node_->setFilters(std::move(filters));
  }

 private:
  static bool isOfKind(const Filter& filter) { return std::holds_alternative<F>(filter); }

  Ref<Node> node_;
  F from_, to_;
  bool removeAtEnd_;
};

std::vector<Ref<Tween>> tweensBelow(const Ref<Node>& parent) {
  std::vector<Ref<Tween>> tweens = instance<TweenClock>().all();
  std::erase_if(tweens, [&](const Ref<Tween>& tween) {
    Ref<Node> above = tween->target().as<Node>();
    // Steps up before it compares, so tweens of `parent` itself are left out. Targets that are not
    // nodes, and a null parent, end at null and drop out too.
    do {
      above = above ? above->parent() : nullptr;
    } while (above && above != parent);
    return !above;
  });
  return tweens;
}

}  // namespace

Ref<Tween> tween(const Ref<Node>& node, Seconds duration, const TweenGoal& goal, TweenOptions options) {
  if (!node) throw NullError("nothing to tween");
  std::vector<Ref<Tween::Track>> tracks;
  for (const NodeProperty& property : kNodeProperties) {
    if (const auto& to = goal.*property.goal) tracks.push_back(make<PropertyTrack>(node, property, *to));
  }
  if (goal.saturation) {
    // At saturation 1 the matrix no longer changes anything, so the filter comes off at the end,
    // whatever `removeFilter` says.
    const ColorMatrixFilter matrix = ColorMatrixFilter::saturation(*goal.saturation);
    tracks.push_back(make<FilterTrack<ColorMatrixFilter>>("saturation", node, matrix, *goal.saturation == 1));
  }
  if (goal.glow) tracks.push_back(make<FilterTrack<GlowFilter>>("glow", node, *goal.glow, goal.removeFilter));
  if (goal.blur) tracks.push_back(make<FilterTrack<BlurFilter>>("blur", node, *goal.blur, goal.removeFilter));
  return make<Tween>(node, duration, std::move(tracks), std::move(options));
}

std::optional<double> alphaGoalOf(const Ref<Node>& node) {
  std::optional<double> goal;
  for (const auto& tween : instance<TweenClock>().of(node)) {
    // Ended and waiting tweens don't count; of the rest, a later one in the clock's list
    // overwrites the goal of an earlier one.
    if (!tween->isActive() || tween->isWaiting()) continue;
    for (const auto& track : tween->tracks()) {
      // The cast passes over tracks of tweenValue(), which may also be named "alpha" but carry no
      // goal to read.
      if (const auto* alpha = dynamic_cast<const PropertyTrack*>(track.get()); alpha && track->property == "alpha")
        goal = alpha->goal();
    }
  }
  return goal;
}

TweenGoal currentValues(const Node& node, const TweenGoal& goal) {
  TweenGoal current;
  for (const NodeProperty& property : kNodeProperties) {
    if (goal.*property.goal) current.*property.goal = (node.*property.get)();
  }
  return current;
}

void killChildTweens(const Ref<Node>& parent) {
  for (const auto& tween : tweensBelow(parent)) tween->kill();
}

// The list is gathered before the first finish(), so tweens started by completion callbacks are
// not finished along with it.
void finishChildTweens(const Ref<Node>& parent) {
  for (const auto& tween : tweensBelow(parent)) tween->finish();
}

}  // namespace rt
