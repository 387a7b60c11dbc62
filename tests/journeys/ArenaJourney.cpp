#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <ranges>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BroadcastPlate.h"
#include "FoldedMenu.h"
#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "mdata/DataStream.h"
#include "modules/arena/model/ArenaMessages.h"
#include "modules/fight/controller/FightMsgAndCompMediator.h"
#include "modules/fight/model/FightMsgAndDataProxy.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/model/MsgBattleStartTeam.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/view/FightContainer.h"
#include "modules/fight/view/FightMain.h"
#include "modules/fight/view/FighterDisplayer.h"
#include "modules/fight/view/SceneLink.h"
#include "runtime/core/Bytes.h"
#include "runtime/core/Text.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Fights.h"
#include "sandbox/server/features/MarkupNames.h"
#include "sandbox/server/features/Power.h"
#include "sandbox/server/features/Roster.h"
#include "sandbox/server/features/Tasks.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/list/ListPanel.h"
#include "ui/utils/RectangleUtil.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneTitle.h"

namespace kesra::test {
namespace {

using namespace std::chrono_literals;

constexpr int kArenaList = 10169, kArenaSkipOn = 10170, kArenaChallenge = 10171, kArenaBuy = 10172,
              kArenaSkipOff = 10173, kArenaPage = 10174, kArenaState = 10175, kArenaReplay = 10277,
              kArenaOwnLog = 10280, kArenaFirstLog = 10281, kArenaClear = 10284;
constexpr rt::Point kArenaOpenSky{60, 200};
/// The first-place fight that the sandbox keeps above 2^32.
constexpr std::int64_t kArenaBigFight = (std::int64_t{1} << 32) + 77;

class ArenaJourney : public BothBuildsJourney {
 protected:
  /// Some of the others bear names that look like markup.
  ArenaJourney() {
    server.prepare([](sandbox::Player& p) { p.state<sandbox::MarkupNames>().on = true; });
  }

  void openArena(rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    clickInMainBar(player, isTouch(), "jingji");
    waitForArena();
  }

  /// The widest blank between two neighbouring digits' strokes of a rank drawn in art digits, over their height.
  static double widestBlankBetween(const rt::Container& digits) {
    double widest = 0;
    for (int i = 0; i + 1 < digits.numChildren(); ++i) {
      const rt::Rect digit = search::drawnBoxOf(digits.getChildAt(i));
      const rt::Rect next = search::drawnBoxOf(digits.getChildAt(i + 1));
      widest = std::max(widest, (next.x - digit.right()) / digit.height);
    }
    return widest;
  }

  /// Ranks of two digits read as one number: on the large screen, which sets the digits twice as far apart, the
  /// widest blank that `widestBlank` measures once `open` has shown the ranks stands no wider than at 1250x650.
  template <class Open, class Measure>
  void expectRanksAsCloseOnTheLargeScreen(Open open, Measure widestBlank) {
    open(rt::Size{1250, 650});
    const double usual = widestBlank();
    restart();
    open(rt::Size{1920, 1080});
    const double large = widestBlank();
    EXPECT_LE(large, usual * 1.15) << "a blank of " << large << " of the digits' height, elsewhere " << usual;
  }

  void waitForArena() {
    player.waitForText("今日可挑战次数");
    player.waitUntil("the challengers", [&] { return hasChallenger("独眼杰克"); });
    // The scene's transition takes no input while it plays.
    player.waitUntil("the scene's transition", [] { return rt::stage()->mouseChildren(); });
  }

  /// The place's title shows, and none of the shown pieces of `keys` stands over it.
  void expectTheTitleClearOf(std::initializer_list<const char*> keys) {
    rt::Rect title;
    for (const auto& node : search::shownFrom(SceneUtils::gameScene())) {
      if (dynamic_cast<SceneTitle*>(node.get())) title = node->globalBounds();
    }
    ASSERT_FALSE(title.isEmpty());
    for (const char* key : keys) {
      const auto piece = player.find(key);
      if (!piece) continue;
      const rt::Rect over = piece->globalBounds();
      EXPECT_FALSE(over.intersects(title))
          << "the title at " << title.x << "," << title.y << " " << title.width << "x" << title.height << ", " << key
          << " at " << over.x << "," << over.y << " " << over.width << "x" << over.height;
    }
  }

  bool hasChallenger(std::string_view name) {
    for (const auto& label : player.findAll("pyName")) {
      if (label.cast<rt::TextBox>()->text() == name) return true;
    }
    return false;
  }

  /// The challenge button of that challenger.
  rt::Ref<rt::Node> threatOf(std::string_view name) {
    for (const auto& label : player.findAll("pyName")) {
      if (label.cast<rt::TextBox>()->text() != name) continue;
      // The slot's button is named after its challenger.
      const auto slot = label->parent();
      for (int i = 0; i < slot->numChildren(); ++i) {
        if (const auto button = slot->getChildAt(i).as<Button>(); button && button->key() == "threat") return button;
      }
    }
    throw rt::Error("no challenger " + std::string(name));
  }

  /// Clicks the run of a shown text that holds `part`.
  void clickRun(std::string_view key, std::string_view part, std::string_view line = {}) {
    for (const auto& node : player.findAll(key)) {
      const auto field = node.cast<rt::TextBox>();
      const int at = rt::text::indexOf(field->text(), part);
      if (at < 0 || !field->visible() || rt::text::indexOf(field->text(), line) < 0) continue;
      const auto box = field->getCharBoundaries(at + 1);
      if (!box) continue;
      return player.clickAt(field->localToGlobal({box->x + box->width / 2, box->y + box->height / 2}));
    }
    throw rt::Error("no shown " + std::string(key) + " with " + std::string(part));
  }

  /// Answers the question to clear the cooldown as soon as it shows, and sees the price that it asks paid, on both
  /// sides. The server takes what the minutes begun cost when the request comes, so a question left standing while a
  /// minute turns asks more than is taken.
  void clearTheCooldownAnsweringAtOnce() {
    player.waitForText("金币来消除竞技场冷却时间吗？");
    int asked = -1;
    for (const std::string& text : player.texts()) {
      if (const auto at = text.find("你确定花费"); at != std::string::npos) asked = std::atoi(text.c_str() + at + 15);
    }
    ASSERT_GT(asked, 0);
    const double gold = role()->gold();
    player.click("okBtn");
    player.waitForRequest(kArenaClear);
    player.waitUntil("the gold paid", [&] { return role()->gold() != gold; });
    EXPECT_EQ(role()->gold(), gold - asked);
    EXPECT_EQ(server.player().state<sandbox::Character>().gold, gold - asked);
  }

  void leaveFight() {
    player.clickAtUntil([] { return kArenaOpenSky; }, "the arena again",
                        [&] { return player.seesText("今日可挑战次数") || player.seesText("竞技场冷却"); }, 60s);
  }
  /// The challenger at 14 challenged, his fight skipped, and the arena back.
  void beatJack() {
    player.click(threatOf("独眼杰克"));
    player.waitFor("jumpFight");
    player.click("jumpFight");
    leaveFight();
  }

  /// Where the first request of that id stands among the requests so far; -1 when none came.
  std::ptrdiff_t firstAt(int id) const {
    const auto& requests = server.requests();
    const auto found = std::ranges::find(requests, id, &sandbox::Message::id);
    return found == requests.end() ? -1 : found - requests.begin();
  }

  /// The player menu that a click on that name opened, or none.
  rt::Value menuAfterClicking(std::string_view key, std::string_view name) {
    heard->clear();
    clickRun(key, name);
    player.wait(300ms);
    if (heard->count(MainType::SHOW, MainType::INTERACITON) == 0) return {};
    const rt::Value menu = heard->last(MainType::SHOW, MainType::INTERACITON);
    rt::sendNotification(MainType::HIDE, {}, MainType::INTERACITON);
    return menu;
  }

  /// The shown digit groups of the cards and the ranking stand together, as they do on the small screen: no wider
  /// space than a quarter digit between two digits, and the group on its card or row.
  void expectDigitsTogether(std::string_view where) {
    int groups = 0;
    for (const char* name : {"ranking", "level"}) {
      for (const auto& node : player.findAll(name)) {
        const auto digits = node.as<rt::Container>();
        if (!digits || digits->numChildren() < 2) continue;
        ++groups;
        for (int i = 0; i + 1 < digits->numChildren(); ++i) {
          const rt::Rect digit = digits->getChildAt(i)->globalBounds();
          const rt::Rect next = digits->getChildAt(i + 1)->globalBounds();
          EXPECT_LE(next.x, digit.right() + digit.width / 4)
              << where << ": " << name << " digit " << i + 1 << " at " << next.x << ", the one before it "
              << digit.width << " wide at " << digit.x;
        }
        const auto holder = digits->parent();
        for (const char* ground : {"bg", "rowbg"}) {
          const auto back = holder ? holder->getChildByName(ground) : nullptr;
          if (!back) continue;
          const rt::Rect on = back->globalBounds(), group = digits->globalBounds();
          EXPECT_LE(group.right(), on.right() + 1) << where << ": " << name << " past its " << ground;
        }
      }
    }
    EXPECT_GT(groups, 0) << where << ": no digits of two or more";
  }

