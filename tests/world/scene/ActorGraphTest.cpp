/*
 * Drives an actor built from tiny made-up atlases and checks its poses, hooks, effect clips, life
 * bar and name. The fixture fills the unit's data before init, because the poses and the life bar
 * are made from it. Callbacks from note write into `story`, so a test can check which hooks ran,
 * how often and in what order. The number of clips on the clock is compared with the count taken
 * before the actor existed.
 */
#include "world/scene/actor/ActorGraph.h"

#include <fmt/format.h>

#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "runtime/codec/Xml.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "support/driver/ContentTest.h"
#include "ui/picture/TFImage.h"
#include "ui/utils/UnitVO.h"
#include "world/scene/actor/BaseRole.h"
#include "world/scene/actor/NamePlate.h"

namespace kesra::test {
namespace {

// Describes a strip of one-pixel frames, frame i at x = i. The bitmap in bundleOf is 100 pixels
// wide, so 100 frames are the most that fit.
std::string stripOf(int frames) {
  std::string xml = "<TextureAtlas offsetY='-100'>";
  for (int i = 0; i < frames; ++i) xml += fmt::format("<SubTexture name='f{:03}' x='{}' width='1' height='1'/>", i, i);
  return xml + "</TextureAtlas>";
}

IUnit::Bundle bundleOf(const std::string& xml) { return {rt::Xml::parse(xml).toValue(), rt::make<rt::Bitmap>(100, 1)}; }

class ActorGraphTest : public ContentTest {
 protected:
  ActorGraphTest() {
    loadContent();
    clipsBefore = clips();
    actor = rt::make<ActorGraph>();
    actor->unitVO = rt::make<UnitVO>();
    actor->unitVO->lifeResourceData = bundleOf(stripOf(100));
    // A node runs from its first frame up to but not including its last: "wait" has 2 frames,
    // "move" 3 and "bruise" 4, the counts the tests use to tell which pose is playing.
    actor->unitVO->resourceData = bundleOf("<bundle>" + stripOf(30) + R"(<nodes>
        <node key="wait" from="1" to="3"/> <node key="move" from="3" to="6"/> <node key="bruise" from="6" to="10"/>
        <node key="1002" from="10" to="20" blood="3,6"/> <node key="2001" from="20" to="25" blood="5"/>
        </nodes></bundle>)");
    actor->init();
    root->addChild(actor);
  }

  static int clips() { return FZObj::getInstance()->mJuggler->length(); }
  // The text is copied into the callback, as it runs long after this call has returned.
  rt::Callback<> note(std::string what) {
    return {this, [this, what] { story.push_back(what); }};
  }

