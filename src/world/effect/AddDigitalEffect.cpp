#include "world/effect/AddDigitalEffect.h"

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

}  // namespace

rt::Ref<AddDigitalEffect> AddDigitalEffect::instance() { return &rt::instance<AddDigitalEffect>(); }

void AddDigitalEffect::init(const rt::Ref<rt::Container>& root) {
  RootedEffect::init(root);
  root->on(rt::EnterFrame, {this, &AddDigitalEffect::step});
}

void AddDigitalEffect::playNumberEffect(int number, double startX, double startY, int size,
                                        const rt::Ref<rt::Container>& layer, bool plated) {
  if (number == 0) return;
  const bool gain = number > 0;

  const auto text = rt::make<TextField>();
  text->setDefaultTextFormat({.size = size, .color = gain ? 0x00FF00 : 0xFF0000, .bold = false});
  text->setText(fmt::format("{:+}", number));
  text->setFilters({rt::GlowFilter{.color = 0, .blurX = 3, .blurY = 3, .strength = 20, .quality = 2}});
  text->setWidth(text->length() * (size + 2));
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

  const rt::Point tossed{rt::random() * 6 - 3, -rt::random() * 2};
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