  /// The players of the challenge list or of a ranking page that the server sent last, skipping `words` after the
  /// serial and the character id.
  arena::ArenaPlayers sentPlayers(int reply, int words) const {
    DataStream stream(rt::toBytes(server.lastSent().at(reply).bytes()));
    stream.Advance(4 * (2 + words));
    arena::ArenaPlayers players(stream.readUnsignedInt());
    for (auto& one : players) one = arena::CMD_MSG_ArenaPlayer_Item::readData(stream);
    return players;
  }

  /// The challengers and the hero ranking name one sailor at each rank, the player at his own, and no one twice.
  void expectRanksAgree(std::string_view when) {
    SCOPED_TRACE(when);
    std::map<int, rt::Ref<arena::CMD_MSG_ArenaPlayer_Item>> ranking;
    // The mouse build shows ten a page, and the window opens again on the page last shown.
    for (const char* press : {"lookRec", isTouch() ? "" : "rightarrow", isTouch() ? "" : "leftarrow"}) {
      if (!*press) continue;
      const int pages = server.countReceived(kArenaPage);
      player.click(press);
      player.waitUntil("a page", [&] { return server.countReceived(kArenaPage) > pages; });
      player.waitUntil("its rows", [&] { return player.seesText("/2"); });
      for (const auto& one : sentPlayers(kArenaPage + 10000, 3)) ranking.emplace(one->ranking, one);
    }
    player.click("heroRking.close");
    std::set<std::string> names;
    for (const auto& [rank, one] : ranking) EXPECT_TRUE(names.insert(one->name).second) << one->name << " twice";
    EXPECT_EQ(ranking.begin()->first, 1);
    EXPECT_EQ(ranking.rbegin()->first, int(ranking.size())) << "a rank with no one";
    const int own = role()->nowRanking();
    ASSERT_TRUE(ranking.contains(own));
    EXPECT_EQ(ranking.at(own)->playerID, sandbox::Player::kCharacterId) << "the player at his own rank";

    const arena::ArenaPlayers cards = sentPlayers(kArenaList + 10000, 0);
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(cards.front()->playerID, sandbox::Player::kCharacterId) << "the player last on the strip";
    EXPECT_EQ(cards.front()->ranking, own);
    for (const auto& card : cards) {
      ASSERT_TRUE(ranking.contains(card->ranking)) << card->name;
      EXPECT_EQ(ranking.at(card->ranking)->playerID, card->playerID) << card->name << " at " << card->ranking;
      EXPECT_EQ(ranking.at(card->ranking)->name, card->name) << "at " << card->ranking;
      if (card->playerID != sandbox::Player::kCharacterId) {
        EXPECT_LT(card->ranking, own) << card->name;
        EXPECT_TRUE(hasChallenger(card->name)) << card->name << " not shown";
      }
    }
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(ArenaJourney, TheWorldANewcomerSeesNamesItsRivalsAsSailors) {
  server.prepare([](sandbox::Player& p) { p.state<sandbox::MarkupNames>().on = false; });
  openArena();
  player.waitForText("排名升至第15位");
  for (const char* name : {"海蛇", "灰鲸", "铁钩", "铁锚"}) EXPECT_TRUE(hasChallenger(name)) << name;
  for (const char* odd : {"look", "a,b", "copy", "<b>铁锚</b>"}) {
    EXPECT_FALSE(hasChallenger(odd)) << odd;
    EXPECT_FALSE(player.seesText(odd)) << odd << " in the log";
  }
}

// The ladder as the server keeps it: each challenger's card and the hero ranking agree on who stands where, before a
// challenge and after the winner has taken the beaten one's place.
TEST_P(ArenaJourney, TheCardsAndTheHeroRankingAgreeOnEveryRank) {
  server.prepare([](sandbox::Player& p) { p.state<sandbox::MarkupNames>().on = false; });
  openArena();
  expectRanksAgree("at the start");
  player.click(threatOf("铁钩"));
  player.waitForRequest(kArenaChallenge);
  leaveFight();
  player.waitForText("排名升至第13位");
  player.waitUntil("the new rank", [&] { return role()->nowRanking() == 13; });
  player.waitUntil("the new list", [&] { return !hasChallenger("独眼杰克"); });
  EXPECT_TRUE(hasChallenger("金牙索菲")) << "the next rank above now offered";
  expectRanksAgree("after the challenge");
}

TEST_P(ArenaJourney, TheArenaOpensFromTheMenuWithItsChallengersAndLog) {
  openArena();
  EXPECT_EQ(server.countReceived(kArenaFirstLog), 1);
  EXPECT_EQ(server.countReceived(kArenaOwnLog), 1);
  EXPECT_EQ(server.countReceived(kArenaList), 1);
  EXPECT_EQ(server.countReceived(kArenaState), 1);
  EXPECT_THAT(server.received(kArenaList), Words(0, 0));
  // The logs are asked for at once, the list and the own state only once the window has been built.
  EXPECT_LT(firstAt(kArenaFirstLog), firstAt(kArenaOwnLog));
  EXPECT_LT(firstAt(kArenaOwnLog), firstAt(kArenaList));
  EXPECT_LT(firstAt(kArenaList), firstAt(kArenaState));
  EXPECT_EQ(fight::SceneLink::sceneID(), 300101);
  // The player's own slot takes no challenge; the others do, each under its portrait.
  EXPECT_FALSE(threatOf("海鸥薇拉").cast<Button>()->disabled());
  const auto slot = threatOf("海鸥薇拉")->parent();
  for (int i = 0; i < slot->numChildren(); ++i) {
    if (slot->getChildAt(i)->key() == "icon") {
      EXPECT_GT(slot->getChildAt(i).cast<rt::Container>()->numChildren(), 0) << "the portrait";
    }
  }
  // Rank skip is off, so the window offers to switch it on.
  EXPECT_TRUE(player.sees("surpass"));
  EXPECT_FALSE(player.sees("cancelSUP"));
  EXPECT_TRUE(player.seesText("a,b"));
  EXPECT_TRUE(player.seesText("<b>铁锚</b>")) << "markup in a name shows as it is";
  EXPECT_TRUE(player.seesText("排名升至第15位"));
  EXPECT_EQ(role()->nowRanking(), 15);
  // The log's lines follow one another with no empty line between them.
  std::vector<double> tops;
  for (const auto& line : player.findAll("winOrLost.textLook")) {
    if (line->visible()) tops.push_back(line->localToGlobal({}).y);
  }
  std::ranges::sort(tops);
  ASSERT_GE(tops.size(), 3u);
  for (std::size_t i = 2; i < tops.size(); ++i) EXPECT_DOUBLE_EQ(tops[i] - tops[i - 1], tops[1] - tops[0]) << i;
  player.wait(1500ms);
  screenshot("arena");
  // The strip holds seven at a time, the player last.
  if (isTouch()) {
    player.drag("pyName", rt::Point{-600, 0});
    player.waitUntil("the strip's end", [&] { return hasChallenger("怒涛杰克"); });
  }
  EXPECT_TRUE(threatOf("怒涛杰克").cast<Button>()->disabled());

  // The rewards: a pop-up on the touch builds, a part of the window on the mouse build, with tips on its boxes.
  if (isTouch()) {
    EXPECT_FALSE(player.sees("wolBox"));
    player.click("lookAward");
  }
  player.waitFor("wolBox.goldBox");
  player.hover("wolBox.goldBox");
  player.waitForText("声望+120～200");
  screenshot("arena-rewards");
  if (isTouch()) {
    player.click("wolBox.close");
    player.waitUntilGone("wolBox");
  }
}

// Each reward chest's caption stands clear below its chest, and both on the strip's plate, on every screen.
TEST_P(ArenaJourney, TheRewardChestsCaptionsStandClearOfTheirChests) {
  constexpr rt::Size kScreens[] = {{800, 480},  {960, 540},  {960, 640},  {1024, 768},
                                   {1136, 640}, {1250, 650}, {1920, 1080}};
  onEachScreen(kScreens, [&](const rt::Size screen) {
    openArena(screen);
    if (isTouch()) player.click("lookAward");
    player.waitFor("wolBox.goldBox");
    player.wait(1s);
    const rt::Rect plate = search::drawnBoxOf(player.find("wolBox.bg"));
    for (const char* chest : {"goldBox", "redBox", "greenBox", "blueBox"}) {
      const std::string key = fmt::format("wolBox.{}", chest);
      const rt::Rect box = search::drawnBoxOf(player.find(key)),
                     caption = search::drawnBoxOf(player.find(key + "Label"));
      EXPECT_GE(caption.y - box.bottom(), 2)
          << chest << ": the caption at " << caption.y << ", the chest to " << box.bottom();
      EXPECT_TRUE(plate.contains(caption)) << chest;
    }
    if (isTouch()) player.click("wolBox.close");
  });
}

// A chest's tip stands over the reward lines on the small screen: its plate is whole, so that no line beneath shows
// through it beside the tip's own words.
TEST_P(ArenaJourney, TheChestsTipHidesWhatLiesBeneathIt) {
  openArena({800, 480});
  if (isTouch()) player.click("lookAward");
  player.waitFor("wolBox.goldBox");
  player.hover("wolBox.goldBox");
  player.waitForText("声望+120～200");
  const rt::Rect plate = player.find("tips.bg")->globalBounds();
  const rt::Rect words = player.find("tips.itemName")->globalBounds();
  // The margins of the plate beside and under its words, clear of its rounded corners.
  const double corner = 8;
  for (const rt::Rect margin :
       {rt::Rect{plate.x + 1, plate.y + corner, words.x - plate.x - 2, plate.height - 2 * corner},
        rt::Rect{words.x, words.bottom() + 1, words.width, plate.bottom() - words.bottom() - 2}}) {
    ASSERT_GT(margin.width, 0);
    ASSERT_GT(margin.height, 0);
    EXPECT_DOUBLE_EQ(player.shareOf(margin, 0x1D1A14, 2), 1.0)
        << "at " << margin.x << "," << margin.y << " " << margin.width << "x" << margin.height;
  }
}

// Until the own state arrives the reward panel knows no rank: it says so, and draws no digit over the words.
TEST_P(ArenaJourney, BeforeTheOwnStateArrivesTheRewardPanelShowsNoRankDigit) {
  server.replaceNextReply(kArenaState, [](sandbox::Player&, sandbox::Request&) {});
  player.logIn(GetParam());
  clickInMainBar(player, isTouch(), "jingji");
  player.waitUntil("the challengers", [&] { return hasChallenger("独眼杰克"); });
  player.waitUntil("the scene's transition", [] { return rt::stage()->mouseChildren(); });
  if (isTouch()) player.click("lookAward");
  player.waitFor("wolBox.notRank");
  EXPECT_FALSE(player.sees("wolBox.clrNumber")) << "the place of the digits is no digit of its own";
  player.checkLayout();
}

TEST_P(ArenaJourney, ALargeScreenKeepsThePanelsApartAndOnTheScreen) {
  openArena({1920, 1080});
  const rt::Rect screen{0, 0, 1920, 1080};
  const rt::Rect counters = player.find("counterBg")->globalBounds();
  // The touch builds open the reward panel only when asked.
  if (isTouch()) player.click("lookAward");
  player.waitFor("wolBox");
  for (const char* key : {"persInfo", "wolBox", "counterBg", "winOrLost.bg", "getBack"}) {
    EXPECT_TRUE(screen.contains(player.find(key)->globalBounds())) << key;
  }
  for (const char* key : {"persInfo", "wolBox", "winOrLost.bg"}) {
    EXPECT_FALSE(counters.intersects(player.find(key)->globalBounds())) << key;
  }
  // The reward panel stands in the middle of the stage, between the player's head and the own figures.
  const rt::Rect rewards = player.find("wolBox")->globalBounds();
  for (const char* key : {"playerHead", "persInfo"}) {
    const rt::Rect beside = player.find(key)->globalBounds();
    EXPECT_FALSE(rewards.intersects(beside)) << key << " at " << beside.x << "," << beside.y << " " << beside.width
                                             << "x" << beside.height << ", the rewards at " << rewards.x;
  }
  const rt::Rect name = player.find("pyName")->globalBounds();
  EXPECT_LT(name.y + name.height, player.find("winOrLost.bg")->globalBounds().y) << "the log under the challengers";
  screenshot("arena-large");
}

// The large screen draws the reward panel's parchment and chests by half again in height, as the rest of the screen.
TEST_P(ArenaJourney, ALargeScreenDrawsTheRewardPanelAndItsChestsLarger) {
  std::vector<double> panel, chest;
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    if (screen.width > 1250) restart();
    openArena(screen);
    if (isTouch()) player.click("lookAward");
    player.waitFor("wolBox.goldBox");
    panel.push_back(player.find("wolBox.bg")->globalBounds().height);
    chest.push_back(player.find("wolBox.goldBox")->globalBounds().height);
    // "未上榜", shown to an unranked player, ends on the parchment: the panel is centred by its whole width.
    const auto unranked = player.find("wolBox").cast<rt::Container>()->getChildByName("notRank");
    ASSERT_TRUE(unranked);
    EXPECT_LE(unranked->globalBounds().right(), player.find("wolBox.bg")->globalBounds().right()) << screen.width;
  }
  EXPECT_GE(panel[1], 1.4 * panel[0]);
  EXPECT_GE(chest[1], 1.4 * chest[0]);
}

// On the large screen the log's lines are drawn larger; the line of a won challenge, the longest the player's own
// fights write, still shows whole, and the own rank beside it is the new one.
TEST_P(ArenaJourney, OnTheLargeScreenAWonChallengesLineShowsWhole) {
  openArena({1920, 1080});
  beatJack();
  player.waitForText("排名升至第14位");
  player.waitUntil("the new rank", [&] { return player.textOf("persInfo.mltyTxt") == "14"; });
  player.checkLayout();
}

// The arena's title shows as the arena's scene is entered and fades; back from a challenge, whose fight covered the
// arena's screen, the player sees it again as on entering.
TEST_P(ArenaJourney, BackFromAChallengeTheArenaShowsItsTitleAgain) {
  openArena({800, 480});
  const auto title = [] {
    for (const auto& node : search::shownFrom(SceneUtils::gameScene())) {
      if (dynamic_cast<SceneTitle*>(node.get()) && node->alpha() > 0.9) return node->globalBounds();
    }
    return rt::Rect{};
  };
  player.wait(8s);
  EXPECT_TRUE(title().isEmpty()) << "the title faded";
  beatJack();
  const rt::Rect shown = title();
  EXPECT_FALSE(shown.isEmpty()) << "no title back from the fight";
  EXPECT_TRUE(rt::Rect({0, 0, 800, 480}).contains(shown));
  player.wait(8s);
  EXPECT_TRUE(title().isEmpty()) << "the title faded again";
}

// On the narrow screens the place's title shows whole as the arena is entered, clear of the own figures, the back
// button and the rewards; and at 800x480 the log's two columns, the first-place fights and the player's own, stand on
// plates of their own, so that the right one does not read as the next lines of the left.
TEST_P(ArenaJourney, OnTheNarrowScreensTheTitleShowsWholeAndTheLogsColumnsStandApart) {
  for (const rt::Size screen : {rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{800, 480}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width != 960 || screen.height != 540) restart();
    openArena(screen);
    expectTheTitleClearOf({"persInfo.bg", "getBack", "wolBox.bg", "challengePlayers.counterBg"});
    player.checkLayout();
    screenshot(fmt::format("arena-{}x{}", screen.width, screen.height));
  }
  const rt::Rect left = player.find("winOrLost.bg")->globalBounds();
  const rt::Rect right = player.find("winOrLost.ownBg")->globalBounds();
  EXPECT_GE(right.x - left.right(), 6) << "the plates apart";
  int firstPlace = 0, own = 0;
  for (const auto& row : player.findAll("winOrLost.textLook")) {
    const auto line = row.cast<rt::Container>()->getChildByName("wlTxt").as<rt::TextBox>();
    ASSERT_TRUE(line);
    // The first-place fights' lines tell of a new first place; the player's own are his.
    const bool ofTheFirstPlace = line->text().find("升至第一名") != std::string::npos;
    ++(ofTheFirstPlace ? firstPlace : own);
    const rt::Rect box = line->globalBounds();
    EXPECT_TRUE((ofTheFirstPlace ? left : right).contains(box))
        << line->text() << " at " << box.x << ".." << box.right();
  }
  EXPECT_EQ(firstPlace, 3);
  EXPECT_GE(own, 1);
}

// On the screens from 1000 wide the place's title shows whole as the arena is entered: the mouse build's reward
// panel, which stands open there, starts below its foot, and the challengers and the log below the panel.
TEST_P(ArenaJourney, OnTheWideScreensTheTitleShowsWholeAboveTheRewards) {
  for (const rt::Size screen : {rt::Size{1024, 768}, rt::Size{1136, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width != 1024) restart();
    openArena(screen);
    expectTheTitleClearOf({"persInfo.bg", "getBack", "wolBox.bg", "challengePlayers.counterBg", "lookAward"});
    if (!isTouch()) {
      const rt::Rect panel = player.find("wolBox.bg")->globalBounds();
      for (const auto& card : player.findAll("opponent.bg")) EXPECT_GE(card->globalBounds().y, panel.bottom());
      EXPECT_GE(player.find("winOrLost.bg")->globalBounds().y,
                player.findAll("opponent.bg")[0]->globalBounds().bottom());
    }
    player.checkLayout();
  }
}

// The ranking's page arrows stand just under its rows, and its panel ends just under them: the touch builds' list of
// nine rows is shorter than the mouse build's ten, and leaves no bare parchment between them.
TEST_P(ArenaJourney, TheRankingsPanelEndsUnderItsRowsAndPageArrows) {
  onEachScreen(kSmallestAndDrawnScreens, [&](const rt::Size screen) {
    openArena(screen);
    player.click("lookRec");
    player.waitForText("1/2");
    double rowsEnd = 0;
    if (isTouch()) {
      rt::Ref<ListPanel> list;
      for (auto node = player.find("junxian"); node && !list; node = node->parent()) list = node.as<ListPanel>();
      ASSERT_TRUE(list);
      rowsEnd = list->localToGlobal({0, list->height()}).y;
    } else {
      for (const auto& row : player.findAll("evenNumInfo")) {
        if (row->visible()) rowsEnd = std::max(rowsEnd, row->globalBounds().bottom());
      }
    }
    const rt::Rect arrow = player.find("heroRking.leftarrow")->globalBounds();
    const rt::Rect panel = player.find("heroRking.bg")->globalBounds();
    EXPECT_LE(rowsEnd, arrow.y) << "the arrows under the rows";
    EXPECT_LT(arrow.y - rowsEnd, 20) << "the rows end at " << rowsEnd << ", the arrows begin at " << arrow.y;
    EXPECT_LT(panel.bottom() - arrow.bottom(), 30) << "the panel ends at " << panel.bottom();
  });
}

// The ranking stands in the middle of the screen, its close clear of 返回 and of the touch builds' 排名奖励 button
// beneath it.
TEST_P(ArenaJourney, TheRankingStandsInTheMiddleItsCloseClearOfTheRewardsButton) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width != 800) restart();
    openArena(screen);
    // The mouse build draws the rewards in the window, with no button for them.
    const rt::Rect rewards = isTouch() ? player.find("lookAward")->globalBounds() : rt::Rect{};
    player.click("lookRec");
    player.waitForText("1/2");
    const rt::Rect panel = player.find("heroRking.bg")->globalBounds();
    const rt::Rect close = player.find("heroRking.close")->globalBounds();
    EXPECT_FALSE(close.intersects(rewards)) << "the close at " << close.x << ", the rewards at " << rewards.x;
    const rt::Rect back = player.find("getBack")->globalBounds();
    EXPECT_FALSE(close.intersects(back)) << "the close at " << close.x << ", 返回 at " << back.x;
    EXPECT_TRUE(rt::Rect(0, 0, screen.width, screen.height).contains(panel)) << "the panel ends at " << panel.bottom();
    // 800 wide leaves no room for it in the middle, where the player's head, drawn over windows, would hide its rows.
    if (screen.width > 800) {
      EXPECT_LT(std::abs(panel.x + panel.width / 2 - screen.width / 2.0), 40) << "the panel at " << panel.x;
    } else {
      screenshot("arena-ranking-800x480");
    }
  }
}

// At 800x480 the arena's log runs along the screen's foot, where the news strip runs: a note waits for the town. On the
// touch screen 650 high the log ends above the strip, which passes over the arena; the mouse build's log runs to the
// foot there too.
TEST_P(ArenaJourney, OnTheSmallScreenTheLogHoldsTheNewsUntilTheTown) {
  const auto noteShows = [] {
    const auto shown = PlateBesideItsNote::now();
    return shown && shown->note.find("BOSS战开启") != std::string::npos;
  };
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{1250, 650}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width != 800) restart();
    openArena(screen);
    server.push(30040, Body().u32(0, sandbox::Events::kOpen));
    player.wait(3s);
    EXPECT_EQ(noteShows(), isTouch() && screen.height > 480);
    player.click("getBack");
    player.waitUntil("the note in the town", noteShows);
  }
}

