/*
 * Drives the engine's buttons with pointer gestures and checks their looks, events and captions.
 * Most tests give a button textures of distinct colours and read the number of the visible one
 * back from a pixel, so "1210" lists the look after each of four gestures. The state list says
 * which texture a state uses; with the list 0 to 4 the look equals the state. The plain button
 * uses 0 for idle, 1 for hover, 2 for pressed and 3 for disabled, while a toggle uses 2 and 3 for
 * its selected looks and 4 for disabled.
 */
#include "engine/display/Button.h"

#include "engine/EngineTest.h"
#include "engine/display/Label.h"
#include "engine/display/PushButton.h"
#include "engine/display/Scale9SimpleStateButton.h"
#include "engine/display/Style.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"

namespace kesra {
namespace {

class ButtonTest : public EngineTest {
 protected:
  template <class Kind>
  static rt::Ref<Kind> fiveLooks() {
    auto button = show<Kind>(looks(5));
    button->setStateList({"0", "1", "2", "3", "4"});
    return button;
  }

  /// Plays gestures (i: move in, o: move out, p: press, r: release) and gives the look after each.
  std::string looksAfter(std::string_view gestures) {
    std::string seen;
    for (const char gesture : gestures) {
      if (gesture == 'i' || gesture == 'o') moveTo(pointer_ = gesture == 'i' ? kInside : kOutside);
      if (gesture == 'p') press(pointer_);
      if (gesture == 'r') release(pointer_);
      seen += std::to_string(lookAt(1, 1));
    }
    return seen;
  }

