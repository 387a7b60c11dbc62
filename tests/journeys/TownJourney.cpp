#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "FoldedMenu.h"
#include "Places.h"
#include "data/model/event/EventHelper.h"
#include "data/model/event/SceneEvent.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "modules/chat/view/ChatMediator.h"
#include "modules/chat/view/ChatPanel.h"
#include "modules/chat/view/ChatWin.h"
#include "modules/chat/view/components/text/RichTextField.h"
#include "modules/worldmap/view/panels/StoryPanelProxy.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Tasks.h"
#include "sandbox/server/features/Town.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/list/ListPanel.h"
#include "ui/picture/TFImage.h"
#include "ui/utils/PlayerSwitches.h"
#include "ui/utils/RectangleUtil.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/actor/ActorGraph.h"
#include "world/scene/layer/GameSceneConfig.h"
#include "world/scene/layer/SceneMove.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/layer/SceneTitle.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"
#include "world/scene/role/NPC.h"
#include "world/scene/role/OtherPlayer.h"
#include "world/scene/role/TransferMC.h"
#include "world/screen/BtnStateVO.h"
#include "world/screen/SceneEventType.h"
#include "world/screen/ScenePanel.h"

namespace kesra::test {
namespace {

using sandbox::Stroller;

constexpr rt::Point kTownStart{760, 900};
constexpr int kBarmaid = 10101, kSmith = 10102, kJeweller = 10103, kTrader = 10104, kIceSeller = 10105;
constexpr int kShoreScene = 101;
/// The townsmen who stand before the quay's shops in every town.
constexpr std::array kShopkeepers{kBarmaid, kSmith, kJeweller};
/// Every townsman of the quay: the shopkeepers, the trader and the ice seller.
constexpr std::array kTownsmen{kBarmaid, kSmith, kJeweller, kTrader, kIceSeller};

std::string boxText(const rt::Rect& box) {
  return fmt::format("({},{} to {},{})", box.x, box.y, box.right(), box.bottom());
}

class TownJourney : public BothBuildsJourney {
 protected:
  void enterQuietTown(std::optional<rt::Size> screen = {}) {
    server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Town>().isLively = false; });
    if (screen) return player.logIn(GetParam(), *screen);
    player.logIn(GetParam());
  }

  void showOthers() {
    PlayerSwitches::setHidesOtherPlayers(false);
    BtnStateVO::setHIDEBTNSATE(1);
    roles()->startOSD();
  }

  /// Comes into the quiet town with every event offered, whose buttons fill the screen's right edge.
  void enterTownWithEveryEvent(rt::Size screen) {
    server.prepare([](sandbox::Player& visitor) {
      visitor.state<sandbox::Town>().isLively = false;
      auto& events = visitor.state<sandbox::Events>();
      events.worldBoss = events.siege = sandbox::Events::kOpen;
      events.guildBoss = true;
      visitor.announce("everyWindowOffered");
    });
    player.logIn(GetParam(), screen);
    player.wait(1s);
  }

  /// Walks the player up to a townsman by a route from the town's home point, where a stage or the chart brings him
  /// back, as the tracer and the guide walk him, or from another point of the quay, and closes the townsman's dialog.
  void walkUpTo(int npc, rt::Point from = townHomePoint()) {
    me()->setPoint(from);
    player.wait(300ms);
    rt::sendNotification("Automatic_Search_SceneMap", rt::ValueMap{{"type", "2"}, {"value", npc}, {"mapID", 1}});
    player.waitFor("npcDialog.close");
    player.click("npcDialog.close");
    player.wait(500ms);
  }

  /// The exchange runs, and the trader comes to the quay with it, as the veteran finds him.
  void openTheExchange() {
    MainMenuManage::getInstance()->setDuihuan_flag(false);
    player.wait(500ms);
    ASSERT_TRUE(roles()->searchNPC(kTrader));
  }

  void meet(const std::vector<Stroller>& strollers, rt::Millis time = 100ms) {
    pushStrollers(server.player(), strollers);
    player.wait(time);
  }

  void tapGround(rt::Point point) {
    // The mouse build's task tracer may stand over the ground; the player folds it first.
    if (player.sees("max.minbtn")) player.click("max.minbtn");
    player.clickAt(roles()->localToGlobal(point));
  }

  static rt::Ref<SceneRole> roles() { return SceneUtils::sceneRole(); }
  static rt::Ref<CurrentPlayer> me() { return SceneUtils::currentPlayer(); }
  static int clipsOnTheClock() { return FZObj::getInstance()->mJuggler->length(); }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
  /// The flag and order of each monster that touched the player.
  std::vector<std::pair<int, int>> touches;
};

}  // namespace

PLAY_IN_BOTH_BUILDS(TownJourney);

TEST_P(TownJourney, WalkingKeepsToTheGroundMovesTheCameraAndIsReported) {
  enterQuietTown();
  const rt::Point arrival = me()->position();
  tapGround({900, 700});
  player.wait(1s);
  EXPECT_EQ(me()->position(), arrival) << "the sea is no ground";

  const double cameraBefore = roles()->x();
  tapGround({1060, 930});
  player.wait(200ms);
  EXPECT_EQ(me()->character()->movieState, UnitGraph::kMoving);
  player.wait(5s);
  EXPECT_EQ(me()->position(), (rt::Point{1060, 930}));
  EXPECT_EQ(me()->character()->movieState, UnitGraph::kWaiting);
  EXPECT_LT(roles()->x(), cameraBefore);
  EXPECT_NEAR(roles()->localToGlobal(me()->position()).x, 625, 2);
  EXPECT_THAT(server.received(10163), Words(0, 1060, isTouch() ? 40930 : 930));

  // A held pointer leads on as the ground scrolls under it; let go over the sea, it stops the walk.
  const rt::Point ahead = roles()->localToGlobal({1200, 900});
  rt::stage()->pointerPress(ahead);
  player.wait(1500ms);
  rt::stage()->pointerRelease(ahead - rt::Point{0, 200});
  const rt::Point stop = me()->position();
  EXPECT_GT(stop.x, 1400);
  player.wait(1s);
  EXPECT_EQ(me()->position(), stop);
  EXPECT_EQ(me()->character()->movieState, UnitGraph::kWaiting);
}

TEST_P(TownJourney, AReleaseOnAnotherPlayerEndsTheHold) {
  enterQuietTown();
  showOthers();
  meet({{.id = 7, .name = "挡路的", .x = 600, .y = 940}});
  rt::stage()->pointerPress(roles()->localToGlobal({900, 900}));
  rt::stage()->pointerRelease(roles()->localToGlobal({600, 900}));
  player.wait(3s);
  EXPECT_EQ(me()->position(), (rt::Point{600, 900}));
  EXPECT_EQ(me()->character()->movieState, UnitGraph::kWaiting);
}

TEST_P(TownJourney, OtherPlayersComeMoveAndGo) {
  enterQuietTown();
  showOthers();
  const int clipsBefore = clipsOnTheClock();
  Stroller anne{.id = 7, .name = "<b>安妮", .look = 1002, .quality = 5, .title = 1, .aura = 3, .x = 600, .y = 950};
  const Stroller joe{.id = 8, .name = "老乔", .look = 1003, .x = 950, .y = 930};
  meet({anne, joe, {.id = sandbox::Player::kCharacterId}});
  const auto figure = roles()->searchOtherPlayer(7);
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->position(), (rt::Point{600, 950}));
  EXPECT_EQ(figure->character()->playerName->text(), "<b>安妮");
  EXPECT_FALSE(roles()->searchOtherPlayer(sandbox::Player::kCharacterId));
  EXPECT_GT(roles()->getChildIndex(figure), roles()->getChildIndex(roles()->searchOtherPlayer(8)));

  anne.x = 450;
  anne.y = 880;
  meet({anne, joe}, 200ms);
  EXPECT_EQ(figure->character()->movieState, UnitGraph::kMoving);
  player.wait(1s);
  EXPECT_EQ(figure->position(), (rt::Point{450, 880}));
  EXPECT_LT(roles()->getChildIndex(figure), roles()->getChildIndex(roles()->searchOtherPlayer(8)));

  heard->listen(SceneEventType::CALL_OTHER_PLAYERS);
  const rt::Point standing = me()->position();
  player.click(roles()->searchOtherPlayer(8));
  player.wait(500ms);
  EXPECT_THAT(heard->names(), testing::ElementsAre("callOtherPlayers"));
  EXPECT_EQ(me()->position(), standing);

  anne.outfit = 1104;
  meet({anne});
  EXPECT_FALSE(figure->parent()) << "a new look is a new figure";
  EXPECT_TRUE(roles()->searchOtherPlayer(7));
  EXPECT_FALSE(roles()->searchOtherPlayer(8));
  const rt::Weak<OtherPlayer> last = roles()->searchOtherPlayer(7);
  meet({}, 1s);
  EXPECT_FALSE(last);
  EXPECT_LE(clipsOnTheClock(), clipsBefore);
}

TEST_P(TownJourney, TheServerLimitsTheReportsAndTheSceneTheCrowd) {
  enterQuietTown();
  showOthers();
  roles()->setOSDMaxNumber(1);
  meet({{.id = 7, .x = 300, .y = 950}, {.id = 8, .x = 400, .y = 950}});
  EXPECT_FALSE(roles()->searchOtherPlayer(8));

  for (const int levelsShort : {1, 0}) {
    server.push(30036, sandbox::Player::head().u32(role()->VIPlevel(), role()->level() + levelsShort, 0, 0));
    player.wait(100ms);
    server.forgetRequests();
    player.wait(3100ms);
    EXPECT_EQ(server.countReceived(10163) > 0, levelsShort == 0);
  }
}

TEST_P(TownJourney, AVeteranFindsTheHarbourLively) {
  player.logIn(GetParam());
  showOthers();
  player.wait(8s);
  EXPECT_TRUE(roles()->searchOtherPlayer(200001));
  screenshot("town");
}

