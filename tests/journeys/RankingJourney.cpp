#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "FoldedMenu.h"
#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Notification.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/Power.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"

namespace kesra::test {
namespace {

constexpr int kRankListRequest = 10153, kRankShipRequest = 10349;

class RankingJourney : public BothBuildsJourney {
 protected:
  void clickRank() { clickInSecondBar(player, isTouch(), "RankSP.Rank"); }
  void openRanking(rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    clickRank();
    player.waitForText("今日排行");
    player.wait(std::chrono::milliseconds(800));
  }
  /// The view button of the row of that player.
  rt::Ref<rt::Node> viewOf(std::string_view name) {
    for (const auto& label : player.findAll("PlayName")) {
      if (label.cast<TextField>()->text() != name) continue;
      if (const auto button = label->parent()->getChildByName("chakan")) return button;
    }
    throw rt::Error("no row of " + std::string(name));
  }
  /// Another player's roster, centred by the frame it shows rather than the player's own, wider one.
  void expectCentredByItsOwnFrame(rt::Size screen) {
    const rt::Rect frame = player.find("otherPLBG.bg")->globalBounds();
    EXPECT_NEAR(frame.x + frame.width / 2, screen.width / 2, 2) << "in the middle";
    EXPECT_NEAR(frame.y + frame.height / 2, screen.height / 2, 2);
  }
  /// The view buttons that show.
  std::size_t viewButtons() const { return player.findAll("chakan").size(); }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(RankingJourney, TheLeftColumnIsDraggedWhenAnOpenEntryMakesItOutgrowItsNinePlaces) {
  player.logIn(GetParam());
  // All nine lists run, and the first stands open with its two tabs: 76 px more than the nine places of 50 px hold.
  for (const int arena : {209, 210})
    XMLHelper::getData("Activity_RankingListConfig", arena).map().set("Rank_Switch", 1);
  clickRank();
  player.waitForText("今日排行");
  player.wait(std::chrono::milliseconds(800));
  const auto frame = player.waitFor("column");
  const auto bottomOfLast = [&] {
    const auto box = player.findAll("leftbtn").back()->globalBounds();
    return box.y + box.height - frame->globalBounds().y;
  };
  const double viewBottom = 8 + 9 * 50;
  EXPECT_GT(bottomOfLast(), viewBottom) << "the last entry runs past the column's view";
  player.drag("leftbtn", rt::Point{0, -200});
  player.waitUntil("the column dragged up to its end", [&] { return bottomOfLast() <= viewBottom + 0.5; });
  EXPECT_LT(player.findAll("leftbtn").front()->globalBounds().y, frame->globalBounds().y)
      << "the first entry has gone up past the column's top";
  screenshot("ranking-dragged");
}

TEST_P(RankingJourney, TheListsOfTodayAndYesterdayShowAndAViewComesBackToTheList) {
  heard->listen({"ShipPanelShow", MainType::SHOW});
  openRanking();
  EXPECT_THAT(server.received(kRankListRequest), Words(0, 0, 138, 0, 0));
  EXPECT_FALSE(player.seesText("充值排行")) << "another window's list";
  player.waitForText("海鸥薇拉1");
  EXPECT_GT(viewButtons(), 0u);
  EXPECT_TRUE(player.sees("box"));
  screenshot("ranking");

  player.clickText("昨日排行");
  player.waitForRequest(kRankListRequest);
  EXPECT_THAT(server.received(kRankListRequest), Words(0, 0, 138, 0, 1));
  player.waitUntil("yesterday's list", [&] { return viewButtons() == 0; });
  EXPECT_FALSE(player.sees("box"));
  screenshot("ranking-yesterday");

  // Every list the window offers has its players; only a list the server refuses says so.
  player.clickText("探宝排行");
  player.waitFor("tanbao");
  player.waitForText("海鸥薇拉1");
  EXPECT_FALSE(player.seesText("排行榜错误"));
  server.replaceNextReply(kRankListRequest, sandbox::Player::head().u32(144, 1, 1, 0, 3));
  player.clickText("昨日排行");
  player.waitForText("排行榜错误");

  player.clickText("海贼船排行");
  player.waitForText("5转4星");
  player.click(viewOf("海鸥薇拉1"));
  player.waitForRequest(kRankShipRequest);
  player.waitUntil("the ship shown", [&] { return heard->count("ShipPanelShow") == 1; });
  // The ship is the one the row counts, 5转4星: stage 5, four of its ten stars lit, its experience within its level.
  EXPECT_NE(player.waitFor("corstxt").cast<TextField>()->text().front(), '-');
  EXPECT_EQ(player.findAll("starShip").size(), 6u);
  const auto digits = player.findAll("shiftNumber");
  ASSERT_EQ(digits.size(), 1u) << "a stage of one digit";
  const auto stage = digits.front().cast<StateImage>();
  EXPECT_EQ(stage->texture(), stage->states()[5]);
  // His look is not ours to choose: the look board shows no close that would choose it.
  EXPECT_FALSE(player.sees("shipSelect.close"));
  player.waitUntilGone("shuoming");
  // The ship window reopens the list when it closes.
  const auto lists = server.countReceived(kRankListRequest);
  rt::sendNotification("OpenRank");
  player.waitForRequest(kRankListRequest);
  EXPECT_EQ(server.countReceived(kRankListRequest), lists + 1);
  EXPECT_THAT(server.received(kRankListRequest), Words(0, 0, 141, 0, 0));
  player.waitForText("5转4星");

  // A partner view goes to the roster of that player.
  player.clickText("等级排行");
  player.waitForText("海鸥薇拉1");
  // The player's own row gives the level his head and sheet give.
  const int level = server.player().state<sandbox::Character>().level;
  EXPECT_EQ(viewOf("怒涛杰克")->parent()->getChildByName("playlevel").cast<TextField>()->text(), std::to_string(level));
  const auto asked = server.countReceived(kRankListRequest);
  player.click(viewOf("怒涛杰克"));
  player.wait(std::chrono::milliseconds(300));
  EXPECT_EQ(server.countReceived(kRankListRequest), asked) << "the player's own row leads nowhere";
  EXPECT_TRUE(player.sees("shuoming"));
  const double left = player.find("shuoming")->globalBounds().x;
  const std::string listed = viewOf("海鸥薇拉1")->parent()->getChildByName("playlevel").cast<TextField>()->text();
  player.click(viewOf("海鸥薇拉1"));
  player.waitUntil("the partners asked for", [&] { return heard->count(MainType::SHOW, "companion") >= 1; });
  // That player's partners show, led by him at the level the list gives him, and closing them brings the list back
  // where it stood.
  player.waitFor("otherPLBG.close");
  player.waitUntil("the leader at the listed level", [&] {
    const auto level = player.find("infopartner.level");
    return level && level.cast<TextField>()->text() == listed;
  });
  EXPECT_FALSE(player.sees("shuoming"));
  expectCentredByItsOwnFrame({1250, 650});
  player.click("otherPLBG.close");
  player.waitFor("shuoming");
  player.waitForText("海鸥薇拉1");
  EXPECT_EQ(player.find("shuoming")->globalBounds().x, left);

  rt::sendNotification(MainType::SHOW, {}, MainType::RANK);
  player.waitForText("今日排行");
  player.click("close");
  player.waitUntilGone("shuoming");
  rt::sendNotification("OpenRank");
  player.wait(std::chrono::milliseconds(500));
  EXPECT_FALSE(player.sees("shuoming")) << "closed by its button, it stays closed";
}

/// A place's chest names the reward of that place: under the pointer in the mouse build, while a finger holds it in
/// the touch builds (a tap is too short for a tip there, as everywhere).
TEST_P(RankingJourney, EachPlacesChestNamesItsReward) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{1250, 650}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    if (screen.width > 800) restart();
    openRanking(screen);
    player.waitForText("海鸥薇拉1");
    const auto tip = TipsVO::getInstance()->bagTipsWin;
    const auto shown = [&] { return tip->visible() && tip->parent() != nullptr; };
    // The first place's, at the list's top.
    rt::Ref<rt::Node> chest;
    for (const auto& box : player.findAll("box")) {
      if (!chest || box->globalBounds().y < chest->globalBounds().y) chest = box;
    }
    ASSERT_TRUE(chest);
    if (isTouch()) {
      player.press(chest);
      player.wait(std::chrono::milliseconds(800));
    } else {
      player.hover(chest);
      player.wait(std::chrono::milliseconds(300));
    }
    ASSERT_TRUE(shown()) << "the first place's chest shows no reward";
    bool named = false;
    for (const auto& line : search::textsIn(tip)) named = named || line.find("沙银") != std::string::npos;
    EXPECT_TRUE(named) << "the tip names the place's silver";
    screenshot(fmt::format("ranking-chest-{}", screen.width));
    if (isTouch()) player.release();
  }
}

TEST_P(RankingJourney, ThePlayersOwnRowShowsThePowerOfHisLineUpAndHisGuild) {
  server.prepare([](sandbox::Player& p) {
    p.state<sandbox::Character>().guildId = sandbox::GuildWorld::kOwnGuild;
    p.state<sandbox::Character>().guildName = "海狼帮";
  });
  openRanking();
  player.clickText("战力排行");
  player.waitFor("zongzhanli");
  player.waitForText("海鸥薇拉1");
  const auto own = viewOf("怒涛杰克")->parent();
  EXPECT_EQ(own->getChildByName("ParnterName").cast<TextField>()->text(),
            std::to_string(sandbox::lineUpPower(server.player())));
  EXPECT_EQ(own->getChildByName("UnionName").cast<TextField>()->text(), "海狼帮");
  // His flag is his own faction's, the one his head wears.
  const auto flag = own->getChildByName("beforeNameIcon").cast<StateImage>();
  ASSERT_TRUE(flag->visible());
  ASSERT_GE(role()->forces(), 1);
  EXPECT_EQ(flag->texture(), flag->states()[role()->forces() - 1]);
}

TEST_P(RankingJourney, APartnersPowerEndsBeforeTheViewButtonOnEachScreen) {
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    if (screen.width > 1250) restart();
    openRanking(screen);
    player.clickText("伙伴排行");
    player.waitForText("海鸥薇拉1");
    const auto powers = player.findAll("ParnterBattle");
    ASSERT_FALSE(powers.empty());
    for (const auto& power : powers) {
      const auto view = power->parent()->getChildByName("chakan");
      ASSERT_TRUE(view);
      // The number itself, not only its field: letters wider than the field run on past it.
      const auto field = power.cast<TextField>();
      EXPECT_LE(field->globalBounds().x + field->textWidth() * field->globalBounds().width / field->width(),
                view->globalBounds().x)
          << field->text() << " at " << screen.width << " runs under 查看";
      EXPECT_LE(field->textWidth(), field->width()) << field->text() << " cut at " << screen.width;
    }
  }
}

