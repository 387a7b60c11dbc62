#pragma once

#include <fmt/format.h>

#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "support/AppTest.h"

namespace rt {

inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << fmt::format("{},{} {}x{}", r.x, r.y, r.width, r.height);
}

/// A small black stage, and short ways to fill and read it.
class DisplayTest : public kesra::test::AppTest {
 public:
  static constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

  DisplayTest() { stage()->resize({200, 150}); }

  /// A filled rectangle with its origin at the top left corner of `area`.
  template <class Kind = Container>
  static Ref<Kind> addBox(const Ref<Container>& parent, Rect area, std::uint32_t color = kWhite, double alpha = 1) {
    auto box = make<Kind>();
    box->graphics().beginFill(color, alpha);
    box->graphics().drawRect(0, 0, area.width, area.height);
    box->graphics().endFill();
    box->setPosition(area.topLeft());
    if (parent) parent->addChild(box);
    return box;
  }

  template <class Kind = Container, class... Args>
  static Ref<Kind> add(const Ref<Container>& parent, Args... args) {
    auto node = make<Kind>(args...);
    parent->addChild(node);
    return node;
  }

  static std::uint32_t shown(int x, int y) {
    stage()->render();
    return stage()->screen()->getPixel(x, y);
  }

  /// A stretch of one row, a letter to a pixel: "..RRG?" is black, red, green and something else.
  static std::string row(int y, int fromX, int count) {
    std::string letters;
    for (int x = fromX; x < fromX + count; ++x) {
      const std::uint32_t color = shown(x, y);
      letters += color == 0        ? '.'
                 : color == kRed   ? 'R'
                 : color == kGreen ? 'G'
                 : color == kBlue  ? 'B'
                 : color == kWhite ? 'W'
                                   : '?';
    }
    return letters;
  }

  /// One row of opaque pixels.
  static Ref<Bitmap> strip(std::vector<std::uint32_t> colors) {
    return Bitmap::fromArgb(static_cast<int>(colors.size()), 1, colors, false);
  }
};

}  // namespace rt
