/*
 * Drives one text box on a real stage and checks its layout, drawing, scrolling, links and
 * editing. Input goes in through the stage as pointer, key and text events, and the results are
 * read from the box, from the rendered screen's pixels and from the host's cursor and clipboard.
 * The expected numbers rest on 20-pixel characters and on a margin of 2 pixels inside each edge of
 * the box. Editing tests call startTyping first, which gives the box the focus and counts its
 * Change events in a field they share.
 */
#include "runtime/text/TextBox.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "support/AppTest.h"

namespace rt {
namespace {

using testing::ElementsAre;

/// A box of 20-pixel text at the stage's origin: a Chinese character is 20 pixels wide.
class TextBoxTest : public kesra::test::AppTest {
 protected:
  // The named font does not exist, so the tests run on whatever the runtime falls back to.
  TextBoxTest() {
    box->setDefaultTextFormat({.font = "没有这种字体", .size = 20, .color = 0xFFFFFF});
    stage()->addChild(box);
  }

  std::vector<int> lineOffsets() const {
    std::vector<int> offsets;
    for (int line = 0; line < box->numLines(); ++line) offsets.push_back(box->getLineOffset(line));
    return offsets;
  }

  /// How many pixels of the screen within the area have exactly this colour.
  int pixelsOf(std::uint32_t color, const Rect& area = {0, 0, 300, 200}) const {
    stage()->render();
    const Ref<Bitmap> screen = stage()->screen();
    int count = 0;
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
      for (int x = static_cast<int>(area.x); x < area.right(); ++x) count += screen->getPixel(x, y) == color;
    }
    return count;
  }

  void click(Point point) {
    // The pause keeps this press well apart in time from the one before it.
    advance(1s);
    stage()->pointerPress(point);
    stage()->pointerRelease(point);
  }

  void startTyping() {
    box->setType(TextType::Input);
    box->on(Change, {this, [this] { ++changes; }});
    click({90, 10});
  }

  void press(int keyCode, Modifiers modifiers = {}) { stage()->keyDown(keyCode, modifiers); }