/// A row of the partner ranking names the strongest partner of its player at the power that his partners' view shows
/// for her, and the powers fall by place.
TEST_P(RankingJourney, APartnersRowAgreesWithThePartnersThatItsViewShows) {
  openRanking();
  player.clickText("伙伴排行");
  player.waitForText("海鸥薇拉1");
  auto powers = player.findAll("ParnterBattle");
  ASSERT_GE(powers.size(), 4u);
  std::ranges::sort(powers, {}, [](const auto& power) { return power->globalBounds().y; });
  std::vector<long long> byPlace;
  for (const auto& power : powers) byPlace.push_back(std::stoll(power.cast<TextField>()->text()));
  EXPECT_TRUE(std::ranges::is_sorted(byPlace, std::greater{})) << fmt::format("{}", fmt::join(byPlace, " "));

  const auto row = viewOf("海鸥薇拉1")->parent();
  const std::string power = row->getChildByName("ParnterBattle").cast<TextField>()->text();
  ASSERT_NE(row->getChildByName("ParnterName").cast<TextField>()->text(), "");
  player.click(viewOf("海鸥薇拉1"));
  player.waitFor("otherPLBG.close");
  // The view opens on the partner whom the row names; she is among his partners, at the row's power.
  player.waitUntil("the ranked partner at the row's power", [&] {
    const auto shown = player.find("infopartner.fightcapacity");
    return shown && shown.cast<TextField>()->text() == power;
  });
  screenshot("ranking-partner-view");
}

