#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "BroadcastPlate.h"
#include "FoldedMenu.h"
#include "Places.h"
#include "data/model/MainType.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/MovieClip.h"
#include "engine/display/ScaleBitmap.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/fight/controller/FightMsgAndCompMediator.h"
#include "modules/fight/model/FightMsgAndDataProxy.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/model/IslandWarSide.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/view/FightContainer.h"
#include "modules/fight/view/FightMain.h"
#include "modules/fight/view/FighterDisplayer.h"
#include "modules/fight/view/HPBar.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/timedevent/view/ActivityMediator.h"
#include "modules/timedevent/view/ActivityPanel.h"
#include "modules/timedevent/view/HitRectangle.h"
#include "modules/timedevent/view/IslandWin.h"
#include "modules/warcraft/view/WarcraftMediator.h"
#include "runtime/core/Log.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/mvc/Notification.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Fights.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/MarkupNames.h"
#include "sandbox/server/features/Roster.h"
#include "sandbox/server/features/Tasks.h"
#include "sandbox/server/features/TimedEvents.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"
#include "ui/picture/TFImage.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/RectangleUtil.h"
#include "ui/win/AlertBox.h"
#include "world/effect/GO.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/actor/ActorGraph.h"
#include "world/scene/actor/RoleLife.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/layer/SceneTitle.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"
#include "world/scene/role/TransferMC.h"