// A challenge's result lays its shade over the whole screen at 800x480, down over the news strip's place: a note that
// comes with the result waits for it, and for the arena's log.
TEST_P(ArenaJourney, OnTheSmallScreenAFightsResultHoldsTheNewsUntilItGoes) {
  openArena({800, 480});
  player.click(threatOf("独眼杰克"));
  player.waitFor("jumpFight");
  player.click("jumpFight");
  player.waitFor("returnPlay");
  server.push(30040, Body().u32(0, sandbox::Events::kOpen));
  player.wait(3s);
  EXPECT_FALSE(PlateBesideItsNote::plate()) << "over the result";
  leaveFight();
  player.click("getBack");
  player.waitUntil("the note that waited", [] {
    const auto shown = PlateBesideItsNote::now();
    return shown && shown->note.find("BOSS战开启") != std::string::npos;
  });
}

// The chain tracker's card keeps out of the arena, which it put away on entering: the task lists that a challenge's end
// asks for bring it back only once the player is back in the town.
TEST_P(ArenaJourney, BackFromAChallengeTheChainTrackerStaysOutOfTheArena) {
  server.prepare([](sandbox::Player& p) { p.state<sandbox::Tasks>().putTheChainUnderWay(); });
  player.logIn(GetParam(), {800, 480});
  player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
  clickInMainBar(player, isTouch(), "jingji");
  waitForArena();
  EXPECT_FALSE(player.seesText("强化一次武器")) << "on entering";
  beatJack();
  player.waitForText("竞技场冷却：");
  player.wait(2s);
  EXPECT_FALSE(player.seesText("强化一次武器")) << "back from the fight";
  player.checkLayout();
  screenshot("arena-back-800x480");
  player.click("getBack");
  player.waitUntil("the tracker in the town", [&] { return player.seesText("强化一次武器"); });
}

