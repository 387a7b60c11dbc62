/*
 * Hands a clip time directly and checks which look it shows, which scripts it runs and when it
 * reports completion. The fixture's clip has four looks at 4 frames a second, and its scripts
 * append their numbers to one string, so that string is the order in which frames were entered.
 * Most steps are binary fractions, which lets times be compared exactly.
 */
#include "engine/display/MovieClip.h"

#include "engine/EngineTest.h"

namespace kesra {
namespace {

/// Four frames of a quarter of a second; each frame's script notes its number.
class MovieClipTest : public EngineTest {
 protected:
  MovieClipTest() {
    for (int frame = 0; frame < 4; ++frame) {
      clip->setFrameScript(frame, {this, [this, frame] { scripts += std::to_string(frame); }});
    }
  }

  void whenCompleted(auto listener) { clip->on(FZEvent::MOVIE_COMPLETED, {this, listener}); }

  // Declared before the clip, whose initializer reads it.
  TextureList textures = looks(4);
  rt::Ref<MovieClip> clip = show<MovieClip>(textures, 4);
  std::string scripts;
};

TEST_F(MovieClipTest, ItWrapsWithTheOvershootAndRunsTheScriptsPassedOver) {
  const int& completions = count(clip, FZEvent::MOVIE_COMPLETED);
  clip->advanceTime(0.625);
  EXPECT_EQ(lookAt(0, 0), 2);
  // 0.625 + 0.5 passes the total of 1 by 0.125, so the clip wraps into frame 0 and runs scripts 3
  // and 0 on the way.
  clip->advanceTime(0.5);
  EXPECT_EQ(lookAt(0, 0), 0);
  EXPECT_EQ(clip->currentTime(), 0.125);
  EXPECT_EQ(completions, 1);
  clip->advanceTime(0.0625);
  EXPECT_EQ(scripts, "1230");
}

TEST_F(MovieClipTest, AStallRunsEachScriptOnce) {
  // The whole laps are dropped: 100.5 ends in frame 2, and a single round of scripts, 3, 0, 1, 2,
  // leads up to it.
  clip->advanceTime(100.5);
  EXPECT_EQ(scripts, "3012");
}

TEST_F(MovieClipTest, WithoutLoopItRestsAtTheEndUntilItLoopsAgain) {
  const int& completions = count(clip, FZEvent::MOVIE_COMPLETED);
  clip->setLoop(false);
  clip->advanceTime(5);
  clip->advanceTime(5);
  EXPECT_EQ(lookAt(0, 0), 3);
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_EQ(completions, 1);

  clip->setLoop(true);
  clip->advanceTime(0.125);
  EXPECT_EQ(lookAt(0, 0), 0);
  EXPECT_EQ(scripts, "1230");
}

TEST_F(MovieClipTest, StopRestsOnTheLastFrameAndJumpsAreClamped) {
  clip->stop();
  EXPECT_EQ(lookAt(0, 0), 3);
  clip->gotoAndStop(0);
  clip->advanceTime(1);
  clip->gotoAndPlay(10);
  clip->advanceTime(0.25);
  clip->setDisabled(true);
  EXPECT_EQ(scripts, "303003");
  EXPECT_FALSE(clip->isPlaying());
}

TEST_F(MovieClipTest, TheLastFramesScriptMayStopTheClip) {
  int calls = 0;
  clip->setFrameScript(3, {this, [&](const rt::Ref<MovieClip>& self) {
                             ++calls;
                             self->stop();
                           }});
  clip->advanceTime(1.25);
  // stop() goes to the last frame, which is already showing, so it must not run the script that
  // called it again.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(lookAt(0, 0), 3);
}

TEST_F(MovieClipTest, ACompletionListenerMayPauseJumpOrDispose) {
  int completions = 0;
  whenCompleted([&] {
    ++completions;
    if (completions == 1) clip->pause();
    if (completions == 2) clip->gotoAndPlay(1);
    if (completions == 3) clip->dispose();
  });
  clip->advanceTime(1.5);
  EXPECT_EQ(lookAt(0, 0), 3);
  EXPECT_EQ(clip->currentTime(), clip->totalTime());

  clip->play();
  clip->advanceTime(1.5);
  // The jump drops the time left over from the step, or the clip would have moved on from frame 1.
  EXPECT_EQ(lookAt(0, 0), 1);

  scripts.clear();
  clip->advanceTime(3);
  EXPECT_EQ(scripts, "23");
  EXPECT_EQ(clip->numChildren(), 0);
}

TEST_F(MovieClipTest, FramesAndRatesCanBeEdited) {
  clip->addFrameAt(1, textures[3], nullptr, 1);
  clip->removeFrameAt(0);
  clip->setFrameDuration(3, 0.5);
  clip->gotoAndPlay(1);
  // The durations are now 1, 0.25, 0.25 and 0.5, and frame 1 starts at 1. Halving the rate from 4
  // doubles the durations and the position with them: the total of 2 becomes 4, the time of 1
  // becomes 2.
  clip->setFps(2);
  EXPECT_EQ(clip->totalTime(), 4);
  EXPECT_EQ(clip->currentTime(), 2);

  clip->setFps(0);
  clip->advanceTime(100);
  EXPECT_EQ(clip->currentFrame(), 1);
  clip->setFps(4);
  clip->advanceTime(0.3);
  EXPECT_EQ(clip->currentFrame(), 2);

  EXPECT_EQ(errorOf([&] { clip->addFrameAt(5, nullptr); }), "Invalid frame id");
  EXPECT_EQ(errorOf([&] { clip->setFrameScript(4, {}); }), "Invalid frame id");
  EXPECT_EQ(errorOf([] { rt::make<MovieClip>(looks(1))->removeFrameAt(0); }), "Movie clip must not be empty");
}

TEST_F(MovieClipTest, DisposalEmptiesTheSourceListButAnEarlierClonePlaysOn) {
  const auto copy = clip->clone();
  rt::stage()->addChild(copy);
  // Disposal clears the very list the clip was built from, so the clone must hold its own.
  clip->dispose();
  clip->gotoAndStop(2);
  copy->advanceTime(0.25);
  EXPECT_TRUE(textures.empty());
  EXPECT_EQ(lookAt(0, 0), 1);
}

}  // namespace
}  // namespace kesra
