/*
 * Checks a text field that carries sprites inside its text. Each sprite gets a placeholder
 * character in content(), which text() leaves out, and is moved over that character as frames
 * pass. The tests append, insert, type, delete or scroll, and then compare the sprite with the box
 * of its placeholder and with the pixel drawn on the stage. Sprites and placeholders must stay
 * paired through each of these changes, or a face would stand over the wrong character.
 */
#include "modules/chat/view/components/text/RichTextField.h"

#include <gmock/gmock.h>

#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/MovieClip.h"
#include "modules/chat/view/components/text/SpriteRenderer.h"
#include "modules/chat/view/components/text/TextRenderer.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "support/DisplayTest.h"

namespace kesra::chat {
namespace {

using testing::ElementsAre;

// The ideographic space that stands in the content for each sprite.
constexpr std::string_view kSpace = "\u3000";

class RichTextFieldTest : public rt::DisplayTest {
 protected:
  RichTextFieldTest() {
    field->setSize(180, 60);
    field->html = true;
    // The text is white and the faces red, so a red pixel can only come from a face.
    field->setDefaultTextFormat({.color = kWhite});
    rt::stage()->addChild(field);
  }
  /// A red square of the given side.
  static rt::Ref<rt::Container> face(double side = 12) { return addBox(nullptr, {0, 0, side, side}, kRed); }
  /// Where the sprite stands over its placeholder: the centres match within a pixel.
  void expectOver(const rt::Ref<rt::Container>& sprite, int index) {
    // Sprites are attached and placed while frames run, so checking right after an append would be
    // too early.
    frames();
    ASSERT_TRUE(sprite->parent()) << "not shown";
    const auto box = field->textfield()->getCharBoundaries(index);
    ASSERT_TRUE(box);
    // The character box and the sprite's own position both ignore scrolling. Only the pixel on the
    // stage needs the scroll subtracted and the field's own y added.
    const double shift = field->textfield()->scrollHeight();
    EXPECT_NEAR(sprite->x() + sprite->width() / 2, box->x + box->width / 2, 1);
    EXPECT_NEAR(sprite->y() + sprite->height() / 2, box->y + box->height / 2, 1) << "scrolled by " << shift;
    const double top = field->y() + box->y - shift;
    EXPECT_EQ(shown(static_cast<int>(box->x + box->width / 2), static_cast<int>(top + box->height / 2)), kRed);
  }