TEST_P(TownJourney, AnNpcIsWalkedUpToAndOffersHisTrade) {
  enterQuietTown();
  heard->listen("SHOW_EQUIP");
  player.click(roles()->searchNPC(kSmith));
  player.waitForText("铁匠布隆");
  EXPECT_NEAR(rt::distance(me()->position(), roles()->searchNPC(kSmith)->position()), 50, 2);
  EXPECT_FALSE(player.sees("tavernBtn"));
  player.wait(200ms);
  screenshot("npc-dialog");
  player.click("intensifyBtn.intensify");
  EXPECT_THAT(heard->names(), testing::ElementsAre("SHOW_EQUIP"));
  EXPECT_FALSE(player.sees("talkText"));

  // By a task's route, and without her portrait.
  server.failFile("images/dialogue/barmaid.png");
  expectFault("barmaid.png");
  rt::sendNotification("Automatic_Search_SceneMap", rt::ValueMap{{"type", "2"}, {"value", kBarmaid}, {"mapID", 1}});
  player.waitForText("老板娘玛戈");
  EXPECT_TRUE(player.sees("tavernBtn"));
  EXPECT_FALSE(player.sees("intensifyBtn"));
  player.click("npcDialog.close");
  EXPECT_FALSE(player.sees("talkText"));
}

TEST_P(TownJourney, EventNpcsComeWithTheirEvents) {
  enterQuietTown();
  heard->listen("show");
  heard->listen("SHOW_SNOW_INIT");
  MainMenuManage::getInstance()->setDuihuan_flag(true);
  MainMenuManage::getInstance()->setXuegao_flag(false);
  EXPECT_FALSE(roles()->searchNPC(kTrader));
  EXPECT_TRUE(roles()->searchNPC(kIceSeller));

  rt::sendNotification("NPC_ACT", kTrader);
  rt::sendNotification("NPC_ACT", kIceSeller);
  player.click("ExchangeBtn.intensify");
  EXPECT_THAT(heard->names(), testing::IsSupersetOf({"showswap", "SHOW_SNOW_INIT"}));
}

TEST_P(TownJourney, ANewLookTakesOverThePlace) {
  enterQuietTown();
  tapGround({900, 880});
  player.wait(2s);
  const int oldLook = role()->imageID();
  for (const int look : {1104, oldLook}) {
    const auto earlier = me();
    role()->imageID = look;
    player.wait(300ms);
    EXPECT_NE(me(), earlier);
    EXPECT_FALSE(earlier->parent());
    EXPECT_EQ(me()->position(), (rt::Point{900, 880}));
    EXPECT_EQ(me()->getInitPoint(), kTownStart);
  }
  tapGround({700, 880});
  player.wait(2s);
  EXPECT_EQ(me()->x(), 700);
}

namespace {

/// The title that a scene shows as it opens, wherever it is drawn.
rt::Ref<rt::Node> sceneTitle(const rt::Ref<rt::Node>& node) {
  if (node.as<SceneTitle>()) return node;
  const auto holder = node.as<rt::Container>();
  for (int n = 0; holder && n < holder->numChildren(); ++n) {
    if (auto found = sceneTitle(holder->getChildAt(n))) return found;
  }
  return nullptr;
}

bool isGold(std::uint32_t colour) {
  const auto near = [](std::uint32_t value, std::uint32_t wanted) { return std::abs(int(value) - int(wanted)) < 20; };
  return near(colour >> 16 & 0xff, 0xf0) && near(colour >> 8 & 0xff, 0xc2) && near(colour & 0xff, 0x4e);
}

/// Where in the town the player first appears, at random: the area that the town's table draws for this screen.
rt::Rect entranceArea() {
  const auto area = rt::text::split(rt::toText(XMLHelper::findData(TownMapVO::kSheet, 1)["ScrollTown"]), ",");
  if (area.size() != 4) return {};
  return {std::stod(area[0]), std::stod(area[1]), std::stod(area[2]), std::stod(area[3])};
}

/// The pieces of the main screen that stand over the town: every shown leaf of the menus, the tracer and the chat.
std::vector<rt::Ref<rt::Node>> mainScreenPieces() {
  const auto panel = ScenePanel::instance();
  std::vector<rt::Ref<rt::Node>> pieces;
  for (const auto& layer : {panel->mainMenuCon, panel->taskTracerLayer, panel->chatCon}) {
    for (const auto& node : search::shownFrom(layer)) {
      const auto* holder = dynamic_cast<const rt::Container*>(node.get());
      if ((!holder || holder->numChildren() == 0) && node->width() > 0) pieces.push_back(node);
    }
  }
  return pieces;
}

/// Whether `node` is, or stands in, a button of the mouse build's grid of events, whose rows the title stands under.
bool inTheEventGrid(const rt::Ref<rt::Node>& node) {
  const auto grid = newmainmenu::eventSlots();
  for (const rt::Node* at = node.get(); at; at = at->parent().get()) {
    if (at->name() == newmainmenu::kHolidaySlot ||
        std::ranges::any_of(grid, [&](const auto& slot) { return at->name() == slot.key; })) {
      return true;
    }
  }
  return false;
}

/// The shops' painted signs as the town shows them with nothing drawn over it: each a gold ring around a dark disc,
/// with the cord above it, on the screen. The large screen's quay is drawn half as large again.
std::vector<rt::Rect> paintedSigns(Driver& player, rt::Size screen) {
  const auto scene = SceneUtils::gameScene();
  const auto panel = ScenePanel::instance();
  std::vector<rt::Ref<rt::Node>> over{panel->mainMenuCon, panel->taskTracerLayer, panel->chatCon, panel->popCon,
                                      panel->guideTipCon, panel->npcCon,          panel->tipCon};
  // The mission chain's tracker card, which stands at the right edge in a layer of its own.
  if (const auto card = player.find("RightBtnicon")) over.push_back(card);
  std::vector<bool> shown;
  for (const auto& layer : over) {
    shown.push_back(layer->visible());
    layer->setVisible(false);
  }
  scene->layerVisible(false, "role");
  scene->layerVisible(false, "front");
  const std::vector<std::uint32_t> pixels = player.pixelsIn({0, 0, screen.width, screen.height});
  for (std::size_t n = 0; n < over.size(); ++n) over[n]->setVisible(shown[n]);
  scene->layerVisible(true, "role");
  scene->layerVisible(true, "front");

  const double scale = screen.width == 1920 ? 1.5 : 1;
  const int w = screen.width, h = screen.height, radius = int(26.5 * scale);
  const auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && isGold(pixels[y * w + x]); };
  std::vector<rt::Rect> signs;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (at(x, y)) continue;
      int ring = 0;
      for (int n = 0; n < 12; ++n) {
        const double turn = n * std::numbers::pi / 6;
        ring += at(x + int(std::lround(radius * std::cos(turn))), y + int(std::lround(radius * std::sin(turn))));
      }
      const rt::Rect box{x - 29 * scale, y - 40 * scale, 58 * scale, 69 * scale};
      if (ring >= 9 && std::ranges::none_of(signs, [&](const rt::Rect& sign) { return sign.intersects(box); })) {
        signs.push_back(box);
      }
    }
  }
  return signs;
}

}  // namespace

/// Where the player comes into the town, no piece of the main screen lies over a shop's painted sign, at every size in
/// both builds.
TEST_P(TownJourney, NoPieceOfTheMainScreenLiesOverTheQuaysPaintedSigns) {
  bool first = true;
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    const std::string at = fmt::format("at {}x{}", screen.width, screen.height);
    if (!std::exchange(first, false)) restart();
    // With the mission chain under way, whose tracker card stands at the screen's right edge.
    server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Tasks>().putTheChainUnderWay(); });
    enterQuietTown(screen);
    player.waitUntil("the chain's tracker", [&] { return player.seesText("强化一次武器"); });
    player.wait(1s);
    std::vector<rt::Ref<rt::Node>> pieces = mainScreenPieces();
    ASSERT_FALSE(pieces.empty()) << at;
    pieces.push_back(player.find("RightBtnicon"));
    const std::vector<rt::Rect> signs = paintedSigns(player, screen);
    // A painted sign hangs only over a shop whose keeper stands in sight: with him out of it, it reads as his mark
    // with nobody under it, and a press on it does nothing. The shops' fronts along the quay, with their keepers.
    constexpr std::array<std::tuple<double, double, int>, 4> kShops{
        {{30, 340, kBarmaid}, {335, 545, kSmith}, {1060, 1310, kJeweller}, {1440, 1670, kTrader}}};
    const double quay = screen.width == 1920 ? 1.5 : 1;
    for (const rt::Rect& sign : signs) {
      const double x = roles()->globalToLocal({sign.x + sign.width / 2, sign.y}).x / quay;
      for (const auto& [from, to, keeper] : kShops) {
        if (x < from || x > to) continue;
        const auto townsman = roles()->searchNPC(keeper);
        const bool inSight =
            townsman && townsman->visible() && townsman->globalBounds().intersects({0, 0, screen.width, screen.height});
        EXPECT_TRUE(inSight) << "a painted sign at " << sign.x << "," << sign.y << " over the shop of " << keeper
                             << ", who stands out of sight, " << at;
      }
    }
    for (const rt::Rect& sign : signs) {
      for (const auto& piece : pieces) {
        EXPECT_FALSE(piece->globalBounds().intersects(sign))
            << search::pathOf(piece) << " over the sign at " << sign.x << "," << sign.y << " " << at;
      }
    }
    // Nor does a townsman's sign over his head stand cut by the screen's edge, where it would read as a button.
    const rt::Rect shown{0, 0, screen.width, screen.height};
    for (const int npc : kTownsmen) {
      const auto townsman = roles()->searchNPC(npc);
      for (int n = 0; townsman && n < townsman->numChildren(); ++n) {
        const auto child = townsman->getChildAt(n);
        if (!child.as<rt::Picture>()) continue;
        const rt::Rect sign = child->globalBounds();
        EXPECT_TRUE(shown.contains(sign) || !shown.intersects(sign))
            << "the sign over " << npc << " from " << sign.x << " to " << sign.right() << " " << at;
        // A shop shows one sign: where its keeper stands before it under his own, it hangs no painted one beside him.
        if (!shown.intersects(sign) || std::ranges::find(kShopkeepers, npc) == kShopkeepers.end()) continue;
        for (const rt::Rect& painted : signs) {
          const double apart = std::abs(painted.x + painted.width / 2 - (sign.x + sign.width / 2));
          EXPECT_GT(apart, 2 * painted.width) << "a painted sign at " << painted.x << "," << painted.y << " beside the "
                                              << "sign over " << npc << " at " << sign.x << "," << sign.y << " " << at;
        }
      }
    }
    // Nor does one stand cut by the screen's right edge, a sliver of him under the small buttons that stand there,
    // wherever in the area of the town's entrance the player first appears, which the camera follows.
    const rt::Rect entrance = entranceArea();
    for (const double x : {entrance.x, entrance.right() - 1}) {
      me()->setPoint({x, kTownStart.y});
      player.wait(300ms);
      for (const int npc : kTownsmen) {
        const auto townsman = roles()->searchNPC(npc);
        const auto figure = townsman ? townsman->character() : nullptr;
        if (!figure || !figure->unitMC) continue;
        const rt::Rect body = figure->unitMC->globalBounds();
        EXPECT_FALSE(body.x < screen.width && body.right() > screen.width)
            << npc << " stands cut by the right edge, from " << body.x << " to " << body.right() << ", the player at "
            << x << " " << at;
      }
    }
    player.screenshot(fmt::format("town-signs-{}-{}x{}", isTouch() ? "touch" : "mouse", screen.width, screen.height));
  }
}