  rt::Ref<ActorGraph> actor;
  int clipsBefore = 0;
  std::vector<std::string> story;
};

}  // namespace

TEST_F(ActorGraphTest, PosesShareOneClipThatIsOnTheClockOnce) {
  const auto clip = actor->unitMC;
  actor->face(Facing::kLeft);
  actor->wait();
  actor->move();
  actor->win();
  EXPECT_EQ(actor->unitMC, clip);
  EXPECT_EQ(clip->numFrames(), 3) << "there is no such node, so it walks on";
  EXPECT_EQ(clip->scaleX(), -1);
  EXPECT_EQ(clips(), clipsBefore + 1);
  EXPECT_THROW(rt::make<AUnitItem>(), rt::Error);
}

TEST_F(ActorGraphTest, HooksRunOnceAtTheirFrames) {
  // "1002" names two blood frames and "2001" only one, yet the hit hook must run once for each
  // skill, before the way back.
  for (const char* key : {"1002", "2001"}) {
    story.clear();
    actor->setHitEffect_bloodFrame(note("hit"));
    actor->setBackToStartLocation(note("back"));
    actor->skill(key);
    advance(2s);
    EXPECT_THAT(story, testing::ElementsAre("hit", "back")) << key;
  }
  actor->bruise();
  EXPECT_EQ(actor->unitMC->numFrames(), 4);
  advance(1s);
  // The bruise plays once and gives way to the two frames of waiting.
  EXPECT_EQ(actor->unitMC->numFrames(), 2);
}

TEST_F(ActorGraphTest, EffectClipsLeaveAtTheirOwnEnds) {
  const int children = actor->numChildren();
  actor->setBehitEffect(note("ended"));
  actor->showAngerStuffEffect(bundleOf(stripOf(3)));
  actor->showBeHitEffect(bundleOf(stripOf(4)), 1);
  actor->showSkillEffect(bundleOf(stripOf(24)));
  advance(1s);
  EXPECT_EQ(story.size(), 1u);
  // After a second only the four-frame hit clip has ended. The skill clip of 24 frames is still
  // playing, and the anger clip, though shorter, stays until it is hidden.
  EXPECT_EQ(actor->numChildren(), children + 2);
  actor->hideAngerStuffEffect();
  advance(2s);
  EXPECT_EQ(actor->numChildren(), children);
  EXPECT_EQ(clips(), clipsBefore + 1);
}

TEST_F(ActorGraphTest, TheLifeBarFollowsTheLifeWithinItsBounds) {
  const auto bar = actor->children().back().cast<MovieClip>();
  actor->setBlood(200);
  // The changes add up, and the frame grows with the life lost: 200 - 50 leaves 150, a quarter
  // lost, frame 24; -500 stops at zero, frame 99; +900 stops at 200, frame 1.
  for (const auto& [change, frame] : {std::pair{-50, 24}, {-500, 99}, {900, 1}}) {
    actor->showBloodLiner(std::abs(change), change > 0);
    EXPECT_EQ(bar->currentFrame(), frame) << change;
  }
  EXPECT_EQ(actor->getBlood(), 200);

  actor->setTodie(note("peak"));
  actor->showBlood(123);
  actor->isOuting();
  advance(1s);
  EXPECT_THAT(story, testing::ElementsAre("peak"));
  // Once the dying has played out, the actor takes itself off its parent.
  EXPECT_FALSE(actor->parent());
}

TEST_F(ActorGraphTest, ALookIsLoadedOnceAndOneWithoutARowStillCompletes) {
  const auto first = rt::make<BaseRole>(1101);
  first->move();
  advance(1s);
  const auto second = rt::make<BaseRole>(1101);
  // No time passes after the second role is made, so its look has to come from what the first one
  // loaded.
  EXPECT_TRUE(second->isLoaded());
  EXPECT_EQ(second->textureAtlas, first->textureAtlas);
  EXPECT_NE(second->unitMC->numFrames(), first->unitMC->numFrames()) << "the first took up its walk";

  expectFault("Partner_Skin");
  // The callback runs without the clock being moved, so code that waits for a look is not held up
  // by a missing row.
  rt::make<BaseRole>(9999)->checkOnComplte(note("done"));
  EXPECT_THAT(story, testing::ElementsAre("done"));
}

TEST_F(ActorGraphTest, TheNameStandsCentredOverTheFigureInWholePixels) {
  actor->setRoleName("Kesra");
  EXPECT_FALSE(actor->playerName) << "no layout, no label";

  actor->setPosition(400, 300);
  actor->setRoleName("Kesra Vane i", NamePlacement{.x = "0", .y = "-140.6", .width = 75.8});
  const auto label = actor->playerName;
  ASSERT_TRUE(label);
  const rt::TextFormat style = label->tf()->defaultTextFormat();
  EXPECT_EQ(style.font, std::optional<std::string>("_sans"));
  EXPECT_EQ(style.size, std::optional<double>(14));
  EXPECT_EQ(style.color, std::optional<std::uint32_t>(0xFFFFFF));
  EXPECT_TRUE(label->visible());
  // The fraction is cut off towards zero; rounding down would give -141.
  EXPECT_EQ(label->y(), -140);
  EXPECT_EQ(label->x(), std::trunc(label->x())) << "in whole pixels";
  // Whole pixels and exact centring cannot always be had together, so half a pixel is allowed.
  EXPECT_LE(std::abs(label->x() + label->tf()->width() / 2), 0.5) << "centred on the figure";

  rt::stage()->render();
  const rt::Rect shown = label->globalBounds();
  int white = 0;
  for (int y = int(shown.y); y < int(shown.bottom()); ++y) {
    for (int x = int(shown.x); x < int(shown.right()); ++x) white += rt::stage()->screen()->getPixel(x, y) == 0xFFFFFFu;
  }
  EXPECT_GT(white, 0) << "the name is drawn";
}

}  // namespace kesra::test
