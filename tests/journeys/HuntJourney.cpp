#include <algorithm>

#include "FoldedMenu.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "mdata/message/MessageVO10150.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/DeepSeaHunt.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "ui/list/Panel.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kHuntDraw = 10241, kHuntTopTen = 10243, kHuntCounters = 10249, kHuntActivities = 10150;
constexpr int kHuntToken = 51001;
constexpr char kHuntButtons[] = "rightPersonalInfo.todayTitleTB.";

class HuntJourney : public BothBuildsJourney {
 protected:
  void openHunt() {
    clickInSecondBar(player, isTouch(), "treasureHuntSp.treasureHunt", "riChangLei");
    player.waitFor("rightPersonalInfo.todayTitleTB.tenceTB");
    player.wait(std::chrono::milliseconds(800));
  }

  std::string button(const char* key) const { return std::string(kHuntButtons) + key; }

  /// The ids of the requests that came after the last one of `id`, in order.
  std::vector<int> requestsAfterLast(int id) const {
    const auto& requests = server.requests();
    auto last = std::find_if(requests.rbegin(), requests.rend(), [&](const auto& message) { return message.id == id; });
    std::vector<int> after;
    for (auto it = last.base(); it != requests.end(); ++it) after.push_back(it->id);
    return after;
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(HuntJourney, TenDrawsAreSentAndBookedAndTheWindowFollows) {
  player.logIn(GetParam());
  openHunt();
  EXPECT_THAT(server.received(kHuntCounters), Words(0, 0, 1, 0));
  EXPECT_GE(server.countReceived(kHuntTopTen), 1);
  player.waitForText("碧波红鲷");
  EXPECT_EQ(player.textOf("leftPersonalInfo.timeNumber"), "21 : 30");
  EXPECT_EQ(player.textOf("rightPersonalInfo.animationArena.tbbNumber"), " x 12");

  const double gold = role()->gold(), giftGold = role()->giftGold();
  server.forgetRequests();
  player.click(button("tenceTB"));
  player.waitForRequest(kHuntDraw);
  EXPECT_THAT(server.received(kHuntDraw), Words(0, 0, 10));
  player.wait(std::chrono::milliseconds(300));
  screenshot("hunt-drawing");
  player.waitForRequest(kHuntActivities);
  const std::vector<int> follow = requestsAfterLast(kHuntDraw);
  std::vector<int> hunt;
  std::ranges::copy_if(follow, std::back_inserter(hunt),
                       [](int id) { return id == kHuntCounters || id == kHuntTopTen || id == kHuntActivities; });
  EXPECT_THAT(hunt, testing::ElementsAre(kHuntCounters, kHuntTopTen, kHuntActivities));
  // Ten draws were paid with the twelve tokens, so no money went.
  EXPECT_EQ(GoodsVO::getInstance()->numberById(kHuntToken), 2);
  EXPECT_EQ(role()->gold(), gold);
  EXPECT_EQ(role()->giftGold(), giftGold);
  EXPECT_EQ(role()->totalRevealerTimes(), 147u);
  player.waitForText("你在深海中捞起了");
  player.waitForText("在深海中捞起了");

  // Ten more: two tokens and eighty gold, the gift gold first.
  player.wait(std::chrono::seconds(3));
  player.click(button("tenceTB"));
  player.waitForRequest(kHuntActivities);
  player.wait(std::chrono::seconds(2));
  EXPECT_EQ(role()->giftGold(), giftGold - 80);
  EXPECT_EQ(player.textOf("rightPersonalInfo.animationArena.tbbNumber"), " x 0");
  EXPECT_EQ(player.find("rightPersonalInfo.todayTitleTB.seekingTreasures.Dbox").cast<StateImage>()->obj().isNone(),
            false);
  screenshot("hunt-bars-and-finds");
}

TEST_P(HuntJourney, TheFindsLastAsLongAsTheWindowItself) {
  player.logIn(GetParam());
  openHunt();
  player.click(button("treasures"));
  player.waitForText("你在深海中捞起了");
  player.wait(std::chrono::seconds(3));
  player.click("close");
  player.wait(std::chrono::milliseconds(500));
  server.forgetRequests();
  openHunt();
  player.waitForRequest(kHuntTopTen);
  EXPECT_THAT(server.received(kHuntCounters), Words(0, 0, 1, 0));
  player.waitForText("碧波红鲷");
  // The mouse build keeps its window, and its finds, while it is closed; the touch builds make a new window, whose
  // lists start empty: neither the counters nor the top ten bring finds back.
  EXPECT_EQ(player.seesText("捞起了"), !isTouch());
  screenshot("hunt-reopened");
}

TEST_P(HuntJourney, ALeaderWithoutAPartnerRowDrawsNoHeadAndTheRestFills) {
  server.prepare([](Player& peer) { peer.state<sandbox::DeepSeaHunt>().rivals.front().look = 0; });
  player.logIn(GetParam());
  openHunt();
  player.waitForText("碧波红鲷");
  EXPECT_TRUE(player.seesText("老舵手")) << "the rows after the leader";
  EXPECT_FALSE(player.sees("leftPersonalInfo.playerHeadIcon.icon"));
}

TEST_P(HuntJourney, ARefusalShowsItsTextAndNothingFollows) {
  player.logIn(GetParam());
  openHunt();
  server.replaceNextReply(kHuntDraw, Player::head().u32(3, 0, 0, 0, 0, 0));
  server.forgetRequests();
  player.click(button("treasures"));
  player.waitForText("您的货币不足");
  player.wait(std::chrono::seconds(2));
  EXPECT_EQ(server.countReceived(kHuntCounters), 0);
  EXPECT_EQ(server.countReceived(kHuntActivities), 0);
  // The animation ends and gives the button back.
  player.wait(std::chrono::seconds(3));
  EXPECT_FALSE(player.find(button("treasures")).cast<Button>()->disabled());
}

TEST_P(HuntJourney, ABatchAsksForItsCountAndACancelSendsNothing) {
  player.logIn(GetParam());
  openHunt();
  player.click(button("batchTreasures"));
  player.waitFor("trueBTN");
  player.click("cancelBTN");
  player.wait(std::chrono::seconds(1));
  EXPECT_EQ(server.countReceived(kHuntDraw), 0);
  EXPECT_FALSE(player.find(button("batchTreasures")).cast<Button>()->disabled());

  // The back key cancels the count as well, and the hunt window stays under it.
  player.click(button("batchTreasures"));
  player.waitFor("trueBTN");
  player.pressKey(rt::key::Back);
  player.wait(std::chrono::seconds(1));
  EXPECT_FALSE(player.sees("trueBTN"));
  EXPECT_TRUE(player.sees(button("batchTreasures"))) << "the back key closed the hunt window under the count";
  EXPECT_EQ(server.countReceived(kHuntDraw), 0);
  EXPECT_FALSE(player.find(button("batchTreasures")).cast<Button>()->disabled());

  player.click(button("batchTreasures"));
  player.waitFor("trueBTN");
  player.type("inPut", "7");
  player.click("trueBTN");
  player.waitForRequest(kHuntDraw);
  EXPECT_THAT(server.received(kHuntDraw), Words(0, 0, 7));
}

TEST_P(HuntJourney, ALowVipLevelLocksTheBatches) {
  server.prepare([](Player& visitor) { visitor.state<sandbox::Character>().vipLevel = 1; });
  player.logIn(GetParam());
  openHunt();
  for (const char* key : {"batchTreasures", "fiftyTB"}) {
    const auto locked = player.find(button(key)).cast<Button>();
    EXPECT_TRUE(locked->disabled()) << key;
  }
  player.click(button("batchTreasures"));
  EXPECT_EQ(server.countReceived(kHuntDraw), 0);
  EXPECT_FALSE(player.sees("trueBTN"));
}

TEST_P(HuntJourney, TheRewardTimeIsAnnouncedOnceHalfAnHourBefore) {
  // The login ends shortly before nine in the evening; the rewards come at half past.
  host.startedAtMs += 8.0 * 3'600'000 + 57 * 60'000;
  heard->listen("BroadCastNoteShow");
  player.logIn(GetParam());
  openHunt();
  player.click("close");
  openHunt();
  player.click("close");
  player.wait(std::chrono::minutes(4));
  const auto bodies = heard->bodies("BroadCastNoteShow");
  const auto reminders = std::ranges::count_if(
      bodies, [](const rt::Value& body) { return rt::toText(body).find("还有 30 分钟") != std::string::npos; });
  EXPECT_EQ(reminders, 1);
}

TEST_P(HuntJourney, TheWindowFitsTheLargeScreen) {
  player.logIn(GetParam(), {1920, 1080});
  openHunt();
  player.waitForText("碧波红鲷");
  // Each of today's boxes stands over its label, as on the other screens.
  const auto boxes = player.findAll("rightPersonalInfo.todayTitleTB.seekingTreasures.Dbox");
  ASSERT_EQ(boxes.size(), 6u);
  const auto labelOf10 = player.findAll("rightPersonalInfo.todayTitleTB.seekingTreasures").at(0);
  const auto first = boxes.at(0)->getBounds(rt::stage());
  EXPECT_GT(first.width, 50) << "doubled";
  EXPECT_NEAR(first.x + first.width / 2, labelOf10->getBounds(rt::stage()).x + 200, 40);
  // The leader's head is doubled with its slot; it once stayed a 64 pixel square in the slot's corner.
  const auto head = player.waitFor("leftPersonalInfo.playerHeadIcon.icon");
  EXPECT_GE(head->globalBounds().height, 120);
  // The findable items' icons are doubled with their cells and stand in their middle.
  player.waitUntil("the findable items", [&] { return !player.findAll("itemimage.icon").empty(); });
  for (const auto& icon : player.findAll("itemimage.icon")) {
    const rt::Rect shown = icon->globalBounds(), cell = icon->parent()->parent()->globalBounds();
    EXPECT_GE(shown.width, 80);
    EXPECT_NEAR(shown.x + shown.width / 2, cell.x + cell.width / 2, 6);
    EXPECT_NEAR(shown.y + shown.height / 2, cell.y + cell.height / 2, 6);
  }
  screenshot("hunt-large");
}

TEST_P(HuntJourney, NoBoxCoversTheCountsOfTheDraws) {
  // The mouse build sets the boxes 46 above their labels, in the row of the bars' captions and counts.
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    player.logIn(GetParam(), screen);
    openHunt();
    player.waitForText("碧波红鲷");
    for (const char* bar : {"todayTitleTB", "titleTB"}) {
      const std::string at = std::string("rightPersonalInfo.") + bar;
      if (!player.sees(at + ".duNumber") || player.textOf(at + ".duNumber").empty()) continue;
      const rt::Rect shown = player.find(at + ".duNumber")->globalBounds();
      for (const char* box : {".seekingTreasures.Dbox", ".seekingTreasures.Tbox"}) {
        for (const auto& node : player.findAll(at + box)) {
          EXPECT_FALSE(shown.intersects(node->globalBounds())) << bar << " at " << screen.width;
        }
      }
    }
    restart();
  }
}

TEST_P(HuntJourney, TheTokenAndItsCountStandOnTheDrawsStage) {
  // Its icon once hung a third of its height below the stage, over the parchment of the lists of finds.
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    player.logIn(GetParam(), screen);
    openHunt();
    player.waitForText("碧波红鲷");
    const rt::Rect stage = player.find("rightPersonalInfo.animationArena.stage")->globalBounds();
    const auto icon = player.waitFor("rightPersonalInfo.animationArena.iconTBB");
    player.waitUntil("the token's icon", [&] { return icon->height() > 0; });
    for (const rt::Rect& shown :
         {icon->globalBounds(), player.find("rightPersonalInfo.animationArena.tbbNumber")->globalBounds()}) {
      EXPECT_TRUE(stage.contains(shown)) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height
                                         << " beside the stage to " << stage.bottom() << " at " << screen.width;
    }
    // And it is as large beside the stage on every screen, not the small screen's icon on the large one's stage.
    EXPECT_GT(icon->globalBounds().height, 0.3 * stage.height) << icon->globalBounds().height << " at " << screen.width;
    restart();
  }
}