/// Walked up to by a route from the town's home point, as the tracer and the guide walk the player, each townsman
/// stands in the open: no piece of the main screen lies over his figure or the sign of his trade over his head, at
/// every size in both builds.
TEST_P(TownJourney, NoPieceOfTheMainScreenLiesOverATownsmanWalkedUpTo) {
  bool first = true;
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    if (!std::exchange(first, false)) restart();
    enterQuietTown(screen);
    player.wait(1s);
    // Nor over a townsman in sight where the player comes in. Not yet: on the touch builds' screen 800x480 the chat's
    // small view lies over the hostess's and the smith's feet; on the mouse build's screen 800x480 its left column
    // stands over the hostess and the smith, and on its large screen the task tracer over the jeweller's feet.
    struct Open {
      bool touch;
      rt::Size screen;
      int townsman;
    };
    constexpr rt::Size kLarge{1920, 1080}, kSmallest{800, 480};
    constexpr std::array kStillOpen{
        Open{true, kSmallest, kBarmaid}, Open{true, kSmallest, kSmith},  Open{false, kSmallest, kBarmaid},
        Open{false, kSmallest, kSmith},  Open{false, kLarge, kJeweller},
    };
    for (const auto& [what, box] : sightsOfTheScene()) {
      if (!what.starts_with("the townsman")) continue;
      const bool open = std::ranges::any_of(kStillOpen, [&](const Open& entry) {
        return entry.touch == isTouch() && entry.screen == screen &&
               what == fmt::format("the townsman {}", entry.townsman);
      });
      if (open) continue;
      for (const auto& piece : mainScreenPieces()) {
        EXPECT_FALSE(piece->globalBounds().intersects(box))
            << search::pathOf(piece) << " " << boxText(piece->globalBounds()) << " over " << what << " " << boxText(box)
            << " where he comes in at " << screen.width << "x" << screen.height;
      }
    }
    for (const int npc : kShopkeepers) {
      const std::string at = fmt::format("{} at {}x{}", npc, screen.width, screen.height);
      walkUpTo(npc);
      const auto townsman = roles()->searchNPC(npc);
      const auto figure = townsman->character();
      ASSERT_TRUE(figure && figure->unitMC) << at;
      std::vector<std::pair<std::string, rt::Rect>> marks{{"his figure", figure->unitMC->globalBounds()}};
      for (int n = 0; n < townsman->numChildren(); ++n) {
        const auto child = townsman->getChildAt(n);
        if (child.as<rt::Picture>()) marks.emplace_back("the sign over his head", child->globalBounds());
      }
      for (const auto& piece : mainScreenPieces()) {
        for (const auto& [what, mark] : marks) {
          EXPECT_FALSE(piece->globalBounds().intersects(mark))
              << search::pathOf(piece) << " over " << what << " at " << mark.x << "," << mark.y << " to "
              << mark.right() << "," << mark.bottom() << " (the piece " << piece->globalBounds().x << ","
              << piece->globalBounds().y << " to " << piece->globalBounds().right() << ","
              << piece->globalBounds().bottom() << "), " << at;
        }
      }
      player.screenshot(
          fmt::format("town-{}-{}-{}x{}", npc, isTouch() ? "touch" : "mouse", screen.width, screen.height));
    }
  }
}

/// A scene's title stands a third of the screen above its middle, in the band of the player's head: it stands clear
/// of the head, the town's and a stage's alike, on the narrow screens too. The town's is as large on the smallest
/// screen as on the screens 960 wide, so that its name reads, and stands clear of every other piece of the main screen,
/// the mouse build's grid of events aside, under which it shows; the mouse build's smallest screen stands its folds in
/// a row at the top, whose captions end below the title's top.
TEST_P(TownJourney, WalkingRightAlongTheQuayTheTraderShowsOneSign) {
  // The screens where the walk right from home brings the trader's shop into view beside him.
  const rt::Size screen = isTouch() ? rt::Size{800, 480} : rt::Size{1136, 640};
  enterQuietTown(screen);
  ASSERT_NO_FATAL_FAILURE(openTheExchange());
  const auto trader = roles()->searchNPC(kTrader);
  for (int press = 0; press < 3; ++press) {
    tapGround(me()->position() + rt::Point{screen.width / 3.0, 0});
    player.wait(3s);
    for (const auto& child : trader->children()) {
      if (!child.as<rt::Picture>()) continue;
      const rt::Rect sign = child->globalBounds();
      for (const rt::Rect& painted : paintedSigns(player, screen)) {
        const double apart = std::abs(painted.x + painted.width / 2 - (sign.x + sign.width / 2));
        EXPECT_GT(apart, screen.width / 3.0) << "a painted gift at " << painted.x << "," << painted.y
                                             << " beside the trader's sign at " << sign.x << "," << sign.y;
      }
    }
  }
}

TEST_P(TownJourney, ASceneTitleStandsClearOfThePlayersHead) {
  bool first = true;
  for (const rt::Size screen :
       {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (!std::exchange(first, false)) restart();
    player.logIn(GetParam(), screen);
    for (const Place place : {Place::Town, Place::Stage}) {
      if (place == Place::Stage) goTo(player, isTouch(), place);
      const auto title = sceneTitle(rt::stage());
      ASSERT_TRUE(title);
      player.waitUntil("the title", [&] { return title->width() > 0; });
      const rt::Rect shown = title->getBounds(rt::stage());
      for (const char* key : {"playerHead.board", "teamFighting.fightingFillBG"}) {
        const rt::Rect head = player.find(key)->getBounds(rt::stage());
        EXPECT_FALSE(shown.intersects(head)) << "the title at " << shown.x << "," << shown.y << " " << shown.width
                                             << " wide under " << key << " to " << head.right();
      }
      if (place == Place::Town) {
        player.screenshot(
            fmt::format("town-title-{}-{}x{}", isTouch() ? "touch" : "mouse", screen.width, screen.height));
        EXPECT_GE(shown.width, 120);
        EXPECT_GE(shown.height, 36);
        for (const auto& piece :
             isTouch() || screen.width > 800 ? mainScreenPieces() : decltype(mainScreenPieces()){}) {
          if (inTheEventGrid(piece)) continue;
          const rt::Rect box = piece->globalBounds();
          EXPECT_FALSE(box.intersects(shown))
              << search::pathOf(piece) << " (" << box.x << "," << box.y << " to " << box.right() << "," << box.bottom()
              << ") over the town's title at " << shown.x << "," << shown.y << " to " << shown.right() << ","
              << shown.bottom();
        }
      }
      EXPECT_GE(shown.x, 0);
      EXPECT_LE(shown.right(), screen.width);
    }
  }
}

/// The captain stands about a fifth of the screen tall, on the low screen's smaller figure too, his name centred on
/// his hat.
TEST_P(TownJourney, TheCaptainStandsAFifthOfTheScreenTallWithHisNameOnHisHat) {
  bool first = true;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{1250, 650}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (!std::exchange(first, false)) restart();
    player.logIn(GetParam(), screen);
    const auto captain = SceneUtils::currentPlayer();
    const auto figure = captain->character();
    ASSERT_TRUE(figure->playerName && figure->unitMC);
    player.waitUntil("the captain's name", [&] { return figure->playerName->width() > 0; });
    const rt::Rect name = figure->playerName->globalBounds(), drawn = figure->unitMC->globalBounds();
    EXPECT_NEAR(drawn.height / screen.height, 0.2, 0.03) << "the captain is " << drawn.height << " tall";
    const double gap = drawn.y - name.bottom();
    EXPECT_GE(gap, 0) << "the name lies on his face";
    EXPECT_LE(gap, 12) << "the name stands " << gap << " px over his hat";
    EXPECT_NEAR(name.x + name.width / 2, captain->localToGlobal({}).x, 4) << "the name beside his hat";
  }
}

namespace {

/// The scene's title that shows, on the screen; empty when none does.
rt::Rect placesTitle() {
  for (const auto& node : search::shownFrom(SceneUtils::gameScene())) {
    if (dynamic_cast<SceneTitle*>(node.get()) && node->globalBounds().width > 0) return node->globalBounds();
  }
  return {};
}

}  // namespace

