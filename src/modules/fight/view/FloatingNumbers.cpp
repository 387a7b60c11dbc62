#include "modules/fight/view/FloatingNumbers.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "modules/fight/view/FightClips.h"
#include "runtime/core/Clock.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::fight {
namespace {

constexpr int kRows = 22, kRowsPerSecond = 36, kDriftingRows = 15;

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

}  // namespace

void FloatingNumbers::add(int value, DigitStyle style) {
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
  numbers_.push_back({node, style, rt::elapsedMs(), randomIn(look.drift), randomIn(look.offset)});
}

void FloatingNumbers::onFrame(int startHeight) {
  const auto rowOf = [now = rt::elapsedMs()](const Number& number) {
    return static_cast<int>((now - number.startMs) * kRowsPerSecond / 1000);
  };
  for (const Number& number : numbers_) {
    const int row = rowOf(number);
    if (row >= kRows) {
      AutoAddListener::destoryObj(number.node);
      continue;
    }
    const NumberPose pose = lookOf(number.style).poseAt(row);
    const rt::Point centred{-number.node->bounds().center().x * pose.scale, pose.dy - startHeight};
    number.node->setPosition(centred + number.driftPerRow * std::min(row, kDriftingRows) + number.offset);
    number.node->setScale(pose.scale);
    number.node->setAlpha(pose.alpha);
  }
  std::erase_if(numbers_, [&](const Number& number) { return rowOf(number) >= kRows; });
  keepApart();
}

void FloatingNumbers::keepApart() {
  // The numbers of quick hits start at one place and hop alike, so that each would cover the one before it: an
  // earlier number gives way upwards to the later ones, the newest standing lowest, where it would stand alone.
  std::optional<double> ceiling;
  for (const Number& number : numbers_ | std::views::reverse) {
    const rt::Rect own = number.node->bounds();
    const double scale = number.node->scaleY();
    const double top = number.node->y() + own.y * scale, bottom = top + own.height * scale;
    if (ceiling && bottom > *ceiling) number.node->setY(number.node->y() - (bottom - *ceiling));
    ceiling = std::min(ceiling.value_or(top), number.node->y() + own.y * scale);
  }
}

}  // namespace kesra::fight
