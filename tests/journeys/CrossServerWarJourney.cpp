#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "PlaceTitle.h"
#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "modules/fight/controller/FightMsgAndCompMediator.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/view/FightContainer.h"
#include "modules/fight/view/FightMain.h"
#include "modules/fight/view/FighterDisplayer.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Power.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "support/layout/LayoutCheck.h"
#include "ui/overlay/TextBoxWnd2.h"

#include "FoldedMenu.h"

namespace kesra::test {
namespace {

using sandbox::Body;
using sandbox::Player;

constexpr int kWarState = 10318, kSignUp = 10320, kUpload = 10322, kBracketPlayers = 10323, kResults = 10325;
constexpr int kStagePush = 30256, kAnnouncementPush = 30257;
constexpr int kPlayerView = 10324, kMatchReport = 10326, kMyStakes = 10327, kPlaceStake = 10328, kCollect = 10355;
constexpr int kStakeTotal = 10356, kServers = 10363, kTopFour = 10319, kHeats = 10321, kCrossReplay = 10354;
constexpr std::int64_t kCrossServerSilver = 500'000;
constexpr int kCrossServerLevel = 60, kCrossServerFlag = 28;

class CrossServerWarJourney : public BothBuildsJourney {
 protected:
  void enterAtStage(int stage, rt::Size screen = {1250, 650}) {
    server.prepare([stage](Player& peer) {
      peer.state<sandbox::Events>().crossServerStage = stage;
      auto& own = peer.state<sandbox::Character>();
      own.silver = kCrossServerSilver;
      own.level = kCrossServerLevel;
      own.flags.insert(kCrossServerFlag);
    });
    player.logIn(GetParam(), screen);
    if (!isTouch() && player.sees("minbtn")) player.click("minbtn");
    clickInSecondBar(player, isTouch(), "CrossServerbtnSp.CrossServerbtn", "riChangLei", "evydaytaskSp.evydaytask");
    player.waitForRequest(kWarState);
  }

  /// Opens the war once its champion is crowned and replays the final's first game, until its power plates show.
  void watchTheFinalsFirstGameOn(rt::Size screen) {
    enterAtStage(19, screen);
    player.waitUntil("the champion", [&] { return player.sees("Mid.wenzi2.PlayName"); });
    player.press("Mid.wenzi2.ZhanBao");
    player.release();
    player.waitUntil("the games", [&] { return player.textOf("battlezhanbao.NeiRong.0.BattleCount") == "第 1 局"; });
    player.click("battlezhanbao.NeiRong.0.replskill");
    player.waitForRequest(kCrossReplay);
    player.waitUntil("the power plates", [&] { return player.sees("leftFighting") && player.sees("rightFighting"); });
  }

  /// Waits until the bracket has placed its players' names, this one among them.
  void waitForTheNames(const char* key = "Left.PlayNameRec.1.PlayName") {
    player.waitUntil("the names are placed", [&] { return !player.textOf(key).empty(); });
  }

  /// Enters the bracket of the heats on this screen, logging in afresh unless this is the test's first screen, and
  /// waits until it has placed its players' names.
  void enterTheBracketOn(rt::Size screen, bool again, const char* key = "Left.PlayNameRec.1.PlayName") {
    if (again) restart();
    enterAtStage(3, screen);
    waitForTheNames(key);
  }

