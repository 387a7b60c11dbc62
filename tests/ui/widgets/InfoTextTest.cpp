/*
 * Tests the band of short notices: which texts a batch contains, how the band moves and fades, and
 * where its lines and plate stand. showInfoTxt() queues texts that a later frame passes to the
 * band as one batch, so a test must run frames before it reads the lines. The layout tests skip
 * the queue and call displayText() directly. All work on the one shared band, and some set the
 * stage width in FZObj to get the layout of the large screen.
 */
#include "runtime/text/TextBox.h"
#include "ui/overlay/TextBoxWnd2.h"
#include "ui/utils/InfoText.h"
#include "ui/widgets/WidgetTest.h"

namespace kesra::test {
namespace {

using DisplayHelper::showInfoTxt;

struct InfoTextTest : WidgetTest {
  std::vector<std::string> nextBatch() {
    frames();
    std::vector<std::string> texts;
    for (const std::string& markup : band->lines()) {
      // The lines are kept as markup; a text box turns them into the plain text that a player
      // reads.
      rt::TextBox reader;
      reader.setHtmlText(markup);
      texts.push_back(reader.text());
    }
    return texts;
  }

  void expectNothingThroughThePlate(rt::Millis after);

  rt::Ref<TextBoxWnd2> band = TextBoxWnd2::instance();
};

TEST_F(InfoTextTest, ABatchHoldsTheLatestPendingTexts) {
  std::vector<int> powers;
  showInfoTxt("a", {.powerFun = {this, [&](int power) { powers.push_back(power); }}, .power = 7});
  // The blank text is dropped. Neither batch contains "a", yet its power callback has received 7
  // exactly once by the end.
  for (const char* text : {"b", "  ", "d"}) showInfoTxt(text);
  EXPECT_THAT(nextBatch(), ElementsAre("b", "d"));
  showInfoTxt("e", {.num = 5});
  EXPECT_THAT(nextBatch(), ElementsAre("b", "d", "e"));

  DisplayHelper::tipsRootList().clear();
  // Of the 20 texts 15 are shown, and a line of dots takes the sixteenth place as a sign that some
  // were cut.
  showInfoTxt(std::vector<std::string>(20, "x"), {.mod = true});
  const auto batch = nextBatch();
  ASSERT_EQ(batch.size(), 16u);
  EXPECT_EQ(batch.back(), "。。。。。");

  // After two seconds the earlier texts are no longer pending, so the next one stands alone.
  advance(2s);
  showInfoTxt("alone");
  EXPECT_THAT(nextBatch(), ElementsAre("alone"));
  advance(3s);
  EXPECT_THAT(powers, ElementsAre(7));
  EXPECT_EQ(rt::stage()->numChildren(), 0);
}

TEST_F(InfoTextTest, TextsThatAFullBatchLeftOutShowOnceTheOlderOnesAreGone) {
  showInfoTxt(std::vector<std::string>(20, "x"), {.mod = true});
  // The frames in between make the notice younger than the burst, so it is still pending when the
  // older texts have run out.
  frames(3);
  showInfoTxt("你被GM踢下线了", {.mod = true});
  const auto cut = nextBatch();
  ASSERT_EQ(cut.size(), 16u);
  EXPECT_EQ(cut.back(), "。。。。。");
  bool seen = false;
  for (int frame = 0; frame < 90 && !seen; ++frame) {
    frames();
    seen = std::ranges::count(nextBatch(), "你被GM踢下线了") > 0;
  }
  EXPECT_TRUE(seen);
}

TEST_F(InfoTextTest, ATextLeftOutOfAFullBatchOfItsOwnFrameIsStillShown) {
  // Queued in the frame of the burst, the kick runs out together with it.
  showInfoTxt(std::vector<std::string>(20, "x"), {.mod = true});
  showInfoTxt("你被GM踢下线了");
  ASSERT_EQ(nextBatch().back(), "。。。。。");
  bool seen = false;
  for (int frame = 0; frame < 200 && !seen; ++frame) {
    // A pass moves on by frames() twice, here and inside nextBatch(), so the loop covers more time
    // than its counter suggests.
    frames();
    seen = std::ranges::count(nextBatch(), "你被GM踢下线了") > 0;
  }
  EXPECT_TRUE(seen);
}

TEST_F(InfoTextTest, TheBandBlursInHoldsAndRisesAsItFades) {
  band->displayText({"一", "二", "三"});
  frames();
  // The top follows from the number of lines: 8 for each of the three plus 100 makes 124, and 325
  // - 124 is 201.
  EXPECT_EQ(band->globalBounds().topLeft(), (rt::Point{225, 201}));
  EXPECT_EQ(band->letters()->filters().size(), 1u);
  // The pointer reaches the stage through the band, so a notice does not block clicks on what lies
  // beneath.
  EXPECT_EQ(rt::stage()->pointerTargetAt({625, 210}), rt::stage());
  advance(1s);
  EXPECT_THAT(band->letters()->filters(), IsEmpty());
  EXPECT_EQ(band->letters()->alpha(), 1);
  advance(1s);
  // At two seconds a quarter of the fade is over and the band has risen by about 17.5 pixels; by
  // 2.7 seconds it has left the stage.
  EXPECT_NEAR(band->letters()->alpha(), 0.75, 0.05);
  EXPECT_NEAR(band->globalBounds().y, 201 - 17.5, 1.5);
  advance(700ms);
  EXPECT_FALSE(band->parent());
}

TEST_F(InfoTextTest, EachLineStandsClearOfTheNextOnAPlateUnderAllOfThem) {
  const struct {
    const char* what;
    int stageWidth;
    std::vector<std::string> lines;
  } cases[] = {
      {"two notes", 1250, {"<font color='#C77DFF'>怒涛杰克</font> 战斗力+24", "强化成功了"}},
      {"notes doubled on the large screen",
       1920,
       {"<font size='36'>解锁成功</font>", "<font size='36'>强化成功了</font>"}},
      {"a line in larger letters above a plain one", 1250, {"<font size='24'>合成成功！</font>", "购买成功"}},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.what);
    FZObj::getInstance()->stageWidth = tried.stageWidth;
    band->displayText(tried.lines);
    frames();
    const std::vector<rt::Rect> boxes = band->lineBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    // Lines of different letter sizes must keep this distance too, so it cannot rest on one fixed
    // line height.
    EXPECT_GE(boxes[1].y - boxes[0].bottom(), 4) << "room for the outlines between the letters";
    const auto plate = band->getChildByName("plate");
    ASSERT_TRUE(plate);
    const rt::Rect under = plate->globalBounds();
    for (const rt::Rect& line : boxes) EXPECT_TRUE(under.contains(line)) << "a line off its plate";
  }
}

// A reward's lines stand over a window's rows, whose own figures would otherwise read on through them ("12000000"),
// while the lines hold and while they fade and rise, until they are all but gone.
TEST_F(InfoTextTest, NothingOfTheWindowBeneathShowsThroughThePlate) {
  const struct {
    const char* when;
    rt::Millis after;
  } moments[] = {{"holding", 1s}, {"half way through the fade", 2200ms}};
  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.when);
    expectNothingThroughThePlate(moment.after);
  }
}