namespace kesra::test {
namespace {

namespace FightNote = fight::FightNote;
using sandbox::Body;
using sandbox::Player;
using testing::HasSubstr;
using testing::Not;

constexpr rt::Point kEventOpenSky{60, 200};
constexpr rt::Millis kEventLongestFight{60'000};
/// The request for the task lists, which a fight's end asks again.
constexpr int kTaskLists = 10057;
/// The screens narrower than 1250, where the event's boxes and rankings reach towards the middle.
constexpr rt::Size kNarrowScreens[] = {{800, 480}, {960, 540}, {960, 640}, {1024, 768}, {1136, 640}};

/// The world boss, the guild boss, the siege and the island war, entered as a player enters them.
class TimedEventJourney : public BothBuildsJourney {
 protected:
  /// Some of the others bear names that look like markup.
  TimedEventJourney() {
    server.prepare([](sandbox::Player& p) { p.state<sandbox::MarkupNames>().on = true; });
  }

  void openEvents(bool worldBoss, bool siege, bool island, bool guildBoss = false) {
    server.prepare([=](Player& p) {
      auto& events = p.state<sandbox::Events>();
      if (worldBoss) events.worldBoss = sandbox::Events::kOpen;
      if (siege) events.siege = sandbox::Events::kOpen;
      events.islandWar = island;
      events.guildBoss = guildBoss;
    });
    player.logIn(GetParam());
    heard->listen({FightNote::PLAYBACK_END, FightNote::SHOW_ISLAND_BUFFER, MainType::HIDE, "System_Chat",
                   "BroadCastNoteShow", "msg20240", "msg20238", MainType::START_FIGHT_ISLANDS});
  }

  enum class Open { WorldBoss, IslandWar };

  /// Logs in at each of the screens into a world where that event is open, has `look` judge the screen there (`at`
  /// names it in the messages), keeps its picture as <picture>-<W>x<H> and starts again.
  void atEachScreen(std::span<const rt::Size> screens, Open event, std::string_view picture,
                    const std::function<void(rt::Size size, const std::string& at)>& look) {
    for (const rt::Size size : screens) {
      const std::string at = fmt::format("at {}x{}", size.width, size.height);
      server.prepare([event](Player& p) {
        auto& events = p.state<sandbox::Events>();
        if (event == Open::WorldBoss) events.worldBoss = sandbox::Events::kOpen;
        if (event == Open::IslandWar) events.islandWar = true;
      });
      player.logIn(GetParam(), size);
      look(size, at);
      if (HasFatalFailure()) return;
      screenshot(fmt::format("{}-{}x{}", picture, size.width, size.height));
      restart();
    }
  }

  sandbox::EventPlay& play() { return server.player().state<sandbox::EventPlay>(); }

  /// The text of the last notification of that name heard that holds `piece`, or nothing.
  std::string lastHeard(std::string_view name, std::string_view piece) {
    std::string text;
    for (const rt::Value& body : heard->bodies(name)) {
      if (const std::string said = rt::toText(body); said.find(piece) != std::string::npos) text = said;
    }
    return text;
  }

  /// The scene's transition into the event's map holds the input meanwhile.
  void waitForTheMap() { player.wait(4s); }
  /// From the town, opens the island war's map by the events' board and stands the captain at the island's left end,
  /// where the camera stops and lets him walk under the screen's left side.
  rt::Ref<CurrentPlayer> captainAtTheIslandsLeftEnd() {
    rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
    player.waitForText("岛屿争夺战");
    waitForTheMap();
    const auto captain = SceneUtils::currentPlayer();
    if (captain) captain->setPoint({70, 760});
    player.wait(1s);
    return captain;
  }

  /// Into the siege's map from the second bar, once its first wave is named.
  void enterTheSiege() {
    clickInSecondBar(player, isTouch(), "buttonSiege");
    player.waitForText("当前第1波怪物");
    waitForTheMap();
  }

  /// Logs in on the screen with the siege open and enters it.
  void enterTheSiegeOn(rt::Size size) {
    server.prepare([](Player& p) { p.state<sandbox::Events>().siege = sandbox::Events::kOpen; });
    player.logIn(GetParam(), size);
    enterTheSiege();
  }

  /// Into the island war from the daily board, as a member of the guild that attacks.
  void enterTheIslandWar() {
    player.wait(2s);
    clickInSecondBar(player, isTouch(), "everydaySp.everyday", "riChangLei");
    player.waitFor("allActivity.everyActivity.textTime");
    player.wait(1s);
    player.click("allActivity.everyActivity.2.textName");
    player.waitForText("岛屿争夺战");
  }

  /// On the island war's own screen of that size, as an attacker at the band, into a fight with the first defender
  /// of the list, with the fight's playback ends and the island's buff notes heard.
  void fightTheFirstDefender(rt::Size size) {
    server.prepare([](Player& p) { p.state<sandbox::Events>().islandWar = true; });
    player.logIn(GetParam(), size);
    heard->listen({FightNote::PLAYBACK_END, FightNote::SHOW_ISLAND_BUFFER});
    ASSERT_NO_FATAL_FAILURE(walkToTheBand(size));
    player.click("fightMember.choiceList.everyChoice.0.daojian");
  }

  /// Whether one of the island's buff icons shows over the fight.
  bool anIconShows() { return player.sees("leftIcon") || player.sees("rightIcon"); }

  /// Into the island war, and towards the middle, a step at a time, until the band stops the player and the list of
  /// those to attack comes, `first` at its head: an attacker walks right, a defender left.
  void walkToTheBand(rt::Size size, std::string_view first = "守岛人甲") {
    ASSERT_NO_FATAL_FAILURE(reachTheBand(size));
    player.waitForText(first);
  }
  /// Into the island war and towards the middle until the band stops the player.
  void reachTheBand(rt::Size size) {
    rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
    player.waitForText("岛屿争夺战");
    // Only an attacker sees the guilds' ranking.
    const bool attacker = fight::islandWarSide().isAttack;
    if (attacker) player.waitForText("海狼帮");
    waitForTheMap();
    const int entries = server.countReceived(10235);
    for (int step = 0; step < 8 && server.countReceived(10235) == entries; ++step) {
      // Towards the middle, short of the rankings. On the screen 800 wide a defender taps further left, on the open
      // sand between the player's head and the chat: a step of his reaches beyond the middle of the screen's left half.
      const bool narrow = !attacker && size.width < 960;
      const double x = attacker ? std::min(size.width * 5 / 8, size.width - 360)
                       : narrow ? size.width / 4
                                : std::max(size.width * 3 / 8, 360.0);
      player.clickAt({x, narrow ? size.height / 2 : size.height * 2 / 3});
      player.wait(2s);
    }
    ASSERT_EQ(server.countReceived(10235), entries + 1) << size.width << "x" << size.height;
  }

  /// The player's guild, the sandbox's own, holds the island from its last war: it defends this one.
  void holdTheIsland() {
    server.prepare([](Player& p) {
      auto& island = p.state<sandbox::IslandHold>();
      island.lastTurn = std::exchange(island.guild, sandbox::GuildWorld::kOwnGuild);
      island.lastTurnName = std::exchange(island.name, "海狼帮");
    });
  }

  /// In the guild of the sandbox, with the island war open.
  void joinTheGuildWithTheWarOpen() {
    server.prepare([](Player& p) {
      auto& character = p.state<sandbox::Character>();
      character.guildId = sandbox::GuildWorld::kOwnGuild;
      character.guildName = "海狼帮";
      p.state<sandbox::Events>().islandWar = true;
    });
  }

  /// The fight that has come is against that player's own side, under his name, and not against a monster group:
  /// his captain at the level and in the colour of his row in the list to attack, as his partner list shows him, and
  /// each partner whom that list shows as it shows him; the sailors who make up his five fight at the captain's.
  void expectTheFightAgainst(int id, std::string_view name, int level, int quality) {
    const std::vector<sandbox::Partner> listed = sandbox::partnersOf(id);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(std::pair(listed.front().level, listed.front().quality), std::pair(level, quality))
        << "his partner list's captain";
    const auto proxy = rt::facade().retrieveProxy<fight::FightMsgAndDataProxy>();
    player.waitUntil("the fight's record", [&] { return proxy->m_GameData.m_MsgGameData != nullptr; });
    const auto side = proxy->m_GameData.m_MsgGameData->m_DefenderStartData;
    EXPECT_EQ(side->m_CharID, id);
    EXPECT_EQ(side->m_CharName, name);
    ASSERT_FALSE(side->m_FighterList.empty());
    for (const auto& fighter : side->m_FighterList) {
      const auto shown = std::ranges::find(listed, fighter.m_PartnerID, &sandbox::Partner::templateId);
      const auto expected = shown != listed.end() ? std::pair(shown->level, shown->quality) : std::pair(level, quality);
      EXPECT_EQ(std::pair(fighter.m_Level, fighter.m_Quality), expected) << fighter.m_PartnerID << " (level, colour)";
      EXPECT_EQ(fighter.m_monsterID, 0) << "a player's partner, not a monster";
    }
  }

  /// Beats the first player of the list to attack, in a fight that the player wins.
  void beatTheFirstOfTheList() {
    const int lists = server.countReceived(10236);
    player.click("fightMember.choiceList.everyChoice.0.daojian");
    player.waitForRequest(10237);
    fightToItsEnd();
    player.waitUntil("the list again", [&] { return server.countReceived(10236) > lists; });
    player.wait(1s);
  }

  void enterWorldBoss() {
    clickInSecondBar(player, isTouch(), "worldBoss");
    player.waitForText("世界BOSS活动");
    player.waitForText("81234/100000");
    waitForTheMap();
  }

  /// Walks the player into a monster group of the scene that a press reaches.
  void touchAMonster() {
    for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
      for (const auto& member : group->getMonsterInstanceList()) {
        if (const auto point = search::openPointOf(member)) return player.clickAt(*point);
      }
    }
    FAIL() << "no monster to touch";
  }

  /// Logs in at that size with the mission chain under way and the event made ready, listening for fights' ends.
  void logInWithTheChain(rt::Size size, void (*ready)(sandbox::Events&)) {
    server.prepare([ready](Player& p) {
      ready(p.state<sandbox::Events>());
      p.state<sandbox::Tasks>().putTheChainUnderWay();
    });
    player.logIn(GetParam(), size);
    heard = rt::make<Overheard>();
    heard->listen({FightNote::PLAYBACK_END});
  }

  /// What the boss has lost and what the ranking's rows show its players to have dealt, each in hundredths of a per
  /// cent of its HP, as the window reads them.
  std::pair<long, long> lostAndRanked() {
    const std::string hp = player.textOf("bossWin.bossBlood.textMorale");
    const std::size_t slash = hp.find('/');
    EXPECT_NE(slash, std::string::npos) << hp;
    if (slash == std::string::npos) return {};
    const double whole = std::stod(hp.substr(slash + 1));
    const long lost = std::lround((whole - std::stod(hp.substr(0, slash))) * 10'000 / whole);
    long ranked = 0;
    for (const char* row : {"firstDamageText", "secondDamageText", "forceDamageText"}) {
      const std::string shown = player.textOf(std::string("bossWin.damgInfo.") + row + ".damageNum");
      const std::string_view dealt = "造成伤害";
      if (const std::size_t at = shown.find(dealt); at != std::string::npos)
        ranked += std::lround(std::stod(shown.substr(at + dealt.size())) * 100);
    }
    return {lost, ranked};
  }

  /// The event window's ranking as it shows: full, or folded where the mouse build's smallest screen starts it so.
  const char* shownRanking() {
    return player.sees("bossWin.minDamgInfo.bg") ? "bossWin.minDamgInfo.bg" : "bossWin.damgInfo.bg";
  }

  /// Back from the event's fight, once the task lists that its end asks for have come, the chain tracker has not
  /// stood over the event's scene for a single frame; leaving the event, the player finds it in the town again.
  void expectTheTrackerAwayFromTheSceneAndBackInTheTown(const char* event, rt::Size size) {
    const int asked = server.countReceived(kTaskLists);
    fightToItsEnd();
    player.waitFor("bossWin.collTime.getOut");
    bool seen = false;
    player.waitUntil("the task lists", [&] {
      seen = seen || player.seesText("强化一次武器");
      return server.countReceived(kTaskLists) > asked;
    });
    for (int frame = 0; frame < 60 && !seen; ++frame) {
      player.wait(16ms);
      seen = player.seesText("强化一次武器");
    }
    EXPECT_FALSE(seen) << "the tracker over " << event << " at " << size.width;
    player.click("bossWin.collTime.getOut");
    player.waitUntil("the tracker in the town", [&] { return player.seesText("强化一次武器"); });
  }

  void fightToItsEnd() {
    const std::size_t before = heard->count(FightNote::PLAYBACK_END);
    player.waitUntil(
        "the fight's end", [&] { return heard->count(FightNote::PLAYBACK_END) > before; }, kEventLongestFight);
    player.wait(1100ms);
    player.clickAt(kEventOpenSky);
    player.waitUntil("the fight to close", [] { return !fightView(); });
  }

  static rt::Ref<fight::FightMain> fightView() {
    return rt::facade().retrieveMediator<fight::FightMsgAndCompMediator>()->fightMain();
  }

  void confirm() {
    const auto ok = AlertBox::instance()->okBtn();
    player.click(ok);
    player.waitUntil("the question to go", [ok] { return !ok->stage(); });
  }

  /// The chat's shown parts, which lie over the scene: its history, tabs and input row, or the touch builds' small
  /// view.
  std::vector<rt::Rect> chatParts() {
    std::vector<rt::Rect> parts;
    // The box may start folded to its input row on a low screen, where its history is not yet made.
    const rt::Ref<rt::Node> history = player.find("maxchat");
    for (const auto& node : search::shownFrom((history ? history : player.find("minchat"))->parent())) {
      const auto* holder = dynamic_cast<const rt::Container*>(node.get());
      if ((!holder || holder->numChildren() == 0) && node->width() > 0) parts.push_back(node->globalBounds());
    }
    return parts;
  }

  /// The chat's parts over the scene, and the mouse build's tabs and input row where they show, each by what it is.
  std::vector<std::pair<std::string, rt::Rect>> chatAndItsInputRow() {
    std::vector<std::pair<std::string, rt::Rect>> pieces;
    for (const rt::Rect& part : chatParts()) pieces.emplace_back("the chat", part);
    for (const char* key :
         {"input.comprehensive", "input.inputBack", "input.enter", "input.expression", "input.minbtn"}) {
      for (const auto& node : search::byKey(key)) {
        if (const rt::Rect drawn = search::drawnBoxOf(node); drawn.width > 0) pieces.emplace_back(key, drawn);
      }
    }
    return pieces;
  }

  /// The place's titles that stand on the scene, where they show as the map comes in (each may have faded since).
  static std::vector<rt::Rect> placeTitles() {
    std::vector<rt::Rect> titles;
    const std::function<void(const rt::Ref<rt::Node>&)> walk = [&](const rt::Ref<rt::Node>& node) {
      if (dynamic_cast<SceneTitle*>(node.get()) && node->globalBounds().width > 0) {
        titles.push_back(node->globalBounds());
      }
      if (const auto* holder = dynamic_cast<const rt::Container*>(node.get())) {
        for (const auto& child : holder->children()) walk(child);
      }
    };
    walk(SceneUtils::gameScene());
    return titles;
  }

  /// A defender comes in at the island's right end, where the member ranking stands on the screen's right: from the
  /// first moment on the map, as the scene settles, the captain stands under none of its panel.
  void expectTheDefenderClearOfTheMemberRanking() {
    constexpr rt::Size kScreens[] = {{800, 480}, {960, 640}, {1920, 1080}};
    atEachScreen(kScreens, Open::IslandWar, "event-island-defender-entry", [&](rt::Size, const std::string& at) {
      server.replaceNextReply(10233, Player::head().u32(2));
      rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
      player.waitForText("岛屿争夺战");
      ASSERT_FALSE(fight::islandWarSide().isAttack) << at;
      // The camera, set on the defender's point, takes the captain's middle from the next frame on.
      player.wait(100ms);
      for (int look = 0; look < 24; ++look) {
        const auto captain = SceneUtils::currentPlayer();
        for (const char* panel : {"iminguild.maxView.bg", "iminguild.minView.bg"}) {
          const auto ranking = player.find(panel);
          if (!captain || !ranking || !player.sees(panel)) continue;
          ASSERT_FALSE(captain->globalBounds().intersects(ranking->globalBounds()))
              << "the captain under " << panel << " " << look * 200 << " ms in, " << at;
        }
        player.wait(200ms);
      }
    });
  }

  /// While the open question's shade stands over the event's scene, the chat's parts lie under it at half their light
  /// too: judged by the pixels, against the same screen drawn without the shade.
  void expectTheChatUnderTheShade(const std::string& at) {
    const auto box = AlertBox::instance();
    ASSERT_TRUE(box && box->visible()) << at;
    const auto light = [](std::uint32_t pixel) { return (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF); };
    const rt::Rect question = box->getChildAt(0)->parent()->globalBounds();
    int judged = 0;
    for (const rt::Rect& part : chatParts()) {
      if (part.intersects(question)) continue;
      const std::vector<std::uint32_t> shaded = player.pixelsIn(part);
      box->setMode(false);
      const std::vector<std::uint32_t> bare = player.pixelsIn(part);
      box->setMode(true);
      for (std::size_t n = 0; n < bare.size(); n += 7) {
        if (light(bare[n]) < 60) continue;
        ++judged;
        ASSERT_LT(double(light(shaded[n])) / light(bare[n]), 0.6)
            << "the chat bright at " << part.x << "," << part.y << " " << at
            << fmt::format(": {:06x} over {:06x}", shaded[n], bare[n]);
      }
    }
    EXPECT_GT(judged, 0) << at;
  }

  rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(TimedEventJourney, TheWorldBossIsEnteredBoostedAndLeft) {
  openEvents(true, false, false);
  enterWorldBoss();
  EXPECT_THAT(server.received(10178), Words(0, 0));
  EXPECT_EQ(server.received(10180).size(), 4u) << "the state request has no character id";
  player.waitForRequest(10181);
  EXPECT_EQ(role()->mapID(), 9101);
  EXPECT_TRUE(player.seesText("你对世界BOSS造成的伤害6.20%"));
  // The ranking's row of that share is the player's own, under the player's name.
  EXPECT_TRUE(player.seesText("2." + role()->roleName()));
  // A name that looks like markup reads as it stands: neither drawn as markup nor escaped twice.
  EXPECT_THAT(player.textOf("bossWin.damgInfo"), testing::AllOf(HasSubstr("3.<b>潮</b>"), Not(HasSubstr("&lt;"))));
  // The player's own row in the damage ranking goes by the character's name.
  EXPECT_THAT(player.textOf("bossWin.damgInfo"), HasSubstr("2." + role()->roleName()));
  // Under his own faction's flag, the one his head wears.
  const auto flag = player.find("bossWin.damgInfo.secondDamageText.beforeNameIcon").cast<StateImage>();
  ASSERT_GE(role()->forces(), 1);
  EXPECT_TRUE(flag->visible());
  EXPECT_EQ(flag->texture(), flag->states()[role()->forces() - 1]);
  // The boss stands on the open sand, clear of the panels over the map.
  const auto boss = SceneUtils::sceneRole()->getAllMonster().at(0)->getMonsterInstanceList().at(0);
  for (const char* panel : {"bossWin.damgInfo", "bossWin.collTime", "bossWin.qhAttack"}) {
    EXPECT_FALSE(boss->globalBounds().intersects(player.waitFor(panel)->globalBounds())) << panel;
  }
  screenshot("event-world-boss");

  const auto purse = [this] { return server.player().state<sandbox::Character>().gold; };
  const auto goldBefore = purse();
  player.click("bossWin.qhAttack");
  player.waitForText("你确定花费20金币来强化攻击吗？");
  confirm();
  player.waitForRequest(10183);
  EXPECT_THAT(server.received(10183), Words(0, 0, 1));
  player.waitForText("购买成功");
  EXPECT_EQ(role()->worldBossAttackBuffNum(), 1);
  // The gold paid stays paid: a later reply that tells the purse does not give it back.
  EXPECT_EQ(purse(), goldBefore - 20);

  player.click("bossWin.collTime.getOut");
  player.waitUntilGone("bossWin.collTime.getOut");
  EXPECT_EQ(role()->worldBossAttackBuffNum(), 0) << "the boosts end with the event";
  // A state that comes after leaving builds nothing and pulls nobody back.
  server.push(20180, Body().u32(Player::kSerial, 1).u64(60'000).u32(1, 1203, 30, 100, 50, 1, 0));
  player.wait(2s);
  EXPECT_FALSE(player.sees("bossWin.collTime.getOut"));
}

/// On the low screens the chat box reaches up the left side and, on the mouse build, its input row runs out to the
/// right: each event's buttons, its plate and its ranking stand clear of it, inside the screen, and take their presses.
/// On the narrow screens the touch builds' boosts, in the screen's middle, keep off the ranking too.
TEST_P(TimedEventJourney, TheEventsButtonsPlatesAndRankingsStandClearOfTheChatOnTheLowScreens) {
  struct Event {
    const char* name;
    bool siege;
    std::vector<const char*> buttons, panels;
  };
  const Event events[] = {
      {"world boss", false, {"bossWin.qhAttack", "bossWin.intensifyCRI"}, {"bossWin.headBg"}},
      {"siege", true, {"bossWin.qhAttack"}, {"bossWin.scoreBg"}},
  };
  for (const rt::Size size : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1024, 768}}) {
    for (const Event& event : events) {
      const std::string at = fmt::format("{} at {}x{}", event.name, size.width, size.height);
      if (event.siege) {
        enterTheSiegeOn(size);
        // The morale buff on offer brings its button.
        server.push(30238, Body()
                               .u32(Player::kSerial, Player::kCharacterId, 200001, 1001)
                               .sized(Body().text("海风"))
                               .u32(40, 1, 5, 0, 1, 0, 0, 99'999, 1, 3, 2'999));
      } else {
        server.prepare([](Player& p) { p.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen; });
        player.logIn(GetParam(), size);
        enterWorldBoss();
      }
      const std::vector<rt::Rect> chat = chatParts();
      ASSERT_FALSE(chat.empty()) << at;
      std::vector<std::pair<std::string, rt::Ref<rt::Node>>> pieces;
      for (const char* key : event.buttons) pieces.emplace_back(key, player.waitFor(key));
      for (const char* key : event.panels) pieces.emplace_back(key, player.find(key));
      // The ranking that shows, and the full one too where it starts folded.
      pieces.emplace_back(shownRanking(), player.find(shownRanking()));
      if (player.sees("bossWin.minDamgInfo.bg")) {
        player.click("bossWin.minDamgInfo.maxButton");
        pieces.emplace_back("bossWin.damgInfo.bg", player.waitFor("bossWin.damgInfo.bg"));
      }
      for (const auto& [key, piece] : pieces) {
        const rt::Rect box = piece->globalBounds();
        EXPECT_TRUE(rt::Rect({0, 0, size.width, size.height}).contains(box)) << key << " off the screen, " << at;
        for (const rt::Rect& part : chat) {
          EXPECT_FALSE(part.intersects(box)) << key << " under the chat, " << at;
        }
      }
      // Nor do the buttons lie over the ranking, whose rows would show under them; and the ranking ends a gap above
      // the chat, not on its edge.
      const rt::Rect ranking = player.find("bossWin.damgInfo.bg")->globalBounds();
      for (const rt::Rect& part : chat) {
        EXPECT_FALSE(part.intersects({ranking.x, ranking.y, ranking.width, ranking.height + 8}))
            << "the ranking ends at " << ranking.bottom() << " on the chat at " << part.y << ", " << at;
      }
      for (const char* key : event.buttons) {
        EXPECT_FALSE(player.find(key)->globalBounds().intersects(ranking)) << key << " over the ranking, " << at;
        EXPECT_TRUE(search::openPointOf(player.find(key))) << key << " out of reach, " << at;
      }
      restart();
    }
  }
}

/// Both builds' first view of the event centres the player's middle, so that at every size the boss and the player
/// stand alike in both: each wholly on the screen, neither under the window's plate, boosts, box or ranking, the
/// player's head or the chat, and each of the window's controls whole on the screen.
TEST_P(TimedEventJourney, TheWorldBossAndThePlayerStandInTheOpenOnEveryScreen) {
  atEachScreen(RectangleUtil::kDesignSizes, Open::WorldBoss, "world-boss",
               [&](const rt::Size size, const std::string& at) {
                 enterWorldBoss();
                 const rt::Rect screen{0, 0, size.width, size.height};
                 const std::pair<const char*, rt::Rect> figures[] = {
                     {"the boss",
                      SceneUtils::sceneRole()->getAllMonster().at(0)->getMonsterInstanceList().at(0)->globalBounds()},
                     {"the player", SceneUtils::currentPlayer()->globalBounds()}};
                 std::vector<std::pair<std::string, rt::Rect>> pieces;
                 for (const char* key :
                      {"bossWin.headBg", "bossWin.qhAttack", "bossWin.intensifyCRI", "bossWin.collTime.bg",
                       "bossWin.collTime.getOut", shownRanking(), "playerHead.board", "teamFighting.fightingFillBG"}) {
                   pieces.emplace_back(key, player.waitFor(key)->globalBounds());
                 }
                 for (const auto& [key, box] : pieces) {
                   if (key.starts_with("bossWin.")) {
                     EXPECT_TRUE(screen.contains(box)) << key << " off the screen " << at;
                   }
                 }
                 for (const rt::Rect& part : chatParts()) pieces.emplace_back("the chat", part);
                 for (const auto& [who, figure] : figures) {
                   EXPECT_TRUE(screen.contains(figure)) << who << " off the screen " << at;
                   for (const auto& [key, box] : pieces) {
                     EXPECT_FALSE(figure.intersects(box)) << who << " under " << key << " " << at;
                   }
                 }
                 EXPECT_FALSE(figures[0].second.intersects(figures[1].second)) << "the boss on the player " << at;
               });
}

/// The place's title that the map shows as the world boss's event comes in stands whole, under none of the window's
/// plates and panels, on the narrow screens too, where the event's box and the ranking reach towards the middle.
TEST_P(TimedEventJourney, TheWorldBossPlacesTitleStandsClearOfItsPanelsOnTheNarrowScreens) {
  atEachScreen(kNarrowScreens, Open::WorldBoss, "world-boss-title", [&](const rt::Size size, const std::string& at) {
    enterWorldBoss();
    const std::vector<rt::Rect> titles = placeTitles();
    ASSERT_EQ(titles.size(), 1u) << at;
    const rt::Rect title = titles.front();
    EXPECT_TRUE(rt::Rect({0, 0, size.width, size.height}).contains(title)) << at;
    std::vector<const char*> panels{"bossWin.headBg", "bossWin.collTime.bg", "bossWin.damgInfo.bg"};
    if (player.sees("bossWin.minDamgInfo.bg")) panels.push_back("bossWin.minDamgInfo.bg");
    for (const char* key : panels) {
      const rt::Rect panel = player.find(key)->globalBounds();
      EXPECT_FALSE(panel.intersects(title)) << key << " at " << panel.x << "," << panel.y << " " << panel.width << "x"
                                            << panel.height << " over the title at " << title.x << "," << title.y << " "
                                            << title.width << "x" << title.height << ", " << at;
    }
  });
}

/// So do the siege's and the island war's titles, beside their boxes, scores and rankings.
TEST_P(TimedEventJourney, TheSiegesAndTheIslandWarsPlacesTitlesStandClearOfTheirPanels) {
  bool again = false;
  for (const rt::Size size :
       {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1024, 768}, rt::Size{1136, 640}}) {
    for (const bool siege : {true, false}) {
      const std::string at =
          fmt::format("{} at {}x{}", siege ? "the siege" : "the island war", size.width, size.height);
      if (std::exchange(again, true)) restart();
      std::vector<const char*> panels{"bossWin.collTime.bg"};
      if (siege) {
        enterTheSiegeOn(size);
        panels.insert(panels.end(), {"bossWin.scoreBg", shownRanking()});
      } else {
        server.prepare([](Player& p) { p.state<sandbox::Events>().islandWar = true; });
        player.logIn(GetParam(), size);
        rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
        player.waitForText("岛屿争夺战");
        waitForTheMap();
        panels.insert(panels.end(), {"bossWin.bossBlood.headBg", "shipscornk", "iminguild"});
      }
      const std::vector<rt::Rect> titles = placeTitles();
      ASSERT_EQ(titles.size(), 1u) << at;
      const rt::Rect title = titles.front();
      for (const char* key : panels) {
        const rt::Rect panel = player.find(key)->globalBounds();
        EXPECT_FALSE(panel.intersects(title)) << key << " at " << panel.x << "," << panel.y << " " << panel.width << "x"
                                              << panel.height << " over the title at " << title.x << "," << title.y
                                              << " " << title.width << "x" << title.height << ", " << at;
      }
    }
  }
}

/// The veteran's violet name and rank title stand in a black ring, which carries them only over a backdrop light
/// enough for it: standing on the tide line of each event's beach, they read against the sea behind them.
TEST_P(TimedEventJourney, TheNamesOverThePlayerReadAgainstEachEventsSeaFromTheTideLine) {
  enum class Event { WorldBoss, Siege, IslandWar };
  struct Beach {
    Event event;
    void (*open)(Player&);
  };
  const Beach beaches[] = {
      {Event::WorldBoss, [](Player& p) { p.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen; }},
      {Event::Siege, [](Player& p) { p.state<sandbox::Events>().siege = sandbox::Events::kOpen; }},
      {Event::IslandWar,
       [](Player& p) {
         p.state<sandbox::Character>().guildId = sandbox::GuildWorld::kOwnGuild;
         p.state<sandbox::Events>().islandWar = true;
       }},
  };
  for (const Beach& beach : beaches) {
    SCOPED_TRACE(static_cast<int>(beach.event));
    server.prepare(beach.open);
    player.logIn(GetParam(), {1136, 640});
    if (beach.event == Event::WorldBoss) enterWorldBoss();
    if (beach.event == Event::Siege) enterTheSiege();
    if (beach.event == Event::IslandWar) {
      enterTheIslandWar();
      waitForTheMap();
    }
    const auto self = SceneUtils::currentPlayer();
    // Along the sand's upper edge, where the sea stands behind the title; the layout check reads each.
    for (const double x : {140.0, 620.0, 960.0}) {
      self->setX(x);
      self->setY(770);
      player.checkLayout();
    }
    restart();
  }
}

TEST_P(TimedEventJourney, ABossFightLostGreysTheSceneAndOneWonGoesHome) {
  openEvents(true, false, false);
  enterWorldBoss();
  // The ranking's shares add up to what the boss has lost, the player's blows and the other players'.
  const auto [lostAtFirst, rankedAtFirst] = lostAndRanked();
  EXPECT_EQ(lostAtFirst, 1'877);
  EXPECT_NEAR(rankedAtFirst, lostAtFirst, 3);
  const double experience = CompanionData::exItemBaseVOList().front()->experience;
  play().loseNext = true;
  const int polls = server.countReceived(10180);
  touchAMonster();
  player.waitUntil("the fight", [] { return fightView() != nullptr; });
  player.waitForText("深渊海怪");
  EXPECT_FALSE(player.seesText("赤钳蟹")) << "the boss is the one to fight";
  fightToItsEnd();
  player.waitForRequest(10194);
  player.waitUntil("another state", [&] { return server.countReceived(10180) > polls; });
  player.waitFor("bossWin.revive.trueBTN");
  player.wait(2s);  // the scene greys over two seconds
  EXPECT_NE(CompanionData::exItemBaseVOList().front()->experience, experience) << "the fight's experience";
  screenshot("event-world-boss-dead");

  player.click("bossWin.revive.trueBTN");
  player.waitForText("金币来消除复活冷却吗？");
  confirm();
  player.waitForText("复活成功");
  player.waitUntilGone("bossWin.revive.trueBTN");

  // The boss outlasts a fight that the player survives: back in its scene, with less HP and a larger share.
  play().loseNext = false;
  const int states = server.countReceived(10180);
  touchAMonster();
  fightToItsEnd();
  player.waitUntil("the state after the fight", [&] { return server.countReceived(10180) > states; });
  player.waitForText("78234/100000");
  player.waitForText("你对世界BOSS造成的伤害9.20%");
  EXPECT_TRUE(player.sees("bossWin.collTime.getOut")) << "still at the boss";
  waitForTheMap();
  const auto [lost, ranked] = lostAndRanked();
  EXPECT_EQ(lost, 2'177);
  EXPECT_NEAR(ranked, lost, 3);

  // The blow that takes its last HP wins the fight, and the player goes home: the boss has ended, and everyone hears
  // who killed it and the three best with their shares and rewards.
  play().bossHp = 2'000;
  touchAMonster();
  fightToItsEnd();
  player.waitUntilGone("bossWin.collTime.getOut");
  player.waitUntil("the kill told", [&] { return !lastHeard("BroadCastNoteShow", "最后一击").empty(); });
  const std::string killer = role()->roleName();
  EXPECT_THAT(lastHeard("BroadCastNoteShow", "最后一击"),
              testing::AllOf(HasSubstr("强悍！"), HasSubstr(killer), HasSubstr("给予深渊海怪最后一击，获得")));
  EXPECT_THAT(lastHeard("System_Chat", "击杀了"),
              testing::AllOf(HasSubstr("【活动】奇迹！"), HasSubstr("击杀了深渊海怪获得"),
                             HasSubstr("本次战斗伤害输出前3名：<br></br>第一名："), HasSubstr("伤害81.40%。获得"),
                             HasSubstr("第二名："), HasSubstr("伤害11.20%。获得"), HasSubstr("第三名：")));
  EXPECT_EQ(play().bossHp, 0);
  // The boss is gone: the state says so, and entering is refused.
  EXPECT_EQ(server.player().state<sandbox::Events>().worldBoss, sandbox::Events::kClosed);
  rt::sendNotification(MainType::SHOW, int{1}, MainType::ACTIVITY);
  player.waitForRequest(10178);
  player.wait(1s);
  EXPECT_FALSE(player.sees("bossWin.collTime.getOut"));
}

/// The rankings go by damage, best first: a player who has dealt most of the boss's HP heads its panel, and its end
/// names him first, paid the first rank's reward, with the others below him.
TEST_P(TimedEventJourney, ThePlayerWhoDealsTheMostDamageHeadsTheRanking) {
  server.prepare([](Player& p) {
    auto& play = p.state<sandbox::EventPlay>();
    play.bossDamage = 85'430;
    play.bossHp = 2'000;
  });
  openEvents(true, false, false);
  clickInSecondBar(player, isTouch(), "worldBoss");
  player.waitForText("你对世界BOSS造成的伤害85.43%");
  waitForTheMap();
  const std::string me = role()->roleName();
  EXPECT_THAT(player.textOf("bossWin.damgInfo"), testing::AllOf(HasSubstr("1." + me), HasSubstr("2.海风")));
  touchAMonster();
  fightToItsEnd();
  player.waitUntilGone("bossWin.collTime.getOut");
  player.waitUntil("the kill told", [&] { return !lastHeard("System_Chat", "击杀了").empty(); });
  const std::string told = lastHeard("System_Chat", "击杀了");
  const std::size_t first = told.find("第一名："), second = told.find("第二名："), third = told.find("第三名：");
  ASSERT_NE(third, std::string::npos) << told;
  EXPECT_THAT(told.substr(first, second - first), testing::AllOf(HasSubstr(me), HasSubstr("伤害87.43%。获得")));
  EXPECT_THAT(told.substr(first, second - first), HasSubstr("50000"));
  EXPECT_THAT(told.substr(second, third - second), testing::AllOf(HasSubstr("海风"), HasSubstr("伤害11.52%。获得")));
}

TEST_P(TimedEventJourney, ARefusedBossFightShowsWhy) {
  openEvents(true, false, false);
  enterWorldBoss();
  play().refusal = 2;
  touchAMonster();
  player.waitForText("boss已死");
  player.waitFor("bossWin.collTime.getOut");
  // The boss dies with a kill: the event closes and the kill is told.
  server.push(30231, Body()
                         .u32(Player::kSerial, 100'000, 1)
                         .u32(200001, 1001)
                         .sized(Body().text("海风"))
                         .u32(40, 1, 5, 0, 1, 0, 0, 60'000, 0, 1)
                         .u32(200001, 1001)
                         .sized(Body().text("海风"))
                         .u32(40, 1, 5, 0, 1, 0, 0)
                         .sized(Body().text("深渊海怪"))
                         .u32(0));
  player.waitUntilGone("bossWin.collTime.getOut");
  EXPECT_THAT(rt::toText(heard->last("System_Chat")), HasSubstr("奇迹！"));
  EXPECT_THAT(rt::toText(heard->last("BroadCastNoteShow")), HasSubstr("最后一击"));
}

TEST_P(TimedEventJourney, TheGuildBossComesFromTheGuildWindow) {
  openEvents(false, false, false, true);
  rt::sendNotification(MainType::SHOW, int{2}, MainType::ACTIVITY);
  player.waitForText("公会BOSS活动");
  EXPECT_EQ(heard->count(MainType::HIDE, MainType::UNION), 1u);
  player.waitForRequest(10261);
  player.waitForRequest(10262);
  EXPECT_FALSE(player.sees("bossWin.qhAttack")) << "no boosts";
  const int asked = server.countReceived(10261);
  server.push(30229, Body()
                         .u32(Player::kSerial, 42, 200001, 1001)
                         .sized(Body().text("海风"))
                         .u32(40, 1, 5, 0, 1, 0, 0)
                         .sized(Body().text("巨钳蟹王"))
                         .u32(0));
  player.waitUntil("the guild's state again", [&] { return server.countReceived(10261) > asked; });
  EXPECT_THAT(rt::toText(heard->last("System_Chat")), HasSubstr("成功召唤出了巨钳蟹王"));
  waitForTheMap();
  // The ranking lies over the map: a tap on it goes to what stands beneath; the mouse build's fold button takes one.
  const auto ranking = player.waitFor("bossWin.damgInfo");
  for (const rt::Point point :
       {ranking->globalBounds().center(), ranking->globalBounds().topLeft() + rt::Point{40, 20}}) {
    const auto target = rt::stage()->pointerTargetAt(point);
    EXPECT_FALSE(target && target->isWithin(*ranking)) << point.x << "," << point.y;
  }
  if (!isTouch()) {
    const auto fold = player.waitFor("bossWin.damgInfo.minButton");
    EXPECT_TRUE(rt::stage()->pointerTargetAt(fold->globalBounds().center())->isWithin(*fold));
  }
  screenshot("event-guild-boss");
  // The blow that takes the boss's last HP kills it: the guild hears who did, and the boss is gone from the guild.
  play().guildBossHp = 2'000;
  const int broadcasts = int(heard->count("BroadCastNoteShow")), guildStates = server.countReceived(10261);
  touchAMonster();
  fightToItsEnd();
  player.waitUntilGone("bossWin.collTime.getOut");
  player.waitUntil("the kill told", [&] { return int(heard->count("BroadCastNoteShow")) > broadcasts; });
  const std::string killer = role()->roleName();
  EXPECT_THAT(lastHeard("System_Chat", "击杀了"),
              testing::AllOf(HasSubstr("【活动】"), HasSubstr(killer), HasSubstr("成功击杀了巨钳蟹王,获得")));
  EXPECT_THAT(lastHeard("BroadCastNoteShow", "最后一击"),
              testing::AllOf(HasSubstr(killer), HasSubstr("给予巨钳蟹王最后一击，获得")));
  player.waitUntil("the guild's state after the kill", [&] { return server.countReceived(10261) > guildStates; });
  EXPECT_FALSE(server.player().state<sandbox::Events>().guildBoss);
}

/// The guild boss comes worn down by the guild's other members: the day's challenges of one player bring it down.
TEST_P(TimedEventJourney, TheDaysChallengesBringTheWornGuildBossDown) {
  openEvents(false, false, false, true);
  rt::sendNotification(MainType::SHOW, int{2}, MainType::ACTIVITY);
  player.waitForText("公会BOSS活动");
  waitForTheMap();
  // The ranking's shares add up to what the boss has lost, its members' and then the player's blows too.
  const auto [lost, ranked] = lostAndRanked();
  EXPECT_GT(lost, 0) << "the boss comes worn down";
  EXPECT_NEAR(ranked, lost, 3);
  for (int challenge = 1; challenge < 3; ++challenge) {
    const int states = server.countReceived(10261);
    touchAMonster();
    fightToItsEnd();
    player.waitUntil("the guild's state after the fight", [&] { return server.countReceived(10261) > states; });
    ASSERT_TRUE(server.player().state<sandbox::Events>().guildBoss) << "standing after challenge " << challenge;
    waitForTheMap();
    const auto [lostNow, rankedNow] = lostAndRanked();
    EXPECT_NEAR(rankedNow, lostNow, 3) << "after challenge " << challenge;
  }
  const int broadcasts = int(heard->count("BroadCastNoteShow"));
  touchAMonster();
  fightToItsEnd();
  player.waitUntilGone("bossWin.collTime.getOut");
  player.waitUntil("the kill told", [&] { return int(heard->count("BroadCastNoteShow")) > broadcasts; });
  EXPECT_THAT(lastHeard("System_Chat", "击杀了"), HasSubstr("成功击杀了巨钳蟹王,获得"));
  EXPECT_FALSE(server.player().state<sandbox::Events>().guildBoss);
}

/// The guild boss takes as many challenges a day as its table allows: each one counts, the one past them is refused,
/// and the guild's boss tab shows none left.
TEST_P(TimedEventJourney, TheGuildBossRefusesAChallengePastTheDaysChallenges) {
  server.prepare([](Player& p) {
    auto& character = p.state<sandbox::Character>();
    character.guildId = sandbox::GuildWorld::kOwnGuild;
    character.guildName = "海狼帮";
    p.state<sandbox::EventPlay>().guildBossHp = 30'000;  // a boss that outlasts the day's challenges
  });
  openEvents(false, false, false, true);
  rt::sendNotification(MainType::SHOW, int{2}, MainType::ACTIVITY);
  player.waitForText("公会BOSS活动");
  waitForTheMap();
  for (int challenge = 1; challenge <= 3; ++challenge) {
    const int states = server.countReceived(10261);
    touchAMonster();
    fightToItsEnd();
    player.waitUntil("the guild's state after the fight", [&] { return server.countReceived(10261) > states; });
    EXPECT_EQ(server.player().state<sandbox::GuildWorld>().challenges, challenge);
    waitForTheMap();
  }
  const int hp = play().guildBossHp;
  touchAMonster();
  player.waitForText("超过挑战次数");
  EXPECT_EQ(play().guildBossHp, hp) << "the refused challenge deals no blow";
  player.click("bossWin.collTime.getOut");
  player.waitUntilGone("bossWin.collTime.getOut");
  waitForTheMap();
  clickInMainBar(player, isTouch(), "guildSp.guild");
  player.waitFor("joinguild.infoMember.memberList.0.member");
  player.wait(500ms);
  player.click("joinguild.labenButten.nightnerlak");
  player.waitForText("挑战BOSS");
  const auto left = player.find("joinguild.moonlightNerlak.threats").cast<StateImage>();
  EXPECT_EQ(left->texture(), left->states()[0]) << "no challenge left";
  player.click("joinguild.moonlightNerlak.startChallenge");
  player.waitForText("已超过今日可挑战次数");
}

TEST_P(TimedEventJourney, ABeatenSiegeMonsterLeavesTheWave) {
  openEvents(false, true, false);
  clickInSecondBar(player, isTouch(), "buttonSiege");
  player.waitForText("你对BOSS造成的伤害6200");
  waitForTheMap();
  const auto monsters = [] { return SceneUtils::sceneRole()->getAllMonster().size(); };
  ASSERT_EQ(monsters(), 2u);
  // The monsters and their names keep clear of the damage ranking.
  const rt::Rect ranking = player.find("bossWin.damgInfo")->globalBounds();
  for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
    EXPECT_FALSE(group->globalBounds().intersects(ranking)) << group->x() << "," << group->y();
  }
  const int states = server.countReceived(10199);
  touchAMonster();
  fightToItsEnd();
  player.waitUntil("the state after the fight", [&] { return server.countReceived(10199) > states; });
  player.waitUntil("the beaten monster gone", [&] { return monsters() == 1u; });
  // Its HP goes to the player's damage.
  player.waitUntil("the new damage", [&] { return !player.seesText("你对BOSS造成的伤害6200"); });
  // The sailor's crab falls with it.
  EXPECT_TRUE(player.seesText("你对BOSS造成的伤害6380") || player.seesText("你对BOSS造成的伤害6920"));

  // The last monster beaten ends the siege: it closes, and everyone hears the three best with their rewards.
  waitForTheMap();
  touchAMonster();
  fightToItsEnd();
  player.waitUntilGone("bossWin.collTime.getOut");
  EXPECT_THAT(
      lastHeard("System_Chat", "焚城令"),
      testing::AllOf(HasSubstr("【活动】本次焚城令伤害输出前3名：<br></br>第一名："), HasSubstr("伤害12345。获得"),
                     HasSubstr(role()->roleName()), HasSubstr("伤害7100。获得"), HasSubstr("第三名：")));
  EXPECT_EQ(server.player().state<sandbox::Events>().siege, sandbox::Events::kClosed);
}

TEST_P(TimedEventJourney, TheSiegeIsFoughtWaveByWave) {
  openEvents(false, true, false);
  clickInSecondBar(player, isTouch(), "buttonSiege");
  player.waitForText("当前第1波怪物");
  player.waitForRequest(10200);
  player.waitForText("你对BOSS造成的伤害6200");
  waitForTheMap();
  screenshot("event-siege");
  // The damage ranking's rows: the rank, then the name as it stands, one that looks like markup too.
  EXPECT_THAT(player.textOf("bossWin.damgInfo"),
              testing::AllOf(HasSubstr("1.海风"), HasSubstr("2." + role()->roleName()), HasSubstr("3.<b>潮</b>"),
                             Not(HasSubstr("&lt;"))));
  // The factions' scores stand under the player's head, off the place's banner at the top of the screen.
  EXPECT_GE(player.find("bossWin.scoreBg")->globalBounds().y, player.find("playerHead.board")->globalBounds().bottom());

  play().loseNext = true;
  const int ranks = server.countReceived(10200);
  touchAMonster();
  fightToItsEnd();
  player.waitForRequest(10205);
  player.waitUntil("the ranking again", [&] { return server.countReceived(10200) > ranks; });
  EXPECT_THAT(server.received(10204), testing::SizeIs(testing::Ge(12u)));

  server.push(30238, Body()
                         .u32(Player::kSerial, Player::kCharacterId, 200001, 1001)
                         .sized(Body().text("海风"))
                         .u32(40, 1, 5, 0, 1, 0, 0, 99'999, 1, 3, 2'999));
  player.waitFor("bossWin.qhAttack");
  EXPECT_THAT(rt::toText(heard->last("BroadCastNoteShow")), HasSubstr("斗志激发！"));
  const int owns = server.countReceived(10201);
  player.click("bossWin.qhAttack");
  player.waitForText("领取成功");
  player.waitUntil("the own state again", [&] { return server.countReceived(10201) > owns; });

  server.push(30232, Body().u32(Player::kSerial, 0, 0));
  player.waitForText("焚城令已关闭");
  player.waitUntilGone("bossWin.collTime.getOut");
}

TEST_P(TimedEventJourney, AGuildMemberEntersTheIslandWarFromTheDailyBoard) {
  server.prepare([](Player& p) {
    auto& character = p.state<sandbox::Character>();
    character.guildId = sandbox::GuildWorld::kOwnGuild;
    character.guildName = "海狼帮";
  });
  openEvents(false, false, true);
  enterTheIslandWar();
  EXPECT_TRUE(fight::islandWarSide().isAttack);
  player.waitForRequest(10239);
  player.waitUntil("the member ranking",
                   [&] { return player.textOf("iminguild.maxView.infoCanChoice.1.textName") == role()->roleName(); });
  player.waitForText("海狼帮");
  EXPECT_EQ(player.textOf("shipscornk.maxView.fightNumber"), "1") << "the own guild leads the ranking";
  // It flies its faction's flag, as the others do theirs.
  for (int row = 0; row < 4; ++row) {
    EXPECT_TRUE(player.sees("shipscornk.maxView.infoCanChoice." + std::to_string(row) + ".beforeNameIcon")) << row;
  }
  // Every guild's name takes its quality's colour, none the colour table's black on the dark plate.
  for (int row = 0; row < 4; ++row) {
    const auto name = player.find("shipscornk.maxView.infoCanChoice." + std::to_string(row) + ".textName");
    ASSERT_TRUE(name.as<rt::TextBox>());
    EXPECT_THAT(name.as<rt::TextBox>()->htmlText(), Not(HasSubstr("COLOR=\"#000000\""))) << row;
  }
}

/// Once every defender is beaten, the list tells so in letters that read on its parchment, above the boss's attack.
TEST_P(TimedEventJourney, TheListWithEveryDefenderBeatenReadsOnItsParchment) {
  bool again = false;
  for (const rt::Size size : {rt::Size{960, 640}, rt::Size{800, 480}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    if (std::exchange(again, true)) restart();
    server.prepare([](Player& p) {
      p.state<sandbox::Events>().islandWar = true;
      p.state<sandbox::EventPlay>().islandBeaten = {300001, 300002};
    });
    player.logIn(GetParam(), size);
    ASSERT_NO_FATAL_FAILURE(reachTheBand(size));
    player.waitFor("bossBattle.swAttack");
    player.wait(1s);
    screenshot(fmt::format("event-island-defenders-beaten-{}x{}", size.width, size.height));
    player.checkLayout();
  }
}

TEST_P(TimedEventJourney, AnAttackerReachesTheBarrierAndFightsFromTheList) {
  openEvents(false, false, true);
  // A stage's arrow that urges the player on, left showing by a stage played before, stays out of the event's scene.
  SceneUtils::gameSceneInstance()->go->setVisible(true);
  rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
  player.waitForText("岛屿争夺战");
  EXPECT_TRUE(fight::islandWarSide().isAttack);
  player.waitForRequest(10239);
  player.waitUntil("the member ranking",
                   [&] { return player.textOf("iminguild.maxView.infoCanChoice.1.textName") == role()->roleName(); });
  EXPECT_GE(heard->count("msg20240"), 1u);
  player.waitForText("海狼帮");
  EXPECT_GE(heard->count("msg20238"), 1u) << "for the guild window";
  EXPECT_TRUE(player.seesText("&lt;i&gt;斜体") || player.seesText("<i>斜体</i>"))
      << "a guild name that looks like markup";
  waitForTheMap();
  screenshot("event-island-attacker");
  EXPECT_FALSE(SceneUtils::gameSceneInstance()->go->visible()) << "the stage's arrow over the island";
  // The boss's plate stands under the player's head, off the place's banner at the top of the screen.
  EXPECT_GE(player.find("bossWin.headBg")->globalBounds().y, player.find("playerHead.board")->globalBounds().bottom());

  // Walk right, a step at a time, until the band stops the player.
  for (int step = 0; step < 6 && server.countReceived(10235) == 0; ++step) {
    player.clickAt({860, 470});
    player.wait(2s);
  }
  ASSERT_EQ(server.countReceived(10235), 1);
  EXPECT_THAT(server.received(10235), Words(0, 0, 0));
  player.waitForText("守岛人甲");
  screenshot("event-island-queue");
  const rt::Rect flame = player.waitFor("leftIcon")->getBounds(rt::stage());
  for (const char* panel : {"fightMember", "bossWin.headBg", "shipscornk"}) {
    EXPECT_FALSE(flame.intersects(player.waitFor(panel)->getBounds(rt::stage()))) << "the buff icon over " << panel;
  }

  // The guild at the head of the guilds' ranking, the player's, holds what its members in theirs won.
  const auto points = [&](const std::string& row) { return rt::toInt(player.textOf(row + ".scroText")); };
  EXPECT_EQ(points("iminguild.maxView.infoCanChoice.1"), 600);
  EXPECT_EQ(points("shipscornk.maxView.infoCanChoice.0"),
            points("iminguild.maxView.infoCanChoice.0") + points("iminguild.maxView.infoCanChoice.1"));

  // Its close puts the list away; while the player waits at the band in the queue, the next asking brings it back.
  const int asked = server.countReceived(10236);
  player.click("fightMember.close");
  EXPECT_FALSE(player.sees("fightMember"));
  player.waitUntil("the queue asked again", [&] { return server.countReceived(10236) > asked; });
  player.waitFor("fightMember.choiceList.everyChoice.0.daojian");

  // A won fight leaves the player at the band, with the list asked again: the defender beaten has left it, and the
  // win's 100 points stand in the player's row and in his guild's.
  const auto nameInRow = [&](int row) {
    return player.textOf("fightMember.choiceList.everyChoice." + std::to_string(row) + ".textsw");
  };
  EXPECT_EQ(nameInRow(0), "守岛人甲");
  const int lists = server.countReceived(10236);
  player.click("fightMember.choiceList.everyChoice.0.daojian");
  player.waitForRequest(10237);
  EXPECT_THAT(server.received(10237), Words(0, Player::kCharacterId, 1, 300001));
  fightToItsEnd();
  player.waitUntil("the list again", [&] { return server.countReceived(10236) > lists; });
  EXPECT_EQ(server.countReceived(10290), 0);
  EXPECT_EQ(SceneUtils::currentPlayer()->x(), timedevent::HitRectangle::getInstance()->band().x);
  player.waitUntil("the beaten defender to leave the list", [&] { return nameInRow(0) == "守岛人乙"; });
  EXPECT_EQ(nameInRow(1), "");
  player.waitUntil("the win's points", [&] {
    return player.textOf("iminguild.maxView.infoCanChoice.1.scroText") == "700" &&
           player.textOf("shipscornk.maxView.infoCanChoice.0.scroText") == "1600";
  });
  screenshot("event-island-after-a-win");

  // A lost fight brings its 20.
  play().loseNext = true;
  player.click("fightMember.choiceList.everyChoice.0.daojian");
  player.waitForRequest(10237);
  EXPECT_THAT(server.received(10237), Words(0, Player::kCharacterId, 1, 300002));
  player.waitUntil("the opponent's buff", [&] { return heard->count(FightNote::SHOW_ISLAND_BUFFER) >= 2; });
  player.wait(1s);
  screenshot("event-island-fight-buffs");
  fightToItsEnd();
  player.waitForRequest(10290);
  player.waitForRequest(10240);
  player.waitUntil("the loss's points",
                   [&] { return player.textOf("iminguild.maxView.infoCanChoice.1.scroText") == "720"; });

  player.click("bossWin.collTime.getOut");
  player.waitUntilGone("bossWin.collTime.getOut");
  EXPECT_GE(heard->count("msg20240"), 2u);
}

/// Past both defenders the island's boss stands alone; the blow that takes its last HP takes the island: the war ends
/// for everyone with the attackers' win, the player's guild holds the island, and the war is closed to those who ask.
TEST_P(TimedEventJourney, TheBlowThatTakesTheIslandsBossTakesTheIslandForThePlayersGuild) {
  constexpr rt::Size kScreen{960, 640};
  joinTheGuildWithTheWarOpen();
  server.prepare([](Player& p) { p.state<sandbox::EventPlay>().islandBossHp = 50'000; });
  player.logIn(GetParam(), kScreen);
  heard->listen({FightNote::PLAYBACK_END, MainType::HIDE, "System_Chat", "BroadCastNoteShow", "msg20240"});
  ASSERT_NO_FATAL_FAILURE(walkToTheBand(kScreen));
  // The defender is another player, fought as his own side.
  player.click("fightMember.choiceList.everyChoice.0.daojian");
  player.waitForRequest(10237);
  expectTheFightAgainst(300001, "守岛人甲", 38, 4);
  fightToItsEnd();
  player.waitUntil("the second defender at the head of the list",
                   [&] { return player.textOf("fightMember.choiceList.everyChoice.0.textsw") == "守岛人乙"; });
  beatTheFirstOfTheList();
  player.waitFor("fightMember.bossBattle.swAttack");
  player.waitForText("50000/200000");
  player.click("fightMember.bossBattle.swAttack");
  player.waitForRequest(10237);
  EXPECT_THAT(server.received(10237), Words(0, Player::kCharacterId, testing::_, 0));
  // The boss is fought as the island's own monster, the one its plate names, alone.
  const auto proxy = rt::facade().retrieveProxy<fight::FightMsgAndDataProxy>();
  player.waitUntil("the island boss's fight", [&] {
    const auto& record = proxy->m_GameData.m_MsgGameData;
    return record && record->m_DefenderStartData->m_FighterList.size() == 1 &&
           record->m_DefenderStartData->m_FighterList.front().m_PartnerID == 1207;
  });
  fightToItsEnd();
  player.waitUntilGone("bossWin.collTime.getOut");
  player.waitUntil("the war's result", [&] { return !lastHeard("System_Chat", "夺岛战结果").empty(); });
  EXPECT_EQ(lastHeard("System_Chat", "夺岛战结果"),
            "<font color='#ff9900'>【活动】今日夺岛战结果：攻方胜利<br></br></font><font color='#ffea00'>海狼帮</font>"
            "成功占领岛屿，请再接再厉！</font>");
  EXPECT_THAT(rt::toText(heard->last("BroadCastNoteShow")), HasSubstr("岛上飘起了海狼帮的旗帜"));
  EXPECT_EQ(role()->islandsWarState, 0);
  const auto& island = server.player().state<sandbox::IslandHold>();
  EXPECT_EQ(island.guild, sandbox::GuildWorld::kOwnGuild);
  EXPECT_EQ(island.name, "海狼帮");
  EXPECT_EQ(island.result, 1);
  EXPECT_EQ(island.lastTurn, 88);
  // The war is closed: entering is refused as a closed war's is.
  rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
  player.waitForText("进入岛屿争夺战失败！");
  EXPECT_FALSE(player.sees("bossWin.collTime.getOut"));
  // The guild's island tab names the guild as the island's holder, taken from the one that held it.
  waitForTheMap();
  clickInMainBar(player, isTouch(), "guildSp.guild");
  player.waitFor("joinguild.infoMember.memberList.0.member");
  player.wait(500ms);
  player.click("joinguild.labenButten.islandFight");
  player.waitForRequest(10272);
  player.waitUntil("the holder", [&] { return player.textOf("joinguild.islandStrive.mapView.occupy") == "海狼帮"; });
  EXPECT_EQ(player.textOf("joinguild.islandStrive.mapView.winerName"), "攻方胜");
  EXPECT_EQ(player.textOf("joinguild.islandStrive.mapView.guildName"), sandbox::guildName(88));
  screenshot("guild-island-taken");
}

/// The war's countdown running out gives the defenders the win: the war ends for everyone at the time that it told,
/// and the island stays with its holder. The player's guild is one that he founded, which leads the guilds' ranking
/// under its own name.
TEST_P(TimedEventJourney, TheIslandWarsCountdownRunningOutGivesTheDefendersTheWin) {
  server.prepare([](Player& p) {
    auto& character = p.state<sandbox::Character>();
    character.guildId = 5000;
    character.guildName = "Wolves";
    p.state<sandbox::Events>().islandWar = true;
    p.state<sandbox::EventPlay>().islandWarMs = 40'000;
  });
  player.logIn(GetParam());
  heard->listen({"System_Chat", "msg20240"});
  rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
  player.waitForText("岛屿争夺战");
  player.waitForText("Wolves");
  EXPECT_EQ(player.textOf("shipscornk.maxView.fightNumber"), "1") << "the own guild leads the ranking";
  waitForTheMap();
  const std::int64_t end = play().islandEndsAt;
  ASSERT_GT(end, 0);
  player.waitUntilGone("bossWin.collTime.getOut", 60s);
  EXPECT_GE(server.player().nowMs(), end);
  const std::string holder = sandbox::guildName(88);
  EXPECT_EQ(lastHeard("System_Chat", "夺岛战结果"),
            "<font color='#ff9900'>【活动】今日夺岛战结果：守方胜利<br></br></font><font color='#ffea00'>" + holder +
                "</font>成功占领岛屿，请再接再厉！</font>");
  const auto& island = server.player().state<sandbox::IslandHold>();
  EXPECT_EQ(island.guild, 88);
  EXPECT_EQ(island.result, 2);
  EXPECT_EQ(island.lastTurn, 5000);
  EXPECT_EQ(island.lastTurnName, "Wolves");
  rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
  player.waitForText("进入岛屿争夺战失败！");
}

/// The defenders hear the same end as the attackers: their guild holds the island when the countdown runs out.
TEST_P(TimedEventJourney, TheDefendersHearThatTheyHeldTheIslandWhenTheCountdownRunsOut) {
  joinTheGuildWithTheWarOpen();
  holdTheIsland();
  server.prepare([](Player& p) { p.state<sandbox::EventPlay>().islandWarMs = 40'000; });
  player.logIn(GetParam());
  heard->listen({"System_Chat", "BroadCastNoteShow", "msg20240"});
  const int defences = server.player().state<sandbox::IslandHold>().defences;
  rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
  player.waitForText("岛屿争夺战");
  waitForTheMap();
  EXPECT_FALSE(fight::islandWarSide().isAttack);
  player.waitUntilGone("bossWin.collTime.getOut", 60s);
  player.waitUntil("the war's result", [&] { return !lastHeard("System_Chat", "夺岛战结果").empty(); });
  EXPECT_EQ(lastHeard("System_Chat", "夺岛战结果"),
            "<font color='#ff9900'>【活动】今日夺岛战结果：守方胜利<br></br></font><font color='#ffea00'>海狼帮</font>"
            "成功占领岛屿，请再接再厉！</font>");
  EXPECT_THAT(rt::toText(heard->last("BroadCastNoteShow")), HasSubstr("海狼帮"));
  const auto& island = server.player().state<sandbox::IslandHold>();
  EXPECT_EQ(island.guild, sandbox::GuildWorld::kOwnGuild);
  EXPECT_EQ(island.defences, defences + 1);
}

/// The guild that holds the island defends it: its member enters on the defending side, and the list to attack holds
/// the challenging guild's players, each fought as his own side.
TEST_P(TimedEventJourney, TheGuildThatHoldsTheIslandDefendsItAgainstTheChallengersPlayers) {
  constexpr rt::Size kScreen{960, 640};
  joinTheGuildWithTheWarOpen();
  holdTheIsland();
  player.logIn(GetParam(), kScreen);
  heard->listen({FightNote::PLAYBACK_END});
  ASSERT_NO_FATAL_FAILURE(walkToTheBand(kScreen, "怒涛阿洛"));
  EXPECT_FALSE(fight::islandWarSide().isAttack);
  EXPECT_EQ(player.textOf("fightMember.choiceList.everyChoice.1.textsw"), "赤帆薇拉");
  screenshot("event-island-defending");
  player.click("fightMember.choiceList.everyChoice.0.daojian");
  player.waitForRequest(10237);
  EXPECT_THAT(server.received(10237), Words(0, Player::kCharacterId, testing::_, 300101));
  expectTheFightAgainst(300101, "怒涛阿洛", 36, 3);
  fightToItsEnd();
  player.waitUntil("the beaten attacker to leave the list",
                   [&] { return player.textOf("fightMember.choiceList.everyChoice.0.textsw") == "赤帆薇拉"; });
}

/// An island fight whose record turns out bad is refused as the server refuses one: the fight closes and the player
/// stands on the island again, at the place of the fight, with the island's panels back.
TEST_P(TimedEventJourney, AnIslandFightWithABadRecordReturnsThePlayerToTheIsland) {
  constexpr rt::Size kScreen{960, 540};
  server.prepare([](Player& p) { p.state<sandbox::Events>().islandWar = true; });
  player.logIn(GetParam(), kScreen);
  ASSERT_NO_FATAL_FAILURE(walkToTheBand(kScreen));
  player.click("fightMember.choiceList.everyChoice.0.daojian");
  player.waitForRequest(10237);
  player.waitUntil("the fight", [] { return fightView() != nullptr; });
  player.wait(2s);
  rt::sendNotification(FightNote::BAD_FIGHT_DATA);
  player.waitUntil("the fight to close", [] { return !fightView(); });
  player.waitFor("bossWin.collTime.getOut");
  EXPECT_TRUE(player.sees("bossWin.headBg"));
  EXPECT_EQ(SceneUtils::currentPlayer()->x(), timedevent::HitRectangle::getInstance()->band().x);
  EXPECT_EQ(server.countReceived(10290), 0) << "no lost fight is reported";
  for (const rt::Fault& fault : rt::takeFaults()) ADD_FAILURE() << fault.detail;
  player.wait(1s);
  screenshot("event-island-bad-fight");
  // The island's map goes on answering.
  player.click("bossWin.collTime.getOut");
  player.waitUntilGone("bossWin.collTime.getOut");
}

/// On the small screens the list of defenders opens whole on the screen, below the player's head and clear of the
/// chat, its first row's attack button in reach.
TEST_P(TimedEventJourney, TheListOfDefendersOpensWholeAndClearOnTheSmallScreens) {
  constexpr rt::Size kSmallScreens[] = {{800, 480}, {960, 540}, {960, 640}, {1024, 768}, {1136, 640}, {1250, 650}};
  atEachScreen(kSmallScreens, Open::IslandWar, "event-island-list", [&](const rt::Size size, const std::string& at) {
    ASSERT_NO_FATAL_FAILURE(walkToTheBand(size));
    player.wait(1s);
    const rt::Rect list = player.waitFor("fightMember")->globalBounds();
    EXPECT_TRUE(rt::Rect({0, 0, size.width, size.height}).contains(list)) << "the list off the screen, " << at;
    for (const char* head : {"playerHead.board", "teamFighting.fightingFillBG"}) {
      EXPECT_FALSE(list.intersects(player.find(head)->globalBounds())) << head << " over the list, " << at;
    }
    const std::vector<rt::Rect> chat = chatParts();
    ASSERT_FALSE(chat.empty()) << at;
    for (const rt::Rect& part : chat) EXPECT_FALSE(part.intersects(list)) << "the list under the chat, " << at;
    // The mouse build's tabs and input row, where they show, lie over neither the list nor the member ranking.
    const rt::Rect ranking =
        player.find(player.sees("iminguild.minView") ? "iminguild.minView" : "iminguild.maxView")->globalBounds();
    for (const char* key :
         {"input.comprehensive", "input.inputBack", "input.enter", "input.expression", "input.minbtn"}) {
      for (const auto& node : search::byKey(key)) {
        const rt::Rect drawn = search::drawnBoxOf(node);
        EXPECT_FALSE(drawn.width > 0 && drawn.intersects(list)) << key << " over the list, " << at;
        EXPECT_FALSE(drawn.width > 0 && drawn.intersects(ranking)) << key << " over the member ranking, " << at;
      }
    }
    // The place's title, which shows again at the top as the player comes back from a fight, stands clear of the
    // list; so do the boss's plate and the event's box with its 离开.
    // It has faded by now, and stands where it will show.
    const std::vector<rt::Rect> titles = placeTitles();
    EXPECT_EQ(titles.size(), 1u) << at;
    for (const rt::Rect& title : titles) {
      EXPECT_FALSE(title.intersects(list)) << "the place's title at " << title.x << "," << title.y << " " << title.width
                                           << "x" << title.height << " on the list, " << at;
    }
    for (const char* key : {"bossWin.bossBlood.headBg", "bossWin.collTime.bg"}) {
      const rt::Rect piece = player.find(key)->globalBounds();
      EXPECT_FALSE(piece.intersects(list)) << "the list at " << list.x << "," << list.y << " " << list.width << "x"
                                           << list.height << " over " << key << ", " << at;
    }
    EXPECT_TRUE(search::openPointOf(player.find("fightMember.choiceList.everyChoice.0.daojian"))) << at;
    // The page's arrows and number stand on the parchment, which ends 20 above the frame's foot.
    const double paperFoot = search::drawnBoxOf(player.find("fightMember")).bottom() - 20;
    for (const char* key : {"fightMember.choiceList.pageBox.spotpage", "fightMember.choiceList.pageBox.backPage",
                            "fightMember.choiceList.pageBox.nextPage"}) {
      EXPECT_LE(search::drawnBoxOf(player.find(key)).bottom(), paperFoot) << key << ", " << at;
    }
    // It stands clear of each ranking, or lies over it whole, so that nothing of it shows above, below or beside it:
    // not beside its title's ribbon either, which stands out 14 above its frame.
    const rt::Rect frame{list.x, list.y + 14, list.width, list.height - 14};
    for (const char* ranking : {"shipscornk", "iminguild"}) {
      for (const auto& node : search::byKey(ranking)) {
        const rt::Rect drawn = search::drawnBoxOf(node);
        EXPECT_TRUE(drawn.width <= 0 || frame.contains(drawn) || !list.intersects(drawn))
            << ranking << " at " << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height
            << " beside the list at " << list.x << "," << list.y << " " << list.width << "x" << list.height << ", "
            << at;
      }
    }
  });
}

/// On the low screens the mouse build's member ranking starts folded to its line; unfolded by its +, its rows end
/// above the chat's tabs and input row, as the guild ranking's above it do, in both builds.
TEST_P(TimedEventJourney, TheMemberRankingUnfoldsAboveTheChatsInputRow) {
  atEachScreen(std::span(kNarrowScreens).first(3), Open::IslandWar, "event-island-members",
               [&](const rt::Size size, const std::string& at) {
                 rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
                 player.waitForText("岛屿争夺战");
                 waitForTheMap();
                 if (player.sees("iminguild.minView.maxButton")) player.click("iminguild.minView.maxButton");
                 player.waitUntil("the member ranking", [&] {
                   return player.textOf("iminguild.maxView.infoCanChoice.1.textName") == role()->roleName();
                 });
                 const std::vector<std::pair<std::string, rt::Rect>> chat = chatAndItsInputRow();
                 ASSERT_FALSE(chat.empty()) << at;
                 for (const char* ranking : {"shipscornk.maxView.bg", "iminguild.maxView.bg"}) {
                   const rt::Rect box = player.waitFor(ranking)->globalBounds();
                   EXPECT_TRUE(rt::Rect({0, 0, size.width, size.height}).contains(box)) << ranking << " " << at;
                   for (const auto& [key, part] : chat) {
                     EXPECT_FALSE(part.intersects(box)) << key << " at " << part.x << "," << part.y << " over "
                                                        << ranking << " to " << box.bottom() << ", " << at;
                   }
                 }
               });
}

/// A question asked in an event's scene, a boost's price in the world boss, a revive's on the island, shades the chat
/// with the rest of the scene, as it does in the town.
TEST_P(TimedEventJourney, TheChatGoesUnderAQuestionsShadeInTheEventsScenes) {
  for (const rt::Size size : {rt::Size{960, 640}, rt::Size{1920, 1080}}) {
    const std::string at = fmt::format("at {}x{}", size.width, size.height);
    server.prepare([](Player& p) { p.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen; });
    player.logIn(GetParam(), size);
    enterWorldBoss();
    player.click("bossWin.qhAttack");
    player.waitForText("你确定花费20金币来强化攻击吗？");
    expectTheChatUnderTheShade("in the world boss " + at);
    screenshot(fmt::format("event-world-boss-question-{}x{}", size.width, size.height));
    confirm();
    // And so again once a fight there is over.
    heard = rt::make<Overheard>();
    heard->listen({FightNote::PLAYBACK_END});
    touchAMonster();
    fightToItsEnd();
    player.waitFor("bossWin.collTime.getOut");
    player.click("bossWin.qhAttack");
    player.waitForText("你确定花费20金币来强化攻击吗？");
    expectTheChatUnderTheShade("in the world boss after a fight " + at);
    restart();

    server.prepare([](Player& p) { p.state<sandbox::Events>().islandWar = true; });
    player.logIn(GetParam(), size);
    play().dead = true;
    rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
    player.waitForText("岛屿争夺战");
    waitForTheMap();
    player.click(player.waitFor("bossWin.revive.trueBTN"));
    player.waitForText("金币来消除复活冷却吗？");
    expectTheChatUnderTheShade("on the island " + at);
    screenshot(fmt::format("event-island-question-{}x{}", size.width, size.height));
    restart();
  }
}

TEST_P(TimedEventJourney, ADefenderComesInClearOfTheMemberRanking) { expectTheDefenderClearOfTheMemberRanking(); }

/// The member ranking, unfolded over the defender's captain at the right end, hides him: not a pixel of his figure or
/// name shows between or beside its rows.
TEST_P(TimedEventJourney, TheMemberRankingHidesTheCaptainBehindIt) {
  constexpr rt::Size kScreens[] = {{800, 480}, {960, 540}};
  atEachScreen(kScreens, Open::IslandWar, "event-island-ranking-over-the-captain",
               [&](rt::Size, const std::string& at) {
                 server.replaceNextReply(10233, Player::head().u32(2));
                 rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
                 player.waitForText("岛屿争夺战");
                 waitForTheMap();
                 if (player.sees("iminguild.minView.maxButton")) player.click("iminguild.minView.maxButton");
                 player.waitUntil("the member ranking unfolded", [&] { return player.sees("iminguild.maxView.bg"); });
                 const auto captain = SceneUtils::currentPlayer();
                 ASSERT_TRUE(captain) << at;
                 const rt::Rect under =
                     captain->globalBounds().intersection(player.find("iminguild.maxView.bg")->globalBounds());
                 ASSERT_GT(under.width * under.height, 400) << "the captain stands clear of the ranking " << at;
                 const std::vector<std::uint32_t> over = player.pixelsIn(under);
                 captain->setVisible(false);
                 const std::vector<std::uint32_t> bare = player.pixelsIn(under);
                 captain->setVisible(true);
                 ASSERT_EQ(over.size(), bare.size()) << at;
                 int seen = 0;
                 for (std::size_t n = 0; n < over.size(); ++n) seen += over[n] != bare[n];
                 EXPECT_EQ(seen, 0) << "pixels of the captain through the ranking " << at;
               });
}

/// The island war's scene has no portal: hidden when it opens, it stays hidden after a fight won and after one lost.
TEST_P(TimedEventJourney, TheIslandsSceneShowsNoPortalAfterAFight) {
  const auto portalShows = [] {
    const auto& portal = SceneUtils::gameSceneInstance()->transferMC;
    return portal->visible() && portal->isOnStage();
  };
  ASSERT_NO_FATAL_FAILURE(fightTheFirstDefender({800, 480}));
  fightToItsEnd();
  player.waitFor("fightMember.choiceList.everyChoice.0.daojian");
  player.wait(1s);
  EXPECT_FALSE(portalShows()) << "after a fight won";
  play().loseNext = true;
  player.click("fightMember.choiceList.everyChoice.0.daojian");
  player.waitForRequest(10237);
  fightToItsEnd();
  player.wait(1s);
  EXPECT_FALSE(portalShows()) << "after a fight lost";
}

/// On the island war's map the player's glowing buff icon stands whole beside the boss's plate: under none of the
/// chat's lines, tabs or input row, nor under the list of defenders when it opens.
TEST_P(TimedEventJourney, TheIslandsBuffIconStandsClearOfTheChatAndTheListOfDefenders) {
  atEachScreen(kNarrowScreens, Open::IslandWar, "event-island-icon", [&](const rt::Size size, const std::string& at) {
    ASSERT_NO_FATAL_FAILURE(walkToTheBand(size));
    player.wait(1s);
    const rt::Rect icon = search::drawnBoxOf(player.waitFor("leftIcon"));
    ASSERT_GT(icon.width, 0) << at;
    EXPECT_TRUE(rt::Rect({0, 0, size.width, size.height}).contains(icon)) << at;
    std::vector<std::pair<std::string, rt::Rect>> pieces{
        {"the list", player.find("fightMember")->globalBounds()},
        {"the plate", player.find("bossWin.bossBlood.headBg")->globalBounds()}};
    for (const auto& piece : chatAndItsInputRow()) pieces.push_back(piece);
    for (const auto& [key, piece] : pieces) {
      EXPECT_FALSE(piece.intersects(icon))
          << key << " at " << piece.x << "," << piece.y << " " << piece.width << "x" << piece.height
          << " on the icon at " << icon.x << "," << icon.y << " " << icon.width << "x" << icon.height << ", " << at;
    }
  });
}

/// In an island fight the two sides' buff icons stand in the sky over the fighters, clear of every fighter and name,
/// and go when the fight's result comes over the stage, whose shade would otherwise leave them bright above it.
TEST_P(TimedEventJourney, TheIslandFightsBuffIconsStandOverNoFighterAndGoUnderTheResult) {
  for (const rt::Size size : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    const std::string at = fmt::format("at {}x{}", size.width, size.height);
    server.prepare([](Player& p) {
      p.state<sandbox::Events>().islandWar = true;
      // A full line-up, whose back row stands nearest the screen's sides.
      int slot = 0;
      for (sandbox::Partner& partner : p.state<sandbox::Character>().partners) partner.slot = ++slot <= 7 ? slot : 0;
    });
    player.logIn(GetParam(), size);
    heard = rt::make<Overheard>();
    heard->listen({FightNote::PLAYBACK_END, FightNote::SHOW_ISLAND_BUFFER});
    ASSERT_NO_FATAL_FAILURE(walkToTheBand(size));
    player.click("fightMember.choiceList.everyChoice.0.daojian");
    player.waitUntil("the opponent's buff", [&] { return heard->count(FightNote::SHOW_ISLAND_BUFFER) >= 2; });
    // Once the line-ups have come in and stand at their places.
    player.wait(4s);
    const rt::Rect screen{0, 0, size.width, size.height};
    std::vector<std::pair<std::string, rt::Rect>> icons;
    for (const char* key : {"leftIcon", "rightIcon"}) {
      if (const auto icon = player.find(key)) icons.emplace_back(key, icon->globalBounds());
    }
    ASSERT_FALSE(icons.empty()) << "the own icon in the fight " << at;
    const auto view = fightView();
    ASSERT_TRUE(view) << at;
    int fighters = 0;
    for (int id = 1; id <= 400; ++id) {
      const auto fighter = view->m_FightMapRoot->findFighter(id);
      if (!fighter || !fighter->visible()) continue;
      ++fighters;
      std::vector<rt::Rect> parts{fighter->partnerLayer()->globalBounds(), fighter->m_HPLayer->globalBounds()};
      for (const auto& child : fighter->children()) {
        const auto label = child.as<kesra::TextField>();
        if (label && label->visible() && !label->text().empty()) parts.push_back(label->globalBounds());
      }
      for (const auto& [key, icon] : icons) {
        for (const rt::Rect& part : parts) {
          EXPECT_FALSE(icon.intersects(part)) << key << " over fighter " << id << " " << at;
        }
      }
    }
    EXPECT_GT(fighters, 2) << at;
    // Nor over either power plate, with the glow that spreads about them.
    for (const char* plate : {"leftFighting", "rightFighting"}) {
      const rt::Rect drawn = player.waitFor(plate)->globalBounds();
      for (const auto& [key, icon] : icons) {
        EXPECT_FALSE(icon.inflated(12, 12).intersects(drawn)) << key << " over the power plate " << plate << " " << at;
      }
    }
    for (const auto& [key, icon] : icons) EXPECT_TRUE(screen.contains(icon)) << key << " off the screen " << at;
    screenshot(fmt::format("event-island-fight-buffs-{}x{}", size.width, size.height));
    const std::size_t ends = heard->count(FightNote::PLAYBACK_END);
    player.click(player.waitFor("jumpFight"));
    player.waitUntil(
        "the fight's end", [&] { return heard->count(FightNote::PLAYBACK_END) > ends; }, kEventLongestFight);
    player.wait(1100ms);
    for (const char* key : {"leftIcon", "rightIcon"})
      EXPECT_FALSE(player.sees(key)) << key << " over the result " << at;
    screenshot(fmt::format("event-island-fight-result-{}x{}", size.width, size.height));
    player.clickAt(kEventOpenSky);
    player.waitUntil("the fight to close", [] { return !fightView(); });
    restart();
  }
}

TEST_P(TimedEventJourney, ADefenderSeesNoGuildRankingAndLeavesTheQueueFirst) {
  openEvents(false, false, true);
  play().dead = true;
  server.replaceNextReply(10233, Player::head().u32(2));
  rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
  player.waitForText("岛屿争夺战");
  // Where its rows would reach over the captain, the member ranking comes folded.
  waitForTheMap();
  if (player.sees("iminguild.minView.maxButton")) player.click("iminguild.minView.maxButton");
  player.waitUntil("the member ranking",
                   [&] { return player.textOf("iminguild.maxView.infoCanChoice.1.textName") == role()->roleName(); });
  EXPECT_FALSE(fight::islandWarSide().isAttack);
  EXPECT_FALSE(player.sees("shipscornk.maxView.fightNumber"));
  // 120000 of the bonus column is twenty percent, multiplied before it is divided.
  const auto panel = rt::facade().retrieveMediator(timedevent::ActivityMediator::NAME)->viewComponent();
  const auto buff =
      panel.cast<timedevent::ActivityPanel>()->builtIslandWin()->widget<Graph>("rightIcon")->obj().as<TipDataVO>();
  ASSERT_TRUE(buff);
  EXPECT_THAT(buff->data.as<SimpleTipsVO>()->arr, testing::Contains("上阵伙伴生命上限增加20%"));
  waitForTheMap();
  screenshot("event-island-defender");
  player.waitFor("bossWin.revive.trueBTN");
  player.click("bossWin.revive.trueBTN");
  player.waitForText("金币来消除复活冷却吗？");
  confirm();
  player.waitForRequest(10271);
  player.waitUntilGone("bossWin.revive.trueBTN");

  // A defender is attacked and falls: the fight comes unasked and is played.
  {
    Player& p = server.player();
    sandbox::FightRecord fight(sandbox::monsterTeam(p, 6002), sandbox::playerTeam(p));
    fight.round();
    for (const auto& fighter : fight.defenders.fighters) {
      fight.attack({.user = fight.attackers.fighters.at(0).id}, {{fighter.id, fighter.hp}});
    }
    fight.mode = sandbox::EventPlay::kIslandMode;
    fight.pushTo(p);
  }
  player.waitUntil("the fight unasked", [&] { return heard->count(MainType::START_FIGHT_ISLANDS) > 0; });
  EXPECT_EQ(rt::toInt(heard->last(MainType::START_FIGHT_ISLANDS)), -100);
  fightToItsEnd();
  player.waitForRequest(10290);
  player.waitFor("bossWin.collTime.getOut");

  server.push(30247, Body().u32(Player::kSerial, 1).text(32, "海风").u32(5, 1).text(32, "Ada").u32(3, 2, 10));
  player.waitUntil("the streak", [&] { return heard->count("BroadCastNoteShow") > 0; });
  EXPECT_THAT(rt::toText(heard->last("BroadCastNoteShow")), HasSubstr("10连胜"));
  player.click("bossWin.collTime.getOut");
  player.waitUntilGone("bossWin.collTime.getOut");
}

TEST_P(TimedEventJourney, TheBossFightsNamesStandApartOnEveryScreen) {
  for (const rt::Size size : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    server.prepare([](Player& p) { p.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen; });
    player.logIn(GetParam(), size);
    const auto ended = rt::make<Overheard>();
    ended->listen({FightNote::PLAYBACK_END});
    enterWorldBoss();
    touchAMonster();
    player.waitUntil("the fight", [] { return fightView() != nullptr; });
    player.waitForText("深渊海怪");
    // From the teams' meeting to the end, through the captain's blow at the boss's side, no two names touch or
    // read as one.
    bool bothShown = false;
    for (int moment = 0; moment < 100 && ended->count(FightNote::PLAYBACK_END) == 0; ++moment) {
      std::vector<std::pair<std::string, rt::Rect>> names;
      for (const auto& node : search::shownFrom(fightView())) {
        const auto* name = dynamic_cast<const rt::TextBox*>(node.get());
        if (!name || name->text().empty() || node->name() != "") continue;
        if (name->text() != role()->roleName() && name->text() != "深渊海怪") continue;
        names.push_back({name->text(), node->globalBounds()});
      }
      bothShown = bothShown || names.size() == 2;
      for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
          const rt::Rect& a = names[i].second;
          EXPECT_FALSE(rt::Rect({a.x - 10, a.y, a.width + 20, a.height}).intersects(names[j].second))
              << names[i].first << " on " << names[j].first << " at " << size.width << ", moment " << moment;
        }
      }
      if (::testing::Test::HasFailure()) break;
      player.wait(50ms);
    }
    EXPECT_TRUE(bothShown) << size.width;
    restart();
  }
}

TEST_P(TimedEventJourney, TheBossSkyRunsWithoutASeamOnTheLargeScreen) {
  server.prepare([](Player& p) { p.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen; });
  player.logIn(GetParam(), rt::Size{1920, 1080});
  enterWorldBoss();
  // The open sky between the boss's panel, the ranking and the place's title, above the boost buttons: no straight
  // edge runs across it, as the flat bottoms of clouds lined up would draw.
  const rt::Rect sky{650, 240, 570, 210};
  const std::vector<std::uint32_t> pixels = player.pixelsIn(sky);
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(sky.width * sky.height));
  const auto step = [](std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift : {0, 8, 16})
      sum += std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
    return sum;
  };
  int longest = 0;
  int where = 0;
  for (int y = 0; y + 1 < sky.height; ++y) {
    int run = 0;
    for (int x = 0; x < sky.width; ++x) {
      const auto at = static_cast<std::size_t>(y * sky.width + x);
      run = step(pixels[at], pixels[at + static_cast<std::size_t>(sky.width)]) > 48 ? run + 1 : 0;
      if (run > longest) longest = run, where = sky.y + y;
    }
  }
  EXPECT_LT(longest, 120) << "a straight edge across the sky at y " << where;
}

TEST_P(TimedEventJourney, TheBossAndSiegePanelsReadOnEveryScreen) {
  for (const rt::Size size : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    server.prepare([](Player& p) { p.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen; });
    player.logIn(GetParam(), size);
    enterWorldBoss();
    // The ranking's figures keep off its panel's right edge, and the large screen letters the window large.
    const rt::Rect panel = player.find("bossWin.damgInfo.bg")->globalBounds();
    int figures = 0;
    for (const auto& node : player.findAll("damageNum")) {
      const auto figure = node.cast<rt::TextBox>();
      if (figure->text().empty()) continue;
      ++figures;
      EXPECT_LE(figure->globalBounds().right(), panel.right() - 8) << figure->text() << " at " << size.width;
    }
    EXPECT_EQ(figures, 3);
    const auto bossName = player.find("bossWin.bossName").cast<rt::TextBox>();
    EXPECT_GE(bossName->textHeight(), size.height > 1000 ? 30 : 20) << size.width;
    player.waitUntil("the event's icon", [&] { return player.find("bossWin.collTime.activityIcon")->width() > 0; });
    EXPECT_GE(player.find("bossWin.collTime.activityIcon")->width(), size.height > 1000 ? 90 : 50) << size.width;
    // So is the boss's head icon, at its plate's scale, left of the boss's name.
    player.waitUntil("the boss's icon", [&] { return player.find("bossWin.headIcon")->width() > 0; });
    const rt::Rect icon = player.find("bossWin.headIcon")->globalBounds();
    EXPECT_GE(icon.width, size.height > 1000 ? 100 : 60) << size.width;
    EXPECT_TRUE(player.find("bossWin.headBg")->globalBounds().contains(icon)) << size.width;
    EXPECT_LE(icon.right(), bossName->globalBounds().x) << size.width;
    // The boss and its name stand clear of the chat.
    for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
      for (const auto& member : group->getMonsterInstanceList()) {
        const rt::Point feet = member->localToGlobal({0, 0});
        const double k = size.height > 1000 ? 2 : 1;
        const rt::Rect body{feet.x - 50 * k, feet.y - 110 * k, 100 * k, 110 * k};
        for (const rt::Rect& part : chatParts()) {
          EXPECT_FALSE(part.intersects(body)) << "the boss under the chat at " << size.width;
          for (const auto& node : search::shownFrom(member)) {
            if (dynamic_cast<TFImage*>(node.get())) {
              EXPECT_FALSE(part.intersects(node->globalBounds())) << "its name under the chat at " << size.width;
            }
          }
        }
      }
    }
    restart();

    enterTheSiegeOn(size);
    // The score panel names each faction beside its flag and score.
    const rt::Rect scores = player.find("bossWin.scoreBg")->globalBounds();
    for (const char* faction : {"翠湾", "绛湾", "玄湾"}) {
      const auto name = search::byText(faction);
      ASSERT_TRUE(name) << faction;
      EXPECT_TRUE(scores.contains(name->globalBounds())) << faction << " at " << size.width;
    }
    // Each flag wears its faction's colour, the one the faction war's chart and window give it: 翠湾 green, 绛湾 red
    // and 玄湾 blue.
    rt::stage()->render();
    const int strongest[] = {1, 0, 2};  // the colour channel that leads, from red
    for (int n = 0; n < 3; ++n) {
      const rt::Point middle = player.find(fmt::format("bossWin.faction{}", n))->globalBounds().center();
      const std::uint32_t rgb = rt::stage()->screen()->getPixel(rt::toInt(middle.x), rt::toInt(middle.y));
      const int channel[] = {int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
      EXPECT_EQ(std::max_element(channel, channel + 3) - channel, strongest[n])
          << "the flag of faction " << n + 1 << " is " << fmt::format("#{:06x}", rgb & 0xFFFFFF) << " at "
          << size.width;
    }
    // No monster's bar lies over the player's name or title, nor beside them as if it were theirs.
    int names = 0;
    for (const auto& node : search::shownFrom(SceneUtils::currentPlayer())) {
      auto* plate = dynamic_cast<TFImage*>(node.get());
      if (!plate || plate->tf()->text().empty()) continue;
      ++names;
      const rt::Rect name = node->globalBounds();
      const rt::Rect near{name.x - 20, name.y, name.width + 40, name.height};
      for (const auto& bar : search::shownFrom(SceneUtils::sceneRole())) {
        if (!dynamic_cast<const RoleLife*>(bar.get())) continue;
        EXPECT_FALSE(near.intersects(bar->globalBounds())) << plate->tf()->text() << " under a bar at " << size.width;
      }
    }
    EXPECT_GT(names, 0);
    screenshot(fmt::format("event-siege-{}x{}", size.width, size.height));
    restart();
  }
}

TEST_P(TimedEventJourney, TheSiegesMonstersStandClearOfTheChatAndTheirBarsOffTheirNames) {
  for (const rt::Size size : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    enterTheSiegeOn(size);
    // The large screen draws the sailor and its crab as monsters of their own, each with its bar.
    const size_t monsters = size.height > 1000 ? 3 : 2;
    const auto groups = SceneUtils::sceneRole()->getAllMonster();
    ASSERT_EQ(groups.size(), monsters) << size.width;
    const std::vector<rt::Rect> chat = chatParts();
    ASSERT_FALSE(chat.empty());
    const rt::Rect ranking = player.find("bossWin.damgInfo")->globalBounds();
    const double k = size.height > 1000 ? 2 : 1;
    std::vector<std::pair<std::string, rt::Rect>> names;
    std::vector<rt::Rect> bars;
    for (const auto& group : groups) {
      for (const auto& member : group->getMonsterInstanceList()) {
        // The body: what stands above the feet, a person's width.
        const rt::Point feet = member->localToGlobal({0, 0});
        const rt::Rect body{feet.x - 40 * k, feet.y - 110 * k, 80 * k, 110 * k};
        for (const rt::Rect& part : chat)
          EXPECT_FALSE(part.intersects(body)) << "a body under the chat at " << size.width;
        EXPECT_FALSE(body.intersects(ranking)) << "a body under the ranking at " << size.width;
        for (const auto& node : search::shownFrom(member)) {
          if (const auto* plate = dynamic_cast<TFImage*>(node.get()); plate && !plate->tf()->text().empty()) {
            names.push_back({plate->tf()->text(), node->globalBounds()});
          } else if (dynamic_cast<const RoleLife*>(node.get())) {
            bars.push_back(node->globalBounds());
          }
        }
      }
    }
    EXPECT_EQ(names.size(), 3u) << size.width;
    EXPECT_EQ(bars.size(), monsters) << size.width;
    for (const auto& [name, plate] : names) {
      for (const rt::Rect& part : chat)
        EXPECT_FALSE(part.intersects(plate)) << name << " under the chat at " << size.width;
      EXPECT_FALSE(plate.intersects(ranking)) << name << " under the ranking at " << size.width;
      for (const rt::Rect& bar : bars) EXPECT_FALSE(bar.intersects(plate)) << name << " under a bar at " << size.width;
    }
    for (const rt::Rect& bar : bars) {
      for (const rt::Rect& part : chat) EXPECT_FALSE(part.intersects(bar)) << "a bar under the chat at " << size.width;
    }
    // None stands so near the player that the fight begins on arrival.
    EXPECT_FALSE(fightView()) << size.width;
    screenshot(fmt::format("event-siege-chat-{}x{}", size.width, size.height));
    restart();
  }
}

// The wave's groups stand clear of the touch chat's small view, but one that stood under it would still be reached:
// the view's backdrop and its plain text leave a press on a body to the group beneath, and only its names and its
// button take presses.
TEST_P(TimedEventJourney, APressOnAMonsterUnderTheChatsSmallViewStartsItsFight) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build's box stands at the screen's foot, under no monster";
  enterTheSiegeOn({800, 480});
  const rt::Rect back = player.find("minchat.input.minBack")->globalBounds();
  // The group left of the player, put down the beach under the view.
  for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
    if (group->globalBounds().x < back.right()) group->setY(group->y() + 100);
  }
  std::optional<rt::Point> under;
  for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
    for (const auto& member : group->getMonsterInstanceList()) {
      const rt::Point feet = member->localToGlobal({0, 0});
      for (double up = 20; up <= 90 && !under; up += 10) {
        const rt::Point point{feet.x, feet.y - up};
        if (back.contains(point) && member->hitTestPoint(point, true)) under = point;
      }
    }
  }
  ASSERT_TRUE(under) << "no body under the small view at " << back.x << "," << back.y;
  player.clickAt(*under);
  player.waitUntil(
      "the fight", [] { return bool(fightView()); }, 20s);
}

// Both groups of the wave stand in the band of the player's head, where the factions' scores stood on the small
// screens over the names of the group left of him.
TEST_P(TimedEventJourney, TheSiegesScoresLeaveTheMonstersNamesClearOnEveryScreen) {
  bool first = true;
  for (const rt::Size size : RectangleUtil::kDesignSizes) {
    SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
    if (!std::exchange(first, false)) restart();
    enterTheSiegeOn(size);
    const rt::Rect scores = player.find("bossWin.scoreBg")->globalBounds();
    EXPECT_TRUE(rt::Rect({0, 0, size.width, size.height}).contains(scores));
    int names = 0;
    for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
      for (const auto& member : group->getMonsterInstanceList()) {
        for (const auto& node : search::shownFrom(member)) {
          const auto* plate = dynamic_cast<TFImage*>(node.get());
          if (!plate || plate->tf()->text().empty()) continue;
          ++names;
          const rt::Rect name = node->globalBounds();
          EXPECT_FALSE(name.intersects(scores))
              << plate->tf()->text() << " at " << name.x << "," << name.y << " " << name.width << "x" << name.height
              << " under the scores at " << scores.x << "," << scores.y << " " << scores.width << "x" << scores.height;
        }
      }
    }
    EXPECT_EQ(names, 3);
  }
}

// On every screen the wave's monsters, their names and bars stand in the open: under none of the chat's parts, the
// player's head or the factions' scores, so that a player sees what a press on them starts.
TEST_P(TimedEventJourney, TheSiegesMonstersStandUnderNoneOfTheMainScreensPiecesOnEveryScreen) {
  bool first = true;
  for (const rt::Size size : RectangleUtil::kDesignSizes) {
    const std::string at = fmt::format("at {}x{}", size.width, size.height);
    if (!std::exchange(first, false)) restart();
    enterTheSiegeOn(size);
    std::vector<std::pair<std::string, rt::Rect>> pieces;
    for (const rt::Rect& part : chatParts()) pieces.emplace_back("the chat", part);
    for (const char* key : {"playerHead.board", "bossWin.scoreBg"}) {
      pieces.emplace_back(key, player.waitFor(key)->globalBounds());
    }
    const double k = size.height > 1000 ? 2 : 1;
    int names = 0;
    for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
      for (const auto& member : group->getMonsterInstanceList()) {
        const rt::Point feet = member->localToGlobal({0, 0});
        std::vector<rt::Rect> drawn{{feet.x - 40 * k, feet.y - 110 * k, 80 * k, 110 * k}};
        for (const auto& node : search::shownFrom(member)) {
          const auto* plate = dynamic_cast<TFImage*>(node.get());
          if ((plate && !plate->tf()->text().empty()) || dynamic_cast<const RoleLife*>(node.get())) {
            names += plate ? 1 : 0;
            drawn.push_back(node->globalBounds());
          }
        }
        for (const rt::Rect& part : drawn) {
          for (const auto& [key, piece] : pieces) {
            EXPECT_FALSE(part.intersects(piece)) << "a monster at " << feet.x << "," << feet.y << " under " << key
                                                 << " at " << piece.x << "," << piece.y << ", " << at;
          }
        }
      }
    }
    EXPECT_EQ(names, 3) << at;
    EXPECT_FALSE(fightView()) << "a fight on arrival " << at;
  }
}

// The large screen draws the figures larger than the places of a group's line-up stand apart: there each of the
// wave's monsters stands where its bar and name lie below the place's title and over no other figure, all of its
// figure on the screen above the broadcast bar and little of it behind another's, its name apart from the others' (two
// names side by side on one line read as one), a press on it its own, and none of their bars and names over the captain
// where he arrives.
TEST_P(TimedEventJourney, OnTheLargeScreenTheSiegesMonstersStandApartBelowThePlacesTitle) {
  enterTheSiegeOn({1920, 1080});
  const std::vector<rt::Rect> titles = placeTitles();
  ASSERT_EQ(titles.size(), 1u);
  const rt::Rect title = titles.front();
  const rt::Rect screen{0, 0, 1920, 1080};
  const auto describe = [](const rt::Rect& box) {
    return fmt::format("{},{} {}x{}", box.x, box.y, box.width, box.height);
  };
  const auto captain = SceneUtils::currentPlayer()->character();
  ASSERT_TRUE(captain && captain->unitMC);
  const rt::Rect me = captain->unitMC->globalBounds();
  rt::sendNotification(newmainmenu::MenuNote::BROADCAST, std::string("焚城令活动已开启，各位船长快去参加吧！"));
  player.wait(1500ms);
  const auto strip = PlateBesideItsNote::plate();
  ASSERT_TRUE(strip);
  const rt::Rect broadcast = *strip;
  struct Drawn {
    rt::Rect figure, name;
    std::vector<rt::Rect> labels;  // its name and its bar
  };
  std::vector<Drawn> members;
  for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
    for (const auto& member : group->getMonsterInstanceList()) {
      Drawn& drawn = members.emplace_back();
      for (const auto& node : search::shownFrom(member)) {
        const auto* plate = dynamic_cast<TFImage*>(node.get());
        const bool named = plate && !plate->tf()->text().empty();
        if (!named && !dynamic_cast<const RoleLife*>(node.get())) continue;
        const rt::Rect label = node->globalBounds();
        if (named) drawn.name = label;
        drawn.labels.push_back(label);
        EXPECT_FALSE(label.intersects(title)) << (named ? plate->tf()->text() : "a bar") << " at " << describe(label)
                                              << " under the title at " << describe(title);
        EXPECT_FALSE(label.intersects(me)) << (named ? plate->tf()->text() : "a bar") << " at " << describe(label)
                                           << " over the captain at " << describe(me);
      }
      // A figure facing left is drawn mirrored: its box runs from its right edge.
      const rt::Rect box = search::drawnBoxOf(member->character()->unitMC);
      drawn.figure =
          rt::Rect::fromEdges(std::min(box.x, box.right()), box.y, std::max(box.x, box.right()), box.bottom());
      EXPECT_TRUE(screen.contains(drawn.figure)) << "a figure at " << describe(drawn.figure) << " runs off the screen";
      // The broadcast bar at the screen's foot shows its notes over whatever stands there.
      EXPECT_LE(drawn.figure.bottom(), broadcast.y)
          << "a figure at " << describe(drawn.figure) << " under the broadcast bar at " << describe(broadcast);
      const auto press = search::openPointOf(member);
      EXPECT_TRUE(press && drawn.figure.contains(*press))
          << "a figure at " << describe(drawn.figure) << " out of reach";
    }
  }
  for (size_t one = 0; one < members.size(); ++one) {
    for (size_t other = 0; other < members.size(); ++other) {
      if (one == other) continue;
      const Drawn& a = members[one];
      const Drawn& b = members[other];
      // A bar or name over another monster reads as that one's.
      for (const rt::Rect& label : a.labels) {
        EXPECT_FALSE(label.intersects(b.figure))
            << "a label at " << describe(label) << " over a figure at " << describe(b.figure);
      }
      if (one > other) continue;
      EXPECT_LT(a.figure.intersection(b.figure).width, std::min(a.figure.width, b.figure.width) / 4)
          << "a figure at " << describe(a.figure) << " stands behind another at " << describe(b.figure);
      const bool apart = a.name.bottom() <= b.name.y || b.name.bottom() <= a.name.y ||
                         a.name.right() + 60 <= b.name.x || b.name.right() + 60 <= a.name.x;
      EXPECT_TRUE(apart) << "names at " << describe(a.name) << " and " << describe(b.name) << " run together";
    }
  }
  EXPECT_EQ(members.size(), 3u);
  EXPECT_FALSE(fightView()) << "a fight on arrival";
  player.screenshot(fmt::format("siege-1920x1080-{}", isTouch() ? "touch" : "mouse"));
}

TEST_P(TimedEventJourney, TheSiegesRankingLeavesEveryMonsterToBePressedOnTheSmallerScreens) {
  for (const rt::Size size :
       {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1024, 768}, rt::Size{1136, 640}}) {
    enterTheSiegeOn(size);
    const auto groups = SceneUtils::sceneRole()->getAllMonster();
    ASSERT_EQ(groups.size(), 2u) << size.width;
    const bool folded = std::string_view(shownRanking()) == "bossWin.minDamgInfo.bg";
    const rt::Rect ranking = player.find(shownRanking())->globalBounds();
    EXPECT_TRUE(rt::Rect({0, 0, size.width, size.height}).contains(ranking)) << size.width;
    for (const auto& group : groups) {
      for (const auto& member : group->getMonsterInstanceList()) {
        // The body, its name and its bar: all that stands above the feet, a person's width.
        const rt::Point feet = member->localToGlobal({0, 0});
        const rt::Rect body{feet.x - 40, feet.y - 150, 80, 150};
        EXPECT_FALSE(body.intersects(ranking)) << "a monster under the ranking at " << size.width;
        EXPECT_TRUE(search::openPointOf(member)) << "a monster out of reach at " << size.width;
      }
    }
    // The ranking's rows still read in full.
    for (const auto& node : player.findAll("damageNum")) {
      const auto figure = node.cast<rt::TextBox>();
      if (figure->text().empty()) continue;
      EXPECT_LE(figure->globalBounds().right(), ranking.right()) << figure->text() << " at " << size.width;
      EXPECT_LE(figure->textWidth(), figure->width()) << figure->text() << " at " << size.width;
    }
    screenshot(fmt::format("event-siege-ranking-{}x{}", size.width, size.height));
    // Folded, the mouse build's ranking keeps the strip and still reads the player's damage in full.
    if (!isTouch()) {
      if (!folded) player.click("bossWin.damgInfo.minButton");
      player.waitFor("bossWin.minDamgInfo.maxButton");
      const rt::Rect folded = player.find("bossWin.minDamgInfo.bg")->globalBounds();
      EXPECT_GE(folded.x, ranking.x) << size.width;
      const auto own = player.find("bossWin.minDamgInfo.myDamg").cast<rt::TextBox>();
      EXPECT_THAT(own->text(), HasSubstr("6200")) << size.width;
      EXPECT_TRUE(folded.contains(own->globalBounds())) << size.width;
      EXPECT_LE(own->textWidth(), own->width()) << own->text() << " at " << size.width;
      EXPECT_FALSE(own->globalBounds().intersects(player.find("bossWin.minDamgInfo.maxButton")->globalBounds()))
          << size.width;
    }
    restart();
  }
}