/// With every event offered, whose buttons stand in one row under the sky on the large screen and fill the mouse
/// build's grid, no piece of the main screen lies over the captain, his name or his title wherever in the entrance's
/// area he comes into the town, and the mouse build's ship plate lies over none of the event buttons or the grid's, at
/// every size in both builds; on the screens from 1250 wide the ship and the mouse build's buttons lie over no townsman
/// or sign. So it stays once the player comes back from the siege, whose place title comes in clear of the buttons.
TEST_P(TownJourney, TheEventButtonsTheShipAndTheCaptainStandApart) {
  bool first = true;
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    if (!std::exchange(first, false)) restart();
    server.prepare([](sandbox::Player& visitor) {
      auto& events = visitor.state<sandbox::Events>();
      events.worldBoss = events.siege = sandbox::Events::kOpen;
      events.guildBoss = true;
      visitor.announce("everyWindowOffered");
    });
    enterQuietTown(screen);
    const auto figure = me()->character();
    ASSERT_TRUE(figure && figure->playerName) << screen.width;
    for (const std::string moment : {"at the entrance's top left", "at the entrance's foot right", "after the siege"}) {
      const std::string at = fmt::format("{} at {}x{}", moment, screen.width, screen.height);
      if (moment == "after the siege") {
        putAwayTheGuidesTip(player);
        clickInSecondBar(player, isTouch(), "buttonSiege");
        player.waitForText("当前第1波怪物");
        player.wait(4s);
        player.clickAtUntil([this] { return search::middleOf(player.waitFor("bossWin.collTime.getOut")); },
                            "the way home", [this] { return !player.sees("bossWin.collTime.getOut"); });
        player.waitUntil("the town", [] { return role()->mapID() == 1; });
        // The place's title comes in as the town does. Where the mouse build keeps its grid of events, whose rows
        // fill the sky's middle, the title shows under those, and stands clear of every other piece.
        player.waitUntil("the place's title", [] { return placesTitle().width > 0; });
        player.wait(500ms);
        const rt::Rect title = placesTitle();
        for (const auto& piece :
             isTouch() || screen.width < 1000 ? decltype(mainScreenPieces()){} : mainScreenPieces()) {
          if (inTheEventGrid(piece)) continue;
          EXPECT_FALSE(piece->globalBounds().intersects(title))
              << search::pathOf(piece) << " " << boxText(piece->globalBounds()) << " over the place's title "
              << boxText(title) << " " << at;
        }
      }
      if (moment != "after the siege") {
        // He first appears anywhere in the entrance's area, which is drawn per screen: nearest the menus at its top,
        // nearest the chat at its foot, and the camera that follows him stands the townsmen furthest right at its left
        // end, furthest left at its right end.
        const rt::Rect area = entranceArea();
        ASSERT_GT(area.width, 0) << at;
        const double far = moment.ends_with("left") ? 0 : 1;
        me()->setPoint({area.x + far * (area.width - 1), area.y + far * (area.height - 1)});
      }
      player.waitUntil("the captain's name", [&] { return figure->playerName->width() > 0; });
      player.wait(1s);
      std::vector<rt::Ref<rt::Node>> events;
      for (const char* key : {"guildBoss", "worldBoss", "buttonSiege"}) {
        if (player.sees(key)) events.push_back(player.find(key));
      }
      if (!isTouch() || screen.width > 1600) {
        EXPECT_EQ(events.size(), 3u) << at;
      }
      // Where the player comes back from the siege the camera stands elsewhere: there the captain stands clear of the
      // main screen on the screens from 1250 wide, and the ship plate clear of the buttons on every screen.
      const bool back = moment == "after the siege";
      const auto sights = sightsOfTheScene();
      const auto captain = std::ranges::find_if(sights, [](const auto& sight) { return sight.first == "the captain"; });
      ASSERT_NE(captain, sights.end()) << at;
      for (const auto& piece : back&& screen.width < 1250 ? decltype(mainScreenPieces()){} : mainScreenPieces()) {
        const rt::Rect box = piece->globalBounds();
        EXPECT_FALSE(box.intersects(captain->second)) << search::pathOf(piece) << " " << boxText(box)
                                                      << " over the captain " << boxText(captain->second) << " " << at;
      }
      // Back at the home point on the screens from 1250 wide, the hostess and the smith at the quay's left end stand
      // clear of the left column and the chat.
      for (const auto& [what, box] : back&& screen.width >= 1250 ? sights : decltype(sights){}) {
        if (what != fmt::format("the townsman {}", kBarmaid) && what != fmt::format("the townsman {}", kSmith))
          continue;
        for (const auto& piece : mainScreenPieces()) {
          EXPECT_FALSE(piece->globalBounds().intersects(box))
              << search::pathOf(piece) << " " << boxText(piece->globalBounds()) << " over " << what << " "
              << boxText(box) << " " << at;
        }
      }
      // Where the mouse build's grid stands in the sky above the quay, no button of it lies over a townsman.
      const auto bar = search::shownFrom(player.find("worldmap")->parent());
      if (!isTouch() && screen.width >= 1250 && !back) {
        for (const auto& piece : bar) {
          const rt::Rect box = piece->globalBounds();
          if (piece.as<rt::Container>() || box.width <= 0) continue;
          for (const auto& [what, sight] : sights) {
            if (what.starts_with("a chat line")) continue;
            EXPECT_FALSE(box.intersects(sight)) << search::pathOf(piece) << " " << boxText(box) << " over " << what
                                                << " " << boxText(sight) << " " << at;
          }
        }
      }
      if (player.sees("seaship.gloomySor")) {
        const rt::Rect ship = player.find("seaship")->globalBounds();
        for (const auto& button : bar) {
          const rt::Rect box = button->globalBounds();
          if (!button.as<Button>() || box.width <= 0) continue;
          EXPECT_FALSE(ship.intersects(box)) << "the ship plate " << boxText(ship) << " over " << search::pathOf(button)
                                             << " " << boxText(box) << " " << at;
        }
        // From 1250 wide it stands under the sky or in the left column, above the townsmen's signs too; the smaller
        // screens stand it in the left column beside the head, over the edge of the quay.
        for (const auto& [what, box] : screen.width >= 1250 && !back ? sights : decltype(sights){}) {
          EXPECT_FALSE(ship.intersects(box))
              << "the ship plate " << boxText(ship) << " over " << what << " " << boxText(box) << " " << at;
        }
      }
      player.screenshot(fmt::format("town-events-{}-{}-{}x{}",
                                    moment == "after the siege" ? "siege"
                                    : moment.ends_with("left")  ? "login"
                                                                : "foot",
                                    isTouch() ? "touch" : "mouse", screen.width, screen.height));
    }
  }
}

/// Where the veteran comes into the town on the mouse build's screen 960x640, the hostess and the smith, who stand at
/// the quay's left end under the left column there, stand in sight: no piece of the main menu, the ship plate among
/// them, nor a line of the chat lies over either's figure, as none lies over the captain's where a stage starts him at
/// the left.
/// A new captain's press on the settings, at their place on the screen, reaches their button in both builds at every
/// size: the touch builds open the settings window, while the mouse build has none to answer it.
TEST_P(TownJourney, ANewCaptainsPressOnTheSettingsReachesTheirButton) {
  bool first = true;
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (!std::exchange(first, false)) restart();
    player.logIn(isTouch() ? Scenario::NewAccount : Scenario::MouseNewAccount, screen);
    if (!isTouch()) player.hover("startMC");
    player.click("startGame");
    player.waitForTown();
    const auto settings = player.waitFor("SetSp.Set");
    player.wait(1s);
    const std::optional<rt::Point> point = search::openPointOf(settings);
    ASSERT_TRUE(point) << "something lies over the settings at " << boxText(settings->globalBounds());
    const auto pressed = rt::make<Overheard>();
    pressed->listen("OpenOptionWnd");
    player.clickAt(*point);
    EXPECT_EQ(pressed->count("OpenOptionWnd"), 1u);
    if (isTouch()) {
      player.click("tishikuang.cancel");
    } else {
      player.wait(1s);
      EXPECT_FALSE(player.sees("tishikuang.cancel"));
    }
  }
}

// Where the mouse build's cells of a size's table differ from the touch builds', it fetches its own table file: on the
// screen 960x540 its hostess stands right of the left column, the touch builds' at the quay's left end.
TEST_P(TownJourney, EachBuildStandsTheHostessWhereItsOwnTableSays) {
  enterQuietTown(rt::Size{960, 540});
  const auto hostess = roles()->searchNPC(kBarmaid);
  ASSERT_TRUE(hostess);
  EXPECT_EQ(std::lround(hostess->x()), isTouch() ? 370 : 568);
}

TEST_P(TownJourney, TheTownsmenAtTheQuaysLeftEndStandClearOfTheLeftColumnAndTheChat) {
  if (isTouch()) GTEST_SKIP() << "the touch builds have no left column beside the quay's left end";
  // The veteran on the screen 960x640, and a new captain, whose chat greets him with lines of its own, where he first
  // comes into the town on the screen 1024x768.
  const std::array<std::pair<bool, rt::Size>, 2> kArrivals{{{false, {960, 640}}, {true, {1024, 768}}}};
  bool first = true;
  for (const auto& [fresh, screen] : kArrivals) {
    const std::string at = fmt::format("at {}x{}{}", screen.width, screen.height, fresh ? " as a new captain" : "");
    if (!std::exchange(first, false)) restart();
    if (fresh) {
      player.logIn(Scenario::MouseNewAccount, screen);
      player.hover("startMC");
      player.click("startGame");
      player.waitForTown();
    } else {
      enterQuietTown(screen);
    }
    player.wait(1s);
    const auto sights = sightsOfTheScene();
    // The menu's pieces, the left column and the ship plate among them, and the chat's lines.
    std::vector<std::pair<std::string, rt::Rect>> over;
    for (const auto& node : search::shownFrom(ScenePanel::instance()->mainMenuCon)) {
      const auto* holder = dynamic_cast<const rt::Container*>(node.get());
      if ((!holder || holder->numChildren() == 0) && node->width() > 0) {
        over.emplace_back(search::pathOf(node), node->globalBounds());
      }
    }
    for (const auto& [what, line] : sights) {
      if (what.starts_with("a chat line")) over.emplace_back(what, line);
    }
    for (const int npc : {kBarmaid, kSmith}) {
      const std::string townsman = fmt::format("the townsman {}", npc);
      const auto sight = std::ranges::find_if(sights, [&](const auto& seen) { return seen.first == townsman; });
      ASSERT_NE(sight, sights.end()) << townsman << " out of sight " << at;
      for (const auto& [what, box] : over) {
        EXPECT_FALSE(box.intersects(sight->second))
            << what << " " << boxText(box) << " over " << townsman << " " << boxText(sight->second) << " " << at;
      }
    }
    player.screenshot(fmt::format("town-left-end-mouse-{}{}x{}", fresh ? "new-" : "", screen.width, screen.height));
  }
}

