#include "modules/fight/view/FloatingNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>
#include <tuple>
#include <utility>
#include <vector>

#include "modules/fight/view/AppRoot.h"
#include "modules/fight/view/FightClips.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::fight {
namespace {

constexpr int kRows = 22, kRowsPerSecond = 36, kDriftingRows = 15;
/// A row is looked at from this long after it begins to this long before it ends, clear of the rounding at its edges.
constexpr double kMomentInsideRowMs = 0.5;
/// A pixel off the screen weighs as much as this many pixels of another number covered.
constexpr double kOffScreenWeight = 1000;
/// The room kept between two numbers on the small screen, so that they never touch; and a fault so small that it is
/// only the rounding of edges that meet.
constexpr double kRoom = 2, kNoFault = 0.5;

/// A number's height, size and opacity in one row of its timeline.
struct NumberPose {
  double dy, scale, alpha;
};

constexpr double fadeOutAt(int row) {
  constexpr double kLastRows[] = {0.9, 0.9, 0.7, 0.4, 0.1};
  return row < 17 ? 1 : kLastRows[row - 17];
}

/// Damage hops up and falls back while it grows.
NumberPose ms_BloodMovie(int row) {
  if (row > 15) return {15.0 - row, 1, fadeOutAt(row)};
  const double growth = 0.6 + 0.4 * row / 15;
  return {-10.0 * std::max(0, 7 - std::abs(row - 7)), growth, growth};
}

/// A critical hit bursts to half again its size, holds, and lifts off.
NumberPose ms_BloodMovie1(int row) {
  constexpr NumberPose kBurst[] = {{0, 0.6, 0.6}, {-4, 0.85, 0.85}, {-10, 1.2, 1}};
  constexpr double kLift[] = {-11, -12, -14, -17, -22, -30};
  if (row < 3) return kBurst[row];
  return {row < 16 ? -10 : kLift[row - 16], 1.5, fadeOutAt(row)};
}

/// Healing rises evenly.
NumberPose ms_BloodMovie2(int row) { return {-3.0 * row, 1, fadeOutAt(row)}; }

struct NumberLook {
  int zeroFrame;
  double digitGap;
  NumberPose (*poseAt)(int row);
  /// The ranges from which the drift and the start offset are drawn.
  rt::Rect drift, offset;
};

/// By DigitStyle.
constexpr NumberLook kNumberLooks[] = {
    {10, -20, ms_BloodMovie, {-3, -0.25, 6, 0.5}, {}},
    {20, -20, ms_BloodMovie, {-3, -0.25, 6, 0.5}, {}},
    {0, -25, ms_BloodMovie1, {}, {-40, -20, 80, 40}},
    {30, -20, ms_BloodMovie2, {}, {-20, 20, 40, 20}},
};

const NumberLook& lookOf(DigitStyle style) { return kNumberLooks[static_cast<int>(style)]; }

/// A pale shade behind a number's dark digits, so that they read where the backdrop behind the fighters is dark, as
/// the dusk sky of the arena, as well as on the pale sand and sky.
FightClips::Shade numberShade() {
  const double pad = isLargeScreen() ? 6 : 3;
  return {.name = "numberShade", .color = 0xFFF6DC, .alpha = 0.6, .pad = pad, .radius = 4 * pad};
}

rt::Point randomIn(const rt::Rect& range) {
  return {range.x + rt::random() * range.width, range.y + rt::random() * range.height};
}

/// How far a number may be set aside each way, on the small screen.
constexpr int kAsideReach = 320;

/// The places to which a number may be set aside, nearest first, and of two as near the one straight above or below,
/// and then the one above: on the small screen in steps of 4 px near the plain place and
/// coarser further out, where a few pixels matter less than the count of places to weigh.
const std::vector<rt::Point>& asidePlaces() {
  static const std::vector<rt::Point> places = [] {
    constexpr int kStep = 4;
    const auto stepAt = [](int x, int y) {
      const int far = std::max(std::abs(x), std::abs(y));
      return far <= 40 ? kStep : far <= 80 ? 2 * kStep : far <= 160 ? 4 * kStep : 8 * kStep;
    };
    std::vector<rt::Point> all;
    for (int x = -kAsideReach; x <= kAsideReach; x += kStep) {
      for (int y = -kAsideReach; y <= kAsideReach; y += kStep) {
        const int step = stepAt(x, y);
        if ((x != 0 || y != 0) && x % step == 0 && y % step == 0)
          all.push_back({static_cast<double>(x), static_cast<double>(y)});
      }
    }
    std::ranges::stable_sort(all, {}, [](rt::Point p) { return std::tuple(p.x * p.x + p.y * p.y, p.x != 0, p.y > 0); });
    return all;
  }();
  return places;
}

/// How many boxes a new number may weigh itself against while it looks for a clear place, near its own and then in a
/// gap between the others anywhere on the screen, and then for the least covered one where none is clear, so that a
/// crowd costs no more than a small part of a frame.
constexpr std::size_t kBoxesToWeighInACrowd = 60'000, kBoxesToWeighForAGap = 120'000,
                      kBoxesToWeigh = FloatingNumbers::kMostBoxesToWeigh - kBoxesToWeighForAGap - kBoxesToWeighInACrowd;
/// The most places in gaps between the others that a new number gathers to weigh.
constexpr std::size_t kMostGapsToWeigh = 20'000;

/// The values from `values` between `low` and `high`, once each, the nearest to 0 first.
std::vector<double> nearestFirst(std::vector<double> values, double low, double high) {
  std::erase_if(values, [&](double value) { return value < low || value > high; });
  std::ranges::sort(values);
  values.erase(std::unique(values.begin(), values.end()), values.end());
  std::ranges::stable_sort(values, {}, [](double value) { return std::abs(value); });
  return values;
}

}  // namespace