  Ref<TextBox> box = make<TextBox>();
  int changes = 0;
};

TEST_F(TextBoxTest, AutoSizeIsReadAtOnceAndKeepsItsAnchor) {
  // Three characters and the margins make 60 + 4 = 64 pixels. From x = 10 and a width of 200, the
  // centre anchor moves the box by (200 - 64) / 2 = 68 to 78, and the right one by 136 to 146.
  for (const auto& [anchor, x] : {std::pair(AutoSize::Left, 10), {AutoSize::Center, 78}, {AutoSize::Right, 146}}) {
    box->setAutoSize(anchor);
    box->setText("");
    box->setX(10);
    box->setWidth(200);
    box->setText("帆船港");
    EXPECT_EQ(box->width(), 64);
    EXPECT_EQ(box->height(), box->textHeight() + 4);
    EXPECT_EQ(box->x(), x);
  }
}

TEST_F(TextBoxTest, WrapsAtTheGivenWidthWhateverTheOrderOfSettings) {
  box->setAutoSize(AutoSize::Left);
  box->setWidth(84);
  box->setDefaultTextFormat({.leading = 5});
  // A width of 84 leaves 80 for text, four characters. The eighth would fit on the second line,
  // but it goes down to the third with its full stop, so that line starts at 7. The break at index
  // 10 ends it, and the six W are cut after four, at 27.
  box->setText("一二三四五六七八。九\nto sea sail\nWWWWWW");
  box->setWordWrap(true);

  // No line starts with a full stop, words stay whole, and only a word wider than the box is cut.
  EXPECT_THAT(lineOffsets(), ElementsAre(0, 4, 7, 11, 18, 23, 27));
  EXPECT_EQ(box->width(), 84);
  const LineMetrics line = box->getLineMetrics(0);
  EXPECT_EQ(line.height, line.ascent + line.descent + 5);
  // The leading of 5 counts in each line's height, but the last line's is not part of the box; the
  // 4 are the margins.
  EXPECT_EQ(box->height(), 7 * line.height - 5 + 4);
  EXPECT_EQ(box->getCharBoundaries(5), (Rect{22, 2 + line.height, 20, line.height}));
  EXPECT_EQ(box->getCharBoundaries(10), std::nullopt);
  EXPECT_THROW(box->getLineMetrics(7), RangeError);
}

TEST_F(TextBoxTest, AFormattedPlaceholderKeepsItsRoomThroughAnAppend) {
  box->setMultiline(true);
  box->setHtmlText("😀甲乙");
  // The emoji takes two units, so index 3 lies between the two characters. The blank put there is
  // 28 + 3 = 31 pixels wide, and it must keep that through htmlText and back.
  box->replaceText(3, 3, "\u3000");
  box->setTextFormat({.size = 28, .letterSpacing = 3}, 3);
  box->setHtmlText(box->htmlText() + "<b>丙</b>");

  EXPECT_EQ(box->text(), "😀甲\u3000乙\n丙");
  EXPECT_EQ(box->getCharBoundaries(3)->width, 31);
  EXPECT_EQ(box->getCharBoundaries(4)->width, 20);
  EXPECT_GT(box->getLineMetrics(0).ascent, box->getLineMetrics(1).ascent);
}

TEST_F(TextBoxTest, ScrollsByLine) {
  std::vector<int> positions;
  box->setHeight(55);
  box->setText("一\n二\n三\n四\n<五>");
  // Units 8 to 11 are the fifth line, whose angle brackets setText takes as plain text.
  box->setTextFormat({.color = 0xFF0000}, 8, 11);
  box->on(Scroll, {this, [&] { positions.push_back(box->scrollV()); }});
  EXPECT_EQ(box->bottomScrollV(), 2);
  EXPECT_EQ(pixelsOf(0xFF0000), 0);

  // Two of five lines fit, so the position stops at 4, with the red line in the lower half. The
  // wheel then goes back to 3, and the text of one line to 1.
  box->setScrollV(99);
  EXPECT_GT(pixelsOf(0xFF0000, {0, 25, 100, 30}), 0);
  stage()->pointerWheel({10, 10}, 1);
  box->setText("一");
  EXPECT_THAT(positions, ElementsAre(4, 3, 1));
}

TEST_F(TextBoxTest, DrawsAlignedColouredClippedAndSharp) {
  box->setHtmlText("<p align='right'><font color='#ff0000'>■</font><font color='#ff00'>■</font></p>");
  const int red = pixelsOf(0xFF0000, *box->getCharBoundaries(0));
  EXPECT_GT(red, 50);
  // The same count over the whole screen shows that no red lies outside the character's bounds.
  EXPECT_EQ(pixelsOf(0xFF0000), red);
  EXPECT_EQ(box->getCharBoundaries(1)->right(), 98);
  EXPECT_GT(pixelsOf(0x00FF00, *box->getCharBoundaries(1)), 50);

  stage()->setPixelRatio(2);
  EXPECT_GE(pixelsOf(0xFF0000), 4 * red);

  box->setText("海海海海海海海海");
  EXPECT_EQ(pixelsOf(0xFF0000), 0);
  EXPECT_GT(pixelsOf(0xFFFFFF), 0);
  // At a pixel ratio of 2 the box, 100 wide, ends at screen pixel 200. The text of 160 pixels must
  // be cut there.
  EXPECT_EQ(pixelsOf(0, {200, 0, 100, 100}), 100 * 100);
}

// A line's ink may end well inside its width: trailing blanks, and a full-width stop drawn in the left of its cell.
// What the box reports is what it draws, wherever the line stands.
TEST_F(TextBoxTest, ALinesInkBoundsHoldWhatItDraws) {
  const auto litIn = [](double left, double right) {
    stage()->render();
    int lit = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = static_cast<int>(left); x < right; ++x) lit += stage()->screen()->getPixel(x, y) != 0;
    }
    return lit;
  };
  for (const char* text : {"中  ", "中！", "<p align='center'>中！</p>"}) {
    SCOPED_TRACE(text);
    box->setHtmlText(text);
    const auto ink = box->getLineInkBounds(0);
    ASSERT_TRUE(ink);
    const double end = box->getLineMetrics(0).x + box->getLineMetrics(0).width;
    // Without this the case would prove nothing, since bounds as wide as the line would pass too.
    EXPECT_LT(ink->right(), end - 2) << "the ink ends where the line does";
    EXPECT_GE(ink->x, box->getLineMetrics(0).x);
    EXPECT_EQ(ink->y, 2);
    EXPECT_EQ(ink->height, box->getLineMetrics(0).height);
    EXPECT_GT(litIn(ink->right() - 3, ink->right()), 0) << "nothing drawn at the ink's right edge";
    EXPECT_EQ(litIn(ink->right(), 200), 0) << "drawn right of the ink";
    EXPECT_EQ(litIn(0, ink->x), 0) << "drawn left of the ink";
  }
  box->setText("   ");
  // A line of blanks exists but has no ink, while a line number beyond the text throws.
  EXPECT_EQ(box->getLineInkBounds(0), std::nullopt);
  EXPECT_THROW(box->getLineInkBounds(1), RangeError);
}