TEST_P(TimedEventJourney, AfterAnEventFightTheChainTrackerStaysAwayFromTheSceneUntilTheTown) {
  logInWithTheChain({1250, 650}, [](sandbox::Events& events) { events.worldBoss = sandbox::Events::kOpen; });
  enterWorldBoss();
  touchAMonster();
  expectTheTrackerAwayFromTheSceneAndBackInTheTown("the world boss", {1250, 650});
  restart();

  logInWithTheChain({800, 480}, [](sandbox::Events& events) { events.siege = sandbox::Events::kOpen; });
  enterTheSiege();
  touchAMonster();
  expectTheTrackerAwayFromTheSceneAndBackInTheTown("the siege", {800, 480});
  restart();

  logInWithTheChain({1250, 650}, [](sandbox::Events& events) { events.guildBoss = true; });
  rt::sendNotification(MainType::SHOW, int{2}, MainType::ACTIVITY);
  player.waitForText("公会BOSS活动");
  waitForTheMap();
  touchAMonster();
  expectTheTrackerAwayFromTheSceneAndBackInTheTown("the guild boss", {1250, 650});
  restart();

  // The island war's fights come from its list at the band.
  logInWithTheChain({1920, 1080}, [](sandbox::Events& events) { events.islandWar = true; });
  ASSERT_NO_FATAL_FAILURE(walkToTheBand({1920, 1080}));
  player.click("fightMember.choiceList.everyChoice.0.daojian");
  expectTheTrackerAwayFromTheSceneAndBackInTheTown("the island war", {1920, 1080});
}

