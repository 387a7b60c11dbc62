#pragma once

#include <deque>

#include "engine/textures/Texture.h"
#include "engine/textures/TextureList.h"
#include "runtime/codec/Xml.h"
#include "support/DisplayTest.h"

namespace kesra {

using testing::ElementsAre;

/// A small stage, textures of one colour, and a pointer.
class EngineTest : public rt::DisplayTest {
 public:
  static rt::Ref<rt::Bitmap> solid(int width, int height, std::uint32_t color) {
    return rt::make<rt::Bitmap>(width, height, true, 0xFF000000 | color);
  }

  /// Texture n has the colour n + 1, which `lookAt` turns back into n.
  static TextureList looks(int count, int width = 40, int height = 20) {
    TextureList list;
    for (int index = 0; index < count; ++index)
      list.push_back(Texture::fromBitmapData(solid(width, height, index + 1)));
    return list;
  }
  static int lookAt(int x, int y) { return static_cast<int>(shown(x, y)) - 1; }

  template <class Kind, class... Args>
  static rt::Ref<Kind> show(Args... args) {
    return add<Kind>(rt::stage(), args...);
  }

  static void moveTo(rt::Point point) { rt::stage()->pointerMove(point); }
  static void press(rt::Point point) {
    moveTo(point);
    rt::stage()->pointerPress(point);
  }
  static void release(rt::Point point) {
    moveTo(point);
    rt::stage()->pointerRelease(point);
  }
  static void click(rt::Point point) {
    press(point);
    release(point);
  }

  /// Counts the events of one type from now on.
  const int& count(const rt::Ref<rt::EventTarget>& target, std::string_view type) {
    int& counter = counters_.emplace_back(0);
    target->on(type, {this, [&counter] { ++counter; }});
    return counter;
  }

  /// The text of the error that the step raises; empty when it raises none.
  static std::string errorOf(auto step) {
    try {
      step();
      return {};
    } catch (const rt::Error& error) {
      return error.what();
    }
  }

  static constexpr rt::Point kInside{5, 5};
  static constexpr rt::Point kOutside{190, 140};

 private:
  std::deque<int> counters_;
};

}  // namespace kesra
