/*
 * Checks what the engine's display objects share: delayed redraws, resizing, centring, input,
 * disposal on removal, and images with one or several textures. Changes to a component are
 * gathered and drawn on the next frame, so many tests step frames between a change and its check.
 * Others read pixels to see what is really shown.
 */
#include "engine/EngineTest.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"

namespace kesra {
namespace {

using ComponentTest = EngineTest;

TEST_F(ComponentTest, ChangesGiveOneRedrawOnTheNextFrameUnlessDisposed) {
  const auto widget = rt::make<Component>(nullptr, 10.5, -2.5);
  // Positions are rounded to whole pixels with halves going up, so 10.5 gives 11 and -2.5 gives
  // -2.
  EXPECT_EQ(widget->position(), (rt::Point{11, -2}));
  const int &draws = count(widget, Sprite::DRAW), &resizes = count(widget, rt::Resize);
  widget->setWidth(5);
  widget->setSize(6, 7);
  EXPECT_EQ(draws, 0);
  frames(3);
  EXPECT_EQ(draws, 1);
  // Each size change announces itself, while the drawing for both is done once.
  EXPECT_EQ(resizes, 2);

  widget->setHeight(8);
  widget->dispose();
  // The counter is attached after dispose, so it would catch a redraw still pending from
  // setHeight.
  const int& lateDraws = count(widget, Sprite::DRAW);
  frames();
  EXPECT_EQ(lateDraws, 0);
}

TEST_F(ComponentTest, ItIsCentredOnlyOnTheStageAndTakesNoInputWhileDisabled) {
  const auto image = rt::make<Image>(looks(1)[0]);
  const int &shows = count(image, Graph::SHOW_ACTION), &clicks = count(image, rt::Click);
  image->hideWin();
  image->hideWin();
  // Off the stage, centring makes the image visible but leaves its position alone.
  image->centerWin({0, 0, 101, 100});
  EXPECT_TRUE(image->visible());
  EXPECT_EQ(image->x(), 0);
  rt::stage()->addChild(image);
  image->centerWin({0, 0, 101, 100});
  // The image is 40 by 20: (101 - 40) / 2 = 30.5 is rounded to 31, and (100 - 20) / 2 = 40.
  EXPECT_EQ(image->position(), (rt::Point{31, 40}));
  EXPECT_EQ(shows, 2);

  image->setEnabled(false);
  click({50, 50});
  image->setEnabled(true);
  click({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ComponentTest, RemovalDisposesEngineDescendantsWhateverTheyRaise) {
  // Raises from dispose to show that the siblings after it are still disposed.
  struct Stubborn : Sprite {
    void dispose() override { throw rt::Error("will not go"); }
  };
  const auto root = show<Sprite>();
  add<Stubborn>(root);
  const auto inner = add<Sprite>(root);
  const auto field = add<TextField>(inner);
  // A plain container stands between this sprite and the root. Disposal does not pass through it,
  // so the sprite keeps its object, as does the root itself.
  const auto spared = add<Sprite>(add<rt::Container>(root));
  for (const auto& node : {root, inner, spared}) node->setObj(1);
  field->setText("text");

  root->removeFromParent(false);
  EXPECT_FALSE(root->parent());
  EXPECT_EQ(root->numChildren() + inner->numChildren(), 0);
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(inner->obj());
  EXPECT_TRUE(root->obj() && spared->obj());
}

TEST_F(ComponentTest, AnImageStretchesUntilItGetsAnotherTexture) {
  const auto texture = Texture::fromBitmapData(strip({kRed, kGreen}));
  const auto image = rt::make<Image>(texture, rt::stage());
  image->setSize(4, 1);
  // Setting the same texture again keeps the stretched size, and setting null changes nothing.
  image->setTexture(texture);
  image->setTexture(nullptr);
  image->setWidth(6);
  // The new width waits for the next frame, so the old four pixels are still on show.
  EXPECT_EQ(row(0, 0, 7), "RRGG...");
  frames();
  EXPECT_EQ(row(0, 0, 7), "RRRGGG.");
  EXPECT_EQ(image->bitmapData(), texture->bitmapData());
  // A clone starts at the texture's own width of 2, not at the stretched 6.
  EXPECT_EQ(image->clone()->width(), 2);

  image->setBitmapData(nullptr);
  EXPECT_EQ(row(9, 8, 3), "WW.");
}

TEST_F(ComponentTest, AStateImageCutsItsStateAndSharesItsListWithClones) {
  const auto image = show<StateImage>(looks(3));
  image->setStateList({"2", "1", "0"});
  // The steps build on each other: a state out of range, like "3" or "-1", keeps the look before
  // it. Fractions are cut, and text that is no number counts as 0. The reversed state list has no
  // influence, as state 2 shows texture 2.
  const std::pair<rt::Value, int> steps[] = {{" 1.99 ", 1}, {"3", 1}, {"-1", 1}, {"abc", 0}, {2.5, 2}, {"", 0}, {2, 2}};
  for (const auto& [state, look] : steps) {
    image->selectState(state);
    EXPECT_EQ(lookAt(0, 0), look) << rt::toText(state);
  }

  // Cloning through the base type still yields a StateImage.
  const auto copy = rt::Ref<Graph>(image)->clone().cast<StateImage>();
  rt::stage()->addChild(copy);
  image->dispose();
  copy->selectState(1);
  EXPECT_EQ(lookAt(0, 0), 0);
  EXPECT_EQ(copy->stateList().size(), 3u);
}

}  // namespace
}  // namespace kesra