// The chain's first list may come while the player is in an event: the tracker it builds keeps away all the same.
TEST_P(TimedEventJourney, AChainTrackerFirstBuiltInAnEventKeepsAwayFromItsScene) {
  server.prepare([](Player& p) {
    p.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen;
    p.state<sandbox::Tasks>().tasks.erase(6001);
  });
  player.logIn(GetParam(), {1250, 650});
  heard = rt::make<Overheard>();
  heard->listen({FightNote::PLAYBACK_END});
  enterWorldBoss();
  const auto chain = rt::facade().retrieveMediator<warcraft::WarcraftMediator>()->warcraftData;
  ASSERT_TRUE(!chain || chain->empty()) << "no chain yet";
  server.player().state<sandbox::Tasks>().putTheChainUnderWay();
  touchAMonster();
  expectTheTrackerAwayFromTheSceneAndBackInTheTown("the world boss", {1250, 650});
}

/// A note on the broadcast strip at the screen's foot covers none of the world boss's or the siege's panels and
/// buttons: they end above the strip on every screen.
TEST_P(TimedEventJourney, TheBroadcastStripCoversNoneOfTheEventsPanels) {
  bool first = true;
  for (const rt::Size size : RectangleUtil::kDesignSizes) {
    for (const bool siege : {false, true}) {
      const std::string at = fmt::format("{} at {}x{}", siege ? "siege" : "world boss", size.width, size.height);
      if (!std::exchange(first, false)) restart();
      if (siege) {
        enterTheSiegeOn(size);
      } else {
        server.prepare([](Player& p) { p.state<sandbox::Events>().worldBoss = sandbox::Events::kOpen; });
        player.logIn(GetParam(), size);
        enterWorldBoss();
      }
      rt::sendNotification(newmainmenu::MenuNote::BROADCAST, std::string("焚城令活动已开启，各位船长快去参加吧！"));
      player.wait(1500ms);
      const auto strip = PlateBesideItsNote::plate();
      ASSERT_TRUE(strip) << at;
      std::vector<const char*> keys{shownRanking(), "bossWin.qhAttack"};
      for (const char* key : siege ? std::vector<const char*>{"bossWin.scoreBg"}
                                   : std::vector<const char*>{"bossWin.headBg", "bossWin.intensifyCRI"}) {
        keys.push_back(key);
      }
      for (const char* key : keys) {
        const auto piece = player.find(key);
        if (!piece) continue;
        const rt::Rect box = piece->globalBounds();
        EXPECT_FALSE(box.intersects(*strip))
            << key << " at " << box.y << "-" << box.bottom() << " under the strip at " << strip->y << ", " << at;
      }
    }
  }
}

