#include <algorithm>

#include <fmt/format.h>

#include "data/model/MainType.h"
#include "journeys/BroadcastPlate.h"
#include "journeys/CaptainsRoad.h"
#include "journeys/FoldedMenu.h"
#include "journeys/Places.h"
#include "modules/fight/controller/FightMsgAndCompMediator.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Events.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/utils/RectangleUtil.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"

namespace kesra::test {
namespace {

class BroadcastJourney : public BothBuildsJourney {
 protected:
  /// Has the world boss's opening run across the strip and gives the strip's place while its note passes.
  rt::Rect theBarWhileTheBossNotePasses() {
    server.push(30040, Body().u32(0, sandbox::Events::kOpen));
    player.waitForText("世界BOSS开启");
    player.wait(1s);
    return player.find("sysProclamation")->globalBounds();
  }
};

/// Draws the screen as the game does, frame by frame, and gives the region's pixels.
std::vector<std::uint32_t> drawn(const rt::Rect& region) {
  rt::stage()->render();
  const auto screen = rt::stage()->screen();
  std::vector<std::uint32_t> pixels;
  for (int y = rt::toInt(region.y); y < rt::toInt(region.bottom()); ++y) {
    for (int x = rt::toInt(region.x); x < rt::toInt(region.right()); ++x) pixels.push_back(screen->getPixel(x, y));
  }
  return pixels;
}

/// The region's pixels as a redrawing of the whole screen paints them.
std::vector<std::uint32_t> redrawn(const rt::Rect& region) {
  rt::stage()->setVisible(false);
  rt::stage()->render();
  rt::stage()->setVisible(true);
  return drawn(region);
}

TEST_P(BroadcastJourney, TheEndOfAnEventRunsAcrossTheBar) {
  player.logIn(GetParam());
  server.push(30040, Body().u32(0, sandbox::Events::kOpen));
  player.waitForText("世界BOSS开启");
  server.push(30040, Body().u32(0, sandbox::Events::kClosed));
  player.waitForText("【活动】今日世界BOSS战已结束！");
  player.wait(5s);
  screenshot("broadcast-bar");
}

TEST_P(BroadcastJourney, OnTheLargeScreenTheBarPassesBelowTheSidePanels) {
  player.logIn(GetParam(), {1920, 1080});
  const rt::Rect bar = theBarWhileTheBossNotePasses();
  EXPECT_EQ(bar.height, 48);
  EXPECT_EQ(bar.bottom(), 1080);
  // At the middle of the foot, as on the smaller screens, not against the left edge.
  EXPECT_NEAR(bar.x + bar.width / 2, 960, 1) << "the strip runs from " << bar.x << " to " << bar.right();
  for (const char* key : {"levelBG", "loudspeaker", "qianBaoBtn", "teamFighting", "seaship", "huoDongLei", "Set"}) {
    if (const auto node = player.find(key)) {
      EXPECT_FALSE(bar.intersects(node->globalBounds())) << key;
    }
  }
  screenshot("broadcast-bar-large");
}

TEST_P(BroadcastJourney, OnALowScreenTheBarPassesBelowTheTaskWindowOrWaitsForIt) {
  player.logIn(GetParam(), {800, 480});
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  clickInMainBar(player, isTouch(), "renWuTask");
  player.waitFor("anniu.lqjl");
  server.push(30040, Body().u32(0, sandbox::Events::kOpen));
  player.waitForText("世界BOSS开启");
  player.wait(1s);
  // The mouse build's frame ends above the strip's band; the touch builds' runs down to 470, over the strip's place
  // from 456, where the note once passed just below the claim.
  if (isTouch()) {
    EXPECT_FALSE(PlateBesideItsNote::plate()) << "over the window's foot";
    player.click("close");
    player.waitUntil("the note that waited", [&] { return PlateBesideItsNote::now().has_value(); });
  } else {
    const auto bar = PlateBesideItsNote::plate();
    ASSERT_TRUE(bar);
    const rt::Rect frame = player.find("taskWin.bg")->globalBounds();
    EXPECT_LE(frame.bottom(), bar->y) << "the frame ends at " << frame.bottom() << ", the bar starts at " << bar->y;
  }
  EXPECT_TRUE(rt::Rect(0, 0, 800, 480).contains(player.find("sysProclamation")->globalBounds()));
  screenshot("broadcast-bar-low");
}

TEST_P(BroadcastJourney, AWindowOverTheBarsPlaceHoldsItsNotesUntilItCloses) {
  const auto stripShows = [](std::string_view part) {
    const auto shown = PlateBesideItsNote::now();
    return shown && shown->note.find(part) != std::string::npos;
  };
  // The deep-sea hunt fills the screen 480 high, down over the strip's place; on the screen 650 high it leaves the
  // strip's place clear, and the note passes below it.
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{1250, 650}}) {
    const bool held = screen.height < 500;
    player.logIn(GetParam(), screen);
    goTo(player, isTouch(), Place::Hunt);
    player.wait(1s);
    server.push(30040, Body().u32(0, sandbox::Events::kOpen));
    player.wait(3s);
    EXPECT_EQ(PlateBesideItsNote::plate().has_value(), !held) << screen.width;
    EXPECT_EQ(stripShows("BOSS战开启"), !held) << screen.width;
    if (held) {
      leave(player, Place::Hunt);
      player.waitUntil("the note that waited", [&] { return stripShows("BOSS战开启"); });
      // A window that comes over the strip while a note shows takes the strip away, and the notes wait for it.
      for (int more = 0; more < 3; ++more) server.push(30040, Body().u32(0, sandbox::Events::kClosed));
      goTo(player, isTouch(), Place::Hunt);
      player.wait(1s);
      EXPECT_FALSE(PlateBesideItsNote::plate()) << "under the window";
      leave(player, Place::Hunt);
      player.waitUntil("the notes that waited", [&] { return stripShows("BOSS战已结束"); });
    }
    restart();
  }
}

