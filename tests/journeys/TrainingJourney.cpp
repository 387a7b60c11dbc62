#include <algorithm>
#include <cmath>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/picture/LoadingSprite.h"
#include "ui/picture/TrainingFlask.h"
#include "ui/show/PowerMCHelp.h"

namespace kesra::test {
namespace {

constexpr int kUnlockPoint = 10242;

/// The veteran, with 3600 training points and no point reached yet.
class TrainingJourney : public BothBuildsJourney {
 protected:
  void openTree() {
    player.logIn(GetParam());
    heard->listen({"get_Skill", "scene_line_up"});
    player.click("experienceSp.experience");
    player.waitFor("duNumber");
    player.wait(1500ms);
  }

  /// A guide anchor of the window.
  static rt::Ref<rt::Node> anchor(std::string_view key) { return role()->displayList->get(key).as<rt::Node>(); }

  /// The ball of a point on the stage, the one drawn last.
  static rt::Ref<rt::Node> ballOf(int point, const rt::Ref<rt::Container>& under = rt::stage()) {
    for (int i = under->numChildren() - 1; i >= 0; --i) {
      const auto child = under->getChildAt(i);
      const auto ball = child.as<Image>();
      if (ball && ball->name() == "ball" && rt::toInt(ball->data()["ExperiencePoint_ID"]) == point) return ball;
      if (const auto inner = child.as<rt::Container>()) {
        if (const auto found = ballOf(point, inner)) return found;
      }
    }
    return nullptr;
  }

  /// The page that shows: the mouse build's own area or the touch strip's copy of it.
  static std::optional<rt::Rect> pageShown(const rt::Ref<rt::Container>& under = rt::stage()) {
    std::optional<rt::Rect> page;
    for (int i = 0; i < under->numChildren(); ++i) {
      const auto child = under->getChildAt(i);
      if (!child->visible()) continue;
      if (child->name() == "areaFrame") page = child->globalBounds();
      if (const auto inner = child.as<rt::Container>()) {
        if (const auto found = pageShown(inner)) page = found;
      }
    }
    return page;
  }