// The challengers and the reward panel fill the small screens down to the log: the arena leaves the chat box out, and
// the town shows it again.
TEST_P(ArenaJourney, OnTheSmallScreensNoChatBoxLiesOverTheChallengersOrTheRewards) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width != 800) restart();
    openArena(screen);
    if (isTouch()) {
      EXPECT_FALSE(player.sees("minchat.maxchat"));
      player.click("lookAward");
    }
    player.waitFor("wolBox.goldBox");
    player.checkLayout();
    player.click("getBack");
    player.waitUntil("the town", [&] { return !player.sees("wolBox"); });
    if (isTouch()) player.waitFor("minchat.maxchat");
  }
}

// On the small screens the mouse build's rewards stand in the window beside the rest: no part of them lies over a
// challenger's portrait or name, over the counters with the cooldown's clear button, or over the own figures.
TEST_P(ArenaJourney, OnTheSmallScreensTheRewardsLeaveTheChallengersCountersAndOwnFiguresInSight) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width != 800) restart();
    openArena(screen);
    if (isTouch()) player.click("lookAward");
    const rt::Rect rewards = player.waitFor("wolBox.bg")->globalBounds();
    const rt::Rect whole(0, 0, screen.width, screen.height);
    EXPECT_TRUE(whole.contains(rewards)) << "the rewards end at " << rewards.right() << ", " << rewards.bottom();
    if (isTouch()) continue;  // There they are a pop-up over the arena, closed by its own button.
    std::vector<std::pair<std::string, rt::Rect>> parts{{"the counters", player.find("counterBg")->globalBounds()},
                                                        {"我的竞技", player.find("persInfo.bg")->globalBounds()}};
    for (const auto& framed : player.picturesBeside("icon", "frame")) parts.emplace_back("a portrait", framed.picture);
    for (const auto& name : player.findAll("pyName")) parts.emplace_back("a name", name->globalBounds());
    EXPECT_GE(parts.size(), 2u + 2 * 7);
    for (const auto& [what, box] : parts) {
      EXPECT_FALSE(rewards.intersects(box)) << what << " at " << box.x << ", " << box.y << " under the rewards";
      EXPECT_TRUE(whole.contains(box)) << what << " at " << box.x << ", " << box.y << " off the screen";
    }
    player.checkLayout();
    screenshot(fmt::format("arena-rewards-{}x{}", screen.width, screen.height));
    if (screen.width != 800) continue;
    // After a won challenge the cooldown runs, and its clear button stands in sight beside it.
    player.click(threatOf("独眼杰克"));
    player.waitForRequest(kArenaChallenge);
    leaveFight();
    player.waitForText("竞技场冷却：");
    const rt::Rect clear = player.waitFor("jumpButton")->globalBounds();
    EXPECT_FALSE(rewards.intersects(clear)) << "消除冷却 at " << clear.x << ", " << clear.y << " under the rewards";
    EXPECT_TRUE(whole.contains(clear)) << "消除冷却 at " << clear.x << ", " << clear.y << " off the screen";
    player.checkLayout();
    screenshot("arena-cooldown-800x480");
  }
}

TEST_P(ArenaJourney, TheTouchStripShowsSevenCardsInOneRowAndNoSliverOfAnEighth) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build shows its challengers in slots";
  for (const rt::Size screen : {rt::Size{1024, 768}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width > 1024) restart();
    openArena(screen);
    rt::Ref<ListPanel> strip;
    for (auto node = player.find("pyName"); node && !strip; node = node->parent()) strip = node.as<ListPanel>();
    ASSERT_TRUE(strip);
    ASSERT_GT(strip->length(), 7);
    // A list shows its content from the scroll window's offset on, its first pixel at the start.
    const double from = strip->updateScrollValue(), to = from + strip->width();
    int showing = 0;
    for (const auto& card : strip->getAllItem()) {
      const double left = card->x(), right = left + card->layoutSize().width;
      if (std::min(right, to) - std::max(left, from) > 0) ++showing;
    }
    EXPECT_EQ(showing, 7) << "the view from " << from << " to " << to;
    // The ranks read left to right: every card on the first card's row, each right of the one before.
    const auto cards = strip->getAllItem();
    for (std::size_t i = 1; i < cards.size(); ++i) {
      EXPECT_EQ(cards[i]->y(), cards[0]->y()) << "card " << i;
      EXPECT_GT(cards[i]->x(), cards[i - 1]->x()) << "card " << i;
    }
  }
}

/// The screens 1000 to 1250 wide draw the arena smaller, the mouse build's eight slots smaller still below 1100 wide;
/// the cards still hold their labels, and the log its lines, in letters as large as the wider of them shows, no
/// smaller than a tenth below the wide screen's.
TEST_P(ArenaJourney, OnTheMiddleScreensTheCardsLabelsAndTheLogsLinesRead) {
  double wideLabel = 0;
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1136, 640}, rt::Size{1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width < 1250) restart();
    openArena(screen);
    const auto label = player.find("lvLabel");
    ASSERT_TRUE(label);
    const double tall = label->globalBounds().height;
    if (screen.width == 1250) wideLabel = tall;
    EXPECT_GE(tall, wideLabel * 0.85) << "the card's 等级 " << tall << " high, on the wide screen " << wideLabel;
    const auto line = player.find("wlTxt").as<TextField>();
    ASSERT_TRUE(line);
    EXPECT_GE(line->defaultTextFormat().size.value_or(0), 12) << "the log's letters";
    // The reward panel's countdown stands after its label, however large the panel draws it.
    if (isTouch()) player.click("lookAward");
    const rt::Rect countdownLabel = player.waitFor("wolBox.timeLabel")->globalBounds();
    EXPECT_GE(player.find("wolBox.timNum")->globalBounds().x, countdownLabel.right()) << "the countdown on 发放倒计时";
  }
}