/// The idle fighting fills the screen 480 high, its frame down over the strip's place: a note waits for it to close,
/// and the strip that showed as it opened goes.
TEST_P(BroadcastJourney, OnALowScreenTheIdleFightingHoldsTheNotesUntilItCloses) {
  player.logIn(GetParam(), {800, 480});
  openIdleFighting(player);
  player.wait(1s);
  server.push(30040, Body().u32(0, sandbox::Events::kOpen));
  player.wait(3s);
  EXPECT_FALSE(PlateBesideItsNote::plate()) << "over the window's frame";
  screenshot("broadcast-idle-fighting-low");
  player.click("close");
  player.waitUntil("the note that waited", [] { return PlateBesideItsNote::now().has_value(); });
}

/// Windows that stand over the screen outside the window stack hold the notes too: the exciting activities, which greet
/// the veteran, and the chart's stage list, whose frames run down over the strip's place on a screen 480 high.
TEST_P(BroadcastJourney, OnALowScreenTheActivitiesAndTheStageListHoldTheNotesUntilTheyClose) {
  const auto passes = [&] {
    player.waitUntil("the note that waited", [] { return PlateBesideItsNote::now().has_value(); });
  };
  player.keepActivities = true;
  player.logIn(GetParam(), {800, 480});
  player.waitFor("leftLabel");
  server.push(30040, Body().u32(0, sandbox::Events::kOpen));
  player.wait(3s);
  EXPECT_FALSE(PlateBesideItsNote::plate()) << "over the activities";
  player.closeActivities();
  passes();

  goTo(player, isTouch(), Place::Chart);
  player.click("storyMode.enter");
  player.waitFor("goFight.1");
  // The note that passed over the chart goes as the list opens, and shows again once the list is closed.
  player.wait(1s);
  EXPECT_FALSE(PlateBesideItsNote::plate()) << "over the stage list";
  player.click("fightExt.close");
  passes();
}

// A new captain's first plot speaks over the screen's foot, where the strip runs, and takes every press: a note waits
// for the plot's end.
TEST_P(BroadcastJourney, TheStorysPlotHoldsTheNotesUntilItEnds) {
  player.logIn(isTouch() ? Scenario::NewAccount : Scenario::MouseNewAccount, {1024, 768});
  if (!isTouch()) player.hover("startMC");
  player.click("startGame");
  player.waitForTown();
  // The guide leads to the chart, which opens on the island's stories.
  player.waitUntil(
      "the guide's arrow on the chart", [] { return CaptainsRoad::guidedAnchor() == "1800"; }, 60s);
  player.click("worldmap");
  player.waitForText("当前任务关卡");
  CaptainsRoad(player).enterStage("【第1话】");
  player.waitUntil("the plot", CaptainsRoad::plotPlays, 60s);
  server.push(30040, Body().u32(0, sandbox::Events::kOpen));
  player.wait(3s);
  EXPECT_FALSE(PlateBesideItsNote::plate()) << "over the plot";
  player.clickAtUntil(
      [] {
        return rt::Point{rt::stage()->stageWidth() / 2.0, rt::stage()->stageHeight() * 0.46};
      },
      "the plot's end", [] { return !CaptainsRoad::plotPlays(); }, 60s);
  player.waitUntil("the note that waited", [] { return PlateBesideItsNote::now().has_value(); });
}