/// Nor does it cover the island war's rankings: the member ranking, the lower one, ends above the strip on every
/// screen, folded or unfolded as it starts there.
TEST_P(TimedEventJourney, TheBroadcastStripCoversNeitherOfTheIslandWarsRankings) {
  onEachScreen(RectangleUtil::kDesignSizes, [&](const rt::Size size) {
    server.prepare([](Player& p) { p.state<sandbox::Events>().islandWar = true; });
    player.logIn(GetParam(), size);
    rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
    player.waitForText("海狼帮");
    player.wait(1s);
    rt::sendNotification(newmainmenu::MenuNote::BROADCAST, std::string("焚城令活动已开启，各位船长快去参加吧！"));
    player.wait(1500ms);
    const auto strip = PlateBesideItsNote::plate();
    ASSERT_TRUE(strip);
    for (const char* ranking : {"shipscornk", "iminguild"}) {
      for (const char* view : {"maxView", "minView"}) {
        const std::string key = fmt::format("{}.{}.bg", ranking, view);
        if (!player.sees(key)) continue;
        const rt::Rect box = player.find(key)->globalBounds();
        EXPECT_FALSE(box.intersects(*strip))
            << key << " at " << box.y << "-" << box.bottom() << " under the strip at " << strip->y;
      }
    }
  });
}