  /// The first page's two rows of five stand at the top and the foot of the page, not both in its upper half.
  static void expectPointsFill(const rt::Rect& page) {
    const auto middle = [](int point) {
      const rt::Rect ball = ballOf(point)->globalBounds();
      return ball.y + ball.height / 2;
    };
    ASSERT_TRUE(ballOf(1) && ballOf(10));
    EXPECT_LT(middle(1), page.y + page.height / 3) << "the first row at the page's top";
    EXPECT_GT(middle(10), page.y + page.height * 2 / 3) << "the second row at the page's foot";
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(TrainingJourney, BallsUnlockOneAfterAnotherAndASkillPointTeachesTheSkill) {
  openTree();
  EXPECT_EQ(player.textOf("duNumber"), "3600");
  screenshot("training");
  player.click(anchor("0202"));
  player.waitForText("前置条件不足");
  EXPECT_EQ(role()->practiceNum(), 0) << "the server says no";

  player.click(anchor("0201"));
  player.waitForText("解锁成功，主角力量 + 20");
  EXPECT_THAT(server.received(kUnlockPoint), Words(0, testing::_, 1));
  EXPECT_EQ(role()->practiceNum(), 1);
  EXPECT_EQ(role()->practice(), 3500);
  player.click(anchor("0202"));
  player.waitForText("解锁成功");
  player.wait(1s);
  player.click(ballOf(3));
  player.waitForText("主角获得技能");
  EXPECT_EQ(heard->count("get_Skill"), 1u);
  EXPECT_EQ(heard->count("scene_line_up"), 1u);
  player.wait(1s);
  screenshot("training-lit");
}

TEST_P(TrainingJourney, TheGlowsStandOnTheMiddlesOfTheirPoints) {
  openTree();
  player.click(anchor("0201"));
  player.waitForText("解锁成功，主角力量 + 20");
  player.wait(1s);
  // The first point is lit and the second is the next: each glow draws on its ball's middle, though the touch builds
  // place the next point's glow 10 pixels further right and down.
  const auto glows = ballOf(1)->parent()->parent()->getChildByName("ballEffect").cast<rt::Container>();
  ASSERT_TRUE(glows);
  const auto middle = [](const rt::Rect& box) { return rt::Point{box.x + box.width / 2, box.y + box.height / 2}; };
  for (int point : {1, 2}) {
    const rt::Point ball = middle(ballOf(point)->globalBounds());
    double nearest = 1e9;
    for (int i = 0; i < glows->numChildren(); ++i) {
      const rt::Point glow = middle(glows->getChildAt(i)->globalBounds());
      nearest = std::min(nearest, std::hypot(glow.x - ball.x, glow.y - ball.y));
    }
    EXPECT_LE(nearest, 1.5) << "the glow of point " << point << " stands " << nearest << " px off its middle";
  }
  screenshot("training-glows");
}

TEST_P(TrainingJourney, WithoutThePicturesOfItsWindowTheTreeIsToldAndLeavesNothingOpen) {
  // The touch builds find the pictures in the package, the mouse build asks the server for them.
  for (const char* copy : {".png", ".qdat"})
    server.failFile(std::string("images/valtekui/com.quorin.swc.NewExperience") + copy);
  expectFault("NewExperience");
  player.logIn(GetParam());
  player.click("experienceSp.experience");
  player.waitForText("资源加载失败，请重新启动游戏");
  player.wait(1500ms);
  EXPECT_FALSE(player.sees("duNumber")) << "texts without their window";
}

TEST_P(TrainingJourney, WithoutItsGlowsTheTreeOpensAndLightsItsPoints) {
  server.failFile("images/mcFiles/shineOpen.valtek");
  server.failFile("images/mcFiles/shineClose.valtek");
  expectFault("shine");
  openTree();
  EXPECT_EQ(player.textOf("duNumber"), "3600");
  player.click(anchor("0201"));
  player.waitForText("解锁成功，主角力量 + 20");
  EXPECT_EQ(role()->practiceNum(), 1);
  player.click(anchor("0202"));
  player.waitForText("解锁成功");
}

TEST_P(TrainingJourney, TooFewPointsChangeNothing) {
  server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Character>().practice = 50; });
  openTree();
  player.click(anchor("0201"));
  player.waitForText("历练值不足");
  EXPECT_EQ(role()->practiceNum(), 0);
  player.click(anchor("0203"));
  player.waitUntilGone("duNumber");
}

// 15 of the first point's 100 fill the flask's brew a seventh of the way up, from the bottom of its belly.
TEST_P(TrainingJourney, TheFlaskFillsAsFarAsThePointsReachTowardsTheNextCost) {
  server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Character>().practice = 15; });
  openTree();
  rt::Ref<LoadingSprite> gauge;
  for (const auto& node : search::shownFrom(rt::stage())) {
    if (const auto shown = node.as<LoadingSprite>()) gauge = shown;
  }
  ASSERT_TRUE(gauge);
  EXPECT_EQ(gauge->getValue(), 15);
  // The rows of the flask in which the brew's blue shows, against the dark of the empty flask.
  const rt::Rect box = gauge->globalBounds();
  const std::vector<std::uint32_t> pixels = player.pixelsIn(box);
  const int width = static_cast<int>(std::round(box.width));
  int rows = 0;
  for (std::size_t row = 0; width > 0 && (row + 1) * width <= pixels.size(); ++row) {
    const auto brew = [&](std::uint32_t rgb) {
      const int red = int(rgb >> 16 & 0xff), blue = int(rgb & 0xff);
      return blue > 120 && blue > red + 60;
    };
    if (std::any_of(pixels.begin() + row * width, pixels.begin() + (row + 1) * width, brew)) ++rows;
  }
  const double brewHeight = box.height * TrainingFlask::kBrew.height / gauge->height();
  EXPECT_NEAR(rows / brewHeight, 0.15, 0.06) << rows << " rows of " << brewHeight;
  screenshot("training-flask");
}