  /// The ids of the requests after the given count, in order.
  std::vector<int> requestsSince(std::size_t count) const {
    std::vector<int> ids;
    const auto& all = server.requests();
    for (std::size_t n = count; n < all.size(); ++n) ids.push_back(all[n].id);
    return ids;
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();

  /// The portrait that a window puts just above its holder, once it has come.
  rt::Ref<rt::Node> portraitOver(const rt::Ref<rt::Node>& holder) {
    const rt::Ref<rt::Container> place = holder->parent();
    rt::Ref<rt::Node> portrait;
    player.waitUntil("the portrait", [&] {
      const int above = place->getChildIndex(holder) + 1;
      portrait = above < place->numChildren() ? place->getChildAt(above) : nullptr;
      return portrait && portrait->width() > 0;
    });
    return portrait;
  }

  /// Every piece of a half's dark bracket ends on another piece or on a name box: no line stops in the air.
  void expectTheLinesMeet(const std::string& side) {
    std::vector<rt::Rect> pieces, names;
    for (const char* key : {"base1", "base2", "base3", "base4", "base5", "link"}) {
      for (const auto& piece : player.findAll(side + "." + key)) pieces.push_back(piece->globalBounds());
    }
    for (const auto& name : player.findAll(side + ".nameBg")) names.push_back(name->globalBounds());
    ASSERT_GT(pieces.size(), 30u);
    const auto touches = [](const rt::Rect& box, rt::Point end) {
      return end.x >= box.x - 1 && end.x <= box.right() + 1 && end.y >= box.y - 1 && end.y <= box.bottom() + 1;
    };
    for (std::size_t n = 0; n < pieces.size(); ++n) {
      const rt::Rect& piece = pieces[n];
      const bool across = piece.width > piece.height;
      const double midX = piece.x + piece.width / 2, midY = piece.y + piece.height / 2;
      for (const rt::Point end : {across ? rt::Point{piece.x, midY} : rt::Point{midX, piece.y},
                                  across ? rt::Point{piece.right(), midY} : rt::Point{midX, piece.bottom()}}) {
        bool met = std::ranges::any_of(names, [&](const rt::Rect& name) { return touches(name, end); });
        for (std::size_t other = 0; other < pieces.size() && !met; ++other)
          met = other != n && touches(pieces[other], end);
        EXPECT_TRUE(met) << side << ": a line ends alone at " << end.x << ", " << end.y;
      }
    }
  }

  /// Logs in once the war is over and opens its final rankings on the given screen, until the podium has settled.
  void openTheFinalRankings(rt::Size screen) {
    enterAtStage(19, screen);
    player.waitUntil("the champion", [&] { return player.sees("Mid.wenzi2.PlayName"); });
    EXPECT_TRUE(player.sees("Mid.wenzi2.nameBg")) << "the champion's name on its plate";
    player.click("Bottom.MyHuoban");
    player.waitUntil("the servers", [&] { return player.textOf("sx.0.ServerName") == "1服"; });
    player.wait(std::chrono::milliseconds(700));
  }

  /// What shows a player's tip: the pointer on his name or figure, or a finger held on it, to be lifted by `lift`.
  void rest(std::string_view key) {
    if (isTouch()) {
      player.press(key);
    } else {
      player.hover(key);
    }
  }
  void lift() {
    if (isTouch()) player.release();
  }

  void pushStage(int stage) {
    server.player().state<sandbox::Events>().crossServerStage = stage;
    server.push(kStagePush, Body().u32(0, stage).u64(5'400'000));
  }
};

TEST_P(CrossServerWarJourney, SignUpUploadAndTheHeatsOpenTheBracket) {
  enterAtStage(1);
  player.waitFor("Rule.baoming");
  EXPECT_FALSE(player.sees("Rule.shangchuan"));
  screenshot("crossserver-entry");

  player.click("Rule.baoming");
  player.waitForRequest(kSignUp);
  player.waitForText("成功");
  player.waitUntil("the fee is paid", [] { return role()->silver() == kCrossServerSilver - 10'000; });
  player.waitFor("Rule.shangchuan");
  player.waitFor("Rule.cansai");
  EXPECT_FALSE(player.sees("Rule.baoming"));

  player.click("Rule.shangchuan");
  player.waitForRequest(kUpload);
  server.replaceNextReply(kUpload, Player::head().u32(3));
  player.click("Rule.shangchuan");
  player.waitForText("不能上传");

  const std::size_t before = server.requests().size();
  pushStage(3);
  player.waitFor("Mid.wenzi1.NextTime");
  player.waitForRequest(kResults);
  const auto ids = requestsSince(before);
  const std::vector<int> wanted{kWarState, kBracketPlayers, kWarState, kResults};
  std::vector<int> asked;
  for (const int id : ids) {
    if (id == kWarState || id == kBracketPlayers || id == kResults) asked.push_back(id);
  }
  EXPECT_EQ(asked, wanted);
  EXPECT_FALSE(player.sees("Rule.baoming"));
  EXPECT_EQ(role()->sceneID, 13);
  waitForTheNames("Left.PlayNameRec.3.PlayName");
  EXPECT_EQ(player.textOf("Left.PlayNameRec.3.PlayName"), "金沙湾.s4.黑潮") << "the server's tag in front, once";
  EXPECT_EQ(player.textOf("Left.PlayNameRec.0.PlayName"), "金沙湾.s1.海鸥");
  // No champion yet: his name and the plate under it wait for him, so that no bare plate stands over the crown.
  EXPECT_FALSE(player.sees("Mid.wenzi2.PlayName"));
  EXPECT_FALSE(player.sees("Mid.wenzi2.nameBg"));
  player.waitUntil("the upload's text has faded", [&] { return !player.seesText("成功"); });
  screenshot("crossserver-bracket-heats");

  // He is among the 32 and nothing is fixed yet: he may upload again, once a minute.
  player.waitFor("Mid.wenzi1.Update");
  const int uploads = server.countReceived(kUpload);
  player.press("Mid.wenzi1.Update");
  player.waitUntil("the cooldown", [&] { return player.sees("Mid.wenzi1.Daojishi"); });
  EXPECT_EQ(server.countReceived(kUpload), uploads + 1);
  EXPECT_FALSE(player.sees("Mid.wenzi1.Update"));
  player.wait(std::chrono::milliseconds(1100));
  EXPECT_EQ(player.textOf("Mid.wenzi1.Daojishi"), "上传冷却倒计时：59");
  player.waitFor("Mid.wenzi1.Update", std::chrono::seconds(70));
  EXPECT_FALSE(player.sees("Mid.wenzi1.Daojishi"));
}

TEST_P(CrossServerWarJourney, AReminderComesOnceItsMarkIsPassedAndAnElapsedTimeWaitsASecond) {
  enterAtStage(1);
  player.waitFor("Rule.baoming");
  player.click("close");
  player.waitUntilGone("Rule.baoming");
  // Half a second above a day: the countdown's calls never land on the mark itself.
  const Body aboveTheMark = Player::head().u32(1, 2).u64(86'400'500).u32(0);
  server.replaceNextReply(kWarState, aboveTheMark);
  server.replaceNextReply(kWarState, aboveTheMark);
  clickInSecondBar(player, isTouch(), "CrossServerbtnSp.CrossServerbtn", "riChangLei", "evydaytaskSp.evydaytask");
  player.waitFor("Rule.baoming");
  player.waitForText("跨服争霸报名进行中，各位船长速来报名！");

  server.replaceNextReply(kWarState, Player::head().u32(1, 1).u64(0).u32(0));
  const int asked = server.countReceived(kWarState);
  player.click("Rule.baoming");
  player.waitForRequest(kSignUp);
  player.wait(std::chrono::milliseconds(3000));
  EXPECT_EQ(server.countReceived(kWarState), asked + 2) << "the elapsed time is asked again once, a second later";
}

TEST_P(CrossServerWarJourney, OnTheLargeScreenAPlayersTipHoldsHisPartners) {
  enterAtStage(3, {1920, 1080});
  waitForTheNames();
  const auto expectThePartnersInTheTip = [&] {
    const rt::Rect tip = player.find("YazhuTips.tipBg")->globalBounds();
    int partners = 0;
    for (const auto& slot : player.findAll("kuangImage")) {
      ++partners;
      const rt::Rect place = slot->globalBounds();
      EXPECT_TRUE(place.x >= tip.x && place.right() <= tip.right() && place.y >= tip.y &&
                  place.bottom() <= tip.bottom())
          << "a partner at " << place.x << ", " << place.y;
    }
    EXPECT_GT(partners, 0);
  };
  rest("Left.PlayNameRec.1.PlayName");
  player.waitUntil("the tip", [&] { return player.textOf("YazhuTips.PlayServer") == "2 服"; });
  expectThePartnersInTheTip();
  screenshot("crossserver-tip-large");
  lift();

  // The stake window has a tip of its own, over its two players.
  player.click("Left.XiaZhuRec.0.xiazhu");
  player.waitFor("Yazhu.OK");
  rest("Yazhu.NeiRong.0.PlayLv");
  player.waitUntil("the stake window's tip", [&] { return player.textOf("YazhuTips.PlayServer") == "1 服"; });
  expectThePartnersInTheTip();
  screenshot("crossserver-stake-tip-large");
  lift();
}

TEST_P(CrossServerWarJourney, ThePlayersOwnTipTellsHisLevelAndPowerAsTheyStand) {
  enterAtStage(3);
  waitForTheNames("Left.PlayNameRec.4.PlayName");
  server.player().state<sandbox::Character>().level = 80;
  const int power = sandbox::lineUpPower(server.player());
  rest("Left.PlayNameRec.4.PlayName");
  player.waitUntil("his tip", [&] { return player.textOf("YazhuTips.PlayServer") == "5 服"; });
  EXPECT_EQ(player.textOf("YazhuTips.PlayLv"), "Lv.80");
  EXPECT_EQ(player.textOf("YazhuTips.PlayBattle"), std::to_string(power));
  lift();
}

TEST_P(CrossServerWarJourney, OnTheLargeScreenTheStakesPortraitsGrowWithTheirPlaces) {
  enterAtStage(3, {1920, 1080});
  waitForTheNames();
  player.click("Left.XiaZhuRec.0.xiazhu");
  player.waitFor("Yazhu.OK");
  for (const auto& holder : player.findAll("Yazhu.NeiRong.playerImage")) {
    const rt::Ref<rt::Node> portrait = portraitOver(holder);
    const rt::Rect card = holder->parent()->getChildByName("playerImageBg")->getBounds(rt::stage());
    const rt::Rect shown = portrait->getBounds(rt::stage());
    EXPECT_GE(shown.height, card.height * 0.55) << "a portrait of " << shown.height << " in a place of " << card.height;
    EXPECT_TRUE(shown.x >= card.x && shown.right() <= card.right() && shown.y >= card.y &&
                shown.bottom() <= card.bottom())
        << "the portrait lies outside its place";
  }
}

TEST_P(CrossServerWarJourney, OnTheLargeScreenTheChampionsPortraitFillsItsPlace) {
  // The panel and its crown are drawn larger on the large screen; the champion's portrait, of one size as its art
  // is drawn, must follow its place, where it filled half of it.
  {
    enterAtStage(19, {1920, 1080});
    player.waitUntil("the champion", [&] { return player.sees("Mid.wenzi2.PlayName"); });
    const rt::Ref<rt::Node> holder = player.find("Mid.guanjunImage");
    const rt::Ref<rt::Node> portrait = portraitOver(holder);
    const rt::Rect box = holder->getBounds(rt::stage());
    const rt::Rect shown = portrait->getBounds(rt::stage());
    EXPECT_NEAR(shown.width, box.width, 2) << "a portrait of " << shown.width << " in a place of " << box.width;
    EXPECT_NEAR(shown.height, box.height, 2);
  }
}

TEST_P(CrossServerWarJourney, OnTheLargeScreenMyStakesAreLargeAndClearOfTheBroadcastStrip) {
  enterAtStage(3, {1920, 1080});
  waitForTheNames();
  player.click("Left.XiaZhuRec.0.xiazhu");
  player.waitFor("Yazhu.OK");
  player.waitForRequest(kStakeTotal);
  player.waitUntil("the amounts take input", [&] { return player.find("Yazhu.addTelm")->mouseEnabled(); });
  player.click("Yazhu.OK");
  player.waitForRequest(kPlaceStake);
  player.waitUntilGone("Yazhu.OK");
  player.click("Bottom.MyXiazhu");
  player.waitUntil("the stake's line", [&] { return player.textOf("yazhu.NeiRong.0.BattleCount") == "16强赛"; });
  player.wait(std::chrono::milliseconds(700));

  const rt::Rect frame = player.find("yazhu")->parent()->getBounds(rt::stage());
  EXPECT_GE(frame.width, 1000) << "the window is laid out for the large screen";
  EXPECT_GE(frame.y, 0);
  EXPECT_LE(frame.bottom(), 1080);
  // The broadcast strip of the large screen, wherever a note runs over the windows.
  const auto bar = player.find("sysProclamation");
  const rt::Rect strip = bar ? bar->getBounds(rt::stage()) : rt::Rect{0, 580, 1270, 96};
  for (const char* key : {"yazhu.Top.sumsBg", "yazhu.NeiRong.0.rowBg", "yazhu.OK", "yazhu.close"}) {
    ASSERT_TRUE(player.sees(key)) << key;
    const rt::Rect box = player.find(key)->getBounds(rt::stage());
    EXPECT_TRUE(box.x >= frame.x && box.right() <= frame.right() && box.y >= frame.y && box.bottom() <= frame.bottom())
        << key << " lies outside its window";
    EXPECT_TRUE(box.bottom() <= strip.y || box.y >= strip.bottom())
        << key << " at " << box.y << " to " << box.bottom() << " crosses the strip at " << strip.y;
  }
  screenshot("crossserver-my-stakes-large");
}

TEST_P(CrossServerWarJourney, MyStakesStandApartAndClearOfTheBracketsBottomBar) {
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    enterTheBracketOn(screen, screen.width > 1250);
    // Three stakes on the first three heats, none decided yet.
    server.replaceNextReply(
        kMyStakes, Player::head().u32(3).u32(1, 501, 10'000, 0, 0).u32(2, 503, 20'000, 0, 0).u32(3, 505, 30'000, 0, 0));
    player.click("Bottom.MyXiazhu");
    player.waitUntil("the third stake", [&] { return !player.textOf("yazhu.NeiRong.2.PlayName").empty(); });
    player.wait(std::chrono::milliseconds(700));
    const rt::Rect frame = player.find("yazhu")->parent()->getBounds(rt::stage());
    const rt::Rect bar = player.find("Bottom.MyXiazhu")->getBounds(rt::stage());
    EXPECT_LE(frame.bottom(), bar.y) << "the bracket's bottom bar shows below the window";
    const auto rows = player.findAll("yazhu.NeiRong.rowBg");
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t n = 1; n < rows.size(); ++n) {
      EXPECT_GE(rows[n]->getBounds(rt::stage()).y, rows[n - 1]->getBounds(rt::stage()).bottom())
          << "stake " << n + 1 << " lies over the one before it";
    }
    screenshot(fmt::format("crossserver-my-stakes-{}x{}", screen.width, screen.height));
  }
}

// 冠军奖励 answers a press held on it, or the pointer resting on it, with the champion's rewards.
TEST_P(CrossServerWarJourney, TheChampionsRewardsShowInTheTipOfTheirButton) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width != 800) restart();
    enterAtStage(1, screen);
    player.waitFor("Rule.replskill");
    player.wait(std::chrono::milliseconds(700));
    if (isTouch()) {
      player.press("Rule.replskill");
    } else {
      player.hover("Rule.replskill");
    }
    player.waitUntil("the rewards' tip", [&] { return player.seesText("500000"); });
    if (isTouch()) player.release();
  }
}

TEST_P(CrossServerWarJourney, OnTheLargeScreenTheRecruitmentIsLargeAndHoldsItsOffers) {
  enterAtStage(2, {1920, 1080});
  player.waitFor("Rule.replskill");
  player.click("close");
  rt::sendNotification(MainType::SHOW, {}, MainType::CROSS_SERVER_WAR_BATTLE_RECRUIT);
  player.waitUntil("the offers", [&] { return player.sees("CrossServerBattleRecruit.NeiRong.0.HaoGanCount"); });
  player.wait(std::chrono::milliseconds(700));
  const rt::Rect frame = player.find("CrossServerBattleRecruit")->parent()->getBounds(rt::stage());
  EXPECT_GE(frame.width, 1100) << "the window is laid out for the large screen";
  EXPECT_GE(frame.y, 0);
  EXPECT_LE(frame.bottom(), 1080);
  for (const auto& offer : player.findAll("CrossServerBattleRecruit.NeiRong")) {
    const rt::Rect box = offer->getBounds(rt::stage());
    EXPECT_TRUE(box.x >= frame.x && box.right() <= frame.right() && box.y >= frame.y && box.bottom() <= frame.bottom())
        << "an offer at " << box.x << ", " << box.y;
  }
  const rt::Rect label = player.find("CrossServerBattleRecruit.Bottom.label")->getBounds(rt::stage());
  EXPECT_GE(label.height, 30);
  for (const auto& count : player.findAll("CrossServerBattleRecruit.NeiRong.HaoGanCount")) {
    EXPECT_FALSE(count->getBounds(rt::stage()).intersects(label)) << "an offer's favour lies over the purse's";
  }
  screenshot("crossserver-recruit-large");
}

TEST_P(CrossServerWarJourney, OnTheLargeScreenTheWorthRankingIsLargeAndHoldsItsRows) {
  enterAtStage(19, {1920, 1080});
  player.click("Bottom.MyShenjia");
  player.waitUntil("the worth ranking", [&] { return !player.textOf("ShenJia.NeiRong.0.PlayName").empty(); });
  player.wait(std::chrono::milliseconds(700));
  const rt::Rect frame = player.find("ShenJia")->parent()->getBounds(rt::stage());
  EXPECT_GE(frame.width, 1000) << "the window is laid out for the large screen";
  EXPECT_GE(frame.y, 0);
  EXPECT_LE(frame.bottom(), 1080);
  for (const auto& row : player.findAll("ShenJia.NeiRong.rowBg")) {
    const rt::Rect box = row->getBounds(rt::stage());
    EXPECT_TRUE(box.x >= frame.x && box.right() <= frame.right() && box.y >= frame.y && box.bottom() <= frame.bottom())
        << "a row at " << box.x << ", " << box.y;
  }
  EXPECT_GE(player.find("ShenJia.NeiRong.0.PlayName")->getBounds(rt::stage()).height, 30);
  screenshot("crossserver-worth-large");
}

/// The worth ranking names every player as the server does, by his bare name beside his server, none with its tag.
TEST_P(CrossServerWarJourney, TheWorthRankingNamesEveryPlayerAlike) {
  enterAtStage(19);
  player.click("Bottom.MyShenjia");
  player.waitUntil("the worth ranking", [&] { return !player.textOf("ShenJia.NeiRong.0.PlayName").empty(); });
  std::vector<std::string> names{player.textOf("ShenJia.Top.PlayName")};
  for (int row = 0; row < 40; ++row) {
    const std::string key = "ShenJia.NeiRong." + std::to_string(row) + ".PlayName";
    if (!player.find(key)) break;
    const std::string name = player.textOf(key);
    if (name.empty()) break;
    names.push_back(name);
  }
  EXPECT_GE(names.size(), 5u);
  for (const std::string& name : names) EXPECT_THAT(name, testing::Not(testing::MatchesRegex("s[0-9]+\\..*")));
}

TEST_P(CrossServerWarJourney, TheCloseButtonsOfAMatchReportAndTheWorthRankingStandOnTheirPaper) {
  enterAtStage(19);
  player.waitUntil("the champion", [&] { return player.sees("Mid.wenzi2.PlayName"); });
  // The window's paper ends 20 px above its frame's bottom; the last row stands above the button.
  constexpr double kFrameBelowPaper = 20;
  const auto expectOnThePaper = [&](const std::string& window) {
    const rt::Rect frame = player.find(window)->parent()->getBounds(rt::stage());
    const rt::Rect close = player.find(window + ".close")->getBounds(rt::stage());
    EXPECT_LE(close.bottom(), frame.bottom() - kFrameBelowPaper)
        << window << ": the button ends at " << close.bottom() << ", on the frame below " << frame.bottom();
    const auto rows = player.findAll(window + ".NeiRong.rowBg");
    ASSERT_FALSE(rows.empty()) << window;
    EXPECT_GE(close.y, rows.back()->getBounds(rt::stage()).bottom()) << window << ": over its last row";
  };
  player.press("Left.FangDaJingRec.0.fangdajing");
  player.waitUntil("the games", [&] { return player.textOf("battlezhanbao.NeiRong.0.BattleCount") == "第 1 局"; });
  expectOnThePaper("battlezhanbao");
  player.click("battlezhanbao.close");
  player.click("Bottom.MyShenjia");
  player.waitUntil("the worth ranking", [&] { return !player.textOf("ShenJia.NeiRong.0.PlayName").empty(); });
  expectOnThePaper("ShenJia");
}

/// A note that the bracket's buttons give ("暂无排行" before the worth ranking) passes over the screen's upper middle
/// and rises as it fades, more faintly with each step: the next fight's time, the upload and its cooldown stand below
/// its way, where it never lies over their letters.
TEST_P(CrossServerWarJourney, TheNotesOfTheBracketPassAboveItsCountdowns) {
  bool first = true;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    enterTheBracketOn(screen, !std::exchange(first, false), "Right.PlayNameRec.15.PlayName");
    const rt::Rect upload = player.find("Mid.wenzi1.Update")->globalBounds();
    player.press("Mid.wenzi1.Update");
    player.waitUntil("the cooldown", [&] { return player.sees("Mid.wenzi1.Daojishi"); });
    player.click("Bottom.MyShenjia");
    player.waitForText("暂无排行");
    screenshot(fmt::format("crossserver-no-ranking-{}x{}", screen.width, screen.height));
    // The plate under the note's lines, from where it holds up to where its fade has lifted it.
    constexpr double kFadeRise = 35;
    rt::Rect way = TextBoxWnd2::instance()->getChildByName("plate")->globalBounds();
    way = rt::Rect::fromEdges(way.x, way.y - kFadeRise, way.right(), way.bottom());
    for (const auto& [key, box] :
         {std::pair<const char*, rt::Rect>{"the next fight's time", player.find("Mid.wenzi1.NextTime")->globalBounds()},
          {"the upload", upload},
          {"its cooldown", player.find("Mid.wenzi1.Daojishi")->globalBounds()}}) {
      EXPECT_FALSE(way.intersects(box)) << "the note's way, " << way.y << " to " << way.bottom() << ", over " << key
                                        << " at " << box.y;
    }
  }
}

/// On the smaller screens the bracket's names are lettered at 13 px at least, in wider boxes, whole, so that
/// "白帆港" does not read as "自机港"; the lines between them still meet.
TEST_P(CrossServerWarJourney, OnTheSmallScreensTheBracketsNamesAreLetteredLargeEnoughToRead) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1136, 640}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    enterTheBracketOn(screen, screen.width * screen.height > 800 * 480, "Right.PlayNameRec.15.PlayName");
    int names = 0;
    for (const std::string side : {"Left", "Right"}) {
      for (const auto& node : player.findAll(side + ".PlayName")) {
        const auto name = node.as<rt::TextBox>();
        if (!name || name->text().empty()) continue;
        ++names;
        EXPECT_GE(name->defaultTextFormat().size, 13) << side << ": " << name->text();
      }
    }
    EXPECT_EQ(names, 32);
    expectTheLinesMeet("Left");
    expectTheLinesMeet("Right");
    screenshot(fmt::format("bracket-{}x{}", screen.width, screen.height));
    player.checkLayout();
  }
}