/// The island's buff icons stand through its fight and leave its result, over whose shade they stood bright.
TEST_P(TimedEventJourney, TheIslandsBuffIconsLeaveTheFightsResultAndComeBackWithItsReplay) {
  constexpr rt::Size size{800, 480};
  server.prepare([](Player& p) { p.state<sandbox::Events>().islandWar = true; });
  player.logIn(GetParam(), size);
  heard->listen({FightNote::PLAYBACK_END, FightNote::SHOW_ISLAND_BUFFER});
  rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
  player.waitForText("岛屿争夺战");
  player.waitForText("海狼帮");
  waitForTheMap();
  for (int step = 0; step < 8 && server.countReceived(10235) == 0; ++step) {
    player.clickAt({std::min(size.width * 5 / 8, size.width - 360), size.height * 2 / 3});
    player.wait(2s);
  }
  player.waitForText("守岛人甲");
  player.wait(1s);
  player.click("fightMember.choiceList.everyChoice.0.daojian");
  player.waitForRequest(10237);
  player.waitUntil("the buffs in the fight", [&] { return anIconShows(); });

  player.waitUntil(
      "the fight's end", [&] { return heard->count(FightNote::PLAYBACK_END) == 1; }, kEventLongestFight);
  player.wait(1100ms);
  EXPECT_FALSE(anIconShows()) << "a buff icon over the result";
  screenshot("event-island-result");
  player.click("returnPlay");
  player.waitUntil("the buffs in the replay", [&] { return anIconShows(); });
  player.waitUntil(
      "the replay's end", [&] { return heard->count(FightNote::PLAYBACK_END) == 2; }, kEventLongestFight);
  player.wait(1100ms);
  EXPECT_FALSE(anIconShows()) << "a buff icon over the replay's result";
}