// The touch builds' chat opens over the whole screen's foot on its own shade, where the strip runs: the notes wait
// for the chat to fold. The mouse build's box, unfolded, leaves the strip's place clear, and the note passes below it.
TEST_P(BroadcastJourney, TheChatsShadeHoldsTheNotesUntilTheChatFolds) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{1250, 650}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    restart();
    player.logIn(GetParam(), screen);
    player.wait(2s);
    const char* unfold = isTouch() ? "minchat.maxchat" : "input.maxbtn";
    if (player.sees(unfold)) player.click(unfold);
    player.wait(1s);
    server.push(30040, Body().u32(0, sandbox::Events::kOpen));
    player.wait(3s);
    if (!isTouch()) {
      EXPECT_TRUE(PlateBesideItsNote::now().has_value()) << "beside the box";
      continue;
    }
    EXPECT_FALSE(PlateBesideItsNote::plate()) << "over the chat's shade";
    // A note that comes while the chat is open waits behind the first.
    server.push(30040, Body().u32(0, sandbox::Events::kClosed));
    player.wait(1s);
    EXPECT_FALSE(PlateBesideItsNote::plate()) << "over the chat's shade";
    player.click("maxchat.input.minbtn");
    player.waitUntil("the note that waited", [] {
      const auto shown = PlateBesideItsNote::now();
      return shown && shown->note.find("BOSS战开启") != std::string::npos;
    });
    player.waitUntil(
        "the note after it",
        [] {
          const auto shown = PlateBesideItsNote::now();
          return shown && shown->note.find("BOSS战已结束") != std::string::npos;
        },
        60s);
  }
}

TEST_P(BroadcastJourney, OnALowScreenTheBarPassesBelowTheChartsHarbour) {
  player.logIn(GetParam(), {800, 480});
  player.click("worldmap");
  player.waitFor("wmapline.1");
  player.wait(1s);
  const rt::Rect bar = theBarWhileTheBossNotePasses();
  const rt::Rect harbour = player.find("wmapline.1")->globalBounds();
  EXPECT_LE(harbour.bottom(), bar.y) << "the harbour ends at " << harbour.bottom() << ", the bar starts at " << bar.y;
  player.checkLayout();
  screenshot("broadcast-bar-chart-low");
}

TEST_P(BroadcastJourney, TheBarPassesBelowAnOpenFriendsWindow) {
  player.logIn(GetParam());
  clickInMainBar(player, isTouch(), "haoYouFriends");
  player.waitFor("goodfriends.bg");
  const rt::Rect bar = theBarWhileTheBossNotePasses();
  EXPECT_EQ(bar.bottom(), 650) << "at the screen's foot";
  const rt::Rect window = player.find("goodfriends.bg")->globalBounds();
  EXPECT_LE(window.bottom(), bar.y) << "the window ends at " << window.bottom() << ", the bar starts at " << bar.y;
  screenshot("broadcast-bar-friends");
}

TEST_P(BroadcastJourney, WhenTheLastNoteHasPassedTheBarHides) {
  player.logIn(GetParam());
  // The second note comes while the first runs, as it shrinks, and once the bar is gone.
  for (const int gapMs : {11'000, 12'000, 12'250, 13'000}) {
    server.push(30040, Body().u32(0, sandbox::Events::kOpen));
    player.wait(std::chrono::milliseconds(gapMs));
    server.push(30040, Body().u32(0, sandbox::Events::kClosed));
    player.waitForText("今日世界BOSS战已结束", 30s);
    player.waitUntil(
        "the bar has gone", [&] { return !player.sees("sysProclamation"); }, 90s);
    player.wait(3s);
    EXPECT_FALSE(player.sees("sysProclamation")) << gapMs;
  }
}

TEST_P(BroadcastJourney, AWarEnteredWhileANoteRunsKeepsNoPlateOnTheScreen) {
  server.prepare([](sandbox::Player& p) { p.state<sandbox::Events>().islandWar = true; });
  player.logIn(GetParam(), {1920, 1080});
  // Where the strip runs on the large screen, and where it shrinks to.
  const rt::Rect strip{0, 960, 1400, 120};
  // The war's scene comes while the note waits, and while the strip shrinks after it.
  for (const int atMs : {2'000, 11'700}) {
    server.push(30040, Body().u32(0, sandbox::Events::kOpen));
    player.wait(std::chrono::milliseconds(atMs));
    rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
    // Until the strip has gone for good: between two notes it goes for a few frames once a note's letters have left.
    for (int frame = 0, gone = 0; frame < 60 * 60 && gone < 30; ++frame) {
      player.wait(16ms);
      drawn(strip);
      gone = player.sees("sysProclamation") ? 0 : gone + 1;
    }
    player.wait(1s);
    EXPECT_FALSE(player.sees("sysProclamation")) << atMs;
    const std::vector<std::uint32_t> seen = drawn(strip), fresh = redrawn(strip);
    ASSERT_EQ(seen.size(), fresh.size());
    std::size_t stale = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) stale += seen[i] != fresh[i];
    EXPECT_EQ(stale, 0u) << atMs;
    player.clickAtUntil([this] { return search::middleOf(player.waitFor("bossWin.collTime.getOut")); }, "the way home",
                        [this] { return !player.sees("bossWin.collTime.getOut"); });
  }
}