TEST_P(CrossServerWarJourney, TheWorthAndFinalRankingsHoldTheirTitlesBelowTheBrackets) {
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    if (screen.width > 1250) restart();
    enterAtStage(19, screen);
    player.waitUntil("the champion", [&] { return player.sees("Mid.wenzi2.PlayName"); });
    // A window's title ribbon hangs from its top, 50 px deep, half as deep again on the large screen.
    const double ribbon = screen.height > 1000 ? 75 : 50;
    const auto expectBelow = [&](const std::string& window) {
      player.wait(std::chrono::milliseconds(700));
      const auto shown = layout::shownWindows();
      ASSERT_GE(shown.size(), 2u) << window << " over the bracket";
      const double bracketTop = shown[shown.size() - 2].frame.y;
      const double top = player.find(window)->parent()->getBounds(rt::stage()).y;
      EXPECT_GE(top, bracketTop + ribbon)
          << window << ": its title lies on the bracket's, " << top - bracketTop << " px below the bracket's top";
    };
    player.click("Bottom.MyShenjia");
    player.waitUntil("the worth ranking", [&] { return !player.textOf("ShenJia.NeiRong.0.PlayName").empty(); });
    expectBelow("ShenJia");
    player.click("ShenJia.close");
    player.click("Bottom.MyHuoban");
    player.waitUntil("the servers", [&] { return player.textOf("sx.0.ServerName") == "1服"; });
    expectBelow("top");
  }
}