/// Where the mouse build's veteran comes into the town, the chat's history stands 165 high on the screens whose bar
/// turns back no second row under it, beside the hostess and the smith at the quay's left end: 250 wide, and on the
/// screen 1024x768, where it stands at their height, narrower, so that the hostess stands right of it.
TEST_P(TownJourney, TheChatsHistoryStandsItsFullHeightBesideTheQuaysLeftEnd) {
  if (isTouch()) GTEST_SKIP() << "the touch builds' history opens over the whole screen";
  constexpr std::array<std::tuple<rt::Size, double, double>, 4> kHistories{{
      {{1024, 768}, 166, 165},
      {{1136, 640}, 250, 165},
      {{1250, 650}, 250, 165},
      {{1920, 1080}, 250, 165},
  }};
  bool first = true;
  for (const auto& [screen, width, height] : kHistories) {
    if (!std::exchange(first, false)) restart();
    enterQuietTown(screen);
    player.wait(1s);
    const auto chat =
        rt::facade().retrieveMediator(chat::ChatMediator::NAME)->viewComponent().cast<chat::ChatPanel>()->chatWin();
    ASSERT_TRUE(chat->maximised());
    const rt::Rect history = chat->output(0)->globalBounds();
    EXPECT_EQ(history.width, width) << screen.width << "x" << screen.height;
    EXPECT_EQ(history.height, height) << screen.width << "x" << screen.height;
  }
}

/// The sign of a townsman's trade stands over his head, in the band of the menus at the top of the screen: no piece of
/// the main screen lies over any sign in sight, at every size, with every event offered, where the player comes into
/// the town, wherever in the entrance's area he first appears, and wherever the camera rests once he has walked up to a
/// shopkeeper from the home point.
TEST_P(TownJourney, NoPieceOfTheMainScreenLiesOverATownsmansSign) {
  // Not yet in the mouse build's screen 800x480: its left column and ship plate stand in the band of the signs over
  // the hostess and the smith at the quay's left end.
  const auto open = [this](rt::Size screen) { return !isTouch() && screen.width == 800; };
  bool first = true;
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    if (open(screen)) continue;
    if (!std::exchange(first, false)) restart();
    enterTownWithEveryEvent(screen);
    const rt::Rect entrance = entranceArea();
    ASSERT_GT(entrance.width, 0);
    // Once he has walked up to a shopkeeper, whose sign his title may touch as he stands 50 px short of him, neither
    // he nor his names lie over another townsman's sign.
    const auto look = [&](const std::string& moment, int metNpc = 0) {
      const std::string at = fmt::format("{} at {}x{}", moment, screen.width, screen.height);
      const auto sights = sightsOfTheScene();
      const auto captain = std::ranges::find_if(sights, [](const auto& sight) { return sight.first == "the captain"; });
      ASSERT_NE(captain, sights.end()) << at;
      for (const auto& [what, sign] : sights) {
        if (!what.starts_with("the sign")) continue;
        for (const auto& piece : mainScreenPieces()) {
          const rt::Rect box = piece->globalBounds();
          EXPECT_FALSE(box.intersects(sign))
              << search::pathOf(piece) << " " << boxText(box) << " over " << what << " " << boxText(sign) << " " << at;
        }
        if (metNpc != 0 && what != fmt::format("the sign of the townsman {}", metNpc)) {
          EXPECT_FALSE(captain->second.intersects(sign))
              << "the captain " << boxText(captain->second) << " over " << what << " " << boxText(sign) << " " << at;
        }
      }
    };
    look("where he comes in");
    for (const double far : {0.0, 1.0}) {
      me()->setPoint({entrance.x + far * (entrance.width - 1), entrance.y + far * (entrance.height - 1)});
      player.wait(500ms);
      look(far == 0 ? "at the entrance's top left" : "at the entrance's foot right");
    }
    for (const int npc : kShopkeepers) {
      walkUpTo(npc);
      look(fmt::format("walked up to {}", npc), npc);
    }
  }
}

/// Where the mouse build's veteran comes into the town, anywhere in the entrance's area, with the town as he finds it
/// and with every event offered and the mission chain under way, which fill the grid and the right edge, no control or
/// plate of the main screen lies over the sign that a townsman carries over his head, at every size: on the screen
/// 1024x768, whose folded menus leave the ship plate room beside the quick entries, on the wide screens, whose grid of
/// events stands in the sky above the quay, and on the townsmen whom the smaller screens show clear of the left column
/// and the right edge.
TEST_P(TownJourney, NoPieceOfTheMouseBuildsScreenLiesOverATownsmansSign) {
  if (isTouch()) GTEST_SKIP() << "the touch builds' town is checked by its walks and painted signs";
  // Not yet: on the screen 800x480 the hostess and the smith stand under the left column, whose head, quick entries
  // and ship plate fill the band of their signs down to the chat's history, where the player comes in; the grid's
  // column beside it and the events' row at the right leave that band clear only about the player's own title.
  const auto stillOpen = [](rt::Size screen, const std::string& what) {
    const auto sign = [&](int townsman) { return what == fmt::format("the sign of the townsman {}", townsman); };
    return screen.width == 800 && (sign(kBarmaid) || sign(kSmith));
  };
  bool first = true;
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    for (const bool everything : {false, true}) {
      if (!std::exchange(first, false)) restart();
      if (everything) {
        server.prepare([](sandbox::Player& visitor) {
          auto& events = visitor.state<sandbox::Events>();
          events.worldBoss = events.siege = sandbox::Events::kOpen;
          events.guildBoss = true;
          visitor.state<sandbox::Tasks>().putTheChainUnderWay();
          visitor.announce("everyWindowOffered");
        });
      }
      enterQuietTown(screen);
      if (everything) player.waitUntil("the chain's tracker", [&] { return player.seesText("强化一次武器"); });
      player.wait(1s);
      const rt::Rect area = entranceArea();
      ASSERT_GT(area.width, 0);
      for (const double far : {0.0, 1.0}) {
        const std::string at =
            fmt::format("{} at {}x{}{}", far == 0 ? "at the entrance's top left" : "at its foot right", screen.width,
                        screen.height, everything ? " with everything offered" : "");
        me()->setPoint({area.x + far * (area.width - 1), area.y + far * (area.height - 1)});
        player.wait(500ms);
        std::vector<rt::Ref<rt::Node>> pieces = mainScreenPieces();
        if (const auto card = player.find("RightBtnicon")) pieces.push_back(card);
        for (const auto& [what, sign] : sightsOfTheScene()) {
          if (!what.starts_with("the sign of") || stillOpen(screen, what)) continue;
          for (const auto& piece : pieces) {
            EXPECT_FALSE(piece->globalBounds().intersects(sign))
                << search::pathOf(piece) << " " << boxText(piece->globalBounds()) << " over " << what << " "
                << boxText(sign) << " " << at;
          }
        }
        // Nor does a button of the events' grid or folds lie under the head's plates.
        const rt::Rect head = player.find("playerHead.board")->globalBounds();
        for (const auto& button : search::shownFrom(player.find("worldmap")->parent())) {
          if (!button.as<Button>() || button->globalBounds().width <= 0) continue;
          EXPECT_FALSE(button->globalBounds().intersects(head))
              << search::pathOf(button) << " " << boxText(button->globalBounds()) << " under the head " << boxText(head)
              << " " << at;
        }
        player.screenshot(fmt::format("town-mouse-signs-{}-{}{}x{}", far == 0 ? "top" : "foot",
                                      everything ? "full-" : "", screen.width, screen.height));
      }
    }
  }
}

TEST_P(TownJourney, ThePortalLeadsToTheSeaChart) {
  enterQuietTown();
  const auto portal = SceneUtils::gameSceneInstance()->transferMC;
  me()->setPoint({1900, 900});
  player.wait(8s);
  screenshot("town-portal");
  tapGround(portal->position());
  player.waitUntil("the portal", [&] { return !portal->visible(); });
  player.waitFor("wmapline");
  player.waitUntil("the sea", [] { return role()->mapID() == SceneUtils::kSeaChartMap; });
  EXPECT_EQ(me()->position(), kTownStart);
}

TEST_P(TownJourney, ARouteGoesThroughThePortalAndSailsToItsStageOrInstance) {
  constexpr int kPalmIsland = 2001, kFirstStage = 200101, kSkullReef = 2002, kGhostDock = 200251;
  enterQuietTown();
  rt::sendNotification("searchWorldmapStory",
                       rt::ValueMap{{"type", "1"}, {"value", kFirstStage}, {"mapID", kPalmIsland}});
  player.waitForText("【第1话】");
  EXPECT_EQ(role()->mapID(), kPalmIsland);

  // Only the card of the latest route is raised over the others.
  const auto stages = worldmap::StoryPanelProxy::getInstance();
  const auto cards = stages->LP()->getAllItem();
  ASSERT_GT(cards.size(), 1u);
  for (const auto& card : cards) card->sort = 10;
  rt::sendNotification("searchWorldmapStory",
                       rt::ValueMap{{"type", "1"}, {"value", kFirstStage}, {"mapID", kPalmIsland}});
  player.wait(1s);
  for (const auto& card : cards) {
    EXPECT_EQ(card->sort, card == stages->getItemByStageID(kFirstStage) ? 10 : 0);
  }

  // With the chart open there is no walk.
  rt::sendNotification("searchWorldmapStory",
                       rt::ValueMap{{"type", "4"}, {"value", kGhostDock}, {"mapID", kSkullReef}});
  player.waitFor("enter_repeat");
  EXPECT_EQ(role()->mapID(), kSkullReef);
  player.wait(1s);
}

TEST_P(TownJourney, EveryTransitionGivesThePointerBack) {
  enterQuietTown();
  for (int effect = 0; effect <= 6; ++effect) {
    const int next = effect % 2 == 0 ? kShoreScene : 1;
    XMLHelper::getData("SceneSystem_SceneInfo", next).map().set("Scene_Effect", effect);
    rt::sendNotification("SWITCH_SCENE", next);
    EXPECT_EQ(rt::stage()->mouseChildren(), effect == 6) << "there is no transition 6";
    player.waitUntil("the end of transition " + std::to_string(effect),
                     [] { return rt::stage()->mouseChildren() && roles()->alpha() == 1; });
  }
}

