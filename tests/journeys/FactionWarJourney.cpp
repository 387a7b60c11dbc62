#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "modules/fight/model/FightNote.h"
#include "modules/forceswar/view/ForcesWarFightWin.h"
#include "modules/forceswar/view/ForcesWin.h"
#include "modules/forceswar/view/components/FleetPlayback.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/display/Container.h"
#include "runtime/display/Picker.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/ForcesWar.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/Tasks.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/layout/LayoutCheck.h"
#include "ui/win/WinInstance.h"

#include "BroadcastPlate.h"
#include "FoldedMenu.h"
#include "Places.h"

namespace kesra::test {
namespace {

using sandbox::Body;
using sandbox::Player;

constexpr int kFactionState = 10342, kFactionSignUp = 10343, kFactionStake = 10344, kFactionRound = 10345;
constexpr int kFactionRefresh = 10353, kFactionStatePush = 30252, kFactionPoll = 10348;
constexpr int kFactionLevel = 60, kFactionFlag = 26;

class FactionWarJourney : public BothBuildsJourney {
 protected:
  void enterInState(int state, rt::Size screen = {1250, 650}) {
    server.prepare([state](Player& peer) {
      peer.state<sandbox::Events>().factionWar = state;
      auto& own = peer.state<sandbox::Character>();
      own.level = kFactionLevel;
      own.faction = 1;
      own.flags.insert(kFactionFlag);
      own.silver = 5'000'000;
      own.gold = 2'000;
    });
    player.logIn(GetParam(), screen);
    if (!isTouch() && player.sees("minbtn")) player.click("minbtn");
  }

  void openEntry() {
    clickInSecondBar(player, isTouch(), "InfluenceBattleSP.InfluenceBattle", "riChangLei", "evydaytaskSp.evydaytask");
    player.waitFor("BaoMing.getBonusBtn");
  }

  void watchTwoRounds();

  /// Logs in signed up while the battle runs and enters it on the given screen, until its first round shows.
  void enterTheFirstRound(rt::Size screen) {
    server.prepare([](Player& peer) { peer.state<sandbox::FactionWar>().signedUp = true; });
    enterInState(3, screen);
    openEntry();
    player.waitUntil("the battle runs", [&] { return player.textOf("BaoMing.getBonusBtn") == "点击进入"; });
    player.click("BaoMing.getBonusBtn");
    player.waitUntil("the first round", [&] { return player.textOf("Right.text1") == "第 1 轮"; });
  }

  /// Logs in while the sign-up runs and opens the entry on the given screen, until its countdown shows.
  void enterAtTheCountdown(rt::Size screen) {
    enterInState(1, screen);
    openEntry();
    player.waitUntil("the countdown", [&] { return !player.textOf("BaoMing.titletime").empty(); });
  }