// Where the bracket is drawn smaller, a window opened over it would stand a little lower, the bracket's title ribbon
// peeking out above its own: there the window's ribbon lies over the bracket's, its top level with the bracket's.
TEST_P(CrossServerWarJourney, TheWindowsOverTheBracketLetNoneOfItsTitlePeekAboveTheirs) {
  for (const rt::Size screen : {rt::Size{960, 640}, rt::Size{1024, 768}, rt::Size{1136, 640}, rt::Size{960, 540}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    if (screen != rt::Size{960, 640}) restart();
    enterAtStage(19, screen);
    player.waitUntil("the champion", [&] { return player.sees("Mid.wenzi2.PlayName"); });
    for (const char* opener : {"Bottom.MyHaixuan", "Bottom.MyXiazhu", "Bottom.MyShenjia", "Bottom.MyHuoban"}) {
      player.click(opener);
      player.wait(std::chrono::milliseconds(900));
      const auto shown = layout::shownWindows();
      ASSERT_GE(shown.size(), 2u) << opener << " over the bracket";
      const double bracketTop = shown[shown.size() - 2].frame.y, top = shown.back().frame.y;
      EXPECT_TRUE(top <= bracketTop + 1 || top >= bracketTop + 50)
          << opener << ": its window's top " << top - bracketTop << " px below the bracket's";
      const auto window = shown.back().win.cast<rt::Container>();
      ASSERT_TRUE(window);
      for (const auto& close : player.findAll("close")) {
        if (window->contains(close) && close->visible()) {
          player.click(close);
          break;
        }
      }
      player.wait(std::chrono::milliseconds(400));
    }
  }
}

TEST_P(CrossServerWarJourney, TheFinalRankingsPodiumShowsEachPlaqueWhole) {
  // A step's plaque of its metal runs 26 to 60 below the step's top; its foot is not to be cut by the window's.
  constexpr std::array<std::uint32_t, 4> kMetals = {0xE0B23A, 0xC7CCD4, 0xC98A4A, 0xA08060};
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1250, 650}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    if (screen.width > 800) restart();
    openTheFinalRankings(screen);
    const auto steps = player.findAll("top.podium");
    ASSERT_EQ(steps.size(), kMetals.size());
    for (std::size_t place = 0; place < kMetals.size(); ++place) {
      const rt::Rect step = steps[place]->globalBounds();
      const rt::Rect plaqueFoot{step.x + 20, step.y + 52, step.width - 40, 6};
      EXPECT_GT(player.shareOf(plaqueFoot, kMetals[place], 24), 0.5) << "the plaque of place " << place;
    }
  }
}

