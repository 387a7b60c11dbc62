#include "world/effect/AddDigitalEffect.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/text/TextField.h"
#include "runtime/core/App.h"
#include "runtime/display/Container.h"

namespace kesra {
namespace {

constexpr double kNumberLifeMs = 2000;
constexpr double kNumberStepMs = 30;
constexpr double kLossGravity = 0.1;
constexpr double kPlateMargin = 3;
constexpr double kPlateAlpha = 0.85;
/// The speeds that a loss is tossed at: sideways up to this in either direction, upwards up to this.
constexpr double kLossSideways = 3, kLossUpwards = 2;
constexpr double kNumberSteps = kNumberLifeMs / kNumberStepMs;

/// How far a number's text moves from its start over its life, as offsets of its position.
rt::Rect flightOf(int number) {
  if (number > 0) return {0, -kNumberSteps, 0, kNumberSteps};
  // Falling back under its growing speed: the highest point comes when the upward toss is spent, the lowest at the end.
  // The speed grows after each step's move, so a step at the full toss may come on top.
  const double rise = kLossUpwards * kLossUpwards / (2 * kLossGravity) + kLossUpwards;
  const double fall = kLossGravity * kNumberSteps * kNumberSteps / 2;
  const double sideways = kLossSideways * kNumberSteps;
  return {-sideways, -rise, 2 * sideways, rise + fall};
}

}  // namespace

rt::Ref<AddDigitalEffect> AddDigitalEffect::instance() { return &rt::instance<AddDigitalEffect>(); }

void AddDigitalEffect::init(const rt::Ref<rt::Container>& root) {
  RootedEffect::init(root);
  root->on(rt::EnterFrame, {this, &AddDigitalEffect::step});
}

rt::Ref<TextField> AddDigitalEffect::makeText(int number, int size) {
  const auto text = rt::make<TextField>();
  text->setDefaultTextFormat({.size = size, .color = number > 0 ? 0x00FF00 : 0xFF0000, .bold = false});
  text->setText(fmt::format("{:+}", number));
  text->setFilters({rt::GlowFilter{.color = 0, .blurX = 3, .blurY = 3, .strength = 20, .quality = 2}});
  text->setWidth(text->length() * (size + 2));
  // One line high: the field reaches no further down than what it shows.
  text->setHeight(text->textHeight() + 2 * rt::TextBox::kGutter);
  return text;
}

rt::Point AddDigitalEffect::startInside(int number, rt::Point wanted, const rt::Rect& area, int size, bool plated) {
  if (number == 0) return wanted;
  const auto text = makeText(number, size);
  // What the number covers about its position: its field, its glow and, for a plated one, the plate.
  const double rim = plated ? kPlateMargin : 3;
  const double left = -rim, top = -rim;
  const double right = std::max(text->width(), text->textWidth() + rim);
  const double bottom = std::max(text->height(), text->textHeight() + rim);
  const rt::Rect flight = flightOf(number);
  const auto fit = [](double start, double from, double to, double low, double high) {
    // The flight covers start + from .. start + to; the area low .. high.
    if (to - from >= high - low) return (low + high - from - to) / 2;
    return std::clamp(start, low - from, high - to);
  };
  return {fit(wanted.x, flight.x + left, flight.right() + right, area.x, area.right()),
          fit(wanted.y, flight.y + top, flight.bottom() + bottom, area.y, area.bottom())};
}

void AddDigitalEffect::playNumberEffect(int number, double startX, double startY, int size,
                                        const rt::Ref<rt::Container>& layer, bool plated) {
  if (number == 0) return;
  const bool gain = number > 0;

  const auto text = makeText(number, size);
  const rt::Ref<rt::Container> home = layer ? layer : root_.lock();
  if (!home) return;
  text->setPosition(layer ? layer->globalToLocal({startX, startY}) : rt::Point{startX, startY});
  rt::Ref<rt::Shape> plate;
  if (plated) {
    plate = rt::make<rt::Shape>();
    rt::Graphics& pen = plate->graphics();
    pen.beginFill(0x000000, kPlateAlpha);
    pen.drawRect(-kPlateMargin, -kPlateMargin, text->textWidth() + 2 * kPlateMargin,
                 text->textHeight() + 2 * kPlateMargin);
    pen.endFill();
    plate->setPosition(text->position());
    home->addChild(plate);
  }
  home->addChild(text);

  const rt::Point tossed{rt::random() * 2 * kLossSideways - kLossSideways, -rt::random() * kLossUpwards};
  numbers_.push_back({text, plate, gain ? rt::Point{0, -1} : tossed, number, rt::now().ms, rt::now().ms});
}

void AddDigitalEffect::step() {
  const double now = rt::now().ms;
  std::erase_if(numbers_, [now](const Number& number) {
    if (now - number.startMs < kNumberLifeMs) return false;
    number.text->detach();
    if (number.plate) number.plate->detach();
    return true;
  });
  for (Number& number : numbers_) number.moveTo(now);
}

void AddDigitalEffect::Number::moveTo(double nowMs) {
  const double steps = (nowMs - lastStepMs) / kNumberStepMs;
  text->setPosition(text->position() + speed * steps);
  if (plate) plate->setPosition(text->position());
  if (value < 0) speed.y += kLossGravity * steps;
  lastStepMs = nowMs;
}

}  // namespace kesra