// The whole plate runs under its note as the note scrolls out; after the last note it shrinks over 0.8 seconds to a
// width of 180 about the bar's middle and hides, at every size.
TEST_P(BroadcastJourney, AfterTheLastNoteThePlateShrinksToItsMiddleAndHides) {
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    restart();
    player.logIn(GetParam(), screen);
    theBarWhileTheBossNotePasses();
    const auto full = PlateBesideItsNote::plate();
    ASSERT_TRUE(full);
    const double scale = full->width / (broadcast::BroadCastWin::kBarWidth +
                                        (screen.width == 1920 ? broadcast::BroadCastWin::kWideExtra : 0));
    for (int frame = 0; PlateBesideItsNote::now() && frame < 60 * 30; ++frame) {
      EXPECT_LT(PlateBesideItsNote::now()->cut, 0.5) << "the plate cuts the note";
      ASSERT_NEAR(PlateBesideItsNote::plate()->width, full->width, 0.5) << "the plate under the note";
      player.wait(16ms);
    }
    std::optional<rt::Rect> last;
    std::optional<double> shrinkingSince;
    int frames = 0;
    for (auto plate = PlateBesideItsNote::plate(); plate && frames < 60 * 3; plate = PlateBesideItsNote::plate()) {
      if (last) {
        ASSERT_LE(plate->width, last->width + 0.5) << "the plate grows again";
      }
      last = plate;
      if (plate->width < full->width - 0.5 && !shrinkingSince) shrinkingSince = rt::elapsedMs();
      if (shrinkingSince && ++frames == 12)
        screenshot(fmt::format("broadcast-shrinking-{}x{}", screen.width, screen.height));
      player.wait(16ms);
    }
    ASSERT_TRUE(last);
    EXPECT_FALSE(player.sees("sysProclamation")) << "the plate stays";
    EXPECT_NEAR(last->width, broadcast::BroadCastWin::kShrunk * scale, 10 * scale);
    EXPECT_NEAR(last->x + last->width / 2,
                full->x + ((broadcast::BroadCastWin::kBarWidth - broadcast::BroadCastWin::kNarrow) / 2 +
                           broadcast::BroadCastWin::kShrunk / 2) *
                              scale,
                4 * scale);
    ASSERT_TRUE(shrinkingSince);
    EXPECT_NEAR(rt::elapsedMs() - *shrinkingSince, 800, 100) << "milliseconds of shrinking";
  }
}