// Before the final is fought the podium stands empty; once it is, its four stand on it.
TEST_P(CrossServerWarJourney, ThePodiumStandsEmptyUntilTheFinalIsFought) {
  enterAtStage(3);
  player.click("Bottom.MyHuoban");
  player.waitForRequest(kTopFour);
  player.waitUntil("the servers", [&] { return player.textOf("sx.0.ServerName") == "1服"; });
  player.wait(std::chrono::milliseconds(700));
  for (const auto& slot : player.findAll("top.PlayTop")) {
    EXPECT_EQ(slot.cast<rt::Container>()->numChildren(), 0) << "a figure before the final";
  }
  restart();
  openTheFinalRankings({1250, 650});
  for (const auto& slot : player.findAll("top.PlayTop")) EXPECT_GT(slot.cast<rt::Container>()->numChildren(), 0);

  // The four are the champion, the final's loser and the two semi-finals' losers: four players, each with his own
  // fight number.
  std::vector<std::string> fights;
  for (int place = 0; place < 4; ++place) {
    rest(fmt::format("top.PlayTop.{}", place));
    player.waitUntil("the figure's tip", [&] { return player.sees("YazhuTips.tipBg"); });
    fights.push_back(player.textOf("YazhuTips.PlayBattle"));
    lift();
    if (!isTouch()) player.hover("top.gb");
    player.waitUntil("the tip gone", [&] { return !player.sees("YazhuTips.tipBg"); });
  }
  std::vector<std::string> sorted = fights;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end())
      << "a player twice on the podium: " << testing::PrintToString(fights);
}

/// The tip of a figure on the podium stands at the finger or the pointer, below it or above it, and on no screen over
/// the window's title or past the screen's top, wherever the figure is pressed.
TEST_P(CrossServerWarJourney, AFiguresTipStandsClearOfTheFinalRankingsTitle) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1250, 650}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    if (screen.width > 800) restart();
    openTheFinalRankings(screen);
    const rt::Rect frame = player.find("top")->parent()->getBounds(rt::stage());
    const double ribbon = screen.height > 1000 ? 75 : 50;
    for (int place = 0; place < 4; ++place) {
      player.press(fmt::format("top.PlayTop.{}", place));
      player.waitUntil("the figure's tip", [&] { return player.sees("YazhuTips.tipBg"); });
      const rt::Rect tip = player.find("YazhuTips.tipBg")->getBounds(rt::stage());
      EXPECT_GE(tip.y, frame.y + ribbon) << "place " << place << ": the tip at " << tip.x << "," << tip.y
                                         << " over the title of a window from " << frame.y;
      if (place == 0) screenshot(fmt::format("final-tip-{}x{}", screen.width, screen.height));
      player.release();
    }
  }
}