  const rt::Ref<RichTextField> field = rt::make<RichTextField>();
};

/// The faces stand over their places in every build.
class RichTextFieldPlacement : public RichTextFieldTest, public testing::WithParamInterface<int> {
 protected:
  RichTextFieldPlacement() { clientConfig()->platform = GetParam(); }
};

TEST_P(RichTextFieldPlacement, AFaceStandsWhereItsCodeStoodOnTheFirstLineALaterLineAndALineEnd) {
  const auto first = face(), second = face(), last = face();
  field->append("<font color='#FFFFFF'>ab</font>", {{first, 1}});
  // The indices count the characters of the appended piece without placeholders: 2 is before e,
  // and 4 is the end of cdef.
  field->append("<font color='#FFFFFF'>cdef</font>", {{second, 2}, {last, 4}});
  EXPECT_EQ(field->content(), fmt::format("a{0}b\ncd{0}ef{0}", kSpace));
  EXPECT_EQ(field->text(), "ab\ncdef");
  expectOver(first, 1);
  // In the whole content, a, face, b and the line break take 0 to 3 and cd takes 4 and 5, so the
  // second face is at 6. After ef the last one is at 9.
  expectOver(second, 6);
  expectOver(last, 9);
  EXPECT_EQ(field->exportXML().size(), 3u);

  // A line break ends the line, whatever the mode.
  field->append("<font color='#FFFFFF'>g</font>", {}, true);
  field->append("h");
  EXPECT_EQ(field->text(), "ab\ncdef\ng\nh");
}

TEST_P(RichTextFieldPlacement, OnlyTheFacesOfTheLinesInViewAreShownAndTheyScrollWithTheText) {
  std::vector<rt::Ref<rt::Container>> faces;
  // Eight lines do not fit into the height of 60, so the field has something to scroll.
  for (int line = 0; line < 8; ++line) {
    faces.push_back(face());
    field->append(fmt::format("<font color='#FFFFFF'>line {}</font>", line), {{faces.back(), 0}});
  }
  field->textfield()->setScrollV(field->textfield()->maxScrollV());
  frames();
  // A face whose line has left the view is detached, not merely covered.
  EXPECT_FALSE(faces.front()->parent());
  EXPECT_GT(field->textfield()->scrollHeight(), 0);
  const int lastLine = field->textfield()->numLines() - 1;
  // Each face was appended at index 0, so its placeholder is the first character of its line.
  expectOver(faces.back(), field->textfield()->getLineOffset(lastLine));
}

INSTANTIATE_TEST_SUITE_P(, RichTextFieldPlacement, testing::Values(Platform::kAndroid, Platform::kWeb),
                         [](const auto& build) { return build.param == Platform::kWeb ? "Mouse" : "Touch"; });

TEST_F(RichTextFieldTest, InsertedSpritesMoveThoseAfterThemAndTallOnesShrinkToTheLineAndLiftTheField) {
  field->html = false;
  field->lineHeight = 20;
  field->append("abc");
  const auto end = face(), before = face(), tall = face(40);
  // Both -1 and an index past the end, such as 99, mean the end of the content. The insertion at 3
  // pushes the sprite already there to 4.
  field->insertSprite(end, -1);
  field->insertSprite(before, 3);
  field->insertSprite(tall, 99);
  EXPECT_EQ(field->content(), fmt::format("abc{0}{0}{0}", kSpace));
  // The square of 40 is scaled to the line height of 20 on both sides, so it keeps its shape.
  EXPECT_DOUBLE_EQ(tall->height(), 20);
  EXPECT_DOUBLE_EQ(tall->width(), 20);
  frames();
  EXPECT_DOUBLE_EQ(field->y(), 0);
  field->lineHeight = 28;
  field->insertSprite(face(30), 0);
  const auto exported = field->exportXML();
  ASSERT_EQ(exported.size(), 4u);
  // The insertion at 0 moves the others by one: before from 3 to 4, end from 4 to 5 and tall from
  // 5 to 6. The export is ordered by position, so tall comes last.
  EXPECT_EQ(exported[3].index, 6);
  expectOver(before, 4);
  expectOver(end, 5);
  EXPECT_DOUBLE_EQ(field->y(), RichTextField::kTallLift);
  EXPECT_THROW(field->insertSprite(nullptr), rt::Error);
}

TEST_F(RichTextFieldTest, TypingMovesTheFacesAndDeletingAPlaceholderRemovesItsFace) {
  field->html = false;
  field->setType(RichTextField::INPUT);
  field->append("ab");
  const auto sprite = face();
  field->insertSprite(sprite, 1);
  field->textfield()->resetLengths();
  rt::stage()->setFocus(field->textfield());
  // With the caret at the start, both typed characters land before the placeholder and move it
  // from 1 to 3.
  field->textfield()->setSelection(0, 0);
  rt::stage()->textInput("xy");
  EXPECT_EQ(field->content(), fmt::format("xya{}b", kSpace));
  expectOver(sprite, 3);
  EXPECT_EQ(field->sprites()->sprites().at(0).index, 3);

  // The caret stands right behind the placeholder at 3, so Backspace deletes that character and
  // its sprite has to go with it.
  field->textfield()->setSelection(4, 4);
  rt::stage()->keyDown(rt::key::Backspace);
  EXPECT_EQ(field->content(), "xyab");
  EXPECT_TRUE(field->exportXML().empty());
  // The sprite leaves the export at once, but its removal from the display is checked only after
  // frames have run.
  frames();
  EXPECT_FALSE(sprite->parent());
}

TEST_F(RichTextFieldTest, ClearingTakesEveryFaceOffTheClock) {
  auto clip = rt::make<MovieClip>();
  const auto& clock = FZObj::getInstance()->mJuggler;
  clock->add(clip);
  // The count is taken with the clip already added and compared as a difference, so other entries
  // on the clock do not matter. A clip left there after clear() would go on being advanced.
  const int before = clock->length();
  field->append("x", {{clip, 0}});
  field->clear();
  EXPECT_EQ(field->content(), "");
  EXPECT_EQ(field->sprites()->count(), 0);
  EXPECT_EQ(clock->length(), before - 1);
}

}  // namespace
}  // namespace kesra::chat
