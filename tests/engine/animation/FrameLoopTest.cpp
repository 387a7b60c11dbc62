/*
 * Checks the loop that FZObj runs on every frame: a juggler that advances movie clips, and a list
 * of plain frame handlers. The fixture ties the loop to a root sprite and gives clips a rate of
 * one frame per second, so a clip's frame number equals the whole seconds it has run. The tests
 * then add, remove or break entries while time is advanced.
 */
#include "engine/EngineTest.h"
#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"

namespace kesra {
namespace {

class FrameLoopTest : public EngineTest {
 protected:
  // Members are initialised before this body runs, so engine and root are ready although they are
  // declared further down.
  FrameLoopTest() { engine->initAnimationHandler(root); }

  rt::Ref<MovieClip> runningClip(std::string name) {
    auto clip = rt::make<MovieClip>(looks(10), 1);
    clip->setName(std::move(name));
    engine->mJuggler->add(clip);
    return clip;
  }

  rt::Ref<FZObj> engine = FZObj::getInstance();
  rt::Ref<Sprite> root = rt::make<Sprite>();
};

TEST_F(FrameLoopTest, AClipAddedTwiceRunsTwiceAsFastUntilOneRemoval) {
  const auto once = runningClip("once"), twice = runningClip("twice");
  engine->mJuggler->add(twice);
  engine->mJuggler->add(nullptr);
  advance(2100ms);
  EXPECT_EQ(once->currentFrame(), 2);
  // Being in the list twice, the clip is advanced twice per frame: 2.1 seconds count as 4.2, which
  // is frame 4.
  EXPECT_EQ(twice->currentFrame(), 4);
  EXPECT_NEAR(engine->mJuggler->elapsedTime(), 2.1, 0.04);

  engine->mJuggler->remove(twice);
  // One removal takes out both entries of the clip, and the null added earlier was never counted,
  // so only one clip is left.
  EXPECT_EQ(engine->mJuggler->length(), 1);
  engine->stopAnimationHandler(root);
  advance(2s);
  EXPECT_EQ(once->currentFrame(), 2);
}

TEST_F(FrameLoopTest, FailingAndDisposedClipsAreDroppedWithoutDisturbingTheRest) {
  const auto broken = runningClip("broken"), disposed = runningClip("disposed"), sound = runningClip("sound");
  // The script sits on frame 1, which is reached after one second, so 1.1 seconds are enough to
  // run it.
  broken->setFrameScript(1, [] { throw rt::Error("bad script"); });
  expectFault("bad script");
  disposed->dispose();
  advance(1100ms);

  EXPECT_EQ(engine->mJuggler->length(), 1);
  // Equal times show that the surviving clip lost no step to its failing neighbours.
  EXPECT_DOUBLE_EQ(sound->currentTime(), engine->mJuggler->elapsedTime());
  EXPECT_TRUE(logged("broken出错"));
  EXPECT_TRUE(logged("disposed出错"));
}

TEST_F(FrameLoopTest, HandlersMayChangeTheListDuringTheWalk) {
  std::string calls;
  const rt::Callback<> late{this, [&] { calls += 'L'; }}, twice{this, [&] { calls += 'T'; }};
  rt::Callback<> once;
  once = {this, [&] {
            calls += 'O';
            engine->removeFrameHandler(once);
            engine->addFrameHandler(late);
          }};
  for (const auto& handler : {once, twice, twice, rt::Callback<>()}) engine->addFrameHandler(handler);
  frames();
  // The first handler removes itself and adds another during the walk. Neither T is skipped, the
  // new handler still runs in the same frame, and the empty callback is ignored.
  EXPECT_EQ(calls, "OTTL");

  // One call drops both registrations, so the next frame adds only an L.
  engine->removeFrameHandler(twice);
  frames();
  EXPECT_EQ(calls, "OTTLL");
}

TEST_F(FrameLoopTest, AFailingHandlerEndsOnlyThatFramesWalk) {
  int failures = 1, later = 0;
  engine->addFrameHandler({this, [&] {
                             if (failures-- > 0) throw rt::Error("bad handler");
                           }});
  engine->addFrameHandler({this, [&] { ++later; }});
  expectFault("bad handler");
  frames(3);
  // The failure in the first frame skips the second handler once. Both stay registered, so it runs
  // in the two frames that follow.
  EXPECT_EQ(later, 2);
}

}  // namespace
}  // namespace kesra