  /// The button art draws a caption at 0.46 of its button's height, at most 26: the sign-up's captions, which the
  /// window writes, are as large as the stakes'.
  void expectCaptionsAsLargeAsTheStakes() {
    const double stake = std::min(std::floor(player.find("Influence.xiazhu.0.orbtn")->height() * 0.46), 26.0);
    for (const char* key : {"BaoMing.getBonusBtn", "BaoMing.UpdateBtn"}) {
      const auto format = player.find(key).cast<Button>()->textFormat();
      ASSERT_TRUE(format && format->size) << key;
      EXPECT_GE(*format->size, stake) << key;
    }
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();

  void pushState(int state) {
    server.player().state<sandbox::Events>().factionWar = state;
    server.push(kFactionStatePush, Body().u32(0, state));
  }
};

TEST_P(FactionWarJourney, SignUpStakeAndTheSumsAnnounced) {
  enterInState(1);
  player.waitForText("势力战开始报名了！");
  player.waitForText("势力战报名进行中，报名后可为势力下注！");
  openEntry();
  EXPECT_EQ(player.textOf("BaoMing.titletime"), "可投注时间还有");
  expectCaptionsAsLargeAsTheStakes();
  const int states = server.countReceived(kFactionState);
  player.click("BaoMing.getBonusBtn");
  player.waitForRequest(kFactionSignUp);
  player.waitForText("成功");
  player.waitUntil("the state asked again", [&] { return server.countReceived(kFactionState) > states; });
  player.waitUntil("signed up", [&] { return player.textOf("BaoMing.getBonusBtn") == "已报名"; });
  player.click("BaoMing.UpdateBtn");
  player.waitForRequest(kFactionRefresh);

  player.click("Influence.xiazhu.0.orbtn");
  player.waitFor("tishikuang.TXT.OK");
  player.waitUntil("the totals", [&] { return player.textOf("tishikuang.TXT.1text") == "800000"; });
  EXPECT_EQ(player.textOf("tishikuang.TXT.3text"), "3000000");
  player.click("tishikuang.TXT.addTelm1");
  player.click("tishikuang.TXT.addTelm2");
  player.click("tishikuang.TXT.max2");
  EXPECT_EQ(player.textOf("tishikuang.TXT.8text"), "1000");
  player.waitUntil("the replies' texts have faded", [&] { return !player.seesText("成功"); });
  screenshot("faction-stake");
  server.player().state<sandbox::Character>().giftGold = 77;
  player.click("tishikuang.TXT.OK");
  player.waitForRequest(kFactionStake);
  EXPECT_THAT(server.received(kFactionStake), Words(0, role()->roleID(), 2, 1000, 10000));
  player.waitUntil("the balances", [] { return role()->gold() == 1000 && role()->silver() == 4'990'000; });
  EXPECT_EQ(role()->giftGold(), 77);
  player.waitUntil("the mark", [&] { return player.sees("Influence.xiazhu.0.yazhu"); });

  heard->listen(newmainmenu::MenuNote::SYSTEM_CHAT);
  pushState(2);
  player.waitForText("势力战报名结束了！");
  const std::string totals = "势力战下注结束：翠湾沙银1200000金币300，绛湾沙银810000金币1000，玄湾沙银450000金币120。";
  player.waitForText(totals);
  EXPECT_EQ(rt::toText(heard->last(newmainmenu::MenuNote::SYSTEM_CHAT)), totals) << "the totals go to the chat too";
}

/// The stakes are settled when the war ends: a mail tells what each backed faction brought, the stake on the winner
/// paid back twice, the other lost, and the winnings are collected from it.
TEST_P(FactionWarJourney, AMailTellsWhatTheStakesWonOrLostWhenTheWarEnds) {
  server.prepare([](Player& peer) { peer.announce("factionWarOnTheClock"); });
  enterInState(1);
  openEntry();
  player.click("BaoMing.getBonusBtn");
  player.waitUntil("signed up", [&] { return player.textOf("BaoMing.getBonusBtn") == "已报名"; });
  // 10000 silver on 绛湾 (the first button) and 10000 on 翠湾 (the second), which wins the war.
  for (const char* button : {"Influence.xiazhu.0.orbtn", "Influence.xiazhu.1.orbtn"}) {
    const int stakes = server.countReceived(kFactionStake);
    player.click(button);
    player.waitFor("tishikuang.TXT.OK");
    player.waitUntil("the totals", [&] { return !player.textOf("tishikuang.TXT.1text").empty(); });
    player.click("tishikuang.TXT.addTelm1");
    player.click("tishikuang.TXT.OK");
    player.waitUntil("the stake", [&] { return server.countReceived(kFactionStake) > stakes; });
    player.waitUntilGone("tishikuang.TXT.OK");
  }
  const double silver = role()->silver();
  auto& war = server.player().state<sandbox::FactionWar>();
  std::int64_t onTheWinner = 0;
  for (const auto& stake : war.own) onTheWinner += stake.faction == 1 ? stake.value : 0;
  ASSERT_GT(onTheWinner, 0);
  const std::int64_t won = 2 * onTheWinner;
  player.waitUntil(
      "the war's end", [&] { return war.own.empty(); }, std::chrono::seconds(600));
  player.click("close");
  player.waitUntilGone("BaoMing.getBonusBtn");
  clickInMainBar(player, isTouch(), "emailSp.email");
  player.waitFor("defaultinbox.textPage");
  player.wait(std::chrono::seconds(1));
  player.clickText("势力战押注");
  player.waitFor("inboxpanel.return");
  player.waitForText("获得以下奖励");
  screenshot("faction-stakes-mail");
  std::string told;
  for (const std::string& text : player.texts()) {
    if (text.find("您押注") != std::string::npos) told = text;
  }
  EXPECT_THAT(told, testing::AllOf(testing::HasSubstr("绛湾"), testing::HasSubstr("翠湾"),
                                   testing::HasSubstr(std::to_string(won))));
  player.click("inboxpanel.collect");
  player.waitUntil("the winnings", [&] { return role()->silver() == silver + double(won); });
}

/// Before the day's sign-up the countdown tells the real time left to it, nearer at every opening, and at its end the
/// sign-ups open.
TEST_P(FactionWarJourney, BeforeTheSignUpItsCountdownComesNearerAndThenTheSignUpsOpen) {
  // The login comes two minutes before eight in the evening, eight hours east of UTC.
  host.startedAtMs += 7.0 * 3'600'000 + 58 * 60'000;
  enterInState(0);
  openEntry();
  const auto told = [&] { return player.textOf("BaoMing.textTime") != "0:00:00"; };
  player.waitUntil("the countdown", told);
  EXPECT_EQ(player.textOf("BaoMing.titletime"), "可报名时间还有");
  const std::string first = player.textOf("BaoMing.textTime");
  EXPECT_THAT(first, testing::MatchesRegex("0:0[12]:[0-5][0-9]"));
  player.click("close");
  player.wait(std::chrono::seconds(40));
  openEntry();
  player.waitUntil("the countdown", told);
  EXPECT_LT(player.textOf("BaoMing.textTime"), first) << "the second opening tells the time left since the first";
  player.wait(std::chrono::minutes(2));
  player.waitUntil("the sign-ups open", [&] { return player.textOf("BaoMing.titletime") == "可投注时间还有"; });
  EXPECT_THAT(player.textOf("BaoMing.textTime"), testing::MatchesRegex("0:0[0-2]:[0-5][0-9]"));
}

TEST_P(FactionWarJourney, OnTheLargeScreenTheStakeWindowStandsClearOfTheChatBox) {
  enterInState(1, {1920, 1080});
  openEntry();
  player.click("BaoMing.getBonusBtn");
  player.waitUntil("signed up", [&] { return player.textOf("BaoMing.getBonusBtn") == "已报名"; });
  player.click("Influence.xiazhu.0.orbtn");
  player.waitUntil("the totals", [&] { return player.textOf("tishikuang.TXT.1text") == "800000"; });
  player.wait(std::chrono::milliseconds(700));

  const rt::Rect frame = player.find("tishikuang")->parent()->getBounds(rt::stage());
  EXPECT_GE(frame.width, 800) << "the window is laid out for the large screen";
  expectCaptionsAsLargeAsTheStakes();
  // The chat box lies above the faction war's windows, at the screen's left, and none of it covers this one, though
  // it shows above its shade.
  ASSERT_TRUE(chatBoxShown());
  for (const layout::Finding& finding : layout::inspect()) {
    EXPECT_FALSE(finding.kind == layout::kCovered && finding.path.starts_with("WinInstance(com.quorin.swc.Yazhu)") &&
                 finding.detail.find("lies over the frame") != std::string::npos)
        << finding.path << ": " << finding.detail;
  }
  screenshot("faction-stake-large");
}

TEST_P(FactionWarJourney, OnTheLargeScreenTheEntryStandsClearOfTheChatBox) {
  enterAtTheCountdown({1920, 1080});
  ASSERT_TRUE(chatBoxShown());
  // The chat box lies above the faction war's windows at the screen's left: none of it covers the entry's frame,
  // the sign-up panel at its foot included, though it shows above its shade.
  for (const layout::Finding& finding : layout::inspect()) {
    EXPECT_FALSE(finding.kind == layout::kCovered &&
                 finding.path.starts_with("WinInstance(com.quorin.swc.InfluenceBattle)") &&
                 finding.detail.find("lies over the frame") != std::string::npos)
        << finding.path << ": " << finding.detail;
  }
  screenshot("faction-entry-large");
}

TEST_P(FactionWarJourney, OnTheSmallScreensTheEntryAndTheStakesStandClearOfTheChatBox) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build's entry stands above its chat box there, as the next journey plays";
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    if (screen.width > 800) restart();
    enterAtTheCountdown(screen);
    ASSERT_TRUE(chatBoxShown());
    // The chat box's small view and the button that opens it, which lie above the faction war's windows.
    const rt::Rect chat = player.find("minchat.input.minBack")->getBounds(rt::stage());
    const rt::Rect opener = player.find("minchat.maxchat")->getBounds(rt::stage());
    const auto expectClear = [&](const std::vector<rt::Ref<rt::Node>>& controls) {
      for (const auto& control : controls) {
        ASSERT_TRUE(control);
        const rt::Rect box = control->getBounds(rt::stage());
        EXPECT_FALSE(box.intersects(chat) || box.intersects(opener))
            << control->name() << " at " << box.x << ", " << box.y << " lies under the chat box";
      }
    };
    // The small view and its button stand where the window's lower left lies: the window stands above them, and a
    // press there is the window's, not the chat's.
    const auto expectPressesReachTheWindow = [&](const char* key) {
      rt::Ref<rt::Node> window = player.find(key), owner;
      while (window && !dynamic_cast<const WinInstance*>(window.get())) window = window->parent();
      for (owner = window; owner && !dynamic_cast<const forceswar::ForcesWin*>(owner.get());) owner = owner->parent();
      ASSERT_TRUE(window && owner) << key;
      const rt::Rect frame = window->globalBounds();
      int under = 0;
      for (double x = chat.x + 4; x < opener.right(); x += 12) {
        for (double y = chat.y + 4; y < chat.bottom(); y += 12) {
          if (!frame.contains(rt::Point{x, y})) continue;
          ++under;
          // The window, its shade included, takes it.
          const rt::Ref<rt::Node> target = rt::Picker({x, y}).target(*rt::stage());
          EXPECT_TRUE(target && (target == owner || owner.cast<rt::Container>()->contains(target)))
              << "a press at " << x << ", " << y << " reaches " << (target ? typeid(*target).name() : "nothing") << " "
              << (target ? target->name() : "");
        }
      }
      EXPECT_GT(under, 0) << key << " from " << frame.x << ", " << frame.y;
    };
    expectPressesReachTheWindow("BaoMing.getBonusBtn");
    std::vector<rt::Ref<rt::Node>> entry = player.findAll("Influence.xiazhu.orbtn");
    for (const char* key : {"BaoMing.getBonusBtn", "BaoMing.UpdateBtn", "BaoMing.titletime", "BaoMing.textTime"}) {
      entry.push_back(player.find(key));
    }
    expectClear(entry);
    screenshot(fmt::format("faction-entry-{}x{}", screen.width, screen.height));