/// On every screen the reward panel's 发放倒计时 stands a clear gap below the line of the own reward's silver, so that
/// the two lines read apart, and the panel holds both.
TEST_P(ArenaJourney, TheRewardCountdownStandsClearBelowTheOwnRewardOnEveryScreen) {
  onEachScreen(RectangleUtil::kDesignSizes, [&](rt::Size screen) {
    openArena(screen);
    if (isTouch()) player.click("lookAward");
    const rt::Rect label = player.waitFor("wolBox.timeLabel")->globalBounds();
    player.waitUntil("the own reward", [&] { return !player.textOf("wolBox.describe").empty(); });
    const auto reward = player.find("wolBox.describe").cast<rt::TextBox>();
    const auto ink = reward->getLineInkBounds(reward->numLines() - 1);
    ASSERT_TRUE(ink);
    const double foot = reward->localToGlobal({0, ink->bottom()}).y;
    const double size = reward->defaultTextFormat().size.value_or(12) *
                        (reward->localToGlobal({0, 1}).y - reward->localToGlobal({0, 0}).y);
    EXPECT_GE(label.y - foot, size / 3) << "发放倒计时 at " << label.y << " close under the reward's line to " << foot;
    EXPECT_LE(label.bottom(), player.find("wolBox.bg")->globalBounds().bottom());
  });
}

TEST_P(ArenaJourney, OnEveryScreenTheCardsPortraitsSitInTheirFramesAndTheDigitsStandTogether) {
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width > 1250) restart();
    openArena(screen);
    expectDigitsTogether("the cards");
    // The 64 pixel head stands in the middle of its frame, which is larger on the large screen.
    int portraits = 0;
    for (const auto& [head, around] : player.picturesBeside("icon", "frame")) {
      ++portraits;
      EXPECT_NEAR(head.x + head.width / 2, around.x + around.width / 2, 1) << "portrait " << portraits;
      EXPECT_NEAR(head.y + head.height / 2, around.y + around.height / 2, 1) << "portrait " << portraits;
    }
    EXPECT_GT(portraits, 0);
    player.click("lookRec");
    player.waitForText("1/2");
    expectDigitsTogether("the ranking");
  }
}

/// The hero ranking's ranks of two digits read as one number: on the large screen, which sets the digits twice as far
/// apart, the blank between the digits' strokes stands no wider beside their height than on the other screens.
TEST_P(ArenaJourney, TheRankingsTwoDigitRanksStandAsCloseOnTheLargeScreenAsOnTheOthers) {
  /// The widest blank between two digits' strokes of a rank in the ranking, over the strokes' height.
  const auto widestBlank = [&] {
    double widest = 0;
    int ranks = 0;
    for (const auto& node : player.findAll("ranking")) {
      const auto digits = node.as<rt::Container>();
      if (!digits || digits->numChildren() < 2 || search::pathOf(node).find("heroRking") == std::string::npos) continue;
      ++ranks;
      widest = std::max(widest, widestBlankBetween(*digits));
      // The faction's flag stands after the rank, clear of its last digit, and the name's box ends where the title's
      // begins.
      const auto name = digits->parent() ? digits->parent()->getChildByName("plName") : nullptr;
      const auto title = digits->parent() ? digits->parent()->getChildByName("junxian") : nullptr;
      if (name && title) {
        EXPECT_LE(name->globalBounds().right(), title->globalBounds().x) << "a name over its title";
      }
      const auto flag = digits->parent() ? digits->parent()->getChildByName("beforeNameIcon") : nullptr;
      if (flag && flag->visible()) {
        EXPECT_LE(search::drawnBoxOf(digits).right(), search::drawnBoxOf(flag).x) << "a rank on its flag";
      }
    }
    EXPECT_GT(ranks, 0) << "no rank of two digits in the ranking";
    return widest;
  };
  /// The ranking's first page, the touch list scrolled to its foot, where the ranks of two digits stand.
  const auto openRanking = [&](rt::Size screen) {
    openArena(screen);
    player.click("lookRec");
    player.waitForText("1/2");
    for (const auto& node : search::shownFrom(player.find("heroRking"))) {
      if (const auto list = node.as<ListPanel>()) list->endPage();
    }
    player.wait(1500ms);
  };
  expectRanksAsCloseOnTheLargeScreen(openRanking, widestBlank);
}

/// The challenge cards' ranks of two digits read as one number too: on the large screen the blank between the digits'
/// strokes stands no wider beside their height than on the other screens, and the digits stay on their plates.
TEST_P(ArenaJourney, TheCardsTwoDigitRanksStandAsCloseOnTheLargeScreenAsOnTheOthers) {
  const auto widestBlank = [&] {
    double widest = 0;
    int ranks = 0;
    for (const auto& node : player.findAll("ranking")) {
      const auto digits = node.as<rt::Container>();
      const auto plate = node->parent() ? node->parent()->getChildByName("rankBg") : nullptr;
      if (!digits || !plate || !node->visible() || digits->numChildren() < 2) continue;
      ++ranks;
      widest = std::max(widest, widestBlankBetween(*digits));
      const rt::Rect drawn = search::drawnBoxOf(digits), on = plate->globalBounds();
      EXPECT_TRUE(on.contains(drawn)) << "a rank off its plate: " << drawn.x << "," << drawn.y << " " << drawn.width
                                      << "x" << drawn.height;
    }
    EXPECT_GT(ranks, 0) << "no card with a rank of two digits";
    return widest;
  };
  expectRanksAsCloseOnTheLargeScreen([&](rt::Size screen) { openArena(screen); }, widestBlank);
}

/// The large screen doubles the cards' labels and plates: the level and the rank stand on them as tall as the
/// labels beside them, in the middle of their plates, in both builds, however far apart each build sets the digits.
TEST_P(ArenaJourney, OnTheLargeScreenTheCardsDigitsFillTheirPlates) {
  openArena({1920, 1080});
  const double label = player.find("lvLabel")->globalBounds().height;
  int groups = 0;
  for (const auto& [name, plateName] : {std::pair{"level", "lvBg"}, {"ranking", "rankBg"}}) {
    for (const auto& node : player.findAll(name)) {
      const auto holder = node->parent();
      const auto plate = holder ? holder->getChildByName(plateName) : nullptr;
      if (!plate || !node->visible()) continue;
      ++groups;
      const rt::Rect digits = node->globalBounds(), on = plate->globalBounds();
      EXPECT_GE(digits.height, label * 0.8) << name << " " << digits.height << " high beside a label " << label;
      EXPECT_NEAR(digits.x + digits.width / 2, on.x + on.width / 2, on.width / 4) << name << " across its plate";
      EXPECT_NEAR(digits.y + digits.height / 2, on.y + on.height / 2, on.height / 4) << name << " down its plate";
    }
  }
  EXPECT_GE(groups, 8);
  // The touch strip's level, its digits as far apart as the mouse build's rank's, reads as large as the rank beside
  // it; the mouse build's level digits stand only 8 apart, too close for a digit so tall to read.
  if (!isTouch()) return;
  for (const auto& level : player.findAll("level")) {
    const auto ranking = level->parent() ? level->parent()->getChildByName("ranking") : nullptr;
    if (!ranking || !level->visible()) continue;
    const double levelHigh = level->globalBounds().height, rankHigh = ranking->globalBounds().height;
    EXPECT_GE(levelHigh, rankHigh * 0.95) << "a level " << levelHigh << " high beside a rank " << rankHigh;
  }
}

/// On every screen the cards' level and rank stand on their dark plates, two-digit ranks too, and the labels 等级 and
/// 排名 beside them, not over the plates' edges.
TEST_P(ArenaJourney, OnEveryScreenTheCardsDigitsStandOnTheirPlatesBesideTheirLabels) {
  constexpr rt::Size kScreens[] = {{800, 480},  {960, 540},  {960, 640},  {1024, 768},
                                   {1136, 640}, {1250, 650}, {1920, 1080}};
  bool again = false;
  for (const rt::Size screen : kScreens) {
    const std::string at = fmt::format("{}x{}", screen.width, screen.height);
    if (std::exchange(again, true)) restart();
    openArena(screen);
    int twoDigitRanks = 0;
    for (const auto& level : player.findAll("level")) {
      const auto card = level->parent().as<rt::Container>();
      if (!card || !level->visible()) continue;
      const auto ranking = card->getChildByName("ranking");
      ASSERT_TRUE(ranking) << at;
      std::vector<std::pair<std::string, rt::Rect>> plates;
      for (const char* key : {"lvBg", "rankBg", "numberBg"}) {
        if (const auto plate = card->getChildByName(key)) plates.emplace_back(key, plate->globalBounds());
      }
      ASSERT_FALSE(plates.empty()) << at;
      const auto onAPlate = [&](const rt::Rect& digits) {
        return std::ranges::any_of(plates, [&](const auto& plate) {
          const rt::Rect on = plate.second;
          return digits.x >= on.x - 1 && digits.right() <= on.right() + 1 && digits.y >= on.y - 1 &&
                 digits.bottom() <= on.bottom() + 1;
        });
      };
      for (const auto& digits : {level, ranking}) {
        const rt::Rect box = digits->globalBounds();
        EXPECT_TRUE(onAPlate(box)) << at << ": " << digits->name() << " " << box.x << "," << box.y << " " << box.width
                                   << "x" << box.height << " off its plate";
      }
      if (ranking.as<rt::Container>()->numChildren() > 1) ++twoDigitRanks;
      for (const char* key : {"lvLabel", "rankLabel"}) {
        const rt::Rect label = card->getChildByName(key)->globalBounds();
        for (const auto& [name, plate] : plates) {
          const rt::Rect over = label.intersection(plate);
          EXPECT_TRUE(over.width <= 1 || over.height <= 1)
              << at << ": " << key << " " << label.x << ".." << label.right() << " over " << name << " from " << plate.x
              << " to " << plate.right();
        }
      }
    }
    EXPECT_GT(twoDigitRanks, 0) << at;
    if (::testing::Test::HasFailure()) screenshot("arena-cards-" + at);
  }
}