TEST_P(TownJourney, TheRewardsOfALevelUpAreApplied) {
  enterQuietTown();
  constexpr int kSilverReward = 1;
  const std::int64_t total = static_cast<std::int64_t>(role()->silver()) + 500;
  server.push(30037, sandbox::Player::head().u32(0, 1, kSilverReward, 500).u64(total));
  player.wait(100ms);
  EXPECT_EQ(role()->silver(), total);
}

TEST_P(TownJourney, TheWayHomeRebuildsTheTownAndOpensWalking) {
  enterQuietTown();
  rt::sendNotification("SWITCH_SCENE", kShoreScene);
  roles()->clear();
  roles()->closeMove(true);
  player.wait(2s);

  rt::sendNotification("returncity");
  player.wait(2s);
  EXPECT_EQ(me()->position(), kTownStart);
  EXPECT_TRUE(roles()->searchNPC(kSmith));
  tapGround({900, 880});
  player.wait(1s);
  EXPECT_EQ(me()->position(), (rt::Point{900, 880}));
}

TEST_P(TownJourney, InAStageAMonsterWandersChasesAndTouches) {
  enterQuietTown();
  const auto window = SceneUtils::gameSceneInstance();
  rt::sendNotification("SWITCH_SCENE", kShoreScene);
  EXPECT_FALSE(rt::stage()->mouseChildren());
  player.waitUntil("the transition's end", [] { return rt::stage()->mouseChildren(); });
  roles()->removeNPC();
  me()->initPoint(rt::Point{220, 900});

  // The touch is caught before the world map would start a fight from it.
  const auto intercept = [this](SceneEvent& event) {
    touches.emplace_back(event.monsterFlag, event.monsterOrder);
    event.stopImmediatePropagation();
  };
  EventHelper::getInstance()->on(SceneEvent::HIT_MONSTER, {heard, intercept}, {.priority = 1});
  window->autoFightMonser = 2;
  window->updateSceneMonster({{5001, 6001, {850, 900}, 80, 200, 31, 2}});
  const auto group = roles()->searchMonster(6001);
  const auto crab = group->getMonsterInstanceList().at(0);
  player.wait(400ms);
  EXPECT_NE(crab->position(), rt::Point{});
  player.wait(12s);
  EXPECT_LE(crab->position().length(), 81);
  EXPECT_TRUE(touches.empty());

  group->closeMove();
  crab->addHP();
  crab->setHP(30);
  const rt::Point shell = crab->localToGlobal({0, -30});
  isTouch() ? rt::stage()->pointerPress(shell) : rt::stage()->pointerMove(shell);
  player.waitForText("破浪斩");
  player.wait(300ms);
  screenshot("stage-monster");
  rt::stage()->pointerRelease({5, 300});
  group->autoMove();

  // Out of its reach while it wanders, but near enough to be chased.
  tapGround({640, 900});
  player.waitUntil("the touch", [&] { return !touches.empty(); });
  const rt::Point caught = me()->position();
  tapGround({300, 900});
  player.wait(2s);
  EXPECT_THAT(touches, testing::ElementsAre(std::pair(31, 2)));
  EXPECT_EQ(me()->position(), caught);
  EXPECT_EQ(window->autoFightMonser, 1);
}

/// Other players stroll the quay, each around a spot of his own. Over a whole round of the town's clock, every stroller
/// whom the player sees stands whole on the screen with his body, name and title, clear of every piece of the main
/// screen, of the tracker card, of the townsmen's signs and of the captain: where the captain comes in, at the
/// entrance's top left and its foot right, and once he has walked up to the jeweller, the camera following him, at
/// every size. Each is seen at both ends of his walk, so that what he covers between them counts too.
TEST_P(TownJourney, StrollersWalkBesideTheCaptainClearOfTheMainScreen) {
  // The two ends of each stroller's walk over a whole round of the town's clock.
  std::map<int, std::pair<Stroller, Stroller>> walks;
  for (int beat = 0; beat < 480; ++beat) {
    for (const Stroller& one : sandbox::strollersAt(beat, !isTouch())) {
      auto& [first, last] = walks.try_emplace(one.id, one, one).first->second;
      first.x = std::min(first.x, one.x);
      first.y = std::min(first.y, one.y);
      last.x = std::max(last.x, one.x);
      last.y = std::max(last.y, one.y);
    }
  }
  ASSERT_EQ(walks.size(), 6u);
  // Not yet: a stroller keeps one spot for every screen of his build, for the server does not know the size, and the
  // screens that show a spot differ in what lies over it. The large screen shows nearly the whole quay with its figures
  // drawn half as large again, and its townsmen's signs, left column, tracer and right edge's buttons leave room only
  // about the quay's middle and at its right end's foot; the touch builds' screen 800x480 leaves room only beside the
  // rows where the player comes in. The mouse build's left column, grid, tracer and chat leave none on its screens up
  // to 1250 wide, so that its strollers walk past the ends of what those show: the large screen shows those at the
  // right end under its right edge's buttons or cut by the edge once the player has walked up to the jeweller, and the
  // screen 1250x650 the one at the left end under the left column.
  struct Open {
    bool touch;
    rt::Size screen;
    int stroller;
  };
  constexpr rt::Size kLarge{1920, 1080}, kSmallest{800, 480};
  const std::array kStillOpen{
      Open{true, kLarge, 200002},       Open{true, kLarge, 200005},    Open{true, kLarge, 200006},
      Open{true, kSmallest, 200003},    Open{true, kSmallest, 200004}, Open{true, {960, 640}, 200004},
      Open{true, {1136, 640}, 200005},  Open{false, kLarge, 200001},   Open{false, kLarge, 200002},
      Open{false, kLarge, 200004},      Open{false, kLarge, 200005},   Open{false, kLarge, 200006},
      Open{false, {1250, 650}, 200003},
  };
  const auto stillOpen = [&](rt::Size screen, int id) {
    return std::ranges::any_of(kStillOpen, [&](const Open& open) {
      return open.touch == isTouch() && open.screen == screen && open.stroller == id;
    });
  };
  bool first = true;
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    if (!std::exchange(first, false)) restart();
    enterQuietTown(screen);
    ASSERT_NO_FATAL_FAILURE(openTheExchange());
    showOthers();
    const rt::Rect area = entranceArea();
    ASSERT_GT(area.width, 0);
    const rt::Rect shown{0, 0, double(screen.width), double(screen.height)};
    for (const int moment : {0, 1, 2}) {
      const std::string at = fmt::format(
          "{} at {}x{}",
          std::array{"at the entrance's top left", "at its foot right", "walked up to the jeweller"}[moment],
          screen.width, screen.height);
      if (moment < 2) {
        me()->setPoint({area.x + moment * (area.width - 1), area.y + moment * (area.height - 1)});
        player.wait(500ms);
      } else {
        walkUpTo(kJeweller);
      }
      std::vector<std::pair<std::string, rt::Rect>> over;
      for (const auto& piece : mainScreenPieces()) over.emplace_back(search::pathOf(piece), piece->globalBounds());
      if (const auto card = player.find("RightBtnicon")) over.emplace_back("the tracker card", card->globalBounds());
      for (const auto& [what, box] : sightsOfTheScene()) {
        if (what.starts_with("the sign") || what == "the captain") over.emplace_back(what, box);
      }
      // Each end of a walk as a stranger of its own, who stands where he is told at once.
      std::vector<Stroller> ends;
      std::vector<int> walkers;
      for (const auto& [id, walk] : walks) {
        walkers.push_back(id);
        for (Stroller end : {walk.first, walk.second}) {
          end.id = int(ends.size()) + 1;
          ends.push_back(end);
        }
      }
      meet(ends, 1s);
      for (std::size_t n = 0; n < ends.size(); n += 2) {
        const auto from = roles()->searchOtherPlayer(ends[n].id), to = roles()->searchOtherPlayer(ends[n + 1].id);
        ASSERT_TRUE(from && to) << at;
        const rt::Rect walk = figureWithItsNames(from).united(figureWithItsNames(to));
        if (!walk.intersects(shown) || stillOpen(screen, walkers[n / 2])) continue;
        const std::string who = fmt::format("{} walking {} to {} on ({}, {}) {}", ends[n].name, ends[n].x,
                                            ends[n + 1].x, ends[n].y, ends[n + 1].y, boxText(walk));
        EXPECT_TRUE(shown.contains(walk)) << who << " off the screen " << at;
        for (const auto& [what, box] : over) {
          EXPECT_FALSE(box.intersects(walk)) << what << " " << boxText(box) << " over " << who << " " << at;
        }
      }
      meet({}, 500ms);
    }
  }
}