TEST_P(CrossServerWarJourney, AnOffersDescriptionShowsBesideThePointerThatReachesIt) {
  enterAtStage(2);
  player.waitFor("Rule.replskill");
  player.click("close");
  rt::sendNotification(MainType::SHOW, {}, MainType::CROSS_SERVER_WAR_BATTLE_RECRUIT);
  player.waitUntil("the offers", [&] { return player.sees("CrossServerBattleRecruit.NeiRong.0.HaoGanCount"); });
  player.wait(std::chrono::milliseconds(700));
  const auto offers = player.findAll("CrossServerBattleRecruit.NeiRong.Wanted");
  ASSERT_EQ(offers.size(), 2u);
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const rt::Rect offer = offers[i]->getBounds(rt::stage());
    const rt::Point at{offer.x + offer.width / 2, offer.y + offer.height / 2};
    // A finger presses the offer where it lands; a pointer comes over it.
    if (isTouch()) {
      rt::stage()->pointerPress(at);
    } else {
      rt::stage()->pointerMove(at);
    }
    player.wait(std::chrono::milliseconds(100));
    const std::string key = "CrossServerBattleRecruit.p" + std::to_string(1101 + i);
    ASSERT_TRUE(player.sees(key)) << key;
    const rt::Rect shown = player.find(key)->getBounds(rt::stage());
    EXPECT_EQ(shown.x, at.x + 10) << key;
    EXPECT_EQ(shown.y, at.y + 10) << key;
    if (isTouch()) player.release();
  }
}

/// The stake window opens over the bracket where its match's coin was tapped, its first player's panel under that spot.
/// In the touch builds no tip of his stands over its amount and controls then, also where the pointer stays after the
/// tap, as when the build is played with a mouse; a finger held on a player shows his tip, and lifting it takes the tip
/// away.
TEST_P(CrossServerWarJourney, TheStakeWindowOpensWithNoTipOverItsControls) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    enterTheBracketOn(screen, screen.width > 800);
    // A press and a release where the pointer stays, as a mouse leaves it.
    const rt::Point coin = player.find("Left.XiaZhuRec.0.xiazhu")->globalBounds().center();
    rt::stage()->pointerMove(coin);
    rt::stage()->pointerPress(coin);
    rt::stage()->pointerRelease(coin);
    player.waitFor("Yazhu.OK");
    player.wait(std::chrono::milliseconds(800));
    const bool tipShown = player.sees("YazhuTips.tipBg");
    // In the mouse build the pointer does rest on the first player, whose tip then shows beside it.
    if (isTouch()) {
      EXPECT_FALSE(tipShown) << "a tip over the stake's controls";
    }
    screenshot(fmt::format("crossserver-stake-opened-{}x{}", screen.width, screen.height));
    if (isTouch()) {
      player.press("Yazhu.NeiRong.1.PlayLv");
      player.waitUntil("the held player's tip", [&] { return player.textOf("YazhuTips.PlayServer") == "2 服"; });
      EXPECT_TRUE(player.sees("YazhuTips.tipBg"));
      player.release();
      EXPECT_FALSE(player.sees("YazhuTips.tipBg")) << "the finger lifted";
    }
    player.click("close");
    player.waitUntilGone("Yazhu.OK");
  }
}