TEST_P(ArenaJourney, AChallengeReopensWithTheNewRankAndItsCooldownWhichGoldClears) {
  openArena();
  // The challenger at 14 is beaten, and the player takes his rank.
  player.click(threatOf("独眼杰克"));
  player.waitForRequest(kArenaChallenge);
  EXPECT_THAT(server.received(kArenaChallenge), Words(0, sandbox::Player::kCharacterId, 8014));
  // The fight is against the challenger as his card shows him: his name, his portrait's captain in front at his
  // level, his partners at the levels that his partner list shows, and the power of those fighters.
  const auto proxy = rt::facade().retrieveProxy<fight::FightMsgAndDataProxy>();
  player.waitUntil("the fight's record", [&] { return proxy->m_GameData.m_MsgGameData != nullptr; });
  const auto side = proxy->m_GameData.m_MsgGameData->m_DefenderStartData;
  EXPECT_EQ(side->m_CharID, 8014);
  EXPECT_EQ(side->m_CharName, "独眼杰克");
  ASSERT_EQ(side->m_FighterList.size(), 5u);
  EXPECT_EQ(side->m_FighterList.front().m_PartnerID, 1003) << "the card's portrait";
  // On the beach his captain bears his own name, not the one of a partner of that look.
  player.waitUntil("the challenger's captain on the beach", [&] {
    const auto main = rt::facade().retrieveMediator<fight::FightMsgAndCompMediator>()->fightMain();
    const auto captain = main ? main->m_FightMapRoot->findFighter(side->m_FighterList.front().m_FightID) : nullptr;
    return captain && captain->displayName() == "独眼杰克";
  });
  int power = 0;
  // Hit points as every fight of the world gives a crew of that level.
  const auto fullHp = [&](const fight::MsgBattleStartPlayer& fighter) {
    return sandbox::crewFighter(server.player(), 0, fighter.m_PartnerID, 1, fighter.m_Level).hpMax;
  };
  std::map<int, int> listedLevels;
  for (const auto& partner : sandbox::partnersOf(8014)) listedLevels.emplace(partner.templateId, partner.level);
  EXPECT_EQ(listedLevels.at(1003), 38) << "the captain at his card's level";
  for (const auto& fighter : side->m_FighterList) {
    ASSERT_TRUE(listedLevels.contains(fighter.m_PartnerID)) << fighter.m_PartnerID << " is not on his partner list";
    EXPECT_EQ(fighter.m_Level, listedLevels.at(fighter.m_PartnerID)) << fighter.m_PartnerID;
    EXPECT_EQ(fighter.m_HPMax, fullHp(fighter)) << fighter.m_PartnerID;
    power += sandbox::partnerPower(
        server.player(), {.templateId = fighter.m_PartnerID, .level = fighter.m_Level, .quality = fighter.m_Quality});
  }
  EXPECT_EQ(side->m_Power, power);
  EXPECT_LT(side->m_Power, role()->fightTotal()) << "a challenger of a lower level";
  // The player's side is his formation: his partners in their places at their levels, with the head's power.
  const auto own = proxy->m_GameData.m_MsgGameData->m_AttackerStartData;
  EXPECT_EQ(own->m_CharID, sandbox::Player::kCharacterId);
  EXPECT_EQ(own->m_Power, role()->fightTotal());
  std::multiset<std::tuple<int, int, int>> formation, fought;
  for (const auto& partner : server.player().state<sandbox::Character>().partners) {
    if (partner.slot > 0) formation.emplace(partner.templateId, partner.slot, partner.level);
  }
  for (const auto& fighter : own->m_FighterList) {
    fought.emplace(fighter.m_PartnerID, fighter.m_Position, fighter.m_Level);
    EXPECT_EQ(fighter.m_HPMax, fullHp(fighter)) << fighter.m_PartnerID;
  }
  EXPECT_EQ(fought, formation);
  const auto crewOf = [](const fight::MsgBattleStartTeam& team) {
    std::set<int> crew;
    for (const auto& fighter : team.m_FighterList | std::views::drop(1)) crew.insert(fighter.m_PartnerID);
    return crew;
  };
  const std::set<int> jacksCrew = crewOf(*side);
  EXPECT_EQ(jacksCrew.size(), 4u);
  // His captain and crew are the ones that his partner list shows in the player menu.
  const std::vector<sandbox::Partner> listed = sandbox::partnersOf(8014);
  EXPECT_EQ(listed.front().templateId, 1003) << "the partner list's captain wears the card's look";
  std::set<int> listedCrew;
  for (const auto& partner : listed | std::views::drop(1)) listedCrew.insert(partner.templateId);
  EXPECT_EQ(listedCrew, jacksCrew) << "his partner list";
  EXPECT_NE(jacksCrew, crewOf(*own)) << "the challenger sails with a crew of his own, not the player's";
  EXPECT_EQ(proxy->m_GameData.m_MsgGameData->m_GameResult, 1) << "the veteran outfights a lower challenger";
  leaveFight();
  // A rank falling from 15 to 14 is a rise: it flashes green before it is written.
  const auto rank = player.find("persInfo.mltyTxt").cast<rt::TextBox>();
  player.waitUntil("the rank's flash", [&] { return rank->textColor() == 0x17FD1F && rank->text() == "15"; });
  player.waitForText("竞技场冷却：");
  player.waitForText("排名升至第14位");
  EXPECT_EQ(role()->nowRanking(), 14);
  player.wait(1500ms);
  EXPECT_EQ(player.textOf("persInfo.mltyTxt"), "14") << "the new rank, once it has flashed";
  screenshot("arena-cooldown");
  // The app stalls past a minute, as when a fight's pictures load: the timer drops the ticks it missed, and the
  // question still asks for the minutes that the server has left.
  if (!onWallClock()) host.nowMs += 61000;

  player.click(threatOf("海鸥薇拉"));
  player.waitForText("挑战冷却中");
  // The clearing takes what the question asks.
  clearTheCooldownAnsweringAtOnce();
  player.waitForText("成功");
  player.waitForRequest(kArenaState);
  player.waitForText("今日可挑战次数");

  // The next challenger sails with his own crew too, whatever the player's line-up leaves out.
  player.click(threatOf("灰鲸"));
  player.waitUntil("the second fight's record", [&] {
    const auto fight = proxy->m_GameData.m_MsgGameData;
    return fight && fight->m_DefenderStartData->m_CharID == 8010;
  });
  const auto next = proxy->m_GameData.m_MsgGameData->m_DefenderStartData;
  EXPECT_NE(crewOf(*next), jacksCrew) << "two challengers, two crews";
  leaveFight();
}

/// Back in the town after a challenge, the quick entry's ⚡ prices the cooldown's minutes as the arena's own button
/// does, and clearing takes what it asked, after a stall of the app past a minute too.
/// A ladder captain's name in the ranking opens his player menu, whose partner list shows his card's captain at the
/// card's level and the four partners whom he fields, as no other captain of the ladder does.
TEST_P(ArenaJourney, ACaptainsPartnerListShowsHisCardsCaptainAndTheCrewHeFields) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{1250, 650}}) {
    const std::string at = fmt::format("{}x{}", screen.width, screen.height);
    SCOPED_TRACE(at);
    if (screen.width != 800) restart();
    openArena(screen);
    player.click("lookRec");
    player.waitForText("1/2");
    clickRun("plName", "海蛇");
    const auto lookAtPartners = player.waitFor("playbox.lookinfo");
    player.wait(300ms);
    screenshot("arena-captains-menu-" + at);
    player.click(lookAtPartners);
    player.waitFor("otherPLBG.close");
    const auto sailor = sandbox::ladderSailor(8009);
    ASSERT_TRUE(sailor);
    player.waitUntil("the captain at his card's level", [&] {
      const auto level = player.find("infopartner.level");
      return level && level.cast<TextField>()->text() == std::to_string(sailor->level);
    });
    player.wait(600ms);
    for (const int partner : sailor->crew) {
      const std::string name = server.player().sheet("MonsterSystem_PartnerTemp").row(partner).text("Partner_Name");
      EXPECT_TRUE(player.seesText(name)) << name << " of his crew";
    }
    player.checkLayout();
    screenshot("arena-captains-partners-" + at);
    player.click("otherPLBG.close");
    player.waitUntilGone("otherPLBG.close");
  }
}