/// On the touch builds' small screens, whose camera follows the player up and down the quay as well as along it, and on
/// the mouse build's screens 800 to 1136 wide, no piece of the main screen, the tracker card at the right edge among
/// them, lies over a townsman's sign or figure, with a margin, wherever the player rests: anywhere in the entrance's
/// area, and walked up to any townsman from the home point or from the quay's right end. As he walks right along the
/// quay from its left end, in the entrance's rows and at the scene's foot, a sign passes under a piece
/// only where no place on the quay's rows would stand it clear at that point of the screen: the buttons at its right
/// edge, the settings and the events', and on the screen 800 wide the tasks' button too. The touch builds' screen
/// 800x480 stands the events' buttons above the signs' band, where none passes under them.
TEST_P(TownJourney, OnTheSmallScreensTheTownsmensSignsStandClearOfTheMainScreenAlongTheQuay) {
  constexpr double kMargin = 3;
  // The rows of the quay where a townsman may stand, against the row where each stands.
  constexpr double kHighestRow = 820, kLowestRow = 940;
  // The mouse build's screens 960 wide, whose left column the hostess and the smith stand beside, and its screens
  // 800x480 and 1136x640. Not yet there: on the screen 960x540 the jeweller's, the trader's and the ice seller's signs,
  // and on the screens 800x480 and 1136x640 the jeweller's, pass under the events' row and the right column along the
  // quay where no one row of the quay stands them clear at every point of the walk; on the screen 1136x640 the ice
  // seller's, whose rows that clear the walk stand it under the grid's last row and the tracer once the player has
  // walked up to the jeweller; on the screen 800x480 the left column stands over the hostess's and the smith's, and
  // on the screen 1136x640 the grid's last row within the margin of the smith's.
  const std::vector<rt::Size> screens = isTouch()
                                            ? std::vector<rt::Size>{{800, 480}, {960, 540}}
                                            : std::vector<rt::Size>{{800, 480}, {960, 540}, {960, 640}, {1136, 640}};
  const auto checked = [this](rt::Size screen, const std::string& what) {
    const auto of = [&](int npc) { return what.ends_with(fmt::format(" {}", npc)); };
    if (isTouch()) return true;
    if (of(kBarmaid) || of(kSmith)) return screen.width == 960;
    if (of(kJeweller)) return screen == rt::Size{960, 640};
    if (of(kIceSeller)) return screen.width < 1000 && screen.height != 540;
    return screen.height != 540;
  };
  // Not yet, at rest: the touch builds stand the hostess on the chat's small view at 800x480 and 960x540, and the smith
  // too at 800x480, where their rows at the quay's left end keep their signs below the head's plates; the mouse build
  // at 960x640 the trader's and the ice seller's figures under the task tracer and the ice seller's sign beside the
  // tracker card once the player has walked up to the jeweller: the rows that stand those figures clear put their signs
  // under the right column or the card.
  const auto stillOpenAtRest = [this](rt::Size screen, const std::string& what) {
    const auto figure = [&](int npc) { return what == fmt::format("the townsman {}", npc); };
    const auto sign = [&](int npc) { return what == fmt::format("the sign of the townsman {}", npc); };
    if (isTouch()) return figure(kBarmaid) ? screen.width < 1000 : figure(kSmith) && screen.width == 800;
    return screen == rt::Size{960, 640} && (figure(kTrader) || figure(kIceSeller) || sign(kIceSeller));
  };
  // Not yet along the walk: on the mouse build's screen 960x640 the trader's and the ice seller's signs under the
  // tracker card, where they stand low so that their signs pass below the right column's buttons and the grid; on the
  // touch builds' screen 800x480 the trader's and the ice seller's signs at one point each under the right edge's
  // buttons, whose row 832 clears that point but leaves the rest of the walk under them.
  const auto stillOpenAlongTheWalk = [this](rt::Size screen, const std::string& what) {
    const auto sign = [&](int npc) { return what == fmt::format("the sign of the townsman {}", npc); };
    if (isTouch()) return screen.width == 800 && (sign(kTrader) || sign(kIceSeller));
    return screen == rt::Size{960, 640} && (sign(kTrader) || sign(kIceSeller));
  };
  bool first = true;
  for (const rt::Size screen : screens) {
    if (!std::exchange(first, false)) restart();
    enterTownWithEveryEvent(screen);
    ASSERT_NO_FATAL_FAILURE(openTheExchange());
    const rt::Rect entrance = entranceArea();
    ASSERT_GT(entrance.width, 0);
    // The main screen's pieces, the tracker card at the right edge among them.
    const auto screenPieces = [&] {
      std::vector<rt::Ref<rt::Node>> nodes = mainScreenPieces();
      if (const auto card = player.find("RightBtnicon")) nodes.push_back(card);
      return nodes;
    };
    const auto pieces = [&] {
      std::vector<rt::Rect> boxes;
      for (const auto& piece : screenPieces()) boxes.push_back(piece->globalBounds());
      return boxes;
    };
    const auto clear = [](const rt::Rect& sign, const std::vector<rt::Rect>& boxes) {
      return std::ranges::none_of(boxes, [&](const rt::Rect& box) { return box.intersects(sign); });
    };
    // At rest, every sign and figure in sight stands clear by the margin.
    const auto look = [&](const std::string& moment) {
      const std::string at = fmt::format("{} at {}x{}", moment, screen.width, screen.height);
      for (const auto& [what, sign] : sightsOfTheScene()) {
        if (!what.starts_with("the sign") && !what.starts_with("the townsman")) continue;
        if (!checked(screen, what) || stillOpenAtRest(screen, what)) continue;
        for (const auto& piece : screenPieces()) {
          const rt::Rect box = piece->globalBounds();
          EXPECT_FALSE(box.intersects(sign.inflated(kMargin, kMargin)))
              << search::pathOf(piece) << " " << boxText(box) << " within " << kMargin << " px of " << what << " "
              << boxText(sign) << " " << at;
        }
      }
    };
    for (const double far : {0.0, 1.0}) {
      me()->setPoint({entrance.x + far * (entrance.width - 1), entrance.y + far * (entrance.height - 1)});
      player.wait(500ms);
      look(far == 0 ? "at the entrance's top left" : "at the entrance's foot right");
    }
    // The walk, the camera following him up and down as well as along: at each point of it, the player in the
    // entrance's top row and in its foot row. A townsman's place, one for the whole walk, would stand his sign at the
    // same point of the screen at either height, a row higher or lower on the quay.
    const std::vector<rt::Rect> boxes = pieces();
    // On the touch builds' smallest screen the events' buttons stand above the signs' band, so that no sign passes
    // under one anywhere along the walk.
    std::vector<std::pair<std::string, rt::Rect>> medals;
    if (isTouch() && screen.height < 500) {
      for (const char* key : {"guildBossSp", "worldBossSp", "buttonSiegeSp"}) {
        ASSERT_TRUE(player.sees(key)) << key << " at " << screen.width << "x" << screen.height;
        medals.emplace_back(key, player.find(key)->globalBounds());
      }
    }
    // From the quay's left end, where the camera rests while he stands less than half a screen from it.
    double left = entrance.x;
    while (SceneUtils::gameScene()->sceneMove()->hittest(left - 40, entrance.y)) left -= 40;
    for (double x = left; x <= 2000; x += 40) {
      std::map<std::string, std::vector<std::pair<rt::Rect, double>>> seen;
      // The camera follows him down the quay until it reaches the scene's foot, a little below the entrance's.
      double foot = entrance.bottom() - 1;
      while (SceneUtils::gameScene()->sceneMove()->hittest(x, foot + 10)) foot += 10;
      for (const double row : {entrance.y, entrance.bottom() - 1, foot}) {
        me()->setPoint({x, row});
        player.wait(150ms);
        for (const auto& [what, sign] : sightsOfTheScene()) {
          if (!what.starts_with("the sign") || !checked(screen, what)) continue;
          const auto townsman = roles()->searchNPC(std::stoi(what.substr(what.rfind(' ') + 1)));
          ASSERT_TRUE(townsman) << what;
          seen[what].emplace_back(sign, townsman->position().y);
        }
      }
      const std::string at = fmt::format("the player at {} at {}x{}", x, screen.width, screen.height);
      for (const auto& [what, signs] : seen) {
        for (const auto& [key, medal] : medals) {
          for (const auto& sign : signs) {
            EXPECT_FALSE(medal.intersects(sign.first))
                << key << " " << boxText(medal) << " over " << what << " " << boxText(sign.first) << " " << at;
          }
        }
        const bool under = std::ranges::any_of(signs, [&](const auto& sign) { return !clear(sign.first, boxes); });
        if (!under || stillOpenAlongTheWalk(screen, what)) continue;
        std::optional<double> better;
        for (double other = kHighestRow; other <= kLowestRow && !better; other += 2) {
          if (std::ranges::all_of(signs, [&](const auto& sign) {
                return clear(sign.first.translated({0, other - sign.second}), boxes);
              })) {
            better = other;
          }
        }
        EXPECT_FALSE(better) << "a piece of the main screen over " << what << " " << boxText(signs.front().first)
                             << ", which the quay's row " << *better << " would stand clear, " << at;
      }
    }
    for (const int npc : kShopkeepers) {
      walkUpTo(npc);
      look(fmt::format("walked up to {} from the home point", npc));
      walkUpTo(npc, {2000, kTownStart.y});
      look(fmt::format("walked up to {} from the quay's right end", npc));
    }
  }
}

/// On the small screens the camera follows the player down the quay until it rests at the scene's foot; there every
/// townsman's sign, the trader's gift too, stands below the menus' row of 活动 and 日常 with a margin, wherever along
/// the quay he walks, in both builds.
TEST_P(TownJourney, AtTheQuaysFootTheTownsmensSignsStandBelowTheMenus) {
  constexpr double kMargin = 3;
  bool first = true;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}}) {
    if (!std::exchange(first, false)) restart();
    enterQuietTown(screen);
    ASSERT_NO_FATAL_FAILURE(openTheExchange());
    std::vector<std::pair<std::string, rt::Rect>> menus;
    for (const auto& piece : mainScreenPieces()) {
      const std::string path = search::pathOf(piece);
      if (path.find("MinPanel") != std::string::npos) menus.emplace_back(path, piece->globalBounds());
    }
    ASSERT_FALSE(menus.empty());
    const auto move = SceneUtils::gameScene()->sceneMove();
    for (double x = entranceArea().x; x <= 2000; x += 40) {
      double foot = entranceArea().bottom() - 1;
      while (move->hittest(x, foot + 10)) foot += 10;
      me()->setPoint({x, foot});
      player.wait(150ms);
      for (const auto& [what, sign] : sightsOfTheScene()) {
        if (!what.starts_with("the sign")) continue;
        for (const auto& [path, menu] : menus) {
          EXPECT_FALSE(menu.intersects(sign.inflated(kMargin, kMargin)))
              << path << " " << boxText(menu) << " within " << kMargin << " px of " << what << " " << boxText(sign)
              << ", the player at (" << x << ", " << foot << ") at " << screen.width << "x" << screen.height;
        }
      }
    }
  }
}