TEST_P(CrossServerWarJourney, AStakeIsPlacedListedAndCollected) {
  enterAtStage(3);
  waitForTheNames();
  rest("Left.PlayNameRec.1.PlayName");
  player.waitForRequest(kPlayerView);
  EXPECT_THAT(server.received(kPlayerView), Words(0, 502));
  player.waitUntil("the tip", [&] { return player.textOf("YazhuTips.PlayServer") == "2 服"; });
  EXPECT_EQ(player.textOf("YazhuTips.PirateShip"), "2 转 3");
  lift();

  // The total is slow to come: the window takes no amount yet, but it can be closed.
  server.replaceNextReply(kStakeTotal, [](Player&, sandbox::Request&) {});
  player.click("Left.XiaZhuRec.0.xiazhu");
  player.waitFor("Yazhu.OK");
  EXPECT_EQ(player.textOf("Yazhu.GoldCount"), "10000");
  player.click("close");
  player.waitUntilGone("Yazhu.OK");

  player.click("Left.XiaZhuRec.0.xiazhu");
  player.waitForRequest(kStakeTotal);
  player.waitUntil("the amounts take input", [&] { return player.find("Yazhu.addTelm")->mouseEnabled(); });
  player.click("Yazhu.addTelm");
  EXPECT_EQ(player.textOf("Yazhu.GoldCount"), "20000");
  player.click("Yazhu.max");
  EXPECT_EQ(player.textOf("Yazhu.GoldCount"), "100000");
  player.click("Yazhu.addTelm");
  player.waitForText("已经最大下注");
  player.click("Yazhu.MinTelm");
  EXPECT_EQ(player.textOf("Yazhu.GoldCount"), "90000");
  player.waitUntil("the refusal has faded", [&] { return !player.seesText("已经最大下注"); });
  screenshot("crossserver-stake");

  // An amount that no word holds is not sent as another, smaller stake.
  player.type("Yazhu.GoldCount", "4294967296");
  player.click("Yazhu.OK");
  player.wait(std::chrono::milliseconds(500));
  EXPECT_EQ(server.countReceived(kPlaceStake), 0);
  EXPECT_TRUE(player.sees("Yazhu.OK"));
  player.type("Yazhu.GoldCount", "90000");
  player.click("Yazhu.OK");
  player.waitForRequest(kPlaceStake);
  EXPECT_THAT(server.received(kPlaceStake), Words(0, role()->roleID(), 1, 501, 90000));
  player.waitUntil("the balance", [] { return role()->silver() == kCrossServerSilver - 90'000; });

  player.click("Bottom.MyXiazhu");
  player.waitForRequest(kMyStakes);
  player.waitUntil("the stake's line", [&] { return player.textOf("yazhu.NeiRong.0.BattleCount") == "16强赛"; });
  EXPECT_EQ(player.textOf("yazhu.Top.shayin1"), "90000");
  EXPECT_EQ(player.textOf("yazhu.Top.shayin2"), "0");
  player.click("yazhu.close");

  pushStage(6);
  player.waitForRequest(kResults);
  player.click("Bottom.MyXiazhu");
  player.waitUntil("the winnings", [&] { return player.textOf("yazhu.Top.shayin2") == "180000"; });
  EXPECT_THAT(player.textOf("yazhu.NeiRong.0.PlayName"), testing::HasSubstr("赢取了180000沙银"));
  player.click("yazhu.OK");
  player.waitForRequest(kCollect);
  player.waitForText("成功提取180000沙银");
  // Backing the winner leaves the player richer than before his stake.
  player.waitUntil("the winnings are paid", [] { return role()->silver() == kCrossServerSilver + 90'000; });
  player.click("yazhu.close");
}

TEST_P(CrossServerWarJourney, AMatchIsReplayedAndTheRankingsShow) {
  enterAtStage(19);
  player.waitUntil("the champion", [&] { return player.sees("Mid.wenzi2.PlayName"); });
  EXPECT_TRUE(player.find("Left.LightREC5.top")->visible() || player.find("Right.LightREC5.top")->visible());
  expectTheLinesMeet("Left");
  expectTheLinesMeet("Right");
  screenshot("crossserver-bracket-champion");

  player.press("Left.FangDaJingRec.0.fangdajing");
  player.waitForRequest(kMatchReport);
  EXPECT_THAT(server.received(kMatchReport), Words(0, 1));
  player.waitUntil("the games", [&] { return player.textOf("battlezhanbao.NeiRong.0.BattleCount") == "第 1 局"; });
  const int reports = server.countReceived(kMatchReport);
  heard->listen(fight::FightNote::PLAYBACK_END);
  player.click("battlezhanbao.NeiRong.0.replskill");
  player.waitForRequest(kCrossReplay);
  player.waitUntil(
      "the replay's end", [&] { return heard->count(fight::FightNote::PLAYBACK_END) > 0; }, std::chrono::seconds(120));
  player.wait(std::chrono::milliseconds(1100));
  player.clickAt({60, 200});
  player.waitUntil("the report is back after the replay", [&] { return player.sees("battlezhanbao.close"); });
  player.waitUntil("the match asked again", [&] { return server.countReceived(kMatchReport) > reports; });
  EXPECT_TRUE(player.sees("Bottom.MyHuoban")) << "the bracket is back too";
  player.click("battlezhanbao.close");

  player.click("Bottom.MyHaixuan");
  player.waitForRequest(kHeats);
  player.waitUntil("the heats", [&] { return player.textOf("haixuanzhanbao.NeiRong.2.BattleCount") == "第 3 局"; });
  // A win is marked in green, a loss (the second game) in red.
  constexpr std::uint32_t kWinGreen = 0x7FDC6A, kLossRed = 0xFF7A66;
  const rt::Rect won = player.find("haixuanzhanbao.NeiRong.0.winImage")->globalBounds();
  const rt::Rect lost = player.find("haixuanzhanbao.NeiRong.1.winImage")->globalBounds();
  EXPECT_GT(player.shareOf(won, kWinGreen), 0.03);
  EXPECT_GT(player.shareOf(lost, kLossRed), 0.03);
  EXPECT_LT(player.shareOf(lost, kWinGreen), 0.01);
  player.click("close");

  player.click("Bottom.MyShenjia");
  player.waitUntil("the worth ranking", [&] { return player.sees("ShenJia.Top.ShenjiaCount"); });
  EXPECT_EQ(player.textOf("ShenJia.Top.ShenjiaCount"), "960000 沙银");
  player.click("ShenJia.close");

  player.click("Bottom.MyHuoban");
  player.waitForRequest(kServers);
  player.waitForRequest(kTopFour);
  player.waitUntil("the servers", [&] { return player.textOf("sx.0.ServerName") == "1服"; });
  const int views = server.countReceived(kPlayerView);
  rest("top.PlayTop.0");
  player.waitUntil("the figure's tip", [&] { return player.textOf("YazhuTips.PlayLv").starts_with("Lv."); });
  EXPECT_EQ(server.countReceived(kPlayerView), views) << "a figure holds its player's view already";
  EXPECT_EQ(player.textOf("YazhuTips.ShaYin"), "10000 沙银") << "the champion's worth, as the view gives it";
  lift();
  // Each of the four stands on the podium step that names its place.
  const auto steps = player.findAll("top.podium");
  ASSERT_EQ(steps.size(), 4u);
  for (int place = 0; place < 4; ++place) {
    const rt::Point feet = player.find(fmt::format("top.PlayTop.{}", place))->localToGlobal({});
    const rt::Rect step = steps.at(place)->globalBounds();
    EXPECT_TRUE(feet.x > step.x && feet.x < step.right() && std::abs(feet.y - step.y - 10) <= 2) << "place " << place;
  }
  screenshot("crossserver-final-ranking");
  player.click("top.gb");

  // The strip of news waits while the war's window stands over its band: its notes show, one after the other, once
  // the window has gone.
  server.push(kAnnouncementPush, Body().u32(0, 2));
  server.push(kAnnouncementPush,
              Body().u32(0, 5, 200'001, 1001).sized(Body().text("[1]海鸥")).u32(60, 3, 2, 2, 1, 0, 0));

  player.click("Bottom.MyShenjia");
  player.waitFor("ShenJia.close");
  pushStage(20);
  player.waitUntilGone("Bottom.MyHuoban");
  EXPECT_FALSE(player.sees("ShenJia.close"));
  player.waitForText("跨服争霸十六强赛结束！");
  player.waitForText("[1]海鸥");
  player.waitForText("跨服霸主称号");
}

// The final ranking stands over the bracket: its close covers the bracket's, or stands well apart from it.
/// The final's replay plays the two finalists' crews, each under its captain's name, the game won by the side that the
/// report names; the player's own crew and his rival are not in it.
TEST_P(CrossServerWarJourney, TheFinalsReplayShowsTheTwoFinalists) {
  enterAtStage(19);
  player.waitUntil("the champion", [&] { return player.sees("Mid.wenzi2.PlayName"); });
  player.press("Mid.wenzi2.ZhanBao");
  player.release();
  player.waitUntil("the games", [&] { return player.textOf("battlezhanbao.NeiRong.0.BattleCount") == "第 1 局"; });
  heard->listen(fight::FightNote::PLAYBACK_END);
  player.click("battlezhanbao.NeiRong.0.replskill");
  player.waitForRequest(kCrossReplay);
  player.wait(std::chrono::seconds(3));
  screenshot("crossserver-final-replay");
  EXPECT_TRUE(player.seesText("海鸥")) << "the champion's crew";
  EXPECT_TRUE(player.seesText("渔火")) << "the other finalist's crew";
  EXPECT_FALSE(player.seesText("黑帆莫莉")) << "the player's rival";
  EXPECT_FALSE(player.seesText(role()->roleName())) << "the player's own crew";
}

/// A war's replay switches the scene to its battle beach, whose place's title would come in at the top of the middle,
/// under and between the two power plates: the beach shows none, on the small screens or the large.
TEST_P(CrossServerWarJourney, TheFinalsReplayShowsNoPlacesTitleUnderItsPowerPlates) {
  bool again = false;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{1250, 650}}) {
    const std::string at = fmt::format("at {}x{}", screen.width, screen.height);
    if (std::exchange(again, true)) restart();
    watchTheFinalsFirstGameOn(screen);
    expectNoPlacesTitleUnderThePowerPlates(player, at);
    screenshot(fmt::format("crossserver-final-replay-{}x{}", screen.width, screen.height));
  }
}

// The back group's first two places stand close together across, a name's width apart or less: on the narrow screens
// they stand two rows apart, on the wide one further apart across, so that each line-up of the final's replay
// stands with every name clear of the others' bodies.
TEST_P(CrossServerWarJourney, TheFinalsReplayShowsEachNameClearOfTheOtherFighters) {
  bool again = false;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1024, 768},
                                rt::Size{1136, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    const std::string at = fmt::format("at {}x{}", screen.width, screen.height);
    if (std::exchange(again, true)) restart();
    watchTheFinalsFirstGameOn(screen);
    const auto field = rt::facade().retrieveMediator<fight::FightMsgAndCompMediator>()->fightMain()->m_FightMapRoot;
    std::vector<rt::Ref<fight::FighterDisplayer>> shown;
    // Each side's four, once the first move of the fight has shown them all and they stand at their places.
    player.waitUntil("both line-ups at their places", [&] {
      shown.clear();
      bool home = true;
      for (int fighterID = 1; fighterID <= 200; ++fighterID) {
        const auto fighter = field->findFighter(fighterID);
        if (!fighter || !fighter->visible()) continue;
        shown.push_back(fighter);
        const auto place = field->getPositionPoint(fighterID);
        home = home && place && rt::distance(*place, fighter->position()) < 1;
      }
      return shown.size() >= 8 && home;
    });
    for (const auto& named : shown) {
      for (const auto& child : named->children()) {
        const auto label = child.as<TextField>();
        if (!label || !label->visible() || label->text().empty()) continue;
        const rt::Rect name = label->globalBounds();
        for (const auto& other : shown) {
          if (other == named) continue;
          // The body, about the feet; arms and weapons reach out beside it.
          const rt::Rect drawn = other->partnerLayer()->globalBounds();
          const double feet = other->localToGlobal({0, 0}).x;
          const rt::Rect body{feet - drawn.width / 4, drawn.y, drawn.width / 2, drawn.height};
          EXPECT_FALSE(name.intersects(body))
              << label->text() << " at " << name.x << "," << name.y << " over fighter " << other->fighterID() << " at "
              << body.x << "," << body.y << " " << body.width << "x" << body.height << " " << at;
        }
      }
    }
  }
}

TEST_P(CrossServerWarJourney, TheFinalRankingsCloseCoversTheBracketsOrStandsApartFromIt) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1024, 768},
                                rt::Size{1136, 640}, rt::Size{1250, 650}}) {
    if (screen.width > 800) restart();
    enterAtStage(19, screen);
    player.waitUntil("the champion", [&] { return player.sees("Mid.wenzi2.PlayName"); });
    rt::Rect bracket;
    for (const auto& close : player.findAll("close")) {
      if (close->globalBounds().x > bracket.x) bracket = close->globalBounds();
    }
    player.click("Bottom.MyHuoban");
    player.waitUntil("the servers", [&] { return player.textOf("sx.0.ServerName") == "1服"; });
    const rt::Rect own = player.find("top.gb")->globalBounds();
    const bool covers = own.contains(rt::Point{bracket.x + bracket.width / 2, bracket.y + bracket.height / 2});
    const bool apart = own.right() + own.width <= bracket.x;
    EXPECT_TRUE(covers || apart) << screen.width << "x" << screen.height << ": the ranking's close at " << own.x << ","
                                 << own.y << ", the bracket's at " << bracket.x << "," << bracket.y;
  }
}