TEST_P(TrainingJourney, ThePagesLastPointTurnsThePage) {
  server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Character>().practice = 100000; });
  openTree();
  for (int point = 1; point <= 10; ++point) {
    // The second stage brings the guide's advice to choose a skill, which waits beneath the tree.
    player.click(ballOf(point));
    player.waitUntil("the point", [point] { return role()->practiceNum() == point; });
    player.wait(500ms);
  }
  player.waitForText("主角品质提升");
  player.wait(1500ms);
  EXPECT_TRUE(ballOf(11)) << "the second page is drawn";
  screenshot("training-page2");
  if (isTouch()) return;  // the touch strip holds both pages already; its arrows change the page asked for only

  // With the first page complete, the arrows turn between the two.
  player.click("leftarrow");
  player.waitUntil("the first page", [] { return ballOf(1) && !ballOf(11); });
  player.click("rightarrow");
  player.waitUntil("the second page again", [] { return ballOf(11) && !ballOf(1); });
  player.click("rightarrow");
  player.wait(500ms);
  EXPECT_TRUE(ballOf(11)) << "the second page's last point is not reached";
}

TEST_P(TrainingJourney, APageOfTenPointsFillsThePage) {
  player.logIn(GetParam());
  player.click("experienceSp.experience");
  player.waitFor("duNumber");
  player.wait(1500ms);
  const auto page = pageShown();
  ASSERT_TRUE(page);
  expectPointsFill(*page);
}

TEST_P(TrainingJourney, TheNextBallTakesAClickWhileThePowerRiseShowsOverIt) {
  if (isTouch()) GTEST_SKIP() << "the touch builds show no rise of the power";
  // On the large screen the mouse build's show of the risen power plays over the page's first row.
  player.logIn(GetParam(), {1920, 1080});
  player.click("experienceSp.experience");
  player.waitFor("duNumber");
  player.wait(1500ms);
  player.click(ballOf(1));
  player.waitUntil("the first point", [] { return role()->practiceNum() == 1; });
  rt::Ref<PowerMCHelp> show;
  player.waitUntil("the power show", [&] {
    for (int i = 0; i < rt::stage()->numChildren() && !show; ++i) show = rt::stage()->getChildAt(i).as<PowerMCHelp>();
    return bool(show);
  });
  // The show takes no press: what lies beneath its middle, and the next ball wherever it meets the show, take it.
  const auto insideTheShow = [&](rt::Ref<rt::Node> node) {
    for (; node; node = node->parent()) {
      if (node == show) return true;
    }
    return false;
  };
  EXPECT_FALSE(insideTheShow(rt::stage()->pointerTargetAt(search::middleOf(show))));
  const rt::Rect both = show->globalBounds().intersection(ballOf(2)->globalBounds());
  if (!both.isEmpty()) {
    EXPECT_FALSE(insideTheShow(rt::stage()->pointerTargetAt({both.x + both.width / 2, both.y + both.height / 2})));
  }
  // Pressed at once, as a player does, not when the show has gone.
  player.clickAt(search::middleOf(ballOf(2)));
  player.waitUntil(
      "the second point", [] { return role()->practiceNum() == 2; }, 1s);
}