TEST_P(HuntJourney, TheCareerBarsLabelsStandAboveTodaysRow) {
  // The touch builds set the labels 48 below their bar, which once put them in the row of today's caption and count.
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    player.logIn(GetParam(), screen);
    openHunt();
    player.waitForText("碧波红鲷");
    const double todaysRow = player.find("rightPersonalInfo.todayTitleTB.caption")->globalBounds().y;
    const auto labels = player.find("rightPersonalInfo.titleTB.seekingTreasures").cast<rt::Container>();
    int seen = 0;
    for (const auto& label : labels->children()) {
      if (!label.as<rt::TextBox>() || !label->visible()) continue;
      ++seen;
      EXPECT_LE(label->globalBounds().bottom(), todaysRow)
          << label.cast<rt::TextBox>()->text() << " at " << screen.width;
    }
    EXPECT_EQ(seen, 4) << screen.width;
    restart();
  }
}

TEST_P(HuntJourney, EachBarsBandOfThresholdsStandsClearOfWhatFollowsAndTheListsShowOnlyWhatTheyHold) {
  // On the touch builds today's band once ran under the draw buttons, and the career's pressed against today's
  // caption; the two lists of finds stood as bare dark boxes, with their arrows, while they listed nothing.
  for (const rt::Size screen :
       {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    player.logIn(GetParam(), screen);
    openHunt();
    player.waitForText("碧波红鲷");
    const double gap = screen.height > 1000 ? 4 : 2;
    const rt::Rect career = player.find("rightPersonalInfo.titleTB.labelBack")->globalBounds();
    const rt::Rect today = player.find("rightPersonalInfo.todayTitleTB.labelBack")->globalBounds();
    EXPECT_GE(player.find("rightPersonalInfo.todayTitleTB.caption")->globalBounds().y, career.bottom() + gap)
        << "today's caption against the career's band at " << screen.width << "x" << screen.height;
    for (const char* key : {"treasures", "tenceTB", "fiftyTB", "batchTreasures", "returnBtn"}) {
      EXPECT_GE(player.find(button(key))->globalBounds().y, today.bottom() + gap)
          << key << " over today's band at " << screen.width << "x" << screen.height;
    }
    for (const char* area : {"rightPersonalInfo.textInfo", "rightPersonalInfo.rightextInfo"}) {
      EXPECT_FALSE(player.sees(std::string(area) + ".paper")) << area << " empty at " << screen.width;
      EXPECT_FALSE(player.sees(std::string(area) + ".arrow.cuparrow")) << area << " empty at " << screen.width;
    }
    player.click(button("treasures"));
    player.waitForText("你在深海中捞起了");
    EXPECT_TRUE(player.sees("rightPersonalInfo.textInfo.paper")) << "with a find at " << screen.width;
    EXPECT_TRUE(player.sees("rightPersonalInfo.textInfo.arrow.cdownarrow")) << "with a find at " << screen.width;
    restart();
  }
}

TEST_P(HuntJourney, EachListOfFindsShowsItsTopLineWhole) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    player.logIn(GetParam(), screen);
    openHunt();
    player.click(button("tenceTB"));
    player.waitForText("你在深海中捞起了");
    player.wait(std::chrono::seconds(2));
    // Five finds fill more than the box, which shows the last of them: its top line stands whole under its edge.
    const auto text = player.find("rightPersonalInfo.textInfo.noticeInfoText").cast<TextField>();
    ASSERT_TRUE(text);
    ASSERT_GE(text->numLines(), 5);
    rt::Ref<rt::Node> view = text->parent();
    while (view && !dynamic_cast<Panel*>(view.get())) view = view->parent();
    ASSERT_TRUE(view);
    const double viewTop = view->localToGlobal({0, 0}).y;
    double top = text->localToGlobal({0, rt::TextBox::kGutter}).y;
    for (int line = 0; line < text->numLines(); ++line) {
      const double bottom = top + text->getLineMetrics(line).height;
      if (bottom > viewTop + 1) {
        EXPECT_GE(top, viewTop - 1) << "line " << line << " at " << top << " cut at the box's top at " << viewTop
                                    << ", at " << screen.width;
        break;
      }
      top = bottom;
    }
    restart();
  }
}

}  // namespace

PLAY_IN_BOTH_BUILDS(HuntJourney);

}  // namespace kesra::test