TEST_P(CrossServerWarJourney, TheWindowsThatNoControlOpensAndTheRemoval) {
  enterAtStage(2);
  player.waitFor("Rule.replskill");
  EXPECT_FALSE(player.sees("Rule.baoming")) << "no sign-up once it has closed";
  player.click("close");

  // The lobby stands visible and empty: a showing builds it, and one after a hiding only asks for the top four.
  rt::sendNotification(MainType::SHOW, {}, MainType::CROSS_SERVER_WAR_LOBBY);
  player.waitFor("signUpBtn");
  player.click("ruleBtn");
  player.click("signUpBtn");
  player.waitForRequest(kSignUp);
  player.click("close");
  player.waitUntilGone("signUpBtn");
  const int tops = server.countReceived(kTopFour);
  rt::sendNotification(MainType::SHOW, {}, MainType::CROSS_SERVER_WAR_LOBBY);
  player.waitUntil("the top four asked", [&] { return server.countReceived(kTopFour) == tops + 1; });
  EXPECT_FALSE(player.sees("signUpBtn"));

  rt::sendNotification(MainType::SHOW, {}, MainType::CROSS_SERVER_WAR_TOAST);
  player.waitForRequest(10330);
  player.waitForRequest(10329);
  player.click("close");

  rt::sendNotification(MainType::SHOW, {}, MainType::CROSS_SERVER_WAR_BATTLE_RECRUIT);
  player.waitUntil("the offers", [&] { return player.sees("CrossServerBattleRecruit.NeiRong.0.HaoGanCount"); });
  EXPECT_EQ(player.textOf("CrossServerBattleRecruit.NeiRong.0.HaoGanCount"), "2000");
  player.click("CrossServerBattleRecruit.Bottom.zhaomu");
  player.waitForRequest(10219);
  EXPECT_THAT(server.received(10219), Words(0, 0, 1101)) << "the first offer is chosen without a press";

  rt::sendNotification("CrossServerWarCommand_del_cmd");
  EXPECT_FALSE(rt::facade().hasMediator("CrossServerWarEntryMediator"));
  EXPECT_FALSE(rt::facade().hasMediator("CrossServerWarBattleRecruitMediator"));
  rt::sendNotification("ForcesWarCommand_del_cmd");
  EXPECT_FALSE(rt::facade().hasMediator("ForcesWarFightMediator"));
  EXPECT_FALSE(rt::facade().hasCommand("ForcesWarCommand_init_cmd"));
}

}  // namespace

PLAY_IN_BOTH_BUILDS(CrossServerWarJourney);

}  // namespace kesra::test