 private:
  rt::Point pointer_ = kOutside;
};

TEST_F(ButtonTest, TheLookFollowsThePointerThroughTheStateList) {
  const auto button = fiveLooks<Button>();
  EXPECT_EQ(looksAfter("ipro"), "1210");
  EXPECT_EQ(looksAfter("ipor"), "1200");
  // Idle now maps to texture 3. Hover maps to 9, which does not exist, and pressed has no entry;
  // both show texture 0.
  button->setStateList({"3", "9"});
  EXPECT_EQ(looksAfter("ipro"), "0003");
}

TEST_F(ButtonTest, ADisabledButtonKeepsItsLookButStillDeliversClicks) {
  const auto button = fiveLooks<Button>();
  const int& clicks = count(button, rt::Click);
  looksAfter("ip");
  button->setDisabled(true);
  // The first release completes the press made before disabling, and the later press and release
  // make the second click. The look stays at 3 throughout.
  EXPECT_EQ(looksAfter("roipro"), "333333");
  EXPECT_EQ(clicks, 2);
  button->setDisabled(false);
  EXPECT_EQ(looksAfter("oi"), "01");
}

TEST_F(ButtonTest, BlinkingPausesUnderThePointerAndEndsWithTheButton) {
  const auto button = fiveLooks<Button>();
  // Takes a sample of the look after each half second.
  const auto ticks = [&](int count) {
    std::string seen;
    while (count-- > 0) {
      advance(500ms);
      seen += std::to_string(lookAt(1, 1));
    }
    return seen;
  };
  button->animation();
  // Asking again while it blinks does not disturb the running rhythm: the look still changes from
  // one half second to the next.
  button->animation(true, 10ms);
  EXPECT_EQ(ticks(3), "101");
  looksAfter("i");
  // Under the pointer the hover look is held; blinking resumes once the pointer leaves.
  EXPECT_EQ(ticks(2), "11");
  looksAfter("o");
  EXPECT_EQ(ticks(2), "01");
  button->animation(false);
  EXPECT_EQ(ticks(2), "00");

  button->animation();
  button->dispose();
  // A timer left alive here would mean that dispose did not end the blinking.
  EXPECT_EQ(census()["rt::Timer"], 0);
}

TEST_F(ButtonTest, TheCaptionIsCentredOrCutAndGoesToClones) {
  const auto button = show<Button>(looks(2, 100, 30), "OK");
  const auto caption = button->getChildAt(1).cast<Label>();
  button->setTextFormat(rt::TextFormat{.size = 14, .color = kWhite});
  frames();
  EXPECT_NEAR(caption->x() + caption->width() / 2, 50, 0.5);
  EXPECT_EQ(caption->y(), 6);
  button->setText("a caption that is much too long");
  // A caption that is too long is cut to the button's 100 pixels less a margin of 2 on either
  // side.
  EXPECT_EQ(caption->globalBounds(), (rt::Rect{2, 6, 96, 18}));
  frames(2);
  // Counting starts after the pending redraws are done, so any further draw would mean that the
  // caption keeps invalidating itself while idle.
  const int& idleDraws = count(caption, Sprite::DRAW);
  frames(2);
  EXPECT_EQ(idleDraws, 0);

  button->setStateList({"0", "1"});
  const auto copy = button->clone();
  // The original is taken off the stage so that only the copy can answer the pointer.
  button->removeFromParent();
  rt::stage()->addChild(copy);
  EXPECT_EQ(copy->text(), "a caption that is much too long");
  EXPECT_EQ(copy->textFormat()->size, 14);
  // Caption and format are copied, but hovering shows texture 0, not the texture 1 that the
  // original's state list gives.
  EXPECT_EQ(looksAfter("i"), "0");
}

// With no texture there is no background to hit, so the caption alone must receive the click.
TEST_F(ButtonTest, AButtonWithoutTexturesIsClickedOnItsCaption) {
  const auto button = show<Button>(TextureList(), "W");
  const int& clicks = count(button, rt::Click);
  click({10, 10});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AToggleFlipsAtTheReleaseAndAnnouncesOnlyWhatCodeDoes) {
  const auto toggle = fiveLooks<ToggleButton>();
  const int& announced = count(toggle, ActionEvent::SELECT);
  std::vector<bool> seenByClicks;
  toggle->on(rt::Click, {this, [&] { seenByClicks.push_back(toggle->isSelected()); }});
  // Pressing changes nothing; the look moves from 1 to 2 at the release and from 3 to 0 at the
  // next one.
  EXPECT_EQ(looksAfter("iproipr"), "1122330");
  // The click listener already sees the new value, so the flip comes before the listeners run.
  EXPECT_THAT(seenByClicks, ElementsAre(true, false));
  // The second press happens outside the button, yet moving in and releasing there selects it,
  // because the first press is still pending.
  EXPECT_EQ(looksAfter("porpir"), "000012") << "a release outside leaves it armed";
  EXPECT_EQ(announced, 0);

  toggle->select();
  EXPECT_EQ(announced, 1);
  toggle->setDisabled(true);
  EXPECT_EQ(looksAfter("oipr"), "4444");
  EXPECT_FALSE(toggle->isSelected());
}

TEST_F(ButtonTest, ATogglesCaptionCannotBeEmptiedAndTakesColourOnlyWithAFormat) {
  const auto toggle = fiveLooks<ToggleButton>();
  toggle->setText("OK");
  // An empty caption is ignored, and so is a colour set before there is a format: the text stays
  // and the colour remains white.
  toggle->setText("");
  toggle->setTextColor(kRed);
  EXPECT_EQ(toggle->text(), "OK");
  EXPECT_EQ(toggle->textColor(), kWhite);
  EXPECT_NEAR(toggle->getChildAt(1)->globalBounds().center().x, 20, 0.01);

  toggle->setTextFormat({.size = 14});
  toggle->setTextColor(kRed);
  EXPECT_EQ(toggle->clone()->textColor(), kRed);
}

TEST_F(ButtonTest, ATogglesLongCaptionShrinksToKeepBothEndsAndTheNextStartsAtFullSize) {
  const auto toggle = show<ToggleButton>(looks(2, 84, 28));
  toggle->setTextFormat({.size = 15, .color = kWhite});
  toggle->setText("Jack01abcxyzJack01");
  const auto caption = toggle->getChildAt(1).cast<TextField>();
  const auto bounds = caption->globalBounds();
  EXPECT_GE(bounds.x, 0);
  EXPECT_LE(bounds.x + bounds.width, 84);
  EXPECT_LT(caption->defaultTextFormat().size, 15);
  // The next caption is measured from the size in the format, not from the shrunken one, so it is
  // back at 15.
  toggle->setText("OK");
  EXPECT_EQ(caption->defaultTextFormat().size, 15);
}

TEST_F(ButtonTest, APushButtonDrawsItselfUntilItIsSkinned) {
  int clicks = 0;
  // The constructor receives the stage as parent, so the button is on show without a separate
  // addChild.
  const auto button =
      rt::make<PushButton>(rt::stage(), 0, 0, "", rt::Callback<void(rt::PointerEvent&)>{this, [&] { ++clicks; }});
  EXPECT_EQ(shown(50, 10), Style::current().BUTTON_FACE);
  press(kInside);
  EXPECT_EQ(shown(50, 10), Style::current().BUTTON_DOWN);
  release(kInside);
  EXPECT_EQ(clicks, 1);
  // Selection has no effect until toggle mode is switched on.
  button->setSelected(true);
  EXPECT_FALSE(button->selected());

  button->setToggle(true);
  button->setStateList({"0", "1", "2", "3", "4"});
  button->updateStyle(looks(5, 22, 14));
  EXPECT_EQ(button->height(), 13);
  // After the release the selected hover look 3 appears at once, where ToggleButton shows 2.
  // Leaving while pressed and releasing outside does not flip it back.
  EXPECT_EQ(looksAfter("oiproipor"), "011323322");
}

TEST_F(ButtonTest, ANineSliceButtonKeepsItsSizeInBothLooks) {
  const auto button = show<Scale9SimpleStateButton>(looks(2, 16, 16));
  button->setScalingGrid(rt::Rect{4, 4, 1, 1});
  button->setScaleWidth(22);
  button->setScaleHeight(100);
  // Only two looks exist. Look 1 holds from entering until the release, even when the pointer
  // leaves while pressed.
  EXPECT_EQ(looksAfter("iproipor"), "11001110");
  EXPECT_EQ(button->globalBounds(), (rt::Rect{0, 0, 22, 100}));
}

}  // namespace
}  // namespace kesra