/// A skill sets the fighters on a black stage with its name in a banner across it: the island's buff icons, which stand
/// over the fight, go dark with the stage rather than stay bright over the banner, and come back when it is lit again.
TEST_P(TimedEventJourney, TheIslandsBuffIconsGoDarkWithTheFightsBlackStage) {
  ASSERT_NO_FATAL_FAILURE(fightTheFirstDefender({800, 480}));
  player.waitUntil("the buffs in the fight", [&] { return anIconShows(); });
  player.waitUntil(
      "a skill's black stage", [&] { return player.sees("blackBG"); }, kEventLongestFight);
  EXPECT_FALSE(anIconShows()) << "a buff icon bright over the black stage";
  screenshot("event-island-fight-black-stage");
  player.waitUntil(
      "the stage lit again", [&] { return !player.sees("blackBG"); }, kEventLongestFight);
  if (heard->count(FightNote::PLAYBACK_END) == 0) {
    EXPECT_TRUE(anIconShows()) << "the buffs back after the skill";
  }
}

/// A fight let go while a skill holds its stage black, with no playback end after it, takes the dark with it: the next
/// fight on the island shows its buff icons from its start.
TEST_P(TimedEventJourney, AFightLetGoOnItsBlackStageLeavesTheNextFightsBuffIconsShowing) {
  ASSERT_NO_FATAL_FAILURE(fightTheFirstDefender({800, 480}));
  player.waitUntil(
      "a skill's black stage", [&] { return player.sees("blackBG"); }, kEventLongestFight);
  ASSERT_EQ(heard->count(FightNote::PLAYBACK_END), 0);
  // The server refuses the fight while it plays: the fight goes with no playback end.
  server.push(20237, sandbox::Player::head().u32(0, 0));
  player.waitUntil("the fight gone", [&] { return !player.sees("blackBG") && !player.sees("jumpFight"); });
  EXPECT_EQ(heard->count(FightNote::PLAYBACK_END), 0);

  const auto fights = heard->count(FightNote::SHOW_ISLAND_BUFFER);
  player.click(player.waitFor("fightMember.choiceList.everyChoice.0.daojian"));
  player.waitUntil("the next fight", [&] { return heard->count(FightNote::SHOW_ISLAND_BUFFER) > fights; });
  player.waitUntil("the buffs in the next fight", [&] { return anIconShows() || player.sees("blackBG"); });
  EXPECT_TRUE(anIconShows()) << "the next fight's buffs hidden on a lit stage";
}