    player.click("BaoMing.getBonusBtn");
    player.waitUntil("signed up", [&] { return player.textOf("BaoMing.getBonusBtn") == "已报名"; });
    player.click("Influence.xiazhu.0.orbtn");
    player.waitUntil("the totals", [&] { return player.textOf("tishikuang.TXT.1text") == "800000"; });
    std::vector<rt::Ref<rt::Node>> stakes{player.find("tishikuang.TXT.OK")};
    for (const char* key : {"addLabel", "MinTelm", "field", "addTelm", "max"}) {
      for (const char* row : {"1", "2"}) stakes.push_back(player.find(std::string("tishikuang.TXT.") + key + row));
    }
    expectClear(stakes);
    expectPressesReachTheWindow("tishikuang.TXT.OK");
    screenshot(fmt::format("faction-stake-{}x{}", screen.width, screen.height));
  }
}

// The mouse build's chat box and task tracer reach across the middle of a low screen: the entry and the stakes stand
// above them, so that each press on the sign-up panel, the right end of 刷新报名 under the tracer's lines included,
// reaches its button.
TEST_P(FactionWarJourney, OnTheMouseBuildsLowScreensTheEntryTakesThePressesBeneathTheChatBoxAndTracer) {
  if (isTouch()) GTEST_SKIP() << "the touch builds lay the entry out clear of their chat box";
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    if (screen.width > 800) restart();
    enterAtTheCountdown(screen);
    ASSERT_TRUE(chatBoxShown());
    player.click("BaoMing.getBonusBtn");
    player.waitUntil("signed up", [&] { return player.textOf("BaoMing.getBonusBtn") == "已报名"; });
    screenshot(fmt::format("faction-entry-mouse-{}x{}", screen.width, screen.height));
    const rt::Rect refresh = player.find("BaoMing.UpdateBtn")->getBounds(rt::stage());
    for (const double x : {refresh.x + 12, refresh.x + refresh.width / 2, refresh.right() - 12}) {
      const auto before = server.countReceived(kFactionRefresh);
      player.clickAt({x, refresh.y + refresh.height / 2});
      player.waitUntil(fmt::format("a refresh from {}", x),
                       [&] { return server.countReceived(kFactionRefresh) > before; });
    }
    player.click("Influence.xiazhu.0.orbtn");
    player.waitUntil("the totals", [&] { return player.textOf("tishikuang.TXT.1text") == "800000"; });
    player.click("tishikuang.TXT.addTelm1");
    player.click("tishikuang.TXT.OK");
    player.waitForRequest(kFactionStake);
  }
}