TEST_F(TextBoxTest, LinksShowTheHandLightUpAndReportTheirText) {
  std::vector<std::string> links;
  stage()->on(Link, {this, [&](TextEvent& event) { links.push_back(event.text); }});
  box->setSelectable(false);
  box->setHtmlText("去<a href='event:npc,7'>找<b>他</b></a><a href='file:///x'>外</a>");
  box->setStyleSheet(StyleSheet("a:link{text-decoration:underline} a:hover{color:#ff0000}"));
  EXPECT_EQ(pixelsOf(0xFF0000), 0);

  // The pointer is over the link's first character, and the second, in its own bold run, must
  // light up as well.
  stage()->pointerMove({30, 10});
  EXPECT_EQ(host.cursor, Host::Cursor::Hand);
  EXPECT_GE(pixelsOf(0xFF0000, *box->getCharBoundaries(2)), 20);
  // These hit the link's second character, the file link and the plain text. Only the first is
  // reported, the file link is not handed to the host either, and the last click leaves the
  // pointer off both links.
  for (const double x : {50, 70, 10}) click({x, 10});
  EXPECT_THAT(links, ElementsAre("npc,7"));
  EXPECT_TRUE(host.browsed.empty());
  EXPECT_EQ(host.cursor, Host::Cursor::Arrow);
  EXPECT_EQ(pixelsOf(0xFF0000), 0);
}

TEST_F(TextBoxTest, EditsWithCaretSelectionAndClipboard) {
  startTyping();
  stage()->textInput("水手😀");
  // Removes the emoji whole, both of its units. Enter changes nothing in this box of one line, so
  // three changes are counted.
  press(key::Backspace);
  press(key::Home);
  stage()->textInput("见习");
  press(key::Enter);
  EXPECT_EQ(box->text(), "见习水手");
  EXPECT_EQ(changes, 3);

  advance(1s);
  // The ends snap to the nearest gap between characters: 24 to the one at 22, 60 to the one at 62.
  // The drag goes on below the box.
  stage()->pointerPress({24, 10});
  stage()->pointerMove({60, 200});
  stage()->pointerRelease({60, 200});
  EXPECT_EQ(box->selection(), (TextRange{1, 3}));
  press('X', {.control = true});
  press(key::End);
  press('V', {.control = true});
  EXPECT_EQ(box->text(), "见手习水");

  stage()->textInput("一二三四五六");
  EXPECT_LE(stage()->textInputArea()->x, 98) << "the text moves left to keep the caret in the box";
  box->setText("");
  press(key::Delete);
  // Cut, paste and the long input made three more changes. Setting the text from code and deleting
  // in an empty box count as none.
  EXPECT_EQ(changes, 6);
}

TEST_F(TextBoxTest, TakesOnlyWhatItAccepts) {
  startTyping();
  box->setRestrict("0-9");
  box->setMaxChars(3);
  stage()->textInput("a");
  EXPECT_EQ(changes, 0);
  host.clipboardText = "1a\r\n2345";
  // The filter comes before the limit: 12345 is left of the pasted text, and then its first three
  // digits.
  press('V', {.control = true});
  EXPECT_EQ(box->text(), "123");

  box->setRestrict(std::nullopt);
  // Selecting the 3 frees one unit, but the emoji needs two. The input is refused whole and the
  // selected digit stays.
  press(key::Left, {.shift = true});
  stage()->textInput("😀");
  EXPECT_EQ(box->text(), "123") << "half a character does not fit";

  box->on(TextInput, [](TextEvent& event) { event.preventDefault(); });
  press('V', {.control = true});
  box->setType(TextType::Dynamic);
  press(key::Backspace);
  EXPECT_EQ(box->text(), "123");
}

TEST_F(TextBoxTest, ACompositionIsShownButOnlyItsResultIsText) {
  startTyping();
  box->setMaxChars(2);
  box->setRestrict("\u4E00-\u9FA5");
  stage()->textComposition("hai zei", 7);
  // While a composition is open, Backspace must not edit the box's text. The Latin letters are
  // shown despite the limit and the filter, which hold for the result.
  press(key::Backspace);
  EXPECT_GT(pixelsOf(0xFFFFFF), 50);
  EXPECT_EQ(box->text(), "");

  stage()->textInput("帆船");
  EXPECT_EQ(box->text(), "帆船");
  EXPECT_EQ(box->textWidth(), 40);
  EXPECT_EQ(changes, 1);
}

TEST_F(TextBoxTest, APasswordIsNeitherShownNorCopied) {
  startTyping();
  box->setText("**");
  const double masked = box->textWidth();
  box->setDisplayAsPassword(true);
  box->setText("秘密");
  press('A', {.control = true});
  press('X', {.control = true});
  EXPECT_EQ(box->textWidth(), masked);
  EXPECT_EQ(box->text(), "秘密");
  EXPECT_EQ(host.clipboardText, "");
}

TEST_F(TextBoxTest, ABoxDroppedInItsOwnChangeLeavesNothingBehind) {
  startTyping();
  box->on(Change, {this, [this] { std::exchange(box, nullptr)->detach(); }});
  // The listener gives up the fixture's reference in the middle of the input, so this weak one
  // tells whether the stage or a timer still holds the box.
  const Weak<TextBox> dropped = box;
  stage()->textInput("再见");
  advance(2s);
  EXPECT_FALSE(dropped);
  EXPECT_EQ(stage()->textInputArea(), std::nullopt);
}

}  // namespace
}  // namespace rt