TEST_P(TrainingJourney, OnTheLargeScreenThePageFitsItsFrameAndTheBoxHoldsTheGauge) {
  player.logIn(GetParam(), {1920, 1080});
  player.click("experienceSp.experience");
  player.waitFor("duNumber");
  player.wait(1500ms);
  const rt::Rect frame = player.find("bg")->globalBounds();
  const auto inside = [](const rt::Rect& part, const rt::Rect& whole) {
    return part.x >= whole.x && part.y >= whole.y && part.right() <= whole.right() && part.bottom() <= whole.bottom();
  };
  EXPECT_GE(frame.width, 1300) << "drawn larger";
  EXPECT_TRUE(inside(frame, {0, 0, 1920, 1080}));
  EXPECT_NEAR(frame.x + frame.width / 2, 960, 2) << "centred";
  EXPECT_NEAR(frame.y + frame.height / 2, 540, 2) << "centred";
  // The page that shows, whole inside the frame.
  const auto page = pageShown();
  ASSERT_TRUE(page);
  EXPECT_GE(page->width, 960);
  EXPECT_TRUE(inside(*page, frame)) << page->y << " to " << page->bottom() << " in " << frame.y << " to "
                                    << frame.bottom();
  for (int point : {1, 10}) EXPECT_TRUE(ballOf(point) && inside(ballOf(point)->globalBounds(), *page)) << point;
  expectPointsFill(*page);
  // In the middle of the parchment under the title, the strip's copy as the mouse build's own area.
  const double below = page->y + page->height / 2 - (frame.y + frame.height / 2);
  EXPECT_TRUE(below >= 0 && below <= 40) << "the page's middle stands " << below << " below the frame's";
  // The training box stands in its frame, which shows nothing else.
  const rt::Rect box = player.find("gaugeFrame")->globalBounds();
  const rt::Rect gauge{frame.x + 128, frame.y + 140, 127, 104};
  EXPECT_TRUE(inside(gauge, box));
  EXPECT_GE(player.find("approach6").cast<TextField>()->defaultTextFormat().size.value_or(0), 26);
  EXPECT_GE(player.find("duNumber").cast<TextField>()->defaultTextFormat().size.value_or(0), 40);
  screenshot("training-large");
}

TEST_P(TrainingJourney, OnTheLargeScreenThePointsTheirLinesAndShinesAreDrawnTwiceAsLarge) {
  player.logIn(GetParam(), {1920, 1080});
  player.click("experienceSp.experience");
  player.waitFor("duNumber");
  player.wait(1500ms);
  for (int point : {1, 2}) {
    player.click(ballOf(point));
    player.waitUntil("the point", [point] { return role()->practiceNum() == point; });
    player.wait(500ms);
  }
  const rt::Rect first = ballOf(1)->globalBounds(), second = ballOf(2)->globalBounds();
  // The page is twice as large as on the small screen, and so are its balls.
  for (const auto& ball : {ballOf(1), ballOf(2)}) {
    EXPECT_NEAR(ball->globalBounds().width, 2 * ball.cast<Image>()->texture()->width(), 1);
  }
  const auto middle = [](const rt::Rect& box) { return rt::Point{box.x + box.width / 2, box.y + box.height / 2}; };
  const auto near = [](const rt::Point& at, const rt::Point& to, double within) {
    return std::abs(at.x - to.x) <= within && std::abs(at.y - to.y) <= within;
  };
  // The line between the two lit balls runs from the one to the other near their middles, 2 pixels of the page wide.
  const auto balls = ballOf(1)->parent();
  const auto& drawn = balls->graphics().bounds();
  ASSERT_TRUE(drawn);
  const rt::Point start = balls->localToGlobal({drawn->x, drawn->y + drawn->height / 2});
  const rt::Point end = balls->localToGlobal({drawn->right(), drawn->y + drawn->height / 2});
  EXPECT_TRUE(near(start, middle(first), first.width / 8)) << start.x << "," << start.y;
  EXPECT_TRUE(near(end, middle(second), second.width / 8)) << end.x << "," << end.y;
  EXPECT_LE(balls->localToGlobal({0, drawn->bottom()}).y - balls->localToGlobal({0, drawn->y}).y, 2 * 2.5);
  // Each lit ball glows around its middle, the glow larger than the ball.
  const auto glows = balls->parent()->getChildByName("ballEffect").cast<rt::Container>();
  ASSERT_TRUE(glows);
  for (const rt::Rect& ball : {first, second}) {
    bool found = false;
    for (int i = 0; i < glows->numChildren(); ++i) {
      const rt::Rect glow = glows->getChildAt(i)->globalBounds();
      found = found || (glow.width >= 1.5 * ball.width && near(middle(glow), middle(ball), ball.width / 4));
    }
    EXPECT_TRUE(found) << ball.x << "," << ball.y;
  }
  screenshot("training-large-lit");
}

}  // namespace

PLAY_IN_BOTH_BUILDS(TrainingJourney);

}  // namespace kesra::test
