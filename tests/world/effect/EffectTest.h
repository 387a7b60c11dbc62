/*
 * Lays out a known picture for the effect tests and reads back what the stage shows. The
 * constructor loads the content, starts the effect helper on the root and puts the scene in as the
 * root's first child, so tests look for what an effect adds from index 1 on. The pixel readers
 * render first, which lets a test compare colours straight after moving the clock. Tests hand
 * `complete` to an effect and count its calls in `completions`.
 */
#pragma once

#include "engine/FZObj.h"
#include "engine/display/Graph.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "support/driver/ContentTest.h"
#include "world/effect/EffectHelper.h"

namespace kesra::test {

/// The effect layer over a chequered scene.
class EffectTest : public ContentTest {
 protected:
  static constexpr std::uint32_t kSea = 0x2F6D9C, kShallows = 0x58A6C8, kSand = 0xE2C27A;

  EffectTest() {
    loadContent();
    EffectHelper::init(root);
    root->addChild(scene);
    paintScene(kSea);
    // The grid is 25 cells wide, an odd number, so filling every second cell gives a chequer down
    // the columns too: cell 1 lies at (50, 0), cell 25 at (0, 50) and cell 27 at (100, 50).
    for (int cell = 1; cell < 25 * 13; cell += 2) fill(scene, {cell % 25 * 50.0, cell / 25 * 50.0, 50, 50}, kShallows);
  }

  static void fill(const rt::Ref<rt::Container>& node, rt::Rect area, std::uint32_t color) {
    node->graphics().beginFill(color);
    node->graphics().drawRect(area.x, area.y, area.width, area.height);
    node->graphics().endFill();
  }

  void paintScene(std::uint32_t color) {
    scene->graphics().clear();
    fill(scene, {0, 0, 1250, 650}, color);
  }

  rt::Ref<Graph> addBlock(rt::Point position, rt::Size size = {60, 60}) {
    const auto block = rt::make<Graph>();
    fill(block, {0, 0, size.width, size.height}, kSand);
    block->setPosition(position);
    scene->addChild(block);
    return block;
  }

  static std::uint32_t shownAt(int x, int y) {
    rt::stage()->render();
    return rt::stage()->screen()->getPixel(x, y);
  }

  /// Pixels of the area that show none of the scene's own colours.
  static int paintedIn(rt::Rect area) {
    rt::stage()->render();
    int painted = 0;
    for (int y = int(area.y); y < int(area.bottom()); ++y) {
      for (int x = int(area.x); x < int(area.right()); ++x) {
        const std::uint32_t shown = rt::stage()->screen()->getPixel(x, y);
        painted += shown != kSea && shown != kShallows && shown != kSand;
      }
    }
    return painted;
  }

  static int clipsOnTheClock() { return FZObj::getInstance()->mJuggler->length(); }

  /// Whether the effects have taken away all that they added.
  bool isTidy() const { return root->numChildren() == 1 && rt::stage()->numChildren() == 1 && !root->mask(); }

  const rt::Ref<Graph> scene = rt::make<Graph>();
  int completions = 0;
  const rt::Callback<> complete{this, [this] { ++completions; }};
};

}  // namespace kesra::test