void FloatingNumbers::add(int value, DigitStyle style, rt::Point at, int startHeight,
                          const std::vector<rt::Point>& neighbours) {
  // The layer goes to where the fighter stands now, taking the numbers still floating with it.
  setPosition(at);
  startHeight_ = startHeight;
  const NumberLook& look = lookOf(style);
  const double gap = look.digitGap * (isLargeScreen() ? 2 : 1);
  const auto node = rt::make<Sprite>();
  for (int rest = std::max(value, 0), place = 1; rest > 0 || place == 1; rest /= 10, ++place) {
    const auto digit = FightClips::still("DamageDigit", look.zeroFrame + rest % 10);
    if (!digit) break;
    digit->setX(place * gap);
    node->addChild(digit);
  }
  FightClips::shadeBehind(*node, numberShade());
  node->setAlpha(0);
  addChild(node);
  Number fresh{node, node->bounds(), style, rt::elapsedMs(), randomIn(look.drift), randomIn(look.offset), {}};
  // The other fighters as seen from where this number would start; one who stands on the same spot cannot be told
  // apart by a place.
  std::vector<rt::Point> around;
  for (const rt::Point neighbour : neighbours) {
    const rt::Point seen = neighbour - (at - rt::Point{0, static_cast<double>(startHeight)});
    if (std::abs(seen.x) >= 1 || std::abs(seen.y) >= 1) around.push_back(seen);
  }
  const Placing placing = clearPlaceFor(fresh, startHeight, around);
  fresh.apart = placing.apart;
  boxesWeighed_ = placing.boxesWeighed;
  numbers_.push_back(std::move(fresh));
}

void FloatingNumbers::onFrame(int startHeight) {
  startHeight_ = startHeight;
  const double now = rt::elapsedMs();
  for (const Number& number : numbers_) {
    const int row = rowAt(number, now);
    if (row >= kRows) {
      AutoAddListener::destoryObj(number.node);
      continue;
    }
    const NumberPose pose = lookOf(number.style).poseAt(row);
    number.node->setPosition(originAt(number, row, startHeight));
    number.node->setScale(pose.scale);
    number.node->setAlpha(pose.alpha);
  }
  std::erase_if(numbers_, [&](const Number& number) { return rowAt(number, now) >= kRows; });
}