// The ships keep their size where the chart is drawn smaller: each home leaves room inside the chart for its fleet's
// spread of 100 and a ship's reach of 45 to each side and 81 up.
TEST_P(FactionWarJourney, OnASmallerChartTheHomesLeaveTheFleetsRoom) {
  enterTheFirstRound({960, 640});
  const rt::Rect chart = player.find("ThreePiont.seaBg")->globalBounds();
  for (const char* key : {"ThreePiont.Point1", "ThreePiont.Point2", "ThreePiont.Point3"}) {
    const rt::Point home = player.find(key)->localToGlobal({});
    // Within half a pixel, as the chart's scale leaves its edges between two.
    EXPECT_GE(home.x - 145 + 0.5, chart.x) << key;
    EXPECT_LE(home.x + 145 - 0.5, chart.right()) << key;
    EXPECT_GE(home.y - 181 + 0.5, chart.y) << key;
    EXPECT_LE(home.y + 100 - 0.5, chart.bottom()) << key;
  }
}

// On the smallest screen the ships' flags and fires reach past the chart's water: they are cut at the frame's inner
// edge, and nothing of the fleets is drawn over the frame or the panels beside it.
TEST_P(FactionWarJourney, OnTheSmallestScreenNoFlagOrFireShowsPastTheChart) {
  enterTheFirstRound({800, 480});
  const auto view =
      rt::facade().retrieveMediator("ForcesWarFightMediator")->viewComponent().cast<forceswar::ForcesWarFightWin>();
  player.waitUntil("the fleets set off", [&] { return view->map()->fleet(1)->numChildren() > 0; });
  const rt::Rect chart = player.find("ThreePiont.seaBg")->globalBounds();
  const rt::Rect water = player.find("ThreePiont.seaWater")->globalBounds();
  EXPECT_GE(water.y, chart.y + 5) << "the frame's width at the chart's top";
  for (int look = 0; look < 3; ++look) {
    player.wait(std::chrono::milliseconds(1000));
    EXPECT_TRUE(chart.contains(player.find("ThreePiont")->globalBounds()));
    const rt::Rect drawn = view->map()->fleet(1)->parent()->globalBounds();
    EXPECT_TRUE(water.contains(drawn)) << "the fleets drawn at " << drawn.x << "," << drawn.y << " " << drawn.width
                                       << "x" << drawn.height << ", the water at " << water.x << "," << water.y << " "
                                       << water.width << "x" << water.height;
  }
}

/// On the smallest screen the stake dialog runs down to the broadcast strip's place: a note that comes while it is
/// open waits for it, rather than lie over its frame.
TEST_P(FactionWarJourney, OnTheSmallestScreenTheStakeDialogHoldsTheBroadcastNotes) {
  enterAtTheCountdown({800, 480});
  player.click("BaoMing.getBonusBtn");
  player.waitUntil("signed up", [&] { return player.textOf("BaoMing.getBonusBtn") == "已报名"; });
  player.click("Influence.xiazhu.0.orbtn");
  player.waitUntil("the totals", [&] { return player.textOf("tishikuang.TXT.1text") == "800000"; });
  server.push(30040, Body().u32(0, sandbox::Events::kOpen));
  player.wait(std::chrono::seconds(3));
  const auto plate = PlateBesideItsNote::plate();
  rt::Ref<rt::Node> dialog = player.find("tishikuang.TXT.OK");
  while (dialog && !dynamic_cast<const WinInstance*>(dialog.get())) dialog = dialog->parent();
  ASSERT_TRUE(dialog);
  const rt::Rect frame = dialog->globalBounds();
  EXPECT_FALSE(plate && plate->intersects(frame))
      << "the strip at " << plate->x << "," << plate->y << " over the dialog down to " << frame.bottom();
  screenshot("faction-stake-broadcast-800x480");
}