// A note's last letter leaves the strip's window a little before the note's full width has passed, the more so when
// it ends in a full-width "！" drawn in the left of its cell: stepped frame by frame through the notes' ends, the plate
// stands bare for no more than that stretch before the next note grows or the bar shrinks away, in the town and in
// the world boss's scene, whose notes come as the fight goes.
TEST_P(BroadcastJourney, OnceTheLastLetterHasGoneTheBarTakesTheNextNoteOrShrinksAway) {
  struct Case {
    rt::Size screen;
    bool boss;
  };
  for (const Case& at : {Case{{800, 480}, false}, Case{{960, 640}, false}, Case{{800, 480}, true}}) {
    SCOPED_TRACE(testing::Message() << at.screen.width << "x" << at.screen.height << (at.boss ? " boss" : ""));
    restart();
    if (at.boss)
      server.prepare([](sandbox::Player& p) { p.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen; });
    player.logIn(GetParam(), at.screen);
    if (at.boss) {
      clickInSecondBar(player, isTouch(), "worldBoss");
      player.waitForText("世界BOSS活动");
      rt::sendNotification(newmainmenu::MenuNote::BROADCAST,
                           std::string("<font color='#ffff00'>深渊海怪已被击退！</font>"));
      rt::sendNotification(newmainmenu::MenuNote::BROADCAST,
                           std::string("<font color='#ffffff'>今日世界BOSS战已结束！</font>"));
    } else {
      // The boss's opening, and its end, which closes on "！".
      server.push(30040, Body().u32(0, sandbox::Events::kOpen));
      player.waitForText("世界BOSS开启");
      server.push(30040, Body().u32(0, sandbox::Events::kClosed));
    }
    int looked = 0, bare = 0, longest = 0;
    bool last = false;
    for (int frame = 0; frame < 60 * 40 && !(last && !player.sees("sysProclamation")); ++frame) {
      player.wait(16ms);
      const auto shown = PlateBesideItsNote::now();
      if (!shown || !PlateBesideItsNote::plate()) {
        bare = 0;
        continue;
      }
      last = last || shown->note.find("已结束") != std::string::npos;
      // Near the note's end, where its letters run out; before that the window is full of them.
      const auto text = player.find("noticeText");
      const rt::Rect clip = text->parent()->globalBounds();
      if (text->globalBounds().x + text.as<rt::TextBox>()->textWidth() > clip.x + 100) continue;
      ++looked;
      text->setVisible(false);
      const std::vector<std::uint32_t> without = drawn(clip);
      text->setVisible(true);
      bare = drawn(clip) == without ? bare + 1 : 0;
      longest = std::max(longest, bare);
    }
    EXPECT_TRUE(last) << "the last note never showed";
    EXPECT_GT(looked, 5) << "no frame near a note's end";
    // The strip takes the next note, or shrinks away, in the frame after the last letter has left.
    EXPECT_LE(longest, 2) << "frames in a row with the plate shown and no letter on it";
  }
}

// The strip never stands bare: a note that reads as nothing, as a poster sends whose table lacks its text, is passed
// over, and the strip grows only for a note that it then shows. The cross-server war's veteran is where it was seen.
TEST_P(BroadcastJourney, ANoteThatReadsAsNothingLeavesNoBarePlate) {
  server.prepare([](sandbox::Player& peer) { peer.announce("crossServerWarOnTheClock"); });
  player.logIn(GetParam(), {800, 480});
  rt::sendNotification(newmainmenu::MenuNote::BROADCAST, std::string("<font color='#ffffff'> </font>"));
  int bare = 0, longest = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    const bool plate = PlateBesideItsNote::plate().has_value();
    const auto note = PlateBesideItsNote::now();
    bare = plate && (!note || note->note.find_first_not_of(' ') == std::string::npos) ? bare + 1 : 0;
    longest = std::max(longest, bare);
    player.wait(16ms);
  }
  // Growing out before its note takes half a second.
  EXPECT_LE(longest, 40) << "a bare plate for " << longest << " frames";
}

// A note that comes during a fight in an event's scene runs across the strip with its letters: the plate stands bare
// no longer than it takes to grow out before the note, nor its letters hidden under the fight.
TEST_P(BroadcastJourney, ANoteDuringAnEventsFightRunsWithItsLetters) {
  for (const rt::Size screen : {rt::Size{960, 640}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    restart();
    server.prepare([](sandbox::Player& p) { p.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen; });
    player.logIn(GetParam(), screen);
    clickInSecondBar(player, isTouch(), "worldBoss");
    player.waitForText("世界BOSS活动");
    player.wait(4s);
    const auto boss = SceneUtils::sceneRole()->getAllMonster().at(0)->getMonsterInstanceList().at(0);
    player.clickAt(*search::openPointOf(boss));
    player.waitUntil(
        "the fight",
        [] { return rt::facade().retrieveMediator<fight::FightMsgAndCompMediator>()->fightMain() != nullptr; }, 20s);
    player.wait(2s);
    rt::sendNotification(newmainmenu::MenuNote::BROADCAST,
                         std::string("<font color='#ffff00'>深渊海怪已被击退！</font>"));
    int bare = 0, longest = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
      player.wait(16ms);
      if (!PlateBesideItsNote::plate()) {
        bare = 0;
        continue;
      }
      const rt::Ref<rt::Node> text = PlateBesideItsNote::noticeText();
      const rt::Rect clip = text->parent()->globalBounds();
      bool inked = false;
      if (PlateBesideItsNote::now()) {
        text->setVisible(false);
        const std::vector<std::uint32_t> without = drawn(clip);
        text->setVisible(true);
        inked = drawn(clip) != without;
      }
      bare = inked ? 0 : bare + 1;
      longest = std::max(longest, bare);
    }
    EXPECT_LE(longest, 60) << "frames in a row with the plate shown and no letter on it";
  }
}

PLAY_IN_BOTH_BUILDS(BroadcastJourney);

}  // namespace
}  // namespace kesra::test