/// The mouse build's list of places, with its bar, turns with the wheel as with the bar's arrows; the touch builds'
/// list, whose bar is hidden, is left to the finger.
TEST_P(RankingJourney, TheWheelTurnsTheListOfPlacesInTheMouseBuild) {
  openRanking({1024, 768});
  player.waitForText("海鸥薇拉1");
  rt::Ref<rt::Node> list = player.find("rowbg");
  while (list && !list.as<ListPanel>()) list = list->parent();
  ASSERT_TRUE(list);
  const auto shownNames = [&] {
    const rt::Rect view = list->globalBounds();
    std::vector<std::string> names;
    for (const auto& label : player.findAll("PlayName")) {
      const rt::Rect box = label->globalBounds();
      if (view.contains(rt::Point{box.x + box.width / 2, box.y + box.height / 2}))
        names.push_back(label.cast<TextField>()->text());
    }
    return names;
  };
  const auto first = shownNames();
  ASSERT_THAT(first, testing::Contains("海鸥薇拉1"));
  const rt::Rect view = list->globalBounds();
  const rt::Point middle{view.x + view.width / 2, view.y + view.height / 2};
  rt::stage()->pointerWheel(middle, -5);
  player.wait(1s);
  const auto turned = shownNames();
  EXPECT_EQ(std::ranges::count(turned, "海鸥薇拉1") == 0, !isTouch()) << fmt::format("{}", fmt::join(turned, ", "));
  screenshot("ranking-wheeled");
  rt::stage()->pointerWheel(middle, 5);
  player.wait(1s);
  EXPECT_EQ(shownNames(), first);
}