/// Whether a is drawn before b, so that b stands over it where the two meet.
bool drawnBefore(const rt::Ref<rt::Node>& a, const rt::Ref<rt::Node>& b) {
  const auto chain = [](rt::Ref<rt::Node> node) {
    std::vector<rt::Ref<rt::Node>> up;
    for (; node; node = node->parent()) up.insert(up.begin(), node);
    return up;
  };
  const auto one = chain(a), other = chain(b);
  std::size_t n = 0;
  while (n < one.size() && n < other.size() && one[n] == other[n]) ++n;
  if (n == 0 || n == one.size() || n == other.size()) return n == one.size();
  const auto parent = one[n - 1].cast<rt::Container>();
  return parent->getChildIndex(one[n]) < parent->getChildIndex(other[n]);
}

/// The rising numbers of a round's losses, as they float over the sea view.
void collectRisingNumbers(const rt::Ref<rt::Node>& node, std::vector<rt::Ref<rt::Node>>& found) {
  if (!node->visible()) return;
  if (const auto text = node.as<TextField>()) {
    const std::string& shown = text->text();
    if (shown.size() > 1 && (shown[0] == '-' || shown[0] == '+') &&
        std::all_of(shown.begin() + 1, shown.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      found.push_back(node);
    }
  }
  if (const auto box = node.as<rt::Container>()) {
    for (int n = 0; n < box->numChildren(); ++n) collectRisingNumbers(box->getChildAt(n), found);
  }
}

/// The losses of a round rise over the sea view, and the stars that open at the round's end stand over them.
TEST_P(FactionWarJourney, TheStarsStandOverTheRoundsRisingLosses) {
  enterTheFirstRound({800, 480});
  const auto close = player.waitFor("InfluenceStar.close", std::chrono::seconds(60));
  std::vector<rt::Ref<rt::Node>> numbers;
  collectRisingNumbers(rt::stage(), numbers);
  ASSERT_FALSE(numbers.empty()) << "no loss rises at the round's end";
  for (const auto& number : numbers) {
    EXPECT_TRUE(drawnBefore(number, close)) << "\"" << number.cast<TextField>()->text() << "\" over the stars";
  }
  screenshot("faction-stars-over-losses");
}

/// The headcounts in their boxes, 绛湾, 翠湾 and 玄湾, and the losses that rise beside them, smallest first.
struct Headcounts {
  std::vector<std::string> boxes, rising;
};

/// Two rounds watched through, the stars left open: each round starts with the players that the round before left,
/// ends with its own losses rising beside the boxes, and the stars that its end opens mark who fell in it.
void FactionWarJourney::watchTwoRounds() {
  const auto counts = [&] {
    Headcounts seen;
    for (int box = 0; box < 3; ++box) {
      seen.boxes.push_back(player.textOf(fmt::format("Right.InfluenceCount.Count.{}.Counttext", box)));
    }
    std::vector<rt::Ref<rt::Node>> numbers;
    collectRisingNumbers(rt::stage(), numbers);
    for (const auto& number : numbers) seen.rising.push_back(number.cast<TextField>()->text());
    std::ranges::sort(seen.rising);
    return seen;
  };
  using Strings = std::vector<std::string>;
  enterTheFirstRound(isTouch() ? rt::Size{1136, 640} : rt::Size{1024, 768});
  EXPECT_EQ(counts().boxes, (Strings{"36 人", "39 人", "30 人"})) << "as the first round sails";
  player.waitFor("InfluenceStar.close", std::chrono::seconds(60));
  Headcounts ended = counts();
  EXPECT_EQ(ended.boxes, (Strings{"30 人", "34 人", "28 人"})) << "at the first round's end";
  EXPECT_EQ(ended.rising, (Strings{"-2", "-5", "-6"})) << "the first round's losses";

  player.waitUntil(
      "the next round", [&] { return player.textOf("Right.text1") == "第 2 轮"; }, std::chrono::seconds(90));
  EXPECT_EQ(counts().boxes, (Strings{"30 人", "34 人", "28 人"})) << "as the second round sails";
  player.waitUntilGone("InfluenceStar.close");
  player.waitFor("InfluenceStar.close", std::chrono::seconds(60));
  ended = counts();
  EXPECT_EQ(ended.boxes, (Strings{"27 人", "30 人", "26 人"})) << "at the second round's end";
  EXPECT_EQ(ended.rising, (Strings{"-2", "-3", "-4"})) << "the second round's losses";
  screenshot("faction-second-round-losses");
  // 青帆 fell in the second round: the stars that its end opened mark him after their short pause, and still mark
  // 黑礁, who fell in the first.
  EXPECT_TRUE(player.sees("XuanWanRank.JiangWanMsg.2.zhenwang"));
  EXPECT_THAT(player.textOf("CuiWanRank.JiangWanMsg.1.PlayName"), testing::HasSubstr("青帆"));
  player.waitUntil(
      "青帆's mark", [&] { return player.sees("CuiWanRank.JiangWanMsg.1.zhenwang"); }, std::chrono::milliseconds(2500));
  EXPECT_FALSE(player.sees("CuiWanRank.JiangWanMsg.2.zhenwang")) << "knocked out in a later round";
}

TEST_P(FactionWarJourney, EachRoundsHeadcountsAndLossesFollowTheRoundsPlayed) { watchTwoRounds(); }

/// The same two rounds on the wall clock, where the rounds and the stars' lists come when they come.
TEST_P(FactionWarJourney, OnTheWallClockEachRoundsHeadcountsAndLossesFollowTheRoundsPlayed) {
  runOnWallClock();
  watchTwoRounds();
}

/// A fleet that sets off after the others are home ends the round's playback a second time: the stars that the first
/// end opened stay open, and are not asked for again.
TEST_P(FactionWarJourney, ASecondEndOfTheRoundLeavesTheStarsOpen) {
  enterTheFirstRound({800, 480});
  player.waitFor("InfluenceStar.close", std::chrono::seconds(60));
  const int asked = server.countReceived(10346);
  const auto view =
      rt::facade().retrieveMediator("ForcesWarFightMediator")->viewComponent().cast<forceswar::ForcesWarFightWin>();
  view->map()->dispatch(rt::Event(forceswar::FIGHT_OVER, true));
  player.wait(std::chrono::milliseconds(800));
  EXPECT_TRUE(player.sees("InfluenceStar.close")) << "the second end closed the stars";
  EXPECT_EQ(server.countReceived(10346), asked);
  // A showing asked for while they stand open, as the battle view's star button asks, closes them.
  rt::sendNotification(MainType::SHOW, {}, MainType::FORCES_WAR_STAR);
  player.waitUntilGone("InfluenceStar.close");
}

/// The stars that the first round's end opens close at a press on their close, and stay closed while the round's
/// losses and ranking show, on the wall clock, where the round and the stars' lists come when they come.
TEST_P(FactionWarJourney, ThePressOnTheStarsCloseClosesThemForTheRound) {
  runOnWallClock();
  enterTheFirstRound({800, 480});
  player.waitFor("InfluenceStar.close", std::chrono::seconds(60));
  player.wait(std::chrono::milliseconds(300));
  player.click("InfluenceStar.close");
  player.waitUntilGone("InfluenceStar.close");
  player.wait(std::chrono::seconds(14));
  EXPECT_FALSE(player.sees("InfluenceStar.close")) << "the stars showed again in the round";
}

TEST_P(FactionWarJourney, OnTheLargeScreenTheKillRankingStandsInItsPanel) {
  enterInState(1, {1920, 1080});
  openEntry();
  player.click("BaoMing.getBonusBtn");
  player.waitUntil("signed up", [&] { return player.textOf("BaoMing.getBonusBtn") == "已报名"; });
  pushState(3);
  player.waitUntil("the battle runs", [&] { return player.textOf("BaoMing.getBonusBtn") == "点击进入"; });
  player.click("BaoMing.getBonusBtn");
  player.waitFor("InfluenceStar.close", std::chrono::seconds(60));
  player.click("InfluenceStar.close");
  player.waitUntilGone("InfluenceStar.close");
  player.waitUntil("the ranking", [&] { return !player.textOf("LeftRankMax.Count.2.PlayName").empty(); });

  const rt::Rect panel = player.find("LeftRankMax.bh")->getBounds(rt::stage());
  const rt::Rect head = player.find("LeftRankMax.LeftUP.PlayName")->getBounds(rt::stage());
  const auto rows = player.findAll("LeftRankMax.Count.rowBg");
  ASSERT_GE(rows.size(), 3u);
  double lastRow = 0;
  for (const auto& row : rows) {
    const rt::Rect box = row->getBounds(rt::stage());
    EXPECT_TRUE(box.x >= panel.x && box.right() <= panel.right() && box.y >= head.bottom() &&
                box.bottom() <= panel.bottom())
        << "a row at " << box.x << ", " << box.y << " of a panel from " << panel.y << " to " << panel.bottom();
    lastRow = std::max(lastRow, box.bottom());
  }
  const rt::Rect report = player.find("LeftRankMax.threat")->getBounds(rt::stage());
  EXPECT_GE(report.y, lastRow) << "the report's button lies over the ranking";
  EXPECT_LE(report.bottom(), panel.bottom());
  screenshot("faction-kills-large");
}

/// Once the stars are closed, the battle view lays out clear on the smallest and the largest screen: every row of the
/// kill ranking reads on its ground, the names in the colours of their quality and the kills' digits alike.
TEST_P(FactionWarJourney, TheKillRankingReadsOnTheSmallestAndTheLargestScreen) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    if (screen.width > 800) restart();
    enterTheFirstRound(screen);
    player.waitFor("InfluenceStar.close", std::chrono::seconds(60));
    player.click("InfluenceStar.close");
    player.waitUntilGone("InfluenceStar.close");
    player.waitUntil("the ranking", [&] { return !player.textOf("LeftRankMax.Count.2.PlayName").empty(); });
    player.wait(std::chrono::milliseconds(500));
    for (const layout::Finding& finding : layout::inspect()) {
      EXPECT_EQ(finding.path.find("InfluenceBattleALL)"), std::string::npos)
          << finding.kind << " " << finding.path << ": " << finding.detail;
    }
    screenshot(fmt::format("faction-kills-{}x{}", screen.width, screen.height));
  }
}

