/*
 * Asks for images to be decoded in the background and checks when and in what order the answers
 * come back. collect supplies the callback that notes each answer in widths, so one list shows
 * order, success and failure. settle() waits for open answers, while turn() steps through them one
 * at a time in lockstep mode.
 */
#include "runtime/codec/ImageWorker.h"

#include "support/AppTest.h"

namespace rt {
namespace {

class ImageWorkerTest : public kesra::test::AppTest {
 protected:
  // The width serves as the image's identity, so the tests use different widths where order
  // matters.
  static Bytes png(int width) { return encodePng({width, 1, std::vector<std::uint32_t>(width, 0xFF336699)}); }

  /// Each answer as the width of its picture, or 0 for a failure.
  OnDecoded collect() {
    return {this, [this](DecodedImage& image) { widths.push_back(image.ok() ? image.pixels.width : 0); }};
  }

  std::vector<int> widths;
};

TEST_F(ImageWorkerTest, AnswersEachFileLaterInTheOrderOfAskingAndAFailureHoldsUpNone) {
  // The first takes longest.
  for (Bytes file : {png(3000), toBytes("junk"), Bytes(), png(5)}) decodeLater(std::move(file), collect());
  // Even input that cannot be decoded must not be answered inside the asking call.
  EXPECT_TRUE(widths.empty());
  EXPECT_TRUE(app->isBusy());
  settle();
  EXPECT_THAT(widths, testing::ElementsAre(3000, 0, 0, 5));
  EXPECT_FALSE(app->isBusy());
}

TEST_F(ImageWorkerTest, InLockstepEachTurnAfterTheAskingGivesTheNextAnswer) {
  setDecodingLockstep(true);
  for (const int width : {4, 1, 2}) decodeLater(png(width), collect());
  // The first turn brings nothing, then each turn brings one answer, and the repeated last entry
  // shows that none comes twice.
  const std::vector<std::vector<int>> turns = {{}, {4}, {4, 1}, {4, 1, 2}, {4, 1, 2}};
  for (const auto& answered : turns) {
    app->turn();
    EXPECT_EQ(widths, answered);
  }
}

TEST_F(ImageWorkerTest, AnAnswerKeepsItsOwnerAndTheAppEndsWithFilesUnanswered) {
  int answered = 0;
  // Nothing but the callback holds this object. The answer arriving shows that it was kept alive,
  // and the census below that it is let go afterwards.
  decodeLater(png(2), {make<Object>(), [&] { ++answered; }});
  settle();
  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(census().contains("rt::Object"));

  for (int i = 0; i < 20; ++i) decodeLater(png(2000), collect());
  // The app ends while answers are still open; none of them may reach the callback.
  restart();
  EXPECT_TRUE(widths.empty());
}

}  // namespace
}  // namespace rt
