#pragma once

#include <vector>

#include "runtime/display/Shape.h"
#include "world/effect/RootedEffect.h"

namespace kesra {

class TextField;

/// Numbers that stay for two seconds: a gain rises in green, a loss is tossed away in red.
class AddDigitalEffect : public RootedEffect {
 public:
  static rt::Ref<AddDigitalEffect> instance();

  void init(const rt::Ref<rt::Container>& root) override;
  /// 0 shows nothing. The start is a stage point; a number given a layer rises in it, under whatever window stands
  /// above that layer, and otherwise over everything.
  /// A plated number flies on a dark plate of its own, for grounds that would swallow its glow.
  void playNumberEffect(int number, double startX, double startY, int size = 18,
                        const rt::Ref<rt::Container>& layer = nullptr, bool plated = false);
  /// The stage point nearest the wanted one from which the number, shown as playNumberEffect shows it, stays inside
  /// the area for the whole of its flight: a loss may be tossed sideways by up to 200 px and fall some 220 px. Where
  /// the area is too small for the flight, the flight is centred on it.
  static rt::Point startInside(int number, rt::Point wanted, const rt::Rect& area, int size = 18, bool plated = false);

 private:
  struct Number {
    rt::Ref<TextField> text;
    /// Travels under the text, or null.
    rt::Ref<rt::Shape> plate;
    /// Pixels in 30 ms.
    rt::Point speed;
    int value = 0;
    double startMs = 0, lastStepMs = 0;

    void moveTo(double nowMs);
  };

  static rt::Ref<TextField> makeText(int number, int size);
  void step();

  std::vector<Number> numbers_;
};

}  // namespace kesra