TEST_P(FactionWarJourney, TheRoundsSailAndTheStarsFollow) {
  // A member of a guild, whose mates fight on his side.
  server.prepare([](Player& peer) {
    peer.state<sandbox::Character>().guildId = sandbox::GuildWorld::kOwnGuild;
    peer.state<sandbox::Character>().guildName = sandbox::guildName(sandbox::GuildWorld::kOwnGuild);
  });
  enterInState(1);
  openEntry();
  player.click("BaoMing.getBonusBtn");
  player.waitUntil("signed up", [&] { return player.textOf("BaoMing.getBonusBtn") == "已报名"; });
  pushState(3);
  player.waitUntil("the battle runs", [&] { return player.textOf("BaoMing.getBonusBtn") == "点击进入"; });
  EXPECT_EQ(player.textOf("BaoMing.titletime"), "势力战已开始");
  player.click("BaoMing.getBonusBtn");
  player.waitForRequest(kFactionRound);
  player.waitUntil("the first round", [&] { return player.textOf("Right.text1") == "第 1 轮"; });
  EXPECT_EQ(role()->mapID(), 4005);
  const auto view =
      rt::facade().retrieveMediator("ForcesWarFightMediator")->viewComponent().cast<forceswar::ForcesWarFightWin>();
  player.waitUntil("the fleets set off", [&] {
    return view->map()->fleet(1)->numChildren() > 0 && view->map()->fleet(2)->numChildren() > 0;
  });
  EXPECT_EQ(view->map()->fleet(1)->engagements().size(), 2u) << "one attack and the ships at home";
  // The fleets sail on a chart of the sea, and no ship leaves it.
  const rt::Rect chart = player.find("ThreePiont.seaBg")->globalBounds();
  EXPECT_LT(player.plainShare(chart), 0.3);
  const auto expectOnTheChart = [&] {
    for (int faction = 1; faction <= 3; ++faction) {
      for (const auto& ship : view->map()->fleet(faction)->children()) {
        const rt::Point keel = ship->localToGlobal({});
        EXPECT_TRUE(keel.x - 45 >= chart.x && keel.x + 45 <= chart.right() && keel.y - 81 >= chart.y &&
                    keel.y <= chart.bottom())
            << "a ship of faction " << faction << " at " << keel.x << ", " << keel.y;
      }
    }
  };
  expectOnTheChart();
  // The panel's arrows fold and unfold the ranking, and only that: the stars wait for the round's end.
  player.click("LeftRankMax.minbtn");
  EXPECT_FALSE(player.sees("LeftRankMax.Count"));
  player.click("LeftRankMax.maxbtn");
  EXPECT_TRUE(player.sees("LeftRankMax.minbtn"));
  EXPECT_FALSE(player.sees("InfluenceStar.close"));
  EXPECT_EQ(server.countReceived(10346), 0);
  player.wait(std::chrono::milliseconds(2500));
  expectOnTheChart();
  screenshot("faction-mid-round");
  player.waitFor("InfluenceStar.close", std::chrono::seconds(60));
  EXPECT_EQ(player.textOf("Right.InfluenceCount.Count.0.Counttext"), "30 人");
  // The ranking stands the most kills first, as the server ranks it.
  EXPECT_EQ(player.textOf("LeftRankMax.Count.0.PlayName"), "独眼杰克");
  EXPECT_EQ(player.textOf("LeftRankMax.Count.1.PlayName"), "红胡子");
  EXPECT_EQ(player.textOf("LeftRankMax.Count.2.PlayName"), "海妖");
  // Of ten ships to a sprite, 25 down to 12: one sprite sank, and the two others sailed home.
  const auto& attack = view->map()->fleet(1)->engagements().front();
  EXPECT_EQ(attack.groups.begin()->second->start, 15);
  for (const auto& ship : attack.ships) {
    if (ship->sunk()) continue;
    EXPECT_TRUE(std::abs(ship->x()) <= 100 && std::abs(ship->y()) <= 100) << "at home";
  }
  EXPECT_FALSE(player.sees("XuanWanRank.JiangWanMsg.2.zhenwang")) << "knocked out in this round: the mark comes later";
  player.wait(std::chrono::milliseconds(3500));
  EXPECT_TRUE(player.sees("XuanWanRank.JiangWanMsg.2.zhenwang"));
  EXPECT_FALSE(player.sees("CuiWanRank.JiangWanMsg.1.zhenwang")) << "knocked out in a later round";
  EXPECT_EQ(server.countReceived(10346), 1) << "the round's end opens the stars once";
  // The stars stand in the entry's order of the factions: 绛湾, 翠湾, 玄湾.
  const auto left = [&](std::string_view list) { return player.find(list)->globalBounds().x; };
  EXPECT_LT(left("JiangWanRank.JiangWanMsg"), left("CuiWanRank.JiangWanMsg"));
  EXPECT_LT(left("CuiWanRank.JiangWanMsg"), left("XuanWanRank.JiangWanMsg"));
  screenshot("faction-stars");
  player.click("InfluenceStar.close");
  player.waitUntilGone("InfluenceStar.close");

  player.waitForRequest(kFactionPoll, std::chrono::seconds(90));
  player.waitUntil(
      "the next round", [&] { return player.textOf("Right.text1") == "第 2 轮"; }, std::chrono::seconds(90));
  player.waitFor("InfluenceStar.close", std::chrono::seconds(60));
  EXPECT_TRUE(player.sees("XuanWanRank.JiangWanMsg.2.zhenwang")) << "knocked out in a round shown before";
  player.click("InfluenceStar.close");
  player.waitUntilGone("InfluenceStar.close");

  // A poll that finds the round shown and no time left asks again a second later, not at the next tick.
  const int polls = server.countReceived(kFactionPoll);
  server.replaceNextReply(kFactionPoll, Player::head().u32(3, 2, 0));
  player.waitUntil(
      "the next poll", [&] { return server.countReceived(kFactionPoll) == polls + 1; }, std::chrono::seconds(90));
  player.wait(std::chrono::milliseconds(600));
  EXPECT_EQ(server.countReceived(kFactionPoll), polls + 1);
  player.waitUntil("the poll again", [&] { return server.countReceived(kFactionPoll) == polls + 2; });
  player.waitUntil("the third round", [&] { return player.textOf("Right.text1") == "第 3 轮"; });
  player.waitFor("InfluenceStar.close", std::chrono::seconds(60));
  player.click("InfluenceStar.close");
  player.waitUntilGone("InfluenceStar.close");
  player.click("LeftRankMax.threat");
  player.waitUntil("the report", [&] { return player.sees("zhanbao.inforeport"); });
  player.waitForText("太走运了！本轮遭遇战轮空，直接进入下一轮！");
  player.waitForText("你成功击飞");
  const std::string ownGuild = "【" + sandbox::guildName(sandbox::GuildWorld::kOwnGuild) + "】";
  // A report's lines stand in the middle of its row, as the result beside them does.
  for (int row = 0; row < 4; ++row) {
    const std::string cell = "zhanbao.inforeport." + std::to_string(row);
    const auto report = player.find(cell + ".txt_inforeport").as<rt::TextBox>();
    if (!report || report->text().empty()) continue;
    EXPECT_THAT(report->text(), testing::Not(testing::HasSubstr(ownGuild))) << "a foe of the player's own guild";
    EXPECT_THAT(report->text(), testing::Not(testing::HasSubstr("【翠湾】"))) << "a foe of the player's own faction";
    const rt::Rect field = report->getBounds(rt::stage()), box = player.find(cell + ".rowBg")->getBounds(rt::stage());
    EXPECT_NEAR(field.y + rt::TextBox::kGutter + report->textHeight() / 2, box.y + box.height / 2, 2) << cell;
  }
  heard->listen(fight::FightNote::PLAYBACK_END);
  player.click("zhanbao.inforeport.0.lookInfo");
  player.waitForRequest(10277);
  player.waitUntil(
      "the replay's end", [&] { return heard->count(fight::FightNote::PLAYBACK_END) > 0; }, std::chrono::seconds(120));
  player.wait(std::chrono::milliseconds(1100));
  player.clickAt({60, 200});
  player.waitUntil("back from the replay", [&] { return player.sees("zhanbao.close_zhanbao"); });
  player.click("zhanbao.close_zhanbao");
  player.click("Right.gb");
  player.waitUntilGone("Right.gb");
  player.waitUntil("home again", [] { return role()->mapID() != 4005; });

  // The war ends while the view is open: its next poll finds it over, and the view closes.
  rt::sendNotification(MainType::SHOW, {}, MainType::FORCES_WAR_FIGHT);
  player.waitFor("Right.gb");
  pushState(4);
  player.waitUntilGone("Right.gb", std::chrono::seconds(90));
}

