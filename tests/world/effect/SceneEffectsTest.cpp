/*
 * Runs the effects that cover the whole scene and checks them by pixel, pointer target and
 * callback count. Several tests start an effect over the sea-coloured scene and repaint it in sand
 * straight afterwards, so a sea pixel is the old picture held by the effect and a sand pixel is
 * the new scene showing through. They move the clock in steps, look at the middle and the end of a
 * run, and use isTidy to check that nothing was left behind.
 */
#include "data/model/ClientConfigVO.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/display/Picture.h"
#include "ui/picture/ControlledAnimationSprite.h"
#include "world/effect/AlphaOutSceneEffect.h"
#include "world/effect/EffectTest.h"
#include "world/effect/GlassInfo.h"
#include "world/effect/GlassSceneEffect.h"
#include "world/effect/OneArmBanditEffect.h"
#include "world/effect/RectMask.h"

namespace kesra::test {
namespace {

using SceneEffectsTest = EffectTest;

// The scene is repainted right after the call, so hatScene has to take its picture of the old one
// before it returns. At 1050 ms the centre is still old sea while the corner is black; 600 ms
// later the centre is new sand and the corner is still covered.
TEST_F(SceneEffectsTest, TheHatClosesOnTheOldSceneAndOpensOnTheNew) {
  EffectHelper::sceneEffect()->hatScene(complete);
  paintScene(kSand);
  EXPECT_EQ(shownAt(1249, 0), kSea) << "the open hat covers the corners";
  advance(1050ms);
  player.screenshot("effect-hat");
  EXPECT_EQ(shownAt(625, 325), kSea);
  EXPECT_EQ(shownAt(5, 5), 0u);
  advance(600ms);
  EXPECT_EQ(shownAt(625, 325), kSand);
  EXPECT_NE(shownAt(5, 5), kSand);
  advance(1500ms);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(isTidy());
}

TEST_F(SceneEffectsTest, CellsVanishAtTheirSpeed) {
  struct Case {
    double width, height;
    int speed, ticks;
  };
  // The cell count over the speed gives the rounds, and the end comes one tick after the last full
  // one: 1250 by 1 makes 650 strips, 650 / 50 = 13, end on tick 14; 125 by 650 makes 10 cells, 10
  // / 5 = 2, end on tick 3.
  for (const auto [width, height, speed, ticks] : {Case{40, 40, 80, 7}, {1250, 1, 50, 14}, {125, 650, 5, 3}}) {
    completions = 0;
    EffectHelper::sceneEffect()->boxOut(width, height, speed, complete);
    paintScene(kSand);
    advance(50ms * (ticks / 2));
    if (width == 40) player.screenshot("effect-cells");
    // Together with the first half this stops 1 ms short of the last tick: 7 ticks give 150 ms and
    // then 199 ms. The next 2 ms cross 350 ms, so an end that is a tick early or late fails.
    advance(50ms * (ticks - ticks / 2) - 1ms);
    EXPECT_EQ(completions, 0) << ticks;
    advance(2ms);
    EXPECT_EQ(completions, 1) << ticks;
    EXPECT_TRUE(isTidy());
  }
}

TEST_F(SceneEffectsTest, TheOldSceneIsTornApart) {
  EffectHelper::sceneEffect()->splitOpen({.xPeak = 20, .yPeak = 30, .xRand = 20, .yRand = 20}, complete);
  paintScene(kSand);
  advance(200ms);
  player.screenshot("effect-split");
  EXPECT_EQ(shownAt(625, 325), kSand);
  EXPECT_NE(shownAt(10, 325), kSand);
  EXPECT_NE(shownAt(1240, 325), kSand);
  advance(1301ms);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(isTidy());
}

TEST_F(SceneEffectsTest, AColourLayerTakesThePointerUntilItLeaves) {
  const auto unseen =
      EffectHelper::sceneEffect()->colorScene(0xFF0000, {.alpha = 0, .waitTime = 1s, .onComplete = complete});
  // The layer has alpha 0 and must still be the pointer's target, so it blocks input without being
  // seen. With a wait of one second it is there at 2900 ms and gone by 3200 ms.
  advance(2900ms);
  EXPECT_EQ(rt::stage()->pointerTargetAt({5, 5}), unseen);
  advance(300ms);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(isTidy());

  // With black underneath, the red channel comes from the layer alone: 255 * 0.5 * 0.5 is about
  // 64. The holder is a small block at (300, 200), yet the pixel at (0, 0) is tinted.
  paintScene(0);
  EffectHelper::sceneEffect()->colorScene(0xFFFF0000, {.alpha = 0.5, .holder = addBlock({300, 200})});
  advance(5s);
  EXPECT_NEAR(shownAt(0, 0) >> 16, 64, 1) << "it stays, at the square of its alpha, over the whole stage";
}

TEST_F(SceneEffectsTest, TheScreenFreezesShakesAndGreys) {
  const auto effects = EffectHelper::sceneEffect();
  effects->staticScene(1s);
  paintScene(kSand);
  EXPECT_EQ(shownAt(25, 45), kSea);
  effects->shake(0.1s);
  // The scene itself is sand by now, so both chequer colours come from the frozen picture. At rest
  // (25, 55) lies in cell 25, which is shallows, and (25, 45) in cell 0, which is sea; seeing them
  // the other way round proves that the picture has been moved off its place.
  EXPECT_EQ(shownAt(25, 55), kSea);
  for (int jolt = 0; jolt < 9; ++jolt) {
    // Takes any request left from before, so that the check after the 20 ms answers for this jolt
    // alone.
    app->takeDrawRequest();
    advance(20ms);
    EXPECT_TRUE(app->takeDrawRequest()) << "jolt " << jolt << " is drawn as it comes, between the frames too";
  }
  advance(10ms);
  EXPECT_EQ(shownAt(25, 45), kShallows);
  advance(1s);
  EXPECT_TRUE(isTidy());

  effects->grayScene(true);
  advance(2100ms);
  // Sand has red 0xE2 and blue 0x7A, so equal channels show that the colour is gone.
  EXPECT_EQ(shownAt(5, 5) >> 16, shownAt(5, 5) & 0xFF);
}

TEST_F(SceneEffectsTest, AMaskLetsThePointerThroughItsHoleOnly) {
  const auto mask = EffectHelper::sceneEffect()->rectMask();
  // Both rectangles go under one key, and a single removal of that key has to take the mask off
  // the root as well. Removing a key that was not added must do no harm.
  mask->add("step", {0, 0, 10, 10});
  mask->add("step", {100, 100, 50, 50});
  EXPECT_EQ(rt::stage()->pointerTargetAt({120, 120}), scene);
  EXPECT_NE(rt::stage()->pointerTargetAt({90, 120}), scene);
  mask->remove("other");
  mask->remove("step");
  EXPECT_TRUE(isTidy());
}

TEST_F(SceneEffectsTest, ClipsEndOnceAndLeaveTheClock) {
  // Weak, so that the test does not keep the clip alive itself; a strong reference would make the
  // checks for a freed clip fail.
  rt::Weak<MovieClip> clip;
  const ClipCallback remember{this, [&](const rt::Ref<MovieClip>& started) { clip = started; }};
  const ClipCallback count{this, [this] { ++completions; }};
  EffectHelper::sceneEffect()->playXmlEffect(EffectId::kTrainingBall, {.onStart = remember, .onEnd = count});
  settle();
  EXPECT_EQ(clip->position(), (rt::Point{545, 260}));
  advance(7s);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(clip);

  EffectHelper::icoEffect()->MCMoveToPointByXML(EffectId::kButtonFlash, {.autoRemove = true}, true, remember);
  advance(3s);
  EXPECT_FALSE(clip) << "a looping clip that was taken away is freed";

  expectFault("nothing");
  // A picture that cannot be loaded still reports its end, which takes the count from 1 to 2, so a
  // caller that waits for the end goes on.
  EffectHelper::sceneEffect()->playAnimation("nothing.png", "", {.onEnd = count});
  advance(30s);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(clipsOnTheClock(), 0);
  EXPECT_TRUE(isTidy());
}

TEST_F(SceneEffectsTest, AGivenAtlasOrClipPlaysOnceWhereItIsPut) {
  rt::Ref<TextureAtlas> atlas;
  EffectHelper::loadAnimation("animation/effect/buttonFlash.png",
                              {this, [&](const rt::Ref<TextureAtlas>& loaded) { atlas = loaded; }});
  settle();
  ASSERT_TRUE(atlas);
  int ends = 0, starts = 0;
  const ClipCallback end{this, [&] { ++ends; }};
  EffectHelper::sceneEffect()->playAnimationByTextureAtlas(atlas, {.onStart = {this, [&] { ++starts; }}, .onEnd = end});
  // The scene is child 0 of the root, so the clip just added is child 1.
  const auto clip = root->getChildAt(1).as<MovieClip>();
  ASSERT_TRUE(clip);
  // Without a point the clip stands a quarter of the free space in, rounded down by the shift: a
  // clip 50 wide would get x = (1250 - 50) >> 2 = 300.
  const rt::Point quarterIn{double((1250 - rt::toInt(clip->width())) >> 2),
                            double((650 - rt::toInt(clip->height())) >> 2)};
  EXPECT_EQ(clip->position(), quarterIn);
  frames(clip->numFrames() / 2);
  EXPECT_GT(paintedIn(clip->globalBounds()), 0);
  advance(3s);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(starts, 0) << "only the players that load start anything";
  EXPECT_TRUE(isTidy());

  // A clip of the caller's stays where the caller put it.
  const auto held = atlas->mc(SceneEffect::kClipRate);
  scene->addChild(held);
  EffectHelper::sceneEffect()->playMC(held, {.point = rt::Point{700, 100}, .onEnd = end});
  frames(held->numFrames() / 2);
  EXPECT_GT(paintedIn(held->globalBounds()), 0);
  EXPECT_EQ(held->globalBounds().topLeft(), (rt::Point{700, 100}));
  advance(3s);
  EXPECT_EQ(ends, 2);
  // Unlike the clip made from the atlas, one handed in by the caller keeps its parent after the
  // end and only leaves the clock.
  EXPECT_EQ(held->parent(), scene);
  EXPECT_EQ(clipsOnTheClock(), 0);
}

TEST_F(SceneEffectsTest, AControlledEffectStandsUntilItsCallerTakesItAway) {
  rt::Ref<ControlledAnimationSprite> ready;
  EffectHelper::sceneEffect()->playXmlControlledEffect(
      EffectId::kButtonFlash, rt::Point{600, 300},
      {this, [&](const rt::Ref<ControlledAnimationSprite>& player) { ready = player; }});
  EXPECT_EQ(root->numChildren(), 2) << "the player stands in the root before its atlas is there";
  settle();
  ASSERT_TRUE(ready);
  EXPECT_EQ(paintedIn(ready->globalBounds()), 0) << "it waits to be told which of its animations to play";
  ready->goTo("burst");
  EXPECT_EQ(ready->parent(), root);
  EXPECT_EQ(ready->position(), (rt::Point{600, 300}));
  // Looks every 6 frames over 60, so a clip that stopped or went blank after one pass would be
  // caught.
  for (int shown = 0; shown < 60; shown += 6) {
    frames(6);
    EXPECT_GT(paintedIn(ready->globalBounds()), 0) << "it loops, frame " << shown;
  }
  ready->detach();
  EXPECT_TRUE(isTidy());

  // Cleared first, or the player from the first half would still be held and the last check on it
  // would mean nothing.
  ready = nullptr;
  expectFault("9999");
  EffectHelper::sceneEffect()->playXmlControlledEffect(9999, rt::Point{600, 300},
                                                       {this, [&](const auto& player) { ready = player; }});
  settle();
  EXPECT_FALSE(ready) << "no row, no effect";
  EXPECT_TRUE(isTidy());
}

TEST_F(SceneEffectsTest, AnUnknownSplitDrawsNothingAndEndsAtOnce) {
  EffectHelper::sceneEffect()->splitOpen({.type = 1}, complete);
  // No time passes between the call and this check, so the callback has to run inside splitOpen.
  EXPECT_EQ(completions, 1) << "a scene change waiting for it goes on";
  EXPECT_TRUE(isTidy());
  EXPECT_EQ(paintedIn({0, 0, 1250, 650}), 0);
}

TEST_F(SceneEffectsTest, TheMouseBuildFadesByFrames) {
  rt::make<AlphaOutSceneEffect>(rt::make<Graph>());
  clientConfig()->platform = Platform::kWeb;
  rt::make<AlphaOutSceneEffect>(root);
  paintScene(kSand);
  // The corner is still covered after 16 frames and clear after 17, long before the effect itself
  // leaves: 17 + 49 = 66 frames still find it in the root, and the 67th takes it away.
  frames(16);
  EXPECT_NE(shownAt(5, 5), kSand);
  frames(1);
  EXPECT_EQ(shownAt(5, 5), kSand);
  frames(49);
  EXPECT_FALSE(isTidy());
  frames(1);
  EXPECT_TRUE(isTidy());
}

TEST_F(SceneEffectsTest, TheFadeCoversAllThatReachesBelowTheStage) {
  const auto tall = rt::make<rt::Picture>(rt::make<rt::Bitmap>(10, 3000));
  root->addChild(tall);
  rt::make<AlphaOutSceneEffect>(root);
  // The fade puts its snapshot in the root as the last child. It has to be as tall as the content,
  // 3000 pixels, and not just the 650 of the scene.
  const auto snapshot = root->children().back().as<rt::Picture>();
  ASSERT_TRUE(snapshot);
  EXPECT_GE(snapshot->height(), 3000);
}

TEST_F(SceneEffectsTest, TheGlassBreaksIntoShardsThatCoverItAndFall) {
  // Held weakly to show that the effect lives through its run without an owner in the test and is
  // freed when it ends.
  const rt::Weak<GlassSceneEffect> glass = rt::make<GlassSceneEffect>(root);
  paintScene(kSand);
  int shards = 0, area = 0;
  for (const auto& child : root->children()) {
    // The comma keeps both additions under the one condition, so children that are not shards
    // count for neither.
    if (const auto shard = child.as<GlassInfo>()) ++shards, area += shard->getArea();
  }
  EXPECT_GT(shards, 190);
  // The shards have to add up to the whole 812500 pixels; the tolerance of 4000 is about half a
  // percent.
  EXPECT_NEAR(area, 1250 * 650, 4000);
  frames(3);
  player.screenshot("effect-glass");
  advance(2s);
  EXPECT_TRUE(isTidy());
  EXPECT_FALSE(glass);
}

TEST_F(SceneEffectsTest, TheReelsStopOnTheirAwardsSpinAfterSpin) {
  // Gives each icon a colour of its own without a carry between the channels: icon 0 is 0x102030
  // and icon 9 is 0xE88C54.
  const auto colorOfIcon = [](int icon) { return 0x102030u + icon * 0x180C04u; };
  const auto strip = rt::make<rt::Bitmap>(40, 500);
  for (int icon = 0; icon < 10; ++icon) strip->fillRect({0, icon * 50.0, 40, 50}, 0xFF000000 | colorOfIcon(icon));
  const auto reels = rt::make<OneArmBanditEffect>(scene, strip, std::vector<rt::Point>{{0, 0}, {50, 0}, {100, 0}}, 10,
                                                  complete, std::vector{100, 200, 300});
  // The second spin starts from where the first one stopped, and the last reel has to come round
  // to icon 4 again.
  for (const std::vector<int>& awards : {std::vector{9, 0, 4}, {0, 7, 4}}) {
    completions = 0;
    reels->start(awards);
    frames(300);
    EXPECT_EQ(completions, 0);
    frames(400);
    EXPECT_EQ(completions, 1);
    for (int reel = 0; reel < 3; ++reel) {
      // Looks near the top and the bottom of the 50 pixel window. Both show the award's colour
      // only if the reel stops on the icon's edge, and not between two icons.
      for (const int y : {2, 47}) EXPECT_EQ(shownAt(reel * 50 + 20, y), colorOfIcon(awards[reel])) << reel;
    }
  }
}

}  // namespace
}  // namespace kesra::test