int FloatingNumbers::rowAt(const Number& number, double ms) {
  return static_cast<int>((ms - number.startMs) * kRowsPerSecond / 1000);
}

rt::Point FloatingNumbers::originAt(const Number& number, int row, int startHeight) {
  const NumberPose pose = lookOf(number.style).poseAt(row);
  const rt::Point centred{-number.shape.center().x * pose.scale, pose.dy - startHeight};
  return centred + number.driftPerRow * std::min(row, kDriftingRows) + number.offset + number.apart;
}

rt::Rect FloatingNumbers::boxAt(const Number& number, int row, int startHeight) {
  const double scale = lookOf(number.style).poseAt(row).scale;
  const rt::Rect& own = number.shape;
  const rt::Point origin = originAt(number, row, startHeight);
  return {origin.x + own.x * scale, origin.y + own.y * scale, own.width * scale, own.height * scale};
}

FloatingNumbers::Placing FloatingNumbers::clearPlaceFor(const Number& fresh, int startHeight,
                                                        const std::vector<rt::Point>& neighbours) const {
  // The numbers of quick hits start at one place and hop alike, so that each would cover the one before it; a blow on
  // a row of fighters starts a number over each, and neighbours stand nearer than a number is wide; and a number over
  // a fighter at the screen's edge may rise off it. The numbers already floating keep their course; the new one is
  // set aside from where it would start, as little as will keep it clear of them all and on the screen for its whole
  // life. Its course is known from its start, so it never has to move afterwards.
  const double rowMs = 1000.0 / kRowsPerSecond;
  const double unit = isLargeScreen() ? 2 : 1;

  // Where the new number could be at all in its life, set aside as far as it may go.
  rt::Rect reach = boxAt(fresh, 0, startHeight);
  for (int row = 1; row < kRows; ++row) reach = reach.united(boxAt(fresh, row, startHeight));
  const double farthest = (kAsideReach + kRoom) * unit;
  reach = reach.inflated(farthest, farthest);

  // The numbers it might cover, of this fighter and of the others on the field, each on its own layer; numbers that
  // never come within its reach are left out of the count.
  struct Other {
    const Number* number;
    rt::Point shift;
    int startHeight;
  };
  std::vector<Other> others;
  const auto addNumbersOf = [&](const FloatingNumbers& layer, rt::Point shift) {
    for (const Number& number : layer.numbers_) {
      for (int row = std::max(rowAt(number, fresh.startMs), 0); row < kRows; ++row) {
        if (boxAt(number, row, layer.startHeight_).translated(shift).intersects(reach)) {
          others.push_back({&number, shift, layer.startHeight_});
          break;
        }
      }
    }
  };
  addNumbersOf(*this, {});
  if (const auto field = parent()) {
    for (const auto& child : field->children()) {
      const auto layer = child.as<FloatingNumbers>();
      if (!layer || layer.get() == this || !layer->visible() || layer->alpha() == 0) continue;
      addNumbersOf(*layer, layer->position() - position());
    }
  }

  // The new number's course row by row, each against what the others cover while it holds that row: the box of the
  // row each other number is in then, or of both rows where it takes its next one meanwhile. So the count of boxes
  // to weigh grows with the numbers near, not with how their starts fall apart in time.
  struct Moment {
    rt::Rect own, roomy;
    std::vector<rt::Rect> others;
  };
  std::vector<Moment> course;
  for (int row = 0; row < kRows; ++row) {
    const rt::Rect own = boxAt(fresh, row, startHeight);
    Moment moment{.own = own, .roomy = own.inflated(kRoom * unit, kRoom * unit), .others = {}};
    const double from = fresh.startMs + row * rowMs + kMomentInsideRowMs, to = from + rowMs - 2 * kMomentInsideRowMs;
    for (const Other& other : others) {
      const int first = std::max(rowAt(*other.number, from), 0), last = std::min(rowAt(*other.number, to), kRows - 1);
      if (first > last) continue;
      rt::Rect covered = boxAt(*other.number, first, other.startHeight);
      if (last != first) covered = covered.united(boxAt(*other.number, last, other.startHeight));
      moment.others.push_back(covered.translated(other.shift));
    }
    course.push_back(std::move(moment));
  }

  const std::optional<rt::Rect> screen = screenHere();
  const auto area = [](const rt::Rect& rect) { return rect.isEmpty() ? 0 : rect.width * rect.height; };
  // Every box weighed is counted against the budget of the search that weighs it, before it is weighed: a place that
  // the budget cannot see through to its end counts as covered, and that search stops there.
  struct Budget {
    std::size_t left;
    bool spent = false;
  };
  Budget nearOwn{kBoxesToWeigh}, inAGap{kBoxesToWeighForAGap}, inACrowd{kBoxesToWeighInACrowd};
  Budget* budget = &nearOwn;
  std::size_t weighed = 0;
  const auto afford = [&](std::size_t boxes) {
    if (boxes > budget->left) {
      budget->spent = true;
      return false;
    }
    budget->left -= boxes;
    weighed += boxes;
    return true;
  };
  // What the new number, moved by `by`, covers of the others, and what of it lies off the screen, which counts more;
  // the count stops once it reaches `bound`.
  const auto faultWith = [&](rt::Point by, double bound) {
    double fault = 0;
    for (const Moment& moment : course) {
      if (!afford(moment.others.size() + 1)) return std::numeric_limits<double>::infinity();
      const rt::Rect own = moment.own.translated(by), roomy = moment.roomy.translated(by);
      for (const rt::Rect& other : moment.others) fault += area(roomy.intersection(other));
      if (screen) fault += kOffScreenWeight * (area(own) - area(own.intersection(*screen)));
      if (fault >= bound) break;
    }
    return fault;
  };
  // Whether the number moved by `by` is clear of the others and on the screen through its whole life. The box that
  // stood in the way of the place weighed before is tried first, as it mostly stands in the way of the next one too.
  struct Witness {
    std::size_t moment = 0, box = 0;
  } witness;
  const auto coversAt = [&](rt::Point by, Witness at) {
    const Moment& moment = course[at.moment];
    if (at.box < moment.others.size())
      return area(moment.roomy.translated(by).intersection(moment.others[at.box])) >= kNoFault;
    const rt::Rect own = moment.own.translated(by);
    return screen && kOffScreenWeight * (area(own) - area(own.intersection(*screen))) >= kNoFault;
  };
  const auto isClear = [&](rt::Point by) {
    if (!afford(1) || coversAt(by, witness)) return false;
    for (std::size_t m = 0; m < course.size(); ++m) {
      if (!afford(course[m].others.size() + 1)) return false;
      for (std::size_t box = 0; box <= course[m].others.size(); ++box) {
        if (coversAt(by, {m, box})) {
          witness = {m, box};
          return false;
        }
      }
    }
    return true;
  };
  // A number set aside nearer another fighter than its own reads as the other's: the places on its own fighter's side
  // of the line halfway to each neighbour come first, and the others only where none of those is clear. Its own
  // random start offset counts in where it stands.
  const auto staysOwn = [&](rt::Point by) {
    const rt::Point at = fresh.offset + by;
    return std::ranges::all_of(neighbours, [&](rt::Point other) {
      return at.x * other.x + at.y * other.y < (other.x * other.x + other.y * other.y) / 2;
    });
  };
  // The teams stand on either side of the field's middle. Where no place on its own fighter's side is clear, a number
  // nearer a teammate misleads less than one nearer a foe across the middle: of those places, the ones in the half
  // where its fighter stands come first. A fighter on the middle keeps to neither half.
  const double middle = screen ? screen->center().x : 0;
  const auto inOwnHalf = [&](rt::Point by) {
    return !screen || std::abs(middle) < 1 || (fresh.offset.x + by.x - middle) * -middle > 0;
  };
  // The order in which the places are looked through, by whether they lie in its own half and on its own side.
  constexpr std::pair<bool, bool> kPreferred[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  // Where the places near its own are all covered, a gap between the others may still be open elsewhere on the
  // screen, narrower than the steps between the places weighed. Each other box covers the new number over a band of
  // ways to move it; a number in a clear place can slide left until it meets a band's edge or the screen's, and then
  // up until it meets the edge of a band across its way: so if any place is clear, one of those edges' meeting points
  // is, and those are weighed, nearest first. They are gathered once, when first needed.
  std::vector<rt::Point> edges;
  bool gathered = false;
  const auto gaps = [&]() -> const std::vector<rt::Point>& {
    if (std::exchange(gathered, true)) return edges;
    struct Band {
      double left, right, top, bottom;
    };
    std::vector<Band> bands;
    for (const Moment& moment : course) {
      for (const rt::Rect& other : moment.others) {
        bands.push_back({other.x - moment.roomy.right(), other.right() - moment.roomy.x,
                         other.y - moment.roomy.bottom(), other.bottom() - moment.roomy.y});
      }
    }
    double lowX = -farthest, highX = farthest, lowY = -farthest, highY = farthest;
    if (screen) {
      // On the screen the gap may lie anywhere on it, beyond the reach of the places weighed before.
      const rt::Rect life = reach.inflated(-farthest, -farthest);
      lowX = screen->x - life.x, highX = screen->right() - life.right();
      lowY = screen->y - life.y, highY = screen->bottom() - life.bottom();
    }
    std::vector<double> xs{0, lowX, highX};
    for (const Band& band : bands) xs.insert(xs.end(), {band.left, band.right});
    for (const double x : nearestFirst(std::move(xs), lowX, highX)) {
      std::vector<double> ys{0, lowY, highY};
      for (const Band& band : bands) {
        if (band.left < x && x < band.right) ys.insert(ys.end(), {band.top, band.bottom});
      }
      for (const double y : nearestFirst(std::move(ys), lowY, highY)) edges.push_back({x, y});
      if (edges.size() >= kMostGapsToWeigh) break;
    }
    std::ranges::stable_sort(edges, {}, [](rt::Point p) { return p.x * p.x + p.y * p.y; });
    return edges;
  };
  // The first clear place of the kind asked for, among the places near its own and then in the gaps.
  const auto firstClear = [&](bool ownHalf, bool ownSide) -> std::optional<rt::Point> {
    const auto look = [&](Budget& search, const auto& places, double scale) -> std::optional<rt::Point> {
      budget = &search;
      for (const rt::Point place : places) {
        if (search.spent) break;
        const rt::Point by = place * scale;
        if (inOwnHalf(by) != ownHalf || staysOwn(by) != ownSide) continue;
        if (isClear(by)) return by;
      }
      return std::nullopt;
    };
    if (const auto near = look(nearOwn, asidePlaces(), unit)) return near;
    return inAGap.spent ? std::nullopt : look(inAGap, gaps(), 1);
  };
  // The nearest clear place; in a crowd where none is, the least covered of the places weighed before the budget
  // ran out.
  if (isClear({})) return {{}, weighed};
  for (const auto& [ownHalf, ownSide] : kPreferred) {
    if (const auto by = firstClear(ownHalf, ownSide)) return {*by, weighed};
  }

  budget = &inACrowd;
  rt::Point best;
  double leastFault = faultWith(best, std::numeric_limits<double>::infinity());
  for (const rt::Point step : asidePlaces()) {
    if (inACrowd.spent) break;
    const rt::Point by = step * unit;
    if (const double fault = faultWith(by, leastFault); fault < leastFault) leastFault = fault, best = by;
  }
  return {best, weighed};
}

std::optional<rt::Rect> FloatingNumbers::screenHere() const {
  const auto stage = this->stage();
  if (!stage) return std::nullopt;
  // A heavy blow shakes the whole app on the stage for a moment: the screen is where it stands at rest.
  const rt::Point shaken = appRootOf(parent())->position();
  const rt::Point topLeft = globalToLocal(shaken);
  const rt::Point bottomRight = globalToLocal(shaken + rt::Point{stage->stageWidth(), stage->stageHeight()});
  return rt::Rect::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

}  // namespace kesra::fight
