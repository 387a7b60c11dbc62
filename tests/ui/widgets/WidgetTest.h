#pragma once

#include <gmock/gmock.h>

#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "engine/display/Graph.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "support/AppTest.h"

namespace kesra::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// A filled rectangle with its origin at the top left corner of `area`.
inline rt::Ref<Graph> makeBlock(const rt::Ref<rt::Container>& parent, rt::Rect area, std::uint32_t color = 0x808080) {
  auto block = rt::make<Graph>();
  const auto face =
      rt::make<rt::Picture>(rt::make<rt::Bitmap>(rt::toInt(area.width), rt::toInt(area.height), false, color));
  block->addChild(face);
  block->setPosition(area.topLeft());
  if (parent) parent->addChild(block);
  return block;
}

/// A touch build with a running engine, and a hand.
class WidgetTest : public AppTest {
 public:
  WidgetTest() {
    clientConfig()->platform = Platform::kAndroid;
    FZObj::getInstance()->init(rt::stage());
    FZObj::getInstance()->initAnimationHandler(rt::stage());
  }

  static void tap(rt::Point point) {
    rt::stage()->pointerPress(point);
    rt::stage()->pointerRelease(point);
  }

  /// Presses, and moves evenly to `to` within `time`. The first move is on the spot.
  void pull(rt::Point from, rt::Point to, rt::Millis time) {
    constexpr int kSteps = 10;
    rt::stage()->pointerPress(from);
    rt::stage()->pointerMove(from);
    for (int step = 1; step <= kSteps; ++step) {
      advance(time / kSteps);
      rt::stage()->pointerMove(from + (to - from) * (1.0 * step / kSteps));
    }
  }

  void drag(rt::Point from, rt::Point to, rt::Millis time = 2s) {
    pull(from, to, time);
    rt::stage()->pointerRelease(to);
  }
};

}  // namespace kesra::test