/// The places that show at once, six on a touch screen and ten with the mouse, reach down to the foot of the panel,
/// rather than leaving its lower part bare.
TEST_P(RankingJourney, TheShownPlacesFillThePanelOnEachScreen) {
  for (const rt::Size screen : {rt::Size{960, 640}, rt::Size{1920, 1080}}) {
    if (screen.width > 960) restart();
    openRanking(screen);
    player.waitForText("海鸥薇拉1");
    auto rows = player.findAll("rowbg");
    const std::size_t shown = isTouch() ? 6 : 10;
    ASSERT_GE(rows.size(), shown) << screen.width;
    std::ranges::sort(rows, {}, [](const auto& row) { return row->globalBounds().y; });
    const rt::Rect column = player.find("column")->globalBounds(), last = rows[shown - 1]->globalBounds();
    EXPECT_GE(last.y + last.height, column.y + column.height * 0.9) << "bare under the places at " << screen.width;
    EXPECT_LE(last.y + last.height, column.y + column.height) << "the places run past the panel at " << screen.width;
  }
}

}  // namespace

TEST_P(RankingJourney, OnTheLargeScreenAnotherPlayersRosterStandsInTheMiddle) {
  openRanking({1920, 1080});
  player.waitForText("海鸥薇拉1");
  player.click(viewOf("海鸥薇拉1"));
  player.waitFor("otherPLBG.close");
  player.wait(std::chrono::milliseconds(600));
  expectCentredByItsOwnFrame({1920, 1080});
  screenshot("ranking-roster-large");
}

TEST_P(RankingJourney, OnALargeScreenTheWindowFitsTheStage) {
  openRanking({1920, 1080});
  player.waitForText("海鸥薇拉1");
  expectOnStage("bg", {1920, 1080});
  screenshot("ranking-large");
  // A view of another player's partners, closed, brings the list back where it stood.
  const double left = player.find("shuoming")->globalBounds().x;
  player.click(viewOf("海鸥薇拉1"));
  player.waitFor("otherPLBG.close");
  player.click("otherPLBG.close");
  player.waitFor("shuoming");
  player.waitForText("海鸥薇拉1");
  EXPECT_EQ(player.find("shuoming")->globalBounds().x, left);
}

PLAY_IN_BOTH_BUILDS(RankingJourney);

}  // namespace kesra::test