// Renders the same moment with and without the striped rows beneath the band and counts the pixels
// that differ inside the plate. No time passes between the two pictures, so a difference can come
// from the rows alone.
void InfoTextTest::expectNothingThroughThePlate(rt::Millis after) {
  const auto rows = makeBlock(rt::stage(), {300, 160, 650, 160}, 0xF2E2C0);
  makeBlock(rows, {0, 0, 650, 12}, 0x3A2A10);
  makeBlock(rows, {0, 40, 650, 12}, 0xFFD700);
  band->displayText({"你获得了：", "沙银：12000", "历练值：150"});
  advance(after);
  ASSERT_TRUE(band->parent());
  // The inset of 8 pixels leaves the plate's edge out of the comparison.
  const rt::Rect plate = band->getChildByName("plate")->globalBounds().inflated(-8, -8);
  // Without an overlap the comparison would pass without proving anything.
  ASSERT_TRUE(plate.intersects(rows->globalBounds()));
  const auto drawn = [] {
    rt::stage()->render();
    const auto& pixels = rt::stage()->screen()->pixels();
    return std::vector<std::uint32_t>(pixels.begin(), pixels.end());
  };
  const std::vector<std::uint32_t> over = drawn();
  rows->setVisible(false);
  const std::vector<std::uint32_t> bare = drawn();
  const int width = rt::stage()->screen()->width();
  // The screen bitmap may have another size than the stage, so the plate's coordinates are
  // converted to pixels.
  const double ratio = width / rt::stage()->stageWidth();
  int through = 0;
  for (int y = int(plate.y * ratio); y < int(plate.bottom() * ratio); ++y) {
    for (int x = int(plate.x * ratio); x < int(plate.right() * ratio); ++x) {
      const size_t at = size_t(y) * size_t(width) + size_t(x);
      // The mask leaves the top byte out and compares the colours alone.
      through += (over[at] & 0xFFFFFF) != (bare[at] & 0xFFFFFF);
    }
  }
  EXPECT_EQ(through, 0) << "pixels of the rows show through the plate";
  rows->detach();
  // Lets the band finish, so that the next moment starts without it.
  advance(3s);
}

TEST_F(InfoTextTest, TheLargeScreensBandStandsAsFarAboveTheMiddleAtItsScale) {
  rt::stage()->resize({1920, 1080});
  // The stage and FZObj hold their sizes separately, and both have to be set.
  FZObj::getInstance()->stageWidth = 1920;
  band->displayText({"回答正确   您获得了: ", "沙银：500"});
  frames();
  // The same sum as on the small screen, 8 per line plus 100, doubled here: 540 - 232 gives 308.
  EXPECT_EQ(band->globalBounds().y, 540 - (8 * 2 + 100) * 2);
  EXPECT_LT(band->globalBounds().bottom(), 420) << "clear of the name of a player in the middle of the town";
}

TEST_F(InfoTextTest, PlainTextsKeepTheBandsOwnSizeOnTheLargeScreen) {
  FZObj::getInstance()->stageWidth = 1920;
  band->displayText({"你获得了："});
  frames();
  const double letters = band->lineBoxes().at(0).height;
  EXPECT_GT(letters, 18);
  // Had the size been doubled as well, the letters alone would measure 36 pixels and exceed this
  // bound.
  EXPECT_LT(letters, 30) << "an 18 px line";
}

}  // namespace
}  // namespace kesra::test