TEST_P(ArenaJourney, TheTownsQuickEntryClearsTheCooldownForWhatItAsks) {
  if (isTouch()) GTEST_SKIP() << "only the mouse build's town has the column of quick entries";
  openArena({800, 480});
  beatJack();
  player.waitForText("竞技场冷却：");
  player.click("getBack");
  player.waitUntilGone("challengePlayers");
  player.waitUntil("the way home", [] { return rt::stage()->mouseChildren(); });
  player.waitUntil("the entry's countdown",
                   [&] { return player.textOf("athleticsSp.hippodromeText").starts_with("竞技场冷却："); });
  if (!onWallClock()) host.nowMs += 61000;
  player.wait(500ms);
  player.click("athleticsSp.jumpButton");
  clearTheCooldownAnsweringAtOnce();
  player.waitUntil("the entry ready", [&] { return player.textOf("athleticsSp.hippodromeText") == "进入竞技场战斗"; });
}

TEST_P(ArenaJourney, ChallengesAreBoughtAndRankSkipSwitchesBothWays) {
  openArena();
  player.click("augment");
  player.waitForText("是否花费10金币购买第1次挑战？");
  const int lists = server.countReceived(kArenaList), states = server.countReceived(kArenaState);
  // Ticked, the question is not asked again today: the next purchase goes at once.
  player.click("checkbox");
  player.click("okBtn");
  player.waitForRequest(kArenaBuy);
  player.waitForText("购买成功");
  EXPECT_EQ(role()->surplusSum(), 4);
  player.waitUntilGone("okBtn");
  player.click("augment");
  player.waitUntil("the second purchase", [&] { return server.countReceived(kArenaBuy) == 2; });
  EXPECT_FALSE(player.sees("okBtn"));
  player.waitUntil("the challenge bought", [&] { return role()->surplusSum() == 5; });

  player.click("surpass");
  player.waitForText("越阶挑战需要花费50金币");
  player.click("okBtn");
  player.waitForRequest(kArenaSkipOn);
  player.waitForText("越阶成功");
  player.waitUntil("a new list and state", [&] {
    return server.countReceived(kArenaList) > lists && server.countReceived(kArenaState) > states;
  });
  player.waitFor("cancelSUP");
  EXPECT_FALSE(player.sees("surpass"));
  // The leap offers the seven ranks above the usual seven: from 15, the first seven.
  player.waitUntil("the ranks beyond", [&] { return hasChallenger("红胡子"); });
  EXPECT_TRUE(hasChallenger("铁锚老汤"));
  EXPECT_FALSE(hasChallenger("独眼杰克")) << "the rank next above offered while the leap is on";
  player.click("cancelSUP");
  player.waitForRequest(kArenaSkipOff);
  player.waitFor("surpass");
  EXPECT_FALSE(player.sees("cancelSUP"));
  player.waitUntil("the ranks next above again", [&] { return hasChallenger("独眼杰克"); });
  EXPECT_FALSE(hasChallenger("红胡子"));
}

TEST_P(ArenaJourney, TheRankingPagesToTwoAndTheLogReplaysOncePerShowing) {
  heard->listen({MainType::SHOW});
  openArena();
  player.click("lookRec");
  player.waitForRequest(kArenaPage);
  EXPECT_THAT(server.received(kArenaPage), Words(0, 0, 1, isTouch() ? 20 : 10));
  player.waitForText("1/2");
  screenshot("arena-ranking");
  // Names that read like log actions or markup are names.
  EXPECT_EQ(rt::toInt(menuAfterClicking("plName", "look")["id"]), 8004);
  EXPECT_EQ(rt::toText(menuAfterClicking("plName", "<u>小满</u>")["name"]), "<u>小满</u>");
  // Rank 15 is the player, down the first list of twenty or on the second page of ten; its name opens nothing.
  if (isTouch()) {
    std::vector<rt::Point> rows;
    for (const auto& title : player.findAll("junxian")) {
      if (title->visible()) rows.push_back(search::middleOf(title));
    }
    std::ranges::sort(rows, {}, &rt::Point::y);
    ASSERT_GT(rows.size(), 6u);
    for (int twice = 0; twice < 2; ++twice) player.dragFrom(rows[6], {rows[6].x, rows[0].y});
    player.wait(500ms);
    EXPECT_TRUE(menuAfterClicking("plName", "怒涛杰克").isNone()) << "the own name opens no menu";
  }
  player.click("rightarrow");
  player.waitForText("2/2");
  player.waitUntil("the second page", [&] { return server.countReceived(kArenaPage) == 2; });
  if (!isTouch()) {
    player.waitUntil("the own row", [&] {
      for (const auto& name : player.findAll("plName")) {
        if (name->visible() && name.cast<rt::TextBox>()->text() == "怒涛杰克") return true;
      }
      return false;
    });
    EXPECT_TRUE(menuAfterClicking("plName", "怒涛杰克").isNone()) << "the own name opens no menu";
  }
  player.click("rightarrow");
  EXPECT_THAT(server.received(kArenaPage), Words(0, 0, 2, isTouch() ? 20 : 10));
  player.click("heroRking.close");

  // A name is a player, even one that reads like an action; the own name opens nothing.
  const std::tuple<const char*, int> kArenaLogNames[] = {{"a,b", 8016}, {"<i>风暴</i>", 8003}};
  for (const auto& [name, id] : kArenaLogNames) {
    const rt::Value menu = menuAfterClicking("wlTxt", name);
    EXPECT_EQ(rt::toInt(menu["id"]), id) << name;
    EXPECT_EQ(rt::toText(menu["name"]), name);
  }
  EXPECT_EQ(server.countReceived(kArenaReplay), 0) << "a name is no replay";

  // The address holds the whole fight id, its battle type and the scene, as hexadecimal ASCII.
  clickRun("wlTxt", "【复制】", "红胡子");
  player.waitForText("成功复制战斗地址");
  std::string hex;
  for (const char c : std::to_string(kArenaBigFight) + "_2_300101") hex += fmt::format("{:02x}", c);
  EXPECT_EQ(rt::host().clipboard(), clientConfig()->replayUrl + "?fighterID=" + hex);

  clickRun("wlTxt", "【查看】", "红胡子");
  player.waitForRequest(kArenaReplay);
  EXPECT_THAT(server.received(kArenaReplay), Words(0, 77, 1));
  EXPECT_EQ(kArenaBigFight & 0xffffffff, 77);
  // The replay is the fight of the two whom the line names: the player's own crew is in neither side.
  player.waitUntil("the replay's sides", [&] { return player.sees("leftFighting") && player.sees("rightFighting"); });
  player.wait(1s);
  EXPECT_FALSE(player.seesText(role()->roleName())) << "the player's own crew in another pair's fight";
  leaveFight();
  // Each showing allows one replay again.
  player.waitUntil("the log", [&] { return player.seesText("【查看】"); });
  clickRun("wlTxt", "【查看】", "a,b");
  player.waitUntil("a second replay", [&] { return server.countReceived(kArenaReplay) == 2; });
  EXPECT_THAT(server.received(kArenaReplay), Words(0, 9001, 0));
  leaveFight();
}

/// Each line of the player's own log replays its own fight: a challenge as it was fought, one of two challenges the one
/// that the line names, and a draw with both sides standing and no winner.
TEST_P(ArenaJourney, EachOwnLogLineReplaysItsOwnFightWithItsResult) {
  heard->listen(fight::FightNote::PLAYBACK_END);
  openArena();
  const auto proxy = rt::facade().retrieveProxy<fight::FightMsgAndDataProxy>();
  const auto record = [&] {
    player.waitUntil("the fight's record", [&] { return proxy->m_GameData.m_MsgGameData != nullptr; });
    return proxy->m_GameData.m_MsgGameData;
  };
  struct Fought {
    int defender, result;
    std::size_t rounds;
    std::map<int, int> finalHp;
  };
  const auto seen = [](const rt::Ref<fight::MsgGameData>& fight) {
    return Fought{fight->m_DefenderStartData->m_CharID, fight->m_GameResult, fight->m_RoundList.size(),
                  fight->m_FighterFinalHPList};
  };
  /// The replay of the log line that names `name`, as the player asks for it; played to its end for a picture.
  const auto replay = [&](std::string_view name, std::string_view shot = {}) {
    player.waitUntil("the log", [&] { return player.seesText("【查看】"); });
    const int asked = server.countReceived(kArenaReplay);
    heard->clear();
    clickRun("wlTxt", "【查看】", name);
    player.waitUntil("the replay", [&] { return server.countReceived(kArenaReplay) == asked + 1; });
    const Fought fight = seen(record());
    if (!shot.empty()) {
      player.waitUntil(
          "the replay's end", [&] { return heard->count(fight::FightNote::PLAYBACK_END) > 0; }, 120s);
      player.wait(1500ms);
      screenshot(std::string(shot));
    }
    leaveFight();
    return fight;
  };
  const auto expectTheSame = [](const Fought& replayed, const Fought& fought, std::string_view what) {
    EXPECT_EQ(replayed.defender, fought.defender) << what;
    EXPECT_EQ(replayed.result, fought.result) << what;
    EXPECT_EQ(replayed.rounds, fought.rounds) << what << ": the fight rebuilt";
    EXPECT_EQ(replayed.finalHp, fought.finalHp) << what;
  };

  // The mouse build shows the three latest: the oldest is a draw with 黑帆.
  if (!isTouch()) {
    const Fought drawn = replay("最终打平了", "arena-draw-replay");
    EXPECT_EQ(drawn.defender, 8012);
    EXPECT_EQ(drawn.result, 3) << "a draw names no winner";
    EXPECT_TRUE(std::ranges::all_of(drawn.finalHp, [](const auto& hp) { return hp.second > 0; }))
        << "a draw leaves both sides standing";
  }

  // Two challenges, the cooldown cleared between them.
  player.click(threatOf("独眼杰克"));
  player.waitForRequest(kArenaChallenge);
  const Fought jack = seen(record());
  ASSERT_EQ(jack.defender, 8014);
  ASSERT_GT(jack.rounds, 1u) << "a challenge fought out";
  leaveFight();
  player.waitForText("排名升至第14位");
  player.click(threatOf("灰鲸"));
  player.waitForText("挑战冷却中");
  clearTheCooldownAnsweringAtOnce();
  player.waitForText("今日可挑战次数");
  const int challenges = server.countReceived(kArenaChallenge);
  player.click(threatOf("灰鲸"));
  player.waitUntil("the second challenge", [&] { return server.countReceived(kArenaChallenge) > challenges; });
  const Fought whale = seen(record());
  ASSERT_EQ(whale.defender, 8010);
  leaveFight();
  player.waitForText("排名升至第10位");

  // The touch builds show the latest line alone.
  expectTheSame(replay("灰鲸"), whale, "the latest challenge");
  if (!isTouch()) expectTheSame(replay("独眼杰克"), jack, "the challenge before it");
}

