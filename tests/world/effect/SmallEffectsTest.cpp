/*
 * Covers the effects that act on a single object: flights, glows, floating numbers, blinking
 * borders, buttons that make room, sound volume, the idle arrow and the training box. Each test
 * starts an effect, moves the clock to a moment inside its run and then past its end, and compares
 * positions, colours or callback counts. What an effect adds to the root stands after the scene,
 * from child 1 on.
 */
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "runtime/sound/SoundChannel.h"
#include "ui/picture/ControlledAnimationSprite.h"
#include "world/effect/AddDigitalEffect.h"
#include "world/effect/EffectTest.h"
#include "world/effect/GO.h"
#include "world/effect/LLBox.h"
#include "world/effect/LLEffect.h"

namespace kesra::test {
namespace {

using SmallEffectsTest = EffectTest;

TEST_F(SmallEffectsTest, AFlightCompletesBeforeItsObjectFadesAway) {
  const auto block = addBlock({10, 10}, {100, 60});
  // The point lies a quarter of the block's size in from its corner: 10 + 100 / 4 = 35 and 10 + 60
  // / 4 = 25.
  EXPECT_EQ(EffectHelper::getCenterGlobalPoint(block), (rt::Point{35, 25}));
  EffectHelper::icoEffect()->MoveToPoint(
      block,
      {.time = 0s, .endPoint = rt::Point{400, 300}, .scale = 0.5, .autoRemove = true, .moveComplete = {this, [this] {
                                                                                                         ++completions;
                                                                                                       }}});
  advance(200ms);
  EXPECT_EQ(completions, 1);
  // The flight moves the block from the scene to the root, and at 200 ms it is still there
  // although the callback has run. It rests at (450, 330), which is the end point plus half of its
  // unscaled 100 by 60.
  EXPECT_EQ(block->parent(), root);
  EXPECT_EQ(block->position(), (rt::Point{450, 330}));
  advance(300ms);
  EXPECT_TRUE(isTidy());
  // The fade and the scaling must be undone once the block is taken away, so that its owner can
  // show it again.
  EXPECT_EQ(block->alpha() * block->scaleX(), 1);

  EffectHelper::icoEffect()->MoveUrlImageToPoint("images/map/fullIcon.png", {.endPoint = rt::Point{50, 70}});
  advance(1100ms);
  // Without autoRemove the picture stays where it landed, with its top left corner on the end
  // point.
  EXPECT_EQ(root->getChildAt(1)->globalBounds(), (rt::Rect{50, 70, 127, 104}));
}

TEST_F(SmallEffectsTest, TableEffectsAndPicturesFlyToTheirPlace) {
  rt::Ref<ControlledAnimationSprite> flown;
  EffectHelper::icoEffect()->CASMoveToPointByXML(
      EffectId::kButtonFlash,
      {.time = 0.5s, .startPoint = rt::Point{100, 100}, .endPoint = rt::Point{800, 400}, .autoRemove = true},
      {this, [&](const rt::Ref<ControlledAnimationSprite>& player) {
         flown = player;
         // The player shows a picture only after it is told which animation to play, so this is
         // done as soon as it is handed over.
         player->goTo("burst");
       }});
  settle();
  ASSERT_TRUE(flown);
  advance(500ms);
  EXPECT_NEAR(rt::distance(flown->position(), {800, 400}), 0, 0.01);
  EXPECT_GT(paintedIn(flown->globalBounds()), 0);
  advance(400ms);
  EXPECT_TRUE(isTidy());

  const auto sprite = EffectHelper::icoEffect()->playUrlImage("images/map/fullIcon.png", 1s, {.x = 300, .alpha = 0.5});
  EXPECT_EQ(sprite->parent(), root);
  // The sprite is returned before its picture has arrived. The caller can hold it at once, and the
  // move and the fade act on the sprite and not on the picture.
  EXPECT_EQ(sprite->numChildren(), 0);
  advance(1100ms);
  EXPECT_EQ(sprite->position(), (rt::Point{300, 0}));
  EXPECT_EQ(sprite->alpha(), 0.5);
  EXPECT_GT(paintedIn(sprite->globalBounds()), 0);
}

TEST_F(SmallEffectsTest, AGlowPulsesAndAnObjectTurnsGrey) {
  const auto block = addBlock({300, 300});
  std::vector<double> blurs;
  EffectHelper::icoEffect()->setFlash(block, {.color = 0xFF0000, .size = 4, .type = GlowBlink::kPulse, .blur = 2});
  for (int look = 0; look < 30; ++look) {
    advance(50ms);
    // Reading the front of an empty filter list would be undefined, so looks without a glow are
    // skipped.
    if (block->filters().empty()) continue;
    const double blur = std::get<rt::GlowFilter>(block->filters().front()).blurX;
    // Notes a blur only when it changes, since looks come more often than steps. With blur 2 and
    // size 4 the pulse runs 3, 2, 3, 4 and starts over.
    if (blurs.empty() || blurs.back() != blur) blurs.push_back(blur);
  }
  EXPECT_THAT(blurs, testing::ElementsAre(3, 2, 3, 4, 3, 2, 3, 4, 3, 2, 3)) << "eleven steps of a second";
  // The pixel just left of the block lies in cell 155, which is shallows with red 0x58, so the
  // higher red comes from the glow.
  EXPECT_EQ(shownAt(299, 330) >> 16, 0xC7) << "the glow reddens the edge beside the block";

  block->setFilters({});
  EffectHelper::icoEffect()->gray(block, true);
  advance(400ms);
  const std::uint32_t grey = shownAt(330, 330);
  EXPECT_EQ(grey >> 16, grey & 0xFF);
  EffectHelper::icoEffect()->gray(block, false);
  advance(400ms);
  EXPECT_EQ(shownAt(330, 330), kSand);
}

TEST_F(SmallEffectsTest, TextsAndNumbersFloatAndGo) {
  // A change of zero shows nothing: the list of texts below has no entry for it, and the +25 is
  // child 1.
  AddDigitalEffect::instance()->playNumberEffect(0, 0, 0);
  AddDigitalEffect::instance()->playNumberEffect(25, 300, 300);
  AddDigitalEffect::instance()->playNumberEffect(-25, 400, 300);
  EffectHelper::textEffect()->playText("<font color='#FFEA00' size='20'>好感度+3</font>", {500, 300}, {500, 200}, 1.8s,
                                       0, complete);
  advance(1500ms);
  player.screenshot("effect-numbers");
  EXPECT_THAT(player.texts(), testing::ElementsAre("+25", "-25", "好感度+3"));
  EXPECT_NEAR(rt::distance(root->getChildAt(1)->position(), {300, 250}), 0, 1.5);
  EXPECT_GT(root->getChildAt(2)->y(), 300) << "the loss has fallen back";
  // Counts the pixels inside the text's bounds that have exactly this colour; blended pixels at
  // the edges of the letters do not count.
  const auto shownIn = [](const rt::Ref<rt::Node>& text, std::uint32_t color) {
    rt::stage()->render();
    const rt::Rect area = text->globalBounds();
    int found = 0;
    for (int y = int(area.y); y < int(area.bottom()); ++y) {
      for (int x = int(area.x); x < int(area.right()); ++x) found += rt::stage()->screen()->getPixel(x, y) == color;
    }
    return found;
  };
  EXPECT_GT(shownIn(root->getChildAt(1), 0x00FF00), 0) << "a gain is green";
  EXPECT_GT(shownIn(root->getChildAt(2), 0xFF0000), 0) << "a loss is red";
  advance(600ms);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(isTidy());
}

// A number started where the area leaves room for its flight starts there; one wanted at the area's edge starts
// far enough in that, however it is tossed, neither it nor its plate leaves the area before it goes.
TEST_F(SmallEffectsTest, ANumberStartedInsideAnAreaStaysInItsWholeFlight) {
  const rt::Rect area{0, 0, 1024, 768};
  // A start with enough room around it comes back unchanged, with or without the last two
  // arguments.
  EXPECT_EQ(AddDigitalEffect::startInside(-6, {500, 300}, area, 18, true), (rt::Point{500, 300}));
  EXPECT_EQ(AddDigitalEffect::startInside(40, {500, 300}, area), (rt::Point{500, 300}));
  // One point close to each edge, right, left, bottom and top, and one in a corner, where both
  // coordinates have to give way.
  const rt::Point wanted[] = {{1020, 420}, {2, 420}, {500, 760}, {500, 4}, {1010, 750}};
  for (const rt::Point at : wanted) {
    for (const int number : {-6, -25, 25}) {
      const rt::Point start = AddDigitalEffect::startInside(number, at, area, 18, true);
      // Tosses differ from one another, so twelve fly at once. With five points and three numbers
      // that makes 180 flights.
      for (int toss = 0; toss < 12; ++toss) {
        AddDigitalEffect::instance()->playNumberEffect(number, start.x, start.y, 18, nullptr, true);
      }
      // Follows every frame until the scene is alone in the root again, with a limit of 125 frames
      // of 16 ms, two seconds, so that a number that never left cannot hang the test.
      for (int frame = 0; frame < 125 && root->numChildren() > 1; ++frame) {
        for (int n = 1; n < root->numChildren(); ++n) {
          const rt::Rect shown = root->getChildAt(n)->globalBounds();
          EXPECT_TRUE(area.contains(shown)) << number << " wanted at " << at.x << "," << at.y << " shows at " << shown.x
                                            << "," << shown.y << " " << shown.width << "x" << shown.height;
        }
        advance(16ms);
      }
      advance(100ms);
      ASSERT_TRUE(isTidy());
    }
  }
}

TEST_F(SmallEffectsTest, ABorderBlinksWhileItsTextIsChanged) {
  const auto field = rt::make<TextField>();
  // Moves the clock by two seconds in steps of 50 ms and tells whether the border was green at any
  // look.
  const auto blinks = [&] {
    bool seen = false;
    for (int i = 0; i < 40; ++i) advance(50ms), seen |= field->border() == 0x00FF00u;
    return seen;
  };
  EffectHelper::textEffect()->setFlashBorder(field, true, 1s, 0x00FF00);
  EXPECT_FALSE(blinks());
  field->setText("1200");
  EXPECT_TRUE(blinks());
  EffectHelper::textEffect()->setFlashBorder(field, false);
  // A blink already under way may last its full second, so the test waits that out before it
  // expects quiet.
  advance(1100ms);
  EXPECT_FALSE(blinks());
}

TEST_F(SmallEffectsTest, ButtonsMakeRoomForANewOne) {
  struct Case {
    std::string type;
    int index;
    double firstX, secondX;
  };
  // The buttons start at 200 and 300. For index 1, "left" moves the first by 100, "right" moves
  // the second by 100, and "center" moves each by 25; index -1 on the right moves neither.
  const Case cases[] = {
      {"left", 1, 100, 300}, {"center", 1, 175, 325}, {"right", 1, 200, 400}, {"right", -1, 200, 300}};
  for (const auto& [type, index, firstX, secondX] : cases) {
    // The index is part of the name because "right" comes twice, and each case needs a group of
    // its own.
    const std::string group = type + std::to_string(index);
    const auto first = addBlock({200, 0}), second = addBlock({300, 0}), added = addBlock({250, 0});
    EffectHelper::buttonShowEffect()->registerGroup(group, {first, second});
    EffectHelper::buttonShowEffect()->insert(group, added, 100, index, type);
    EXPECT_EQ(added->alpha(), 0);
    advance(1500ms);
    EXPECT_EQ(first->x(), firstX) << group;
    EXPECT_EQ(second->x(), secondX) << group;
    EXPECT_EQ(added->alpha(), 1) << group;
  }
  // Inserting into a group that was not registered throws, and must not create the group on the
  // way.
  EXPECT_THROW(EffectHelper::buttonShowEffect()->insert("loose", rt::make<Graph>(), 100), rt::Error);
  EXPECT_FALSE(EffectHelper::buttonShowEffect()->has("loose"));
}

TEST_F(SmallEffectsTest, AVolumeFadesInAndOut) {
  const auto channel = rt::make<rt::SoundChannel>(rt::AudioDevice::Playback{});
  channel->setVolume(0.8);
  EffectHelper::soundEffect()->tweenFrom(channel, 1s, 0.1);
  // tweenFrom drops to the start volume at once and climbs back to the volume the channel had
  // before the call, here 0.8.
  EXPECT_EQ(channel->volume(), 0.1);
  advance(1100ms);
  EXPECT_EQ(channel->volume(), 0.8);
  EffectHelper::soundEffect()->tweenTo(channel, 3s, 0, complete);
  advance(3100ms);
  EXPECT_EQ(channel->volume(), 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(SmallEffectsTest, TheArrowBlinksForAnIdlePlayer) {
  const auto arrow = rt::make<GO>();
  scene->addChild(arrow);
  arrow->initUI();
  // The second call must not add a second arrow; the child count below checks it.
  arrow->initUI();
  arrow->startNoMouseDownTime();
  advance(9900ms);
  EXPECT_EQ(arrow->numChildren(), 1);
  EXPECT_NEAR(arrow->globalBounds().right(), 1250, 15);
  EXPECT_TRUE(arrow->filters().empty());
  // The blink sets in after ten idle seconds. Its number of toggles is odd, so a run that starts
  // without a glow ends with one, and another run would end without; the check after the click
  // relies on this.
  advance(3s);
  player.screenshot("effect-go");
  EXPECT_FALSE(arrow->filters().empty()) << "25 toggles leave the glow on";

  player.clickAt({5, 5});
  advance(10s);
  EXPECT_FALSE(arrow->filters().empty()) << "a second blink would have left it off";
}

TEST_F(SmallEffectsTest, TheBallsFillTheTrainingBox) {
  startTips();
  ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
  role()->practice = 55;
  const auto box = rt::make<LLBox>();
  const auto balls = rt::make<LLEffect>();
  scene->addChild(box);
  scene->addChild(balls);
  box->show(true);
  role()->practice = 200;
  // Without an argument a gain is held back, so the box goes on showing 55 while the balls are
  // still to fly. The call with true, after they have landed, shows it full.
  box->UpdatePractice();
  EXPECT_EQ(box->percentage(), 55) << "the state before the gain";

  for (const double x : {700, 850, 1000}) balls->add({x, 500});
  advance(1500ms);
  player.press("trainingBox");
  player.waitForText("历练值：55/100");
  player.screenshot("effect-training");
  player.release();
  EXPECT_FALSE(box->lleffectMc()->visible());

  balls->play(complete);
  advance(900ms);
  // While the balls play, something other than the scene takes the pointer.
  EXPECT_NE(rt::stage()->pointerTargetAt({600, 600}), scene);
  EXPECT_EQ(completions, 0);
  advance(200ms);
  EXPECT_EQ(completions, 1);
  box->UpdatePractice(true);
  EXPECT_TRUE(box->lleffectMc()->visible());
  player.screenshot("effect-training-full");

  advance(3s);
  balls->close();
  frames();
  EXPECT_EQ(root->numChildren(), 1);
  EXPECT_EQ(balls->numChildren(), 0);
  EXPECT_EQ(clipsOnTheClock(), 1) << "only the box's glow";

  role()->practiceArr = SharedList<int>{1};
  role()->practice = 40;
  box->UpdatePractice();
  // 40 points make 20 percent, so this stage takes 200 points where the first took 100.
  EXPECT_EQ(box->percentage(), 20) << "spent points count at once, towards the next stage";
}

}  // namespace
}  // namespace kesra::test