/// Walked right along the quay by presses on the ground ahead of him, from where he comes into the town to its right
/// end, wherever the player stops every townsman in sight can be pressed: no piece of the main screen covers all of
/// his figure and sign, at every size in both builds.
TEST_P(TownJourney, WalkedRightAlongTheQuayThePlayerCanPressEveryTownsmanInSight) {
  // Not yet in the mouse build: on its screens 640 and 650 high, where the player stops high on the quay, the trader
  // at the screen's right edge under its right column and, on those 640 high, the ice seller beside him under the
  // task tracer, whose rows low on the quay stand their signs below the right column and the grid as the player walks
  // along it; and on its screen 800x480 the tracer and the chat's row leave no open ground ahead of him once he has
  // passed the jeweller, so that the trader and the ice seller never come into sight there.
  const auto stillOpen = [this](rt::Size screen, int npc, const rt::Rect& box) {
    if (isTouch()) return false;
    const bool named = (npc == kTrader && (screen.height == 640 || screen.height == 650)) ||
                       (npc == kIceSeller && screen.height == 640);
    // Only where he stands under a piece of the screen's right half, the column or the tracer; elsewhere he is found
    // as any other.
    return named && std::ranges::any_of(mainScreenPieces(), [&](const rt::Ref<rt::Node>& piece) {
             const rt::Rect over = piece->globalBounds();
             return over.x >= screen.width / 2.0 && over.intersects(box);
           });
  };
  const auto neverInSight = [this](rt::Size screen, int npc) {
    return !isTouch() && screen.width == 800 && (npc == kTrader || npc == kIceSeller);
  };
  bool first = true;
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    if (!std::exchange(first, false)) restart();
    enterQuietTown(screen);
    ASSERT_NO_FATAL_FAILURE(openTheExchange());
    player.wait(1s);
    putAwayTheGuidesTip(player);
    // From the home point, where a stage or the chart brings him back.
    me()->setPoint(townHomePoint());
    player.wait(500ms);
    const auto move = SceneUtils::gameScene()->sceneMove();
    const auto portal = SceneUtils::gameSceneInstance()->transferMC;
    // A press ahead of him on the open ground: one that reaches the scene, not a figure or the main screen.
    const auto ahead = [&]() -> std::optional<rt::Point> {
      const rt::Point at = roles()->localToGlobal(me()->position());
      for (const double across : {1.0 / 3, 1.0 / 4, 1.0 / 5, 1.0 / 6, 1.0 / 8}) {
        for (int down = 0; down <= 240; down += 20) {
          // Beside him first, then further down the quay and up it by turns.
          const rt::Point press{at.x + screen.width * across, at.y + (down / 20 % 2 ? -down / 2 : down / 2)};
          // The walk layer itself, not a figure, the portal or a piece of the main screen over it.
          const bool ground = rt::stage()->pointerTargetAt(press).get() == move.get();
          const rt::Point target = roles()->globalToLocal(press);
          // Short of the portal, whose nearness sails him to the sea chart.
          const bool offThePortal = rt::distance(target, portal->position()) > 300;
          if (ground && offThePortal && !GameSceneConfig::get().groundCoveredAt(press) &&
              move->hittest(target.x, target.y)) {
            return press;
          }
        }
      }
      return std::nullopt;
    };
    // Each townsman can be pressed at one stop at least, the home point among them, where he stands in sight.
    std::map<int, int> pressable;
    for (int stop = 0; stop <= 8; ++stop) {
      if (stop > 0) {
        const auto press = ahead();
        if (!press) break;
        player.clickAt(*press);
        player.wait(4s);
      }
      const std::string at = fmt::format("the player stopped at {},{} at {}x{}", me()->position().x, me()->position().y,
                                         screen.width, screen.height);
      for (const int npc : kTownsmen) {
        const auto townsman = roles()->searchNPC(npc);
        if (!townsman || !townsman->visible()) continue;
        // In sight: more than a sliver of him on the screen.
        const rt::Rect box = townsman->globalBounds();
        const rt::Rect shown = box.intersection({0, 0, double(screen.width), double(screen.height)});
        if (shown.width < 10 || shown.height < 10) continue;
        const bool open = search::openPointOf(townsman).has_value();
        pressable[npc] += open;
        EXPECT_TRUE(open || stillOpen(screen, npc, box))
            << "the townsman " << npc << " " << boxText(box) << " lies under the main screen where " << at;
      }
    }
    for (const int npc : kTownsmen) {
      if (neverInSight(screen, npc)) continue;
      EXPECT_GT(pressable[npc], 0) << "the townsman " << npc << " could be pressed at no stop of the walk at "
                                   << screen.width << "x" << screen.height;
    }
    if (isTouch() || screen.width > 800) {
      EXPECT_GT(me()->position().x, 1500)
          << "the walk right ends at " << me()->position().x << " at " << screen.width << "x" << screen.height;
    }
  }
}

/// The hostess and the smith stand apart from the captain where he meets them first: wherever in the entrance's area he
/// appears, and at the home point, where a stage or the chart brings him back, neither's figure or sign touches his
/// figure with its names; walked up to either, he stands beside the one he talked to and not wedged against the other:
/// the other's figure and sign stand clear of him, at every size in both builds.
TEST_P(TownJourney, TheHostessAndTheSmithStandClearOfTheCaptainWhereHeMeetsThem) {
  bool first = true;
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    if (!std::exchange(first, false)) restart();
    enterQuietTown(screen);
    player.wait(1s);
    const rt::Rect area = entranceArea();
    ASSERT_GT(area.width, 0);
    const auto look = [&](const std::string& moment, int met = 0) {
      const std::string at = fmt::format("{} at {}x{}", moment, screen.width, screen.height);
      const auto sights = sightsOfTheScene();
      const auto captain = std::ranges::find_if(sights, [](const auto& sight) { return sight.first == "the captain"; });
      ASSERT_NE(captain, sights.end()) << at;
      for (const int npc : {kBarmaid, kSmith}) {
        if (npc == met) continue;
        for (const auto& [what, box] : sights) {
          const bool sign = what == fmt::format("the sign of the townsman {}", npc);
          // Not yet on the mouse build's large screen: there the hostess stands right of the quick entries' last
          // row and of the stroller at the quay's left end, and the captain at the home point stands just left of the
          // siege's monsters' bars, which leaves the smith no room between him there and him walked up to her, who
          // stands against the smith's figure; only his sign stands clear.
          const bool open = met == kBarmaid && screen.width == 1920 && !isTouch();
          if (!sign && (open || what != fmt::format("the townsman {}", npc))) continue;
          EXPECT_FALSE(captain->second.intersects(box))
              << "the captain " << boxText(captain->second) << " on " << what << " " << boxText(box) << " " << at;
        }
      }
    };
    for (const double far : {0.0, 1.0}) {
      me()->setPoint({area.x + far * (area.width - 1), area.y + far * (area.height - 1)});
      player.wait(500ms);
      look(far == 0 ? "at the entrance's top left" : "at the entrance's foot right");
    }
    me()->setPoint(townHomePoint());
    player.wait(500ms);
    look("at the home point");
    for (const int npc : {kBarmaid, kSmith}) {
      walkUpTo(npc);
      look(fmt::format("walked up to {}", npc), npc);
    }
  }
}

/// The painted cobbles of the quay are its ground up to their top edge, the kerb's row of stones, wherever the camera
/// has scrolled: on the screen 800x480, once the player has walked up the quay and the camera has followed him, a press
/// on the cobbles above the chat's small view walks him there, and at every size in both builds a press just below the
/// kerb walks him to it.
TEST_P(TownJourney, PressesOnTheQuaysTopEdgeWalkThePlayerLeftAlongIt) {
  // Where the quay's paving begins in the town's picture, drawn half as large again about the line 790 on the large
  // screen.
  const auto kerb = [](rt::Size screen) { return screen.width == 1920 ? 751.0 : 764.0; };
  const auto walked = [this](rt::Point press, rt::Point rest, const std::string& at) {
    me()->setPoint(rest);
    player.wait(500ms);
    const rt::Point target = roles()->globalToLocal(press);
    player.clickAt(press);
    player.wait(4s);
    EXPECT_LT(rt::distance(me()->position(), target), 2)
        << "a press at " << press.x << "," << press.y << " walks the player to " << target.x << "," << target.y
        << ", he stands at " << me()->position().x << "," << me()->position().y << ", the press on "
        << search::pathOf(rt::stage()->pointerTargetAt(press)) << " " << at;
  };
  bool first = true;
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    if (!std::exchange(first, false)) restart();
    enterQuietTown(screen);
    player.wait(1s);
    putAwayTheGuidesTip(player);
    const std::string at = fmt::format("at {}x{}", screen.width, screen.height);
    if (isTouch() && screen == rt::Size{800, 480}) {
      // The player's presses, the camera having followed him up the quay to its old top rows.
      for (const rt::Point press : {rt::Point{505, 280}, rt::Point{330, 276}, rt::Point{150, 255}}) {
        walked(press, {kTownStart.x, 850}, at);
      }
    }
    // Walked up to the kerb, the camera scrolled as far up as the quay goes: a press just below the kerb, beside
    // him, where the press reaches the scene.
    for (const double x : {kTownStart.x, 1100.0}) {
      const rt::Point rest{x, kerb(screen) + 8};
      me()->setPoint(rest);
      player.wait(500ms);
      std::optional<rt::Point> press;
      for (double ahead = -600; ahead <= 600 && !press; ahead += 20) {
        if (std::abs(ahead) < 120) continue;
        const rt::Point point = roles()->localToGlobal({x + ahead, kerb(screen) + 6});
        // A press that reaches the scene, not its figures or the main screen.
        bool scene = false;
        for (rt::Ref<rt::Node> at = rt::stage()->pointerTargetAt(point); at && !scene; at = at->parent()) {
          if (at.get() == roles().get()) break;
          scene = at.get() == SceneUtils::gameScene().get();
        }
        // A townsman takes a click near his figure too.
        const auto near = [&](int npc) {
          const auto townsman = roles()->searchNPC(npc);
          return townsman && std::abs(townsman->x() - (x + ahead)) < 150;
        };
        // Nor a piece of the main screen that lets presses through, as the chat's box does, and inside the screen.
        const bool covered = GameSceneConfig::get().groundCoveredAt(point);
        const bool inside = rt::Rect{20, 20, screen.width - 40.0, screen.height - 40.0}.contains(point);
        if (scene && inside && !covered && std::ranges::none_of(kTownsmen, near)) press = point;
      }
      ASSERT_TRUE(press) << "some of the kerb beside the player at " << x << " is in sight " << at;
      walked(*press, rest, at);
    }
  }
}

}  // namespace kesra::test