/// A captain who sails alone meets five in the drawn fight: he takes the blows of all five and still stands at its end.
TEST_P(ArenaJourney, ADrawLeavesALoneCaptainStandingAgainstFive) {
  if (isTouch()) GTEST_SKIP() << "the touch builds show the latest line alone, a won one";
  server.prepare([](sandbox::Player& p) { p.state<sandbox::Character>().partners.resize(1); });
  heard->listen(fight::FightNote::PLAYBACK_END);
  openArena();
  player.waitUntil("the log", [&] { return player.seesText("【查看】"); });
  clickRun("wlTxt", "【查看】", "最终打平了");
  const auto proxy = rt::facade().retrieveProxy<fight::FightMsgAndDataProxy>();
  player.waitUntil("the fight's record", [&] { return proxy->m_GameData.m_MsgGameData != nullptr; });
  const auto fight = proxy->m_GameData.m_MsgGameData;
  ASSERT_EQ(fight->m_AttackerStartData->m_FighterList.size(), 1u);
  ASSERT_EQ(fight->m_DefenderStartData->m_FighterList.size(), 5u);
  EXPECT_EQ(fight->m_GameResult, 3);
  EXPECT_EQ(fight->m_FighterFinalHPList.size(), 6u);
  for (const auto& [fighter, hp] : fight->m_FighterFinalHPList) EXPECT_GT(hp, 0) << "fighter " << fighter;
  player.waitUntil(
      "the replay's end", [&] { return heard->count(fight::FightNote::PLAYBACK_END) > 0; }, 120s);
  leaveFight();
}

TEST_P(ArenaJourney, AFoughtFightAsksForItsLogAgain) {
  openArena();
  const auto fought = [](int attacker, int defender, int result) {
    return sandbox::Body()
        .u32(0, 0, attacker)
        .text(16, "甲")
        .u32(defender)
        .text(16, "乙")
        .u32(result)
        .u64((std::int64_t{1} << 32) + 5);
  };
  const int own = server.countReceived(kArenaOwnLog), first = server.countReceived(kArenaFirstLog);
  // Others' losses and draws are not the log's; the player's own fights are, and others' wins for first place.
  server.push(30038, fought(8008, 8009, 2));
  server.push(30038, fought(8008, 8009, 3));
  server.push(30038, fought(8009, sandbox::Player::kCharacterId, 2));
  player.waitUntil("the own log", [&] { return server.countReceived(kArenaOwnLog) == own + 1; });
  EXPECT_EQ(server.countReceived(kArenaFirstLog), first);
  server.push(30038, fought(8008, 8009, 1));
  player.waitUntil("the first-place log", [&] { return server.countReceived(kArenaFirstLog) == first + 1; });
  EXPECT_EQ(server.countReceived(kArenaOwnLog), own + 1);
  player.waitForText("排名升至第15位");
  screenshot("arena-log");
}

TEST_P(ArenaJourney, PushesAreAnnouncedAndLeavingStartsAfreshWithOneReminder) {
  heard->listen({"BroadCastNoteShow"});
  openArena();
  const auto summary = [](int id, const std::string& name, int faction) {
    return sandbox::Body().u32(id, 1002).sized(sandbox::Body().text(name)).u32(40, 2, 3, 4, faction, 0, 0);
  };
  const int states = server.countReceived(kArenaState);
  server.push(30233, sandbox::Body().u32(0).append(summary(8008, "海鸥薇拉", 2)).append(summary(8001, "红胡子", 0)));
  player.waitUntil("a refresh", [&] { return server.countReceived(kArenaState) > states; });
  server.push(30235, sandbox::Body().u32(0).append(summary(8008, "海鸥薇拉", 0)).u32(10));
  server.push(30236,
              sandbox::Body().u32(0).append(summary(8001, "红胡子", 0)).append(summary(8008, "海鸥薇拉", 0)).u32(55));
  server.push(30234, sandbox::Body().u32(0).append(summary(8008, "海鸥薇拉", 0)));
  player.waitUntil("the announcements", [&] { return heard->count("BroadCastNoteShow") >= 4; });
  EXPECT_THAT(rt::toText(heard->last("BroadCastNoteShow")), testing::HasSubstr("获得了竞技场第一名奖励"));
  // In the mouse build the log's lines run under the strip's place, and the notes wait for the town.
  if (isTouch()) {
    player.waitForText("在竞技场取得10连杀！");
    screenshot("arena-broadcast");
  } else {
    player.wait(3s);
    EXPECT_FALSE(PlateBesideItsNote::plate()) << "over the log";
  }

  const auto before = rt::facade().retrieveMediator("ArenaMediator");
  player.click("getBack");
  player.waitUntilGone("challengePlayers");
  if (!isTouch()) player.waitForText("在竞技场取得10连杀！");
  EXPECT_NE(rt::facade().retrieveMediator("ArenaMediator"), before) << "a fresh mediator after leaving";
  player.waitUntil("the way home", [] { return rt::stage()->mouseChildren(); });
  player.click("jingji");
  waitForArena();
  player.click("getBack");
  player.waitUntilGone("challengePlayers");

  // The rewards come at 12:20; the clock started at noon.
  heard->clear();
  player.wait(16min);
  std::vector<std::string> reminders;
  for (const rt::Value& text : heard->bodies("BroadCastNoteShow")) {
    if (rt::toText(text).find("离竞技场奖励发放时间") != std::string::npos) reminders.push_back(rt::toText(text));
  }
  ASSERT_EQ(reminders.size(), 2u) << "one reminder each time, however often the arena was entered";
  EXPECT_THAT(reminders[0], testing::HasSubstr("还有 10 分钟"));
  EXPECT_THAT(reminders[1], testing::HasSubstr("还有 5 分钟"));
}

TEST_P(ArenaJourney, AChallengerListThatComesAfterLeavingLeavesTheClosedWindowAlone) {
  openArena();
  const sandbox::Body list = server.lastSent().at(kArenaList + 10000);
  player.click("getBack");
  player.waitUntilGone("challengePlayers");
  player.waitUntil("the way home", [] { return rt::stage()->mouseChildren(); });
  // A reply held up on a slow line: its portraits load for a window that is gone.
  server.push(kArenaList + 10000, list);
  player.wait(2s);
  player.click("jingji");
  waitForArena();
}

TEST_P(ArenaJourney, EveryRefusalShowsItsText) {
  openArena();
  const std::pair<int, const char*> kBuyRefusals[] = {
      {2, "角色不存在"}, {3, " 当天不可再购买"}, {4, "您的货币不足"}, {5, "其它错误 "}};
  for (const auto& [result, text] : kBuyRefusals) {
    server.replaceNextReply(kArenaBuy, sandbox::Player::head().u32(result));
    player.click("augment");
    player.click("okBtn");
    player.waitForRequest(kArenaBuy);
    player.waitForText(text);
    player.waitUntilGone("okBtn");
  }
  EXPECT_EQ(role()->surplusSum(), 3) << "a refusal buys nothing";

  server.replaceNextReply(kArenaSkipOn, sandbox::Player::head().u32(6));
  const int lists = server.countReceived(kArenaList);
  player.click("surpass");
  player.click("okBtn");
  player.waitForText("您的货币不足");
  player.waitUntil("a refresh after the refusal", [&] { return server.countReceived(kArenaList) > lists; });
  player.waitFor("surpass");

  // The main menu's own clearing of the cooldown, refused.
  const std::pair<int, const char*> kClearRefusals[] = {{2, "角色不存在"}, {3, "您的货币不足"}, {4, "其他错误"}};
  for (const auto& [result, text] : kClearRefusals) {
    server.replaceNextReply(kArenaClear, sandbox::Player::head().u32(result));
    rt::sendNotification("PVP_CD_COST");
    player.waitForText(text);
  }
  EXPECT_EQ(server.countReceived(kArenaClear), 3);
}

PLAY_IN_BOTH_BUILDS(ArenaJourney);

}  // namespace
}  // namespace kesra::test