/// The chain tracker's card at the screen's right edge would stand over the chart's fleets and the headcounts: it
/// leaves as the battle view opens, keeps away while the round sails, and stands in the town again once the view is
/// closed.
TEST_P(FactionWarJourney, TheChainTrackersCardKeepsAwayFromTheBattleUntilTheTown) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{1250, 650}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    if (screen.width > 800) restart();
    server.prepare([](Player& peer) {
      peer.state<sandbox::Tasks>().putTheChainUnderWay();
      peer.state<sandbox::FactionWar>().signedUp = true;
    });
    enterInState(3, screen);
    player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
    bool seen = false;
    const auto watch = [&] {
      seen = seen || player.seesText("强化一次武器");
      return false;
    };
    openEntry();
    player.waitUntil("the battle runs", [&] { return player.textOf("BaoMing.getBonusBtn") == "点击进入"; });
    player.click("BaoMing.getBonusBtn");
    player.waitUntil(
        "the round's end", [&] { return watch() || player.sees("InfluenceStar.close"); }, std::chrono::seconds(60));
    EXPECT_FALSE(seen) << "the card over the battle";
    player.click("InfluenceStar.close");
    player.waitUntilGone("InfluenceStar.close");
    screenshot(fmt::format("faction-without-the-chain-card-{}x{}", screen.width, screen.height));
    player.click("Right.gb");
    player.waitUntil("home again", [&] { return role()->mapID() != 4005 && !player.sees("Right.gb"); });
    player.waitUntil("the card in the town", [&] { return player.seesText("强化一次武器"); });
  }
}

}  // namespace

PLAY_IN_BOTH_BUILDS(FactionWarJourney);

}  // namespace kesra::test