PLAY_IN_BOTH_BUILDS(TimedEventJourney);

/// Where the figures' pictures, the map and the server's replies arrive when they arrive.
class TimedEventOnTheWallClock : public TimedEventJourney {
 protected:
  TimedEventOnTheWallClock() { runOnWallClock(); }
};

TEST_P(TimedEventOnTheWallClock, ADefenderComesInClearOfTheMemberRanking) {
  expectTheDefenderClearOfTheMemberRanking();
}

PLAY_IN_BOTH_BUILDS(TimedEventOnTheWallClock);

using TimedEventScreens = Journey;

TEST_F(TimedEventScreens, TheIslandWarFitsTheSmallestAndTheLargestScreen) {
  for (const rt::Size size : {rt::Size{960, 640}, rt::Size{1920, 1080}}) {
    server.prepare([](Player& p) { p.state<sandbox::Events>().islandWar = true; });
    player.logIn(Scenario::Veteran, size);
    rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
    player.waitUntil("the member ranking",
                     [&] { return player.textOf("iminguild.maxView.infoCanChoice.1.textName") == role()->roleName(); });
    player.wait(4s);
    const rt::Rect screen{0, 0, size.width, size.height};
    for (const char* key : {"bossWin.collTime.getOut", "bossWin.bossName", "iminguild.maxView.fightNumber"}) {
      EXPECT_TRUE(screen.contains(player.waitFor(key)->globalBounds())) << key << " at " << size.width;
    }
    if (size.height > 1000) {
      // The large screen draws the boss's plate and the rankings half as large again, the icon in the plate too.
      EXPECT_GE(player.find("bossWin.bossName").cast<rt::TextBox>()->textHeight(), 26);
      player.waitUntil("the boss's icon", [&] { return player.find("bossWin.headIcon")->width() > 0; });
      const rt::Rect icon = player.find("bossWin.headIcon")->globalBounds();
      EXPECT_GE(icon.width, 90);
      EXPECT_TRUE(player.find("bossWin.bossBlood.headBg")->globalBounds().contains(icon));
      EXPECT_LE(icon.right(), player.find("bossWin.bossName")->globalBounds().x);
      EXPECT_GE(player.find("iminguild.maxView.infoCanChoice.1.textName").cast<rt::TextBox>()->textHeight(), 20);
    }
    player.screenshot(fmt::format("event-island-{}x{}", size.width, size.height));
    restart();
  }
}

/// On the island war's map the boss's plate and the buff icon stand clear of the captain's title and name wherever he
/// walks, the island's left end too, where the camera stops and lets him walk under the screen's left side.
TEST_P(TimedEventJourney, TheIslandsBossPlateLeavesTheCaptainsTitleAndNameClearAtTheIslandsLeftEnd) {
  constexpr auto& kScreens = RectangleUtil::kDesignSizes;
  atEachScreen(kScreens, Open::IslandWar, "event-island-left-end", [&](rt::Size, const std::string& at) {
    const auto captain = captainAtTheIslandsLeftEnd();
    ASSERT_TRUE(captain) << at;
    const rt::Rect figure = figureWithItsNames(captain);
    for (const char* piece : {"bossWin.bossBlood.headBg", "leftIcon"}) {
      ASSERT_TRUE(player.sees(piece)) << piece << " " << at;
      const rt::Rect box = search::drawnBoxOf(player.find(piece));
      EXPECT_FALSE(box.intersects(figure))
          << piece << " " << box.x << "," << box.y << " " << box.width << "x" << box.height << " over the captain "
          << figure.x << "," << figure.y << " " << figure.width << "x" << figure.height << " " << at;
    }
  });
}

/// At the band, the attack list open, the captain stands clear of it with his title and name, for an attacker and a
/// defender, on every screen: the band's middle is the screen's, so the list opens over the rankings at the right edge.
TEST_P(TimedEventJourney, AtTheBandTheAttackListLeavesTheCaptainClear) {
  bool again = false;
  // The sandbox's player keeps his guild's hold of the island once given: the attackers come first.
  for (const bool defender : {false, true}) {
    for (const rt::Size size : RectangleUtil::kDesignSizes) {
      const std::string at =
          fmt::format("{} at {}x{}", defender ? "a defender" : "an attacker", size.width, size.height);
      SCOPED_TRACE(at);
      if (std::exchange(again, true)) restart();
      if (defender) {
        joinTheGuildWithTheWarOpen();
        holdTheIsland();
      } else {
        server.prepare([](Player& p) { p.state<sandbox::Events>().islandWar = true; });
      }
      player.logIn(GetParam(), size);
      ASSERT_NO_FATAL_FAILURE(walkToTheBand(size, defender ? "怒涛阿洛" : "守岛人甲"));
      ASSERT_NE(fight::islandWarSide().isAttack, defender);
      player.wait(1s);
      const rt::Rect captain = figureWithItsNames(SceneUtils::currentPlayer());
      const rt::Rect list = search::drawnBoxOf(player.find("fightMember"));
      EXPECT_FALSE(list.intersects(captain))
          << "the list " << list.x << "," << list.y << " " << list.width << "x" << list.height << " over the captain "
          << captain.x << "," << captain.y << " " << captain.width << "x" << captain.height;
      screenshot(
          fmt::format("event-island-band-{}-{}x{}", defender ? "defender" : "attacker", size.width, size.height));
    }
  }
}

/// The attack list's rows hold a name of six letters whole beside its level and its attack button, on every screen.
TEST_P(TimedEventJourney, TheAttackListsRowsHoldASixLetterName) {
  atEachScreen(RectangleUtil::kDesignSizes, Open::IslandWar, "event-island-long-name",
               [&](const rt::Size size, const std::string& at) {
                 ASSERT_NO_FATAL_FAILURE(walkToTheBand(size));
                 const std::string row = "fightMember.choiceList.everyChoice.0.";
                 const auto name = player.find(row + "textsw").cast<rt::TextBox>();
                 // In the colour of the name it takes the place of.
                 std::string markup = name->htmlText();
                 const auto first = markup.find("守岛人甲");
                 ASSERT_NE(first, std::string::npos) << markup;
                 name->setHtmlText(markup.replace(first, std::string_view("守岛人甲").size(), "碧海潮生船长"));
                 player.wait(100ms);
                 EXPECT_LE(name->textWidth(), name->width()) << at;
                 const rt::Rect field = name->globalBounds();
                 const auto level = player.find(row + "swLevel").cast<rt::TextBox>();
                 EXPECT_LE(level->globalBounds().x + level->textWidth(), field.x) << "the level " << at;
                 EXPECT_LE(field.right(), player.find(row + "daojian")->globalBounds().x) << "the button " << at;
               });
}

/// On the touch builds the buff icon at the foot of the left side shows its tip to a finger held on it on the small
/// screen, at the band with the attack list open too.
TEST_P(TimedEventJourney, TheBuffIconsTipShowsOverTheAttackList) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build shows the tip under the pointer";
  constexpr rt::Size kScreen{960, 540};
  server.prepare([](Player& p) { p.state<sandbox::Events>().islandWar = true; });
  player.logIn(GetParam(), kScreen);
  ASSERT_NO_FATAL_FAILURE(walkToTheBand(kScreen));
  player.wait(1s);
  const auto tip = TipsVO::getInstance()->bagTipsWin;
  player.press(player.find("leftIcon"));
  player.wait(800ms);
  screenshot("event-island-buff-tip");
  EXPECT_TRUE(tip->visible() && tip->parent());
  player.release();
}

/// The mouse build shows the buff icon's tip beside the pointer. On the low screens, where the icon rests near the
/// foot of the screen's left side, the tip stands above the broadcast strip wherever the pointer lies on the icon.
TEST_P(TimedEventJourney, TheBuffIconsTipStandsAboveTheBroadcastStrip) {
  if (isTouch()) GTEST_SKIP() << "the touch builds show the tip away from the finger";
  constexpr rt::Size kLowScreens[] = {{800, 480}, {960, 540}};
  atEachScreen(kLowScreens, Open::IslandWar, "event-island-icon-tip", [&](rt::Size, const std::string& at) {
    rt::sendNotification(MainType::SHOW, int{4}, MainType::ACTIVITY);
    player.waitForText("岛屿争夺战");
    waitForTheMap();
    player.waitUntil("the broadcast strip", [] { return PlateBesideItsNote::plate().has_value(); });
    const rt::Rect strip = *PlateBesideItsNote::plate();
    const auto tip = TipsVO::getInstance()->bagTipsWin;
    const auto icon = player.waitFor("leftIcon.leftIcon");
    player.hover(icon);
    const rt::Rect box = search::drawnBoxOf(icon);
    for (const double y : {box.y + 2, box.y + box.height / 2, box.bottom() - 2}) {
      rt::stage()->pointerMove({box.x + box.width / 2, y});
      player.wait(300ms);
      ASSERT_TRUE(tip->visible() && tip->parent()) << "no tip with the pointer at " << y << " " << at;
      // The tip's background, without the empty fields of its pool that may reach past it.
      rt::Rect shown;
      for (int i = 0; i < tip->numChildren() && shown.isEmpty(); ++i) {
        if (const auto back = tip->getChildAt(i).as<ScaleBitmap>()) shown = back->getBounds(rt::stage());
      }
      ASSERT_FALSE(shown.isEmpty()) << at;
      EXPECT_FALSE(shown.intersects(strip))
          << "the tip " << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height << " under the strip "
          << strip.x << "," << strip.y << " " << strip.width << "x" << strip.height << ", the pointer at " << y << " "
          << at;
    }
  });
}

/// A fight lost at the band puts the player back at his side's start, out of the queue: the attack list stays away
/// while the revive panel waits, however many times the placement told the server that he left, attacker and
/// defender alike.
TEST_P(TimedEventJourney, AfterAFightLostTheAttackListStaysAwayFromTheRevivePanel) {
  constexpr rt::Size kScreen{800, 480};
  // The sandbox's player keeps his guild's hold of the island once given: the attacker comes first.
  for (const bool defender : {false, true}) {
    SCOPED_TRACE(defender ? "a defender" : "an attacker");
    if (defender) {
      restart();
      heard = rt::make<Overheard>();
      joinTheGuildWithTheWarOpen();
      holdTheIsland();
    } else {
      server.prepare([](Player& p) { p.state<sandbox::Events>().islandWar = true; });
    }
    player.logIn(GetParam(), kScreen);
    heard->listen({FightNote::PLAYBACK_END});
    ASSERT_NO_FATAL_FAILURE(walkToTheBand(kScreen, defender ? "怒涛阿洛" : "守岛人甲"));
    play().loseNext = true;
    player.click("fightMember.choiceList.everyChoice.0.daojian");
    player.waitForRequest(10237);
    fightToItsEnd();
    player.waitFor("bossWin.revive.trueBTN");
    // Long enough for the countdown to ask for the list again, as it does every few seconds while queued.
    for (int second = 0; second < 8; ++second) {
      player.wait(1s);
      ASSERT_FALSE(player.sees("fightMember")) << "the list over the revive panel " << second + 1 << " s after";
    }
    ASSERT_TRUE(player.sees("bossWin.revive.trueBTN"));
    // Nothing of the island's panels lies over the revive panel's buttons, the mouse build's close among them.
    for (const char* key : {"bossWin.revive.trueBTN", "bossWin.revive.waitRevive", "bossWin.revive.close"}) {
      if (!player.sees(key)) continue;
      const auto button = player.find(key);
      const auto open = search::openPointOf(button);
      const rt::Point middle = search::middleOf(button);
      ASSERT_TRUE(open) << key;
      EXPECT_TRUE(open->x == middle.x && open->y == middle.y)
          << key << " covered at its middle " << middle.x << "," << middle.y;
    }
    screenshot(fmt::format("event-island-revive-{}", defender ? "defender" : "attacker"));
  }
}

/// On the low touch screens the chat's small view, at the screen's left foot, would lie over the captain at the
/// island's left end and over the left end of the revive panel's 立即复活 after a fight lost: in the island war it
/// folds to its button, as on a stage, and the button stands clear of both and of the island's panels.
TEST_P(TimedEventJourney, OnTheLowTouchScreensTheChatLeavesTheCaptainAndTheReviveClear) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build's box stands at its input row, clear of the captain";
  for (const rt::Size size : {rt::Size{800, 480}, rt::Size{960, 540}}) {
    const std::string at = fmt::format("at {}x{}", size.width, size.height);
    const auto overTheChat = [&](const rt::Rect& box, std::string_view what) {
      for (const rt::Rect& part : chatParts()) {
        EXPECT_FALSE(part.intersects(box))
            << "the chat " << part.x << "," << part.y << " " << part.width << "x" << part.height << " over " << what
            << " " << box.x << "," << box.y << " " << box.width << "x" << box.height << " " << at;
      }
    };
    const auto enter = [&] {
      server.prepare([](Player& p) { p.state<sandbox::Events>().islandWar = true; });
      player.logIn(GetParam(), size);
      heard = rt::make<Overheard>();
      heard->listen({FightNote::PLAYBACK_END});
    };
    enter();
    const auto captain = captainAtTheIslandsLeftEnd();
    ASSERT_TRUE(captain) << at;
    overTheChat(figureWithItsNames(captain), "the captain");
    ASSERT_TRUE(player.sees("minchat.maxchat")) << "the box's button " << at;
    for (const char* piece : {"bossWin.bossBlood.headBg", "bossWin.collTime.getOut", "leftIcon"}) {
      if (player.sees(piece)) overTheChat(search::drawnBoxOf(player.find(piece)), piece);
    }
    screenshot(fmt::format("event-island-chat-left-end-{}x{}", size.width, size.height));
    restart();
    enter();
    ASSERT_NO_FATAL_FAILURE(walkToTheBand(size));
    play().loseNext = true;
    player.click("fightMember.choiceList.everyChoice.0.daojian");
    player.waitForRequest(10237);
    fightToItsEnd();
    overTheChat(player.waitFor("bossWin.revive.trueBTN")->globalBounds(), "立即复活");
    EXPECT_TRUE(search::openPointOf(player.find("minchat.maxchat"))) << "the box's button out of reach " << at;
    screenshot(fmt::format("event-island-chat-revive-{}x{}", size.width, size.height));
    restart();
  }
}

/// Back from a fight at 1250x650 the list of defenders opens again while the place's title shows again: the list's
/// title ribbon and frame stand clear of the place's title, not against it.
TEST_P(TimedEventJourney, BackFromAFightTheListStandsClearOfThePlacesTitle) {
  heard = rt::make<Overheard>();
  fightTheFirstDefender({1250, 650});
  fightToItsEnd();
  player.waitFor("fightMember");
  player.wait(1s);
  screenshot("event-island-list-after-a-fight");
  const auto list = player.find("fightMember");
  const rt::Rect frame = search::drawnBoxOf(list.as<rt::Container>()->getChildByName("bg"));
  const std::vector<rt::Rect> titles = placeTitles();
  ASSERT_EQ(titles.size(), 1u);
  const rt::Rect title = titles.front();
  EXPECT_FALSE(frame.intersects(title.inflated(16, 16)))
      << "the list at " << frame.x << "," << frame.y << " " << frame.width << "x" << frame.height
      << " against the title at " << title.x << "," << title.y << " " << title.width << "x" << title.height;
}

}  // namespace
}  // namespace kesra::test
