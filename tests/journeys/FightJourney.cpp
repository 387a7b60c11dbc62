#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CaptainsRoad.h"
#include "FoldedMenu.h"
#include "Places.h"

#include "data/model/MainType.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/SceneDataVO.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "modules/chat/view/ChatMediator.h"
#include "modules/chat/view/ChatPanel.h"
#include "modules/chat/view/ChatWin.h"
#include "modules/chat/view/components/text/RichTextField.h"
#include "modules/fight/controller/FightMsgAndCompMediator.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/view/AppRoot.h"
#include "modules/fight/view/BufferIcons.h"
#include "modules/fight/view/FightContainer.h"
#include "modules/fight/view/FightGUIWnd.h"
#include "modules/fight/view/FightMain.h"
#include "modules/fight/view/FightTipsWnd.h"
#include "modules/fight/view/FighterDisplayer.h"
#include "modules/fight/view/FloatingNumbers.h"
#include "modules/fight/view/HPBar.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Fights.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/utils/RectangleUtil.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/role/CurrentPlayer.h"

namespace kesra::test {
namespace {

using namespace fight;
using sandbox::Player;

constexpr int kArenaFight = 10171, kBossFight = 10188, kCaptureFight = 10247, kStoredFight = 10277;
constexpr rt::Point kOpenSky{60, 200};
constexpr rt::Millis kLongestFight{90'000};

/// What a player sees of one fighter's figure: the screen pixels that change when the figure alone is hidden, with
/// every fighter's name hidden, so that the figures in front of it hide what they hide and the names hide nothing.
struct SeenFigure {
  rt::Ref<fight::FighterDisplayer> fighter;
  /// The figure's drawn pixels on the screen, in stage units.
  rt::Rect drawn;
  int left = 0, top = 0, width = 0, height = 0;  // in screen pixels
  std::vector<bool> seen;

  /// Whether any seen pixel of the figure lies in the region.
  bool showsIn(const rt::Rect& region) const {
    const double ratio = rt::stage()->screen()->width() / rt::stage()->stageWidth();
    const int x0 = std::max(0, int(region.x * ratio) - left), x1 = std::min(width, int(region.right() * ratio) - left);
    const int y0 = std::max(0, int(region.y * ratio) - top), y1 = std::min(height, int(region.bottom() * ratio) - top);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (seen[std::size_t(y * width + x)]) return true;
      }
    }
    return false;
  }
};

/// The names that float over the fighters, as shown now.
std::vector<rt::Ref<TextField>> namesOf(const std::vector<rt::Ref<fight::FighterDisplayer>>& fighters) {
  std::vector<rt::Ref<TextField>> names;
  for (const auto& fighter : fighters) {
    for (const auto& child : fighter->children()) {
      const auto label = child.as<TextField>();
      if (label && label->visible() && !label->text().empty()) names.push_back(label);
    }
  }
  return names;
}

std::vector<SeenFigure> seenFigures(const std::vector<rt::Ref<fight::FighterDisplayer>>& fighters) {
  const auto names = namesOf(fighters);
  for (const auto& name : names) name->setVisible(false);
  const auto pixels = [](const SeenFigure& figure) {
    rt::stage()->render();
    const rt::Ref<rt::Bitmap> screen = rt::stage()->screen();
    std::vector<std::uint32_t> shown;
    for (int y = figure.top; y < figure.top + figure.height; ++y) {
      for (int x = figure.left; x < figure.left + figure.width; ++x) shown.push_back(screen->getPixel(x, y));
    }
    return shown;
  };
  std::vector<SeenFigure> figures;
  const double ratio = rt::stage()->screen()->width() / rt::stage()->stageWidth();
  for (const auto& fighter : fighters) {
    const rt::Rect bounds = fighter->partnerLayer()->globalBounds();
    SeenFigure figure{.fighter = fighter};
    figure.left = std::max(0, int(bounds.x * ratio));
    figure.top = std::max(0, int(bounds.y * ratio));
    figure.width = std::min(rt::stage()->screen()->width(), int(bounds.right() * ratio)) - figure.left;
    figure.height = std::min(rt::stage()->screen()->height(), int(bounds.bottom() * ratio)) - figure.top;
    if (figure.width <= 0 || figure.height <= 0) continue;
    const std::vector<std::uint32_t> with = pixels(figure);
    fighter->partnerLayer()->setVisible(false);
    const std::vector<std::uint32_t> without = pixels(figure);
    fighter->partnerLayer()->setVisible(true);
    int left = figure.width, top = figure.height, right = 0, bottom = 0;
    for (std::size_t n = 0; n < with.size(); ++n) {
      int most = 0;
      for (const int shift : {0, 8, 16}) {
        most = std::max(most, std::abs(int((with[n] >> shift) & 0xFF) - int((without[n] >> shift) & 0xFF)));
      }
      // The faint rim that blends a figure into the ground behind it is not yet the figure.
      figure.seen.push_back(most > 24);
      if (!figure.seen.back()) continue;
      const int x = int(n) % figure.width, y = int(n) / figure.width;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
    if (right <= left) continue;
    // Counted from the figure's own top, where its hat or crown begins.
    figure.drawn = {(figure.left + left) / ratio, (figure.top + top) / ratio, (right - left) / ratio,
                    (bottom - top) / ratio};
    figure.seen.erase(figure.seen.begin(), figure.seen.begin() + std::ptrdiff_t(top) * figure.width);
    figure.top += top, figure.height = bottom - top;
    figures.push_back(std::move(figure));
  }
  for (const auto& name : names) name->setVisible(true);
  return figures;
}

/// Each fighter's name lies over nothing that a player sees of another figure, its hat, its arms and weapons and its
/// feet alike, with a gap of two pixels, or the name touches the outline beside it. `at` names the fight in a failure.
void expectNamesClearOfTheFigures(const std::vector<rt::Ref<fight::FighterDisplayer>>& fighters,
                                  const std::string& at) {
  const auto figures = seenFigures(fighters);
  for (const auto& named : fighters) {
    for (const auto& label : namesOf({named})) {
      const rt::Rect name = label->globalBounds();
      const rt::Rect near{name.x - 2, name.y - 2, name.width + 4, name.height + 4};
      for (const auto& figure : figures) {
        if (figure.fighter == named || !near.intersects(figure.drawn)) continue;
        EXPECT_FALSE(figure.showsIn(near))
            << at << ": " << label->text() << " at " << name.x << "," << name.y << " " << name.width << "x"
            << name.height << " over the figure of fighter " << figure.fighter->fighterID() << " drawn at "
            << figure.drawn.x << "," << figure.drawn.y << " " << figure.drawn.width << "x" << figure.drawn.height;
      }
    }
  }
}

/// Two fighters side by side, as a striker beside the one he strikes: their bodies, the middle half of each figure
/// each way, stand apart (arms and weapons may reach across), their names read as two, and neither name lies over the
/// other's figure.
void expectStandingApart(const rt::Ref<fight::FighterDisplayer>& one, const rt::Ref<fight::FighterDisplayer>& other,
                         const std::string& at) {
  const auto body = [](const rt::Ref<fight::FighterDisplayer>& fighter) {
    const rt::Rect drawn = fighter->partnerLayer()->globalBounds();
    return rt::Rect{drawn.x + drawn.width / 4, drawn.y + drawn.height / 4, drawn.width / 2, drawn.height / 2};
  };
  const rt::Rect a = body(one), b = body(other), over = a.intersection(b);
  EXPECT_LT(std::min(over.width, over.height), 1)
      << at << ": the bodies at " << a.x << ".." << a.right() << " and " << b.x << ".." << b.right();
  for (const auto& mine : namesOf({one})) {
    for (const auto& theirs : namesOf({other})) {
      const rt::Rect m = mine->globalBounds(), t = theirs->globalBounds();
      if (m.bottom() <= t.y || t.bottom() <= m.y) continue;
      EXPECT_GE(std::max(m.x - t.right(), t.x - m.right()), mine->textHeight())
          << at << ": " << mine->text() << " at " << m.x << "," << m.y << " and " << theirs->text() << " at " << t.x
          << "," << t.y << " read as one";
    }
  }
  expectNamesClearOfTheFigures({one, other}, at);
}

/// Fights are asked for as a feature does it, by their start notification; from there on the player clicks.
class FightJourney : public BothBuildsJourney {
 protected:
  void enterTown() {
    player.logIn(GetParam());
    listen();
  }

  void listen() {
    heard->listen({FightNote::RECORD_RECEIVED, FightNote::PLAYBACK_END, FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE,
                   FightNote::PASSING_THROUGH_END, MainType::RETURN_FIGHT_PVP_OVER, MainType::RETURN_FIGHT_PVP_ERROR,
                   MainType::RETURN_FIGHT_BOSS_ERROR, MainType::MENU_ALL_SHOW});
  }

  void waitToHear(const std::string& name, std::size_t times = 1) {
    player.waitUntil(
        name, [&] { return heard->count(name) >= times; }, kLongestFight);
  }

  /// The next arena fight is this one.
  void arrange(std::function<Body(Player&)> record) {
    server.replaceNextReply(kArenaFight, [record](Player& p, sandbox::Request&) { p.push(30033, record(p)); });
  }

  void startArenaFight() {
    const std::size_t before = heard->count(FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE);
    rt::sendNotification(MainType::START_FIGHT_PVP, 3);
    waitToHear(FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE, before + 1);
  }

  /// Logs in at that screen size, on a fresh client past the first size.
  void logInAt(rt::Size screen) {
    if (std::exchange(startedAtASize_, true)) {
      restart();
      heard = rt::make<Overheard>();
    }
    player.logIn(GetParam(), screen);
    listen();
  }

  /// Logs in at that screen size and starts an arena fight.
  void startArenaFightAt(rt::Size screen) {
    logInAt(screen);
    startArenaFight();
  }

  /// The result's shade spans the whole stage, as dark at its edges as in its middle: no bright strip of the field
  /// beside it.
  static void expectTheShadeToTheEdges() {
    const auto& window = view()->m_FightGUI;
    for (const auto& band : {window->m_blackFillHalf, window->m_blackFillHalf2, window->m_redFillHalf}) {
      if (!band || !band->visible()) continue;
      const auto pixels = band.cast<Image>()->texture()->bitmapData();
      const int middle = pixels->height() / 3;
      for (const int x : {0, 2, pixels->width() - 3, pixels->width() - 1}) {
        EXPECT_GE(pixels->getPixel32(x, middle) >> 24, 200u)
            << band->name() << " at " << x << " of " << pixels->width();
      }
    }
  }

  void leaveResult() {
    player.wait(1100ms);
    player.clickAt(kOpenSky);
    player.waitUntil("the fight to close", [] { return !view(); });
  }

  /// The arena opens again after its fight; the player leaves it for the town.
  void leaveArena() {
    player.waitFor("challengePlayers");
    player.waitUntil("the scene's transition", [] { return rt::stage()->mouseChildren(); });
    player.click("getBack");
    player.waitUntilGone("challengePlayers");
  }

  void expectFinalHP() {
    const auto record = heard->last(FightNote::RECORD_RECEIVED).cast<MsgGameData>();
    for (const auto& [fighterID, hp] : record->m_FighterFinalHPList) {
      EXPECT_EQ(view()->m_FightMapRoot->findFighter(fighterID)->m_Data.HP, hp) << "fighter " << fighterID;
    }
  }

  static rt::Ref<FightMain> view() { return rt::facade().retrieveMediator<FightMsgAndCompMediator>()->fightMain(); }

  /// The fighters on show.
  static std::vector<rt::Ref<FighterDisplayer>> fighters() {
    std::vector<rt::Ref<FighterDisplayer>> shown;
    for (int fighterID = 1; fighterID <= 200; ++fighterID) {
      const auto fighter = view()->m_FightMapRoot->findFighter(fighterID);
      if (fighter && fighter->visible()) shown.push_back(fighter);
    }
    return shown;
  }

  /// Whether a damage or healing number floats at its full colour.
  static bool aNumberShowsAtFull() {
    for (const auto& fighter : fighters()) {
      for (const auto& number : fighter->m_BloodLayer->children()) {
        if (number->alpha() >= 1) return true;
      }
    }
    return false;
  }

  static rt::Ref<chat::ChatWin> chatBox() {
    return rt::facade().retrieveMediator(chat::ChatMediator::NAME)->viewComponent().cast<chat::ChatPanel>()->chatWin();
  }

  /// What the player sees of the chat box: the touch builds' small view, the box at all, its full view.
  std::tuple<bool, bool, bool> chatAsShown() const {
    const auto box = chatBox();
    return {player.sees("minchat.input.minBack"), box && box->isShowing(), box && box->maximised()};
  }

  /// What shows of the mouse build's box: its input row and tabs, and its history where it is unfolded.
  static std::vector<rt::Ref<rt::Node>> mouseChatPieces() {
    std::vector<rt::Ref<rt::Node>> pieces;
    const auto box = chatBox();
    for (const auto& child : box->widget("input").cast<rt::Container>()->children()) {
      if (child->visible() && child->globalBounds().width > 0) pieces.push_back(child);
    }
    if (box->maximised()) pieces.push_back(box->output(box->currentChannelType()));
    return pieces;
  }

  /// Made anew with each app.
  rt::Ref<Overheard> heard = rt::make<Overheard>();

 private:
  bool startedAtASize_ = false;
};

PLAY_IN_BOTH_BUILDS(FightJourney);

TEST_P(FightJourney, ThePowerPlateShowsTheLineUpsPowerAsTheHeadDoes) {
  enterTown();
  const int untrained = role()->fightTotal();
  ASSERT_GT(untrained, 0);
  // A training point raises the captain's strength, and the power with it.
  player.click("experienceSp.experience");
  player.waitFor("duNumber");
  player.wait(1500ms);
  player.click(role()->displayList->get("0201").as<rt::Node>());
  player.waitForText("解锁成功");
  player.waitUntil("the power's rise", [&] { return role()->fightTotal() > untrained; });
  const int head = role()->fightTotal();
  startArenaFight();
  player.waitUntil("the fight's power", [] { return CaptainsRoad::platePower() > 0; });
  EXPECT_EQ(CaptainsRoad::platePower(), head);
}

TEST_P(FightJourney, TheResultsShadeReachesBothEdgesOfEveryScreen) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{1136, 640}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    startArenaFightAt(screen);
    waitToHear(FightNote::PLAYBACK_END);
    player.wait(1s);
    expectTheShadeToTheEdges();
    screenshot(fmt::format("fight-won-{}x{}", screen.width, screen.height));
  }
}

/// The game's area is clipped to the screen and the shake moves the clip with it, so the strip that a shake uncovers
/// is measured on the screen's pixels: there the crit's red shows as it does beside it, not the bare scene at rest.
TEST_P(FightJourney, ACritsFlashCoversTheWholeScreenThroughTheShakeOfItsBlow) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{1024, 768}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    startArenaFightAt(screen);
    player.waitUntil("the fighters on the field", [] { return view() && !fighters().empty(); });
    // Past the curtain that opens the fight, which would lie over the flash.
    player.wait(2s);
    auto& field = *view()->m_FightMapRoot;
    const auto flashes = field.getChildByName("critFlash").as<rt::Container>();
    ASSERT_TRUE(flashes);
    // The edge rows at rest, which a bare strip would show again.
    const double left = screen.width / 10.0;
    const rt::Rect top{left, 1, 1, 1}, bottom{left, screen.height - 2.0, 1, 1};
    const std::uint32_t skyAtRest = player.pixelsIn(top).front(), sandAtRest = player.pixelsIn(bottom).front();
    const auto apart = [](std::uint32_t a, std::uint32_t b) {
      int sum = 0;
      for (const int shift : {0, 8, 16}) sum += std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
      return sum;
    };
    // The hardest blow: a crit that shakes the app at its strongest.
    field.m_QuackLevel = 3;
    field.starkCritMask();
    field.startQuack();
    int shaken = 0;
    for (int frame = 0; frame < 24; ++frame) {
      player.wait(16ms);
      if (flashes->children().empty()) break;
      const double y = appRootOf(flashes)->y();
      if (std::abs(y) < 8) continue;
      ++shaken;
      const bool down = y > 0;
      const std::uint32_t seen = player.pixelsIn(down ? top : bottom).front();
      EXPECT_GE(apart(seen, down ? skyAtRest : sandAtRest), 12)
          << "the strip at the " << (down ? "top" : "bottom") << " shows the scene bare ("
          << fmt::format("{:06x}", seen) << ") with the app shaken to " << y;
    }
    EXPECT_GE(shaken, 2);
  }
}

TEST_P(FightJourney, TheLongFightPlaysToItsEndAndPaysOnce) {
  enterTown();
  const double silver = role()->silver();
  const int iron = GoodsVO::getInstance()->numberById(2006);

  startArenaFight();
  rt::sendNotification(MainType::START_FIGHT_PVP, 4);
  EXPECT_FALSE(player.sees("jumpFight"));
  player.wait(2s);
  const rt::Point fighter = search::middleOf(view()->m_FightMapRoot->findFighter(2));
  rt::stage()->pointerPress(fighter);
  player.waitForText("沉锚击");
  player.release();
  EXPECT_EQ(player.seesText("沉锚击"), GetParam() == Scenario::MouseVeteran) << "a mouse stays, a finger is lifted";
  player.clickAt(kOpenSky);
  EXPECT_FALSE(player.seesText("沉锚击")) << "the fighter's tip stays";

  player.waitForText("破浪斩");
  player.wait(600ms);
  screenshot("fight-skill");
  EXPECT_TRUE(player.sees("jumpFight"));
  player.waitForText("连环铳", kLongestFight);
  player.wait(650ms);
  screenshot("fight-combo");

  waitToHear(FightNote::PLAYBACK_END);
  expectFinalHP();
  EXPECT_FALSE(player.sees("jumpFight"));
  // The last blow's combo and total leave the battlefield as the result comes: none reads under its rewards.
  player.wait(100ms);
  for (const char* counter : {"combo", "totalDamage"}) {
    const auto layer = view()->m_FightMapRoot->getChildByName(counter).cast<rt::Container>();
    ASSERT_TRUE(layer) << counter;
    EXPECT_EQ(layer->numChildren(), 0) << counter << " under the result";
  }
  player.wait(1s);
  screenshot("fight-won");
  expectTheShadeToTheEdges();
  leaveResult();

  EXPECT_EQ(server.countReceived(kArenaFight), 1);
  EXPECT_EQ(heard->count(FightNote::PLAYBACK_END), 1u);
  EXPECT_EQ(heard->bodies(MainType::RETURN_FIGHT_PVP_OVER), heard->bodies(FightNote::RECORD_RECEIVED));
  EXPECT_EQ(role()->silver(), silver + 2400);
  EXPECT_EQ(GoodsVO::getInstance()->numberById(2006), iron + 3);

  player.wait(5s);
  for (const auto& [type, count] : census()) {
    EXPECT_THAT(type,
                testing::Not(testing::ContainsRegex("fight::(FightMain|FightContainer|Fighter|.*Wnd|SkillPlay)")));
  }
}

TEST_P(FightJourney, AShipsTipLeavesWhenTheResultComesOverIt) {
  if (isTouch()) GTEST_SKIP() << "the touch builds show a ship's tip only under a finger";
  enterTown();
  startArenaFight();
  rt::sendNotification(MainType::START_FIGHT_PVP, 4);
  player.wait(2s);
  const auto ship = player.waitFor("simulationDefenGraph");
  const rt::Rect box = ship->globalBounds();
  // The ships answer the pointer only above y 300 and beside the middle of the field.
  const rt::Point over{box.x + box.width * 3 / 4, std::min(box.y + box.height / 2, (box.y + 300) / 2)};
  rt::stage()->pointerMove(over);
  player.waitForText("转");

  waitToHear(FightNote::PLAYBACK_END);
  player.wait(1s);
  screenshot("fight-won-ship-tip");
  EXPECT_FALSE(player.seesText("转")) << "the ship's tip stands over the result";
  leaveResult();
}

TEST_P(FightJourney, ASkipAtAnyMomentEndsOnceWithTheFinalHP) {
  enterTown();
  startArenaFight();
  player.click("jumpFight");
  std::size_t playbacks = 1;
  // The replays show the button at once. The moments fall into waits, walks, plates, hits and deaths.
  for (const auto moment : {0ms, 1600ms, 3400ms, 4000ms, 4600ms, 5300ms, 7700ms, 12'100ms, 21'500ms}) {
    waitToHear(FightNote::PLAYBACK_END, playbacks);
    player.wait(900ms);
    expectFinalHP();
    ASSERT_EQ(heard->count(FightNote::PLAYBACK_END), playbacks++);
    player.click("returnPlay");
    player.wait(moment);
    player.click("jumpFight");
  }
  player.wait(5s);
  expectFinalHP();
  EXPECT_EQ(heard->count(FightNote::PLAYBACK_END), playbacks);
  EXPECT_FALSE(player.sees("jumpFight"));
  EXPECT_EQ(server.countReceived(kArenaFight), 1);
}

TEST_P(FightJourney, AnArenaFightIsFoughtBeforeTheArenasOwnBackdrop) {
  constexpr std::uint32_t kSky = 0x6A3D9A, kSea = 0x1F7A5C, kRocks = 0x8A5A2B;
  const auto layer = [](std::uint32_t color, rt::Rect area) {
    const auto graph = rt::make<Graph>();
    graph->graphics().beginFill(color);
    graph->graphics().drawRect(area.x, area.y, area.width, area.height);
    graph->graphics().endFill();
    return graph;
  };
  enterTown();
  // What the arena's window hands over, as it would before its fights.
  const auto backdrop = rt::make<SceneDataVO>();
  backdrop->skyCon = layer(kSky, {0, 0, 1250, 650});
  backdrop->midCon = layer(kSea, {0, 0, 1250, 120});
  backdrop->frontCon = layer(kRocks, {0, 0, 300, 40});
  backdrop->frontCon->setPosition(900, 10);
  role()->sceneDataVO = backdrop;

  startArenaFight();
  player.wait(2500ms);  // The mouse build's town breaks like glass over it first.
  screenshot("fight-arena");
  const auto shown = [](int x, int y) {
    rt::stage()->render();
    return rt::stage()->screen()->getPixel(x, y);
  };
  EXPECT_EQ(shown(600, 200), kSky);
  EXPECT_EQ(shown(600, 100), kSea);
  EXPECT_EQ(shown(1000, 30), kRocks) << "the front layer at its own place";
  EXPECT_EQ(shown(850, 30), kSea);
  player.click("jumpFight");
  waitToHear(FightNote::PLAYBACK_END);
  leaveResult();
  EXPECT_NE(shown(600, 200), kSky) << "the backdrop goes with the fight";
}

TEST_P(FightJourney, ABackdropWhosePicturesArriveDuringTheFightShowsThemThen) {
  constexpr std::uint32_t kSky = 0x6A3D9A, kRocks = 0x8A5A2B;
  const auto picture = [](std::uint32_t color, int width, int height) {
    return rt::make<rt::Picture>(rt::make<rt::Bitmap>(width, height, false, 0xFF000000 | color));
  };
  enterTown();
  // The arena's layers as its window hands them over while their pictures are still being decoded.
  const auto backdrop = rt::make<SceneDataVO>();
  backdrop->skyCon = rt::make<Graph>();
  backdrop->midCon = rt::make<Graph>();
  backdrop->frontCon = rt::make<Graph>();
  backdrop->frontCon->setPosition(900, 10);
  const auto skyTile = rt::make<Graph>();
  backdrop->skyCon->addChild(skyTile);
  role()->sceneDataVO = backdrop;

  startArenaFight();
  player.wait(2500ms);
  skyTile->addChild(picture(kSky, 1250, 650));
  backdrop->frontCon->addChild(picture(kRocks, 300, 40));
  player.wait(100ms);
  const auto shown = [](int x, int y) {
    rt::stage()->render();
    return rt::stage()->screen()->getPixel(x, y);
  };
  EXPECT_EQ(shown(600, 200), kSky);
  EXPECT_EQ(shown(1000, 30), kRocks) << "the front layer at its own place, with the size it has now";
  EXPECT_EQ(shown(850, 30), kSky);
  player.click("jumpFight");
  waitToHear(FightNote::PLAYBACK_END);
  leaveResult();
}

TEST_P(FightJourney, ALostFightIsPlayedEvenWithoutSomeOfItsArt) {
  for (const char* file : {"animation/role/Animation1107", "animation/effect/struckeffect", "animation/monBlood"}) {
    server.failFile(std::string(file) + ".valtek");
    expectFault(file);
  }
  enterTown();
  arrange([](Player& p) { return sandbox::loss(p, sandbox::rivalTeam(p)).body(); });
  startArenaFight();
  waitToHear(FightNote::PLAYBACK_END);
  expectFinalHP();
  player.wait(1s);
  screenshot("fight-lost");
  leaveResult();
  EXPECT_EQ(heard->bodies(MainType::RETURN_FIGHT_PVP_OVER).at(0).cast<MsgGameData>()->m_GameResult, kLost);
}

TEST_P(FightJourney, AFightThatDoesNotTakePlaceLeavesTheWayOpenForTheNext) {
  enterTown();
  server.replaceNextReply(kBossFight, Player::head().u32(2));
  rt::sendNotification(MainType::START_FIGHT_BOSS);
  waitToHear(MainType::RETURN_FIGHT_BOSS_ERROR);
  EXPECT_FALSE(view());

  // A refused capture fight still carries the capture game's whole record, which the capture window reads.
  server.replaceNextReply(kCaptureFight, Player::head().u32(1, 4).u64(0, 0).u32(0).u64(0, 0));
  rt::sendNotification(MainType::START_FIGHT_ROB, rt::ValueMap{{"type", 1}, {"ontherId", 88}});
  ASSERT_TRUE(view());
  player.waitUntil("the refused capture to close", [] { return !view(); });

  arrange([](Player&) { return Player::head().u32(2, 0); });
  rt::sendNotification(MainType::START_FIGHT_PVP, 3);
  player.waitForText("战斗不存在");
  EXPECT_FALSE(heard->bodies(MainType::RETURN_FIGHT_PVP_OVER).at(0).cast<MsgGameData>()->hasFight());
  EXPECT_EQ(heard->count(FightNote::PASSING_THROUGH_END), 1u);

  // A record that is cut short pays nothing.
  const double silver = role()->silver();
  expectFault("fight record");
  heard->clear();
  arrange([](Player& p) {
    const std::string whole = sandbox::longFight(p).grant(p, {.silver = 500}).body().bytes();
    return Body(whole.substr(0, whole.size() - 4));
  });
  rt::sendNotification(MainType::START_FIGHT_PVP, 3);
  waitToHear(MainType::RETURN_FIGHT_PVP_ERROR);
  EXPECT_FALSE(view());
  EXPECT_GT(heard->count(MainType::MENU_ALL_SHOW), 0u);
  EXPECT_EQ(role()->silver(), silver);
  // The arena that the fight without a fight opened again still stands, and the main screen shows what the arena
  // shows of it: on the touch builds no chat box over its challengers.
  player.waitFor("challengePlayers");
  player.checkLayout();
  leaveArena();

  arrange([](Player& p) { return sandbox::shortWin(p, sandbox::monsterTeam(p, 6002)).body(); });
  startArenaFight();
  waitToHear(FightNote::PLAYBACK_END);
  expectFinalHP();
}

TEST_P(FightJourney, AFightWhoseRecordNeverComesEndsAfterTheWaitAndTheNextOnePlays) {
  enterTown();
  // The server answers the start with something that is no record, and nothing more.
  server.replaceNextReply(kArenaFight, [](Player&, sandbox::Request& request) { request.reply(Body()); });
  rt::sendNotification(MainType::START_FIGHT_PVP, 3);
  ASSERT_TRUE(view());
  player.wait(3s);
  EXPECT_TRUE(view()) << "a record may take a while";
  waitToHear(MainType::RETURN_FIGHT_PVP_ERROR);
  player.waitForText("战斗不存在");
  EXPECT_FALSE(view());
  EXPECT_GT(heard->count(MainType::MENU_ALL_SHOW), 0u);

  arrange([](Player& p) { return sandbox::shortWin(p, sandbox::monsterTeam(p, 6002)).body(); });
  startArenaFight();
  waitToHear(FightNote::PLAYBACK_END);
  // The wait of the first fight ends nothing of the second.
  player.wait(6s);
  EXPECT_TRUE(view());
  EXPECT_EQ(heard->count(MainType::RETURN_FIGHT_PVP_ERROR), 1u);
}

TEST_P(FightJourney, AFightersTipOnTheLargeScreenStaysOnTheScreen) {
  player.logIn(GetParam(), {1920, 1080});
  listen();
  startArenaFight();
  player.wait(2s);
  // The lowest fighter of each side stands near the stage's foot; its tip is pulled up onto the screen.
  int tips = 0;
  for (const int fighterID : {2, 1, 7, 8}) {
    const auto fighter = view()->m_FightMapRoot->findFighter(fighterID);
    if (!fighter) continue;
    const rt::Rect body = fighter->globalBounds();
    rt::stage()->pointerPress({body.x + body.width / 2, body.bottom() - 10});
    player.wait(100ms);
    const auto tip = view()->m_FightTips;
    if (tip->visible()) {
      ++tips;
      const rt::Rect shown = tip->globalBounds();
      EXPECT_TRUE(rt::Rect(0, 0, 1920, 1080).contains(shown)) << "fighter " << fighterID << " at " << shown.x << ","
                                                              << shown.y << " " << shown.width << "x" << shown.height;
    }
    player.release();
  }
  EXPECT_GT(tips, 0);
}

TEST_P(FightJourney, AFightersTipLiesUnderTheSkipButtonAndGoesWhenTheFingerLifts) {
  enterTown();
  startArenaFight();
  player.waitFor("jumpFight", 10s);
  const auto fighter = view()->m_FightMapRoot->findFighter(1);
  ASSERT_TRUE(fighter);
  const rt::Rect body = fighter->globalBounds();
  const rt::Point feet{body.x + body.width / 2, body.bottom() - 10};
  // A mouse rests on the fighter; a finger presses it and lifts again where it was, with nothing after it.
  for (int shown = 0; shown < 2; ++shown) {
    isTouch() ? rt::stage()->pointerPress(feet) : rt::stage()->pointerMove(feet);
    player.wait(100ms);
    const auto tip = view()->m_FightTips;
    ASSERT_TRUE(tip->visible());
    EXPECT_LT(view()->getChildIndex(tip.cast<rt::Node>()), view()->getChildIndex(view()->m_FightGUI.cast<rt::Node>()))
        << "the tip over the skip button";
    isTouch() ? rt::stage()->pointerRelease(feet) : rt::stage()->pointerMove(kOpenSky);
    player.wait(100ms);
    EXPECT_FALSE(tip->visible());
  }
  if (!isTouch()) return;
  // With no finger down, a fighter that comes under the place where the finger was lifted shows no tip.
  rt::stage()->pointerMove(kOpenSky);
  rt::stage()->pointerMove(feet);
  player.wait(100ms);
  EXPECT_FALSE(view()->m_FightTips->visible()) << "a tip with no finger down";
}

// A fighter's status icons start 50 px left of where he stands: the outermost place of the left side lies far enough
// in for them to show whole, where at 800x480 the first icon was cut at the screen's left edge.
TEST_P(FightJourney, EveryFightersStatusIconsStartOnTheScreen) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1250, 650}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    startArenaFightAt(screen);
    player.wait(2s);
    int left = 0;
    for (const auto& fighter : fighters()) {
      // An aid fighter waits off the field until he is called in.
      if (fighter->localToGlobal({}).x < 0) continue;
      const rt::Point icons = fighter->m_BufferLayer->localToGlobal({-50, 10});
      if (icons.x < screen.width / 2) ++left;
      EXPECT_GE(icons.x, 0) << "fighter " << fighter->m_Data.fighterID;
    }
    EXPECT_GE(left, 5) << "the outermost places filled";
  }
}

// A fighter's tip stands over the fighters near him; the names of those beneath it do not show through its plate,
// where one read over the tip's own title row.
TEST_P(FightJourney, NoNameShowsThroughAFightersTip) {
  startArenaFightAt({800, 480});
  player.wait(2s);
  int covered = 0;
  for (const auto& fighter : fighters()) {
    const rt::Rect body = fighter->globalBounds();
    const rt::Point feet{body.x + body.width / 2, body.bottom() - 10};
    isTouch() ? rt::stage()->pointerPress(feet) : rt::stage()->pointerMove(feet);
    player.wait(100ms);
    const auto tip = view()->m_FightTips;
    const rt::Rect shown = tip->visible() ? tip->globalBounds() : rt::Rect{};
    for (const auto& other : shown.width > 0 ? fighters() : std::vector<rt::Ref<FighterDisplayer>>{}) {
      for (const auto& child : other->children()) {
        const auto label = child.as<TextField>();
        if (!label || !label->visible() || label->text().empty()) continue;
        const rt::Rect name = label->globalBounds();
        if (!name.intersects(shown)) continue;
        // Inside the tip's rim, whose outer pixels blend with what lies beside it.
        const double left = std::max(name.x, shown.x + 3), top = std::max(name.y, shown.y + 3);
        const rt::Rect under{left, top, std::min(name.right(), shown.right() - 3) - left,
                             std::min(name.bottom(), shown.bottom() - 3) - top};
        if (under.width < 2 || under.height < 2) continue;
        const std::vector<std::uint32_t> with = player.pixelsIn(under);
        label->setVisible(false);
        const std::vector<std::uint32_t> without = player.pixelsIn(under);
        label->setVisible(true);
        ++covered;
        int most = 0;
        for (std::size_t n = 0; n < with.size() && n < without.size(); ++n) {
          for (const int shift : {0, 8, 16}) {
            most = std::max(most, std::abs(int((with[n] >> shift) & 0xFF) - int((without[n] >> shift) & 0xFF)));
          }
        }
        EXPECT_LE(most, 4) << label->text() << " shows through the tip of fighter " << fighter->fighterID();
      }
    }
    isTouch() ? rt::stage()->pointerRelease(feet) : rt::stage()->pointerMove(kOpenSky);
    player.wait(100ms);
  }
  EXPECT_GT(covered, 0) << "no tip stood over a name";
}

TEST_P(FightJourney, NoNameLiesOverAFigureBehindIt) {
  // The player's line-up fills all seven places, so that every place stands beside and before its neighbours: a
  // line-up with empty places only takes fighters away.
  server.prepare([](sandbox::Player& visitor) {
    int slot = 0;
    for (sandbox::Partner& partner : visitor.state<sandbox::Character>().partners)
      partner.slot = ++slot <= 7 ? slot : 0;
  });
  const auto expectNamesClear = [&](const char* fight, int least = 10) {
    const auto shown = fighters();
    std::vector<std::pair<std::string, rt::Rect>> lines;
    int names = 0;
    for (const auto& named : shown) {
      for (const auto& child : named->children()) {
        const auto label = child.as<TextField>();
        if (!label || !label->visible() || label->text().empty()) continue;
        ++names;
        const rt::Rect name = label->globalBounds();
        // Two names on one line stand at least a letter apart, or they read as one.
        for (const auto& [text, other] : lines) {
          if (other.bottom() <= name.y || name.bottom() <= other.y) continue;
          const double gap = std::max(other.x - name.right(), name.x - other.right());
          EXPECT_GE(gap, label->textHeight())
              << fight << ": " << label->text() << " at " << name.x << "," << name.y << " and " << text << " at "
              << other.x << "," << other.y << " read as one";
        }
        lines.emplace_back(label->text(), name);
        for (const auto& other : shown) {
          if (other == named) continue;
          // The health bars are drawn over every fighter.
          const rt::Rect bar = other->m_HPLayer->globalBounds();
          EXPECT_FALSE(name.intersects(bar)) << fight << ": " << label->text() << " under the health bar of fighter "
                                             << other->fighterID() << " at " << bar.x << "," << bar.y;
        }
      }
      // Every fighter's health bar stands on the screen, the outermost places' too; a fighter still waiting off the
      // screen to come in has none to show.
      const rt::Rect bar = named->m_HPLayer->globalBounds();
      const rt::Rect screen{0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()};
      const double feet = named->localToGlobal({0, 0}).x;
      EXPECT_TRUE(bar.width <= 0 || feet < 0 || feet > screen.width || screen.contains(bar))
          << fight << ": the health bar of fighter " << named->fighterID() << " at " << bar.x << ".." << bar.right()
          << " runs off the screen";
    }
    EXPECT_GE(names, least) << fight;
    // A name floats over its fighter's head, clear of every other figure: of what the player sees of it, pixel by
    // pixel.
    expectNamesClearOfTheFigures(shown, fight);
  };

  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    startArenaFightAt(screen);
    player.wait(2s);
    screenshot(fmt::format("names-{}x{}", screen.width, screen.height));
    expectNamesClear("the arena");
    // The skip button comes in at the screen's foot, between the two front fighters: it hides no health bar.
    player.waitFor("jumpFight");
    const rt::Rect skip = view()->m_FightGUI->m_jumpFight->globalBounds();
    for (const auto& fighter : fighters()) {
      const rt::Rect bar = fighter->m_HPLayer->globalBounds();
      const rt::Point home = *view()->m_FightMapRoot->getPositionPoint(fighter->fighterID());
      const rt::Rect atHome = bar.translated(home - fighter->position());
      EXPECT_FALSE(atHome.intersects(skip))
          << "the health bar of fighter " << fighter->fighterID() << " at " << atHome.x << "," << atHome.y
          << " under the skip button at " << skip.x << "," << skip.y;
    }
    player.click("jumpFight");
    player.waitFor("returnPlay");
    leaveResult();
    // A capture is asked for from the town.
    leaveArena();

    const std::size_t loaded = heard->count(FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE);
    rt::sendNotification(MainType::START_FIGHT_ROB, rt::ValueMap{{"type", 1}, {"ontherId", 88}});
    waitToHear(FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE, loaded + 1);
    player.wait(2s);
    expectNamesClear("a capture");
  }

  // A stage's group of seven, of five kinds of monster, and the world boss, each against the full line-up. They are
  // started here from the town, where no player starts them, so the town that the fight leaves behind it is not
  // judged, nor the town's own figures behind the boss's.
  player.checksLayout = false;
  const std::pair<const char*, std::function<void()>> kMonsters[] = {
      {"a stage",
       [] {
         rt::sendNotification(MainType::START_FIGHT_PVE, rt::ValueMap{{"stageID", 200204}, {"monsterFlag", 2}});
       }},
      {"the world boss's", [] { rt::sendNotification(MainType::START_FIGHT_BOSS); }},
  };
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    for (const auto& [fight, start] : kMonsters) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", fight, screen.width, screen.height));
      logInAt(screen);
      const std::size_t loaded = heard->count(FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE);
      start();
      waitToHear(FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE, loaded + 1);
      player.wait(2s);
      const bool stage = fight == kMonsters[0].first;
      if (stage) screenshot(fmt::format("stage-names-{}x{}", screen.width, screen.height));
      // The boss stands alone against the line-up.
      expectNamesClear(fight, stage ? 10 : 8);
    }
  }
}

// The damage and healing digits read by their own colour, inside their rim, on the paving, the sand and the sea
// behind the fighters alike.
TEST_P(FightJourney, TheFloatingDigitsReadOnTheBackdrop) {
  for (const rt::Size screen : kSmallestAndDrawnScreens) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    logInAt(screen);
    // A capture is fought where the player stands, before the town's harbour.
    rt::sendNotification(MainType::START_FIGHT_ROB, rt::ValueMap{{"type", 1}, {"ontherId", 88}});
    player.waitUntil("a number at its full colour", aNumberShowsAtFull, 30s);
    screenshot(fmt::format("digits-{}x{}", screen.width, screen.height));
    player.checkLayout();
  }
}

// On the large screen the arena's numbers rise from the back row into its dusk sky, clear of every figure, and read
// there as well: a number at its full colour is held at a dark place of that sky while the layout check measures it.
TEST_P(FightJourney, TheFloatingDigitsReadOnTheArenasDuskSky) {
  logInAt({1920, 1080});
  // The arena's window hands its own backdrop to its fights.
  challengeInTheArena(player, isTouch());
  // While a skill plays the fighters stand on a plain background in place of the sky.
  player.waitUntil("a number at its full colour before the sky",
                   [this] { return aNumberShowsAtFull() && !player.sees("blackBG") && !player.sees("whiteBG"); });
  rt::Ref<rt::Node> number;
  for (const auto& fighter : fighters()) {
    for (const auto& shown : fighter->m_BloodLayer->children()) {
      if (shown->alpha() >= 1) number = shown;
    }
  }
  ASSERT_TRUE(number);
  const rt::Rect was = number->globalBounds();
  number->setVisible(false);
  rt::stage()->render();
  number->setVisible(true);
  const auto screen = rt::stage()->screen();
  const double ratio = screen->width() / rt::stage()->stageWidth();
  const auto darkSkyAt = [&](rt::Rect place) {
    for (const double down : {0.0, 0.5, 1.0}) {
      for (const double across : {0.0, 0.5, 1.0}) {
        const rt::Point at{place.x + place.width * across, place.y + place.height * down};
        const bool onAFigure = std::ranges::any_of(
            fighters(), [&](const auto& other) { return other->partnerLayer()->globalBounds().contains(at); });
        const std::uint32_t under = screen->getPixel(int(at.x * ratio), int(at.y * ratio));
        const int red = (under >> 16) & 0xFF, green = (under >> 8) & 0xFF, blue = under & 0xFF;
        if (onAFigure || red + green + blue >= 3 * 0x70 || blue < red) return false;
      }
    }
    return true;
  };
  std::optional<rt::Point> sky;
  for (double y = rt::stage()->stageHeight() / 5; !sky && y < rt::stage()->stageHeight() / 2; y += 8) {
    for (double x = 0; !sky && x + was.width < rt::stage()->stageWidth(); x += 8) {
      if (darkSkyAt({x, y, was.width, was.height})) sky = rt::Point{x, y};
    }
  }
  ASSERT_TRUE(sky) << "no dark sky behind the fighters";
  const auto parent = number->parent();
  const rt::Point moved = parent->globalToLocal(*sky) - parent->globalToLocal({was.x, was.y});
  number->setPosition(number->position() + moved);
  player.checkLayout();
  screenshot("digits-arena-1920x1080");
}

// What floats up to be read over a fight, its damage and healing numbers, its words and its combo count and total, is
// drawn over every fighter's figure, name and health bar, in the arena, a capture, an event and a stage alike,
// whichever fighter it rises from and however the fighters stand.
TEST_P(FightJourney, WhatFloatsUpStandsOverEveryFighter) {
  // Each node's place in the drawing, and the place of the last node drawn within it.
  const auto drawing = [] {
    std::map<const rt::Node*, std::pair<int, int>> places;
    int next = 0;
    const std::function<void(const rt::Node&)> visit = [&](const rt::Node& node) {
      const int first = next++;
      if (const auto* container = dynamic_cast<const rt::Container*>(&node)) {
        for (const auto& child : container->children()) visit(*child);
      }
      places[&node] = {first, next - 1};
    };
    visit(*rt::stage());
    return places;
  };
  const auto expectAllOver = [&](const char* fight) {
    const auto places = drawing();
    const auto battlefield = view()->m_FightMapRoot;
    std::vector<std::pair<std::string, rt::Ref<rt::Node>>> floating{
        {"the combo", battlefield->getChildByName("combo")}, {"the total", battlefield->getChildByName("totalDamage")}};
    std::vector<std::pair<std::string, rt::Ref<rt::Node>>> beneath;
    for (const auto& fighter : fighters()) {
      const std::string who = "fighter " + std::to_string(fighter->fighterID());
      floating.emplace_back("the numbers of " + who, fighter->m_BloodLayer);
      floating.emplace_back("the words of " + who, fighter->m_EffectWordLayer);
      beneath.emplace_back("the figure of " + who, fighter->partnerLayer());
      beneath.emplace_back("the health bar of " + who, fighter->m_HPLayer);
      for (const auto& child : fighter->children()) {
        if (child.as<TextField>()) beneath.emplace_back("the name of " + who, child);
      }
    }
    for (const auto& [what, over] : floating) {
      ASSERT_TRUE(over && places.contains(over.get())) << fight << ": " << what << " is not on the stage";
      const auto above = std::ranges::find_if(beneath, [&](const auto& under) {
        return places.at(under.second.get()).second > places.at(over.get()).first;
      });
      EXPECT_EQ(above, beneath.end()) << fight << ": " << what << ", drawn under " << above->first;
    }
  };
  const std::pair<const char*, std::function<void()>> kFights[] = {
      {"the arena", [&] { startArenaFight(); }},
      {"a capture",
       [&] {
         rt::sendNotification(MainType::START_FIGHT_ROB, rt::ValueMap{{"type", 1}, {"ontherId", 88}});
       }},
      {"the world boss's", [&] { rt::sendNotification(MainType::START_FIGHT_BOSS); }},
      {"a stage",
       [&] {
         goTo(player, isTouch(), Place::Stage);
         for (int taps = 0; taps < 20 && !player.sees("leftFighting"); ++taps) {
           player.clickAt(groundAt(SceneUtils::currentPlayer()->x() + 200, SceneUtils::currentPlayer()->y()));
           player.wait(700ms);
         }
       }},
  };
  for (const rt::Size screen : kSmallestAndDrawnScreens) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    for (const auto& [fight, start] : kFights) {
      logInAt(screen);
      start();
      player.waitUntil("a number at its full colour", aNumberShowsAtFull, 30s);
      expectAllOver(fight);
    }
  }
}

// A skill's quick hits on one fighter each show their number, and so does a blow on a row of fighters over each of
// them, and all of them read: however near in time and place they come, no number covers another of any fighter as
// they rise in a stage's fight, none jumps when the next one lands, and each stays on the screen, even three critical
// hits over the fighter highest on a small screen.
TEST_P(FightJourney, TheNumbersOfQuickHitsReadApartAndOnTheScreen) {
  // Watches the numbers until the fight ends; three critical hits land over the fighter highest on the screen, and
  // then a blow on each side's row of fighters.
  const auto watchTheNumbers = [&](rt::Size screen, const std::string& fight) {
    const std::string size = fmt::format("{}x{}", screen.width, screen.height);
    SCOPED_TRACE(fight + " at " + size);
    const rt::Rect onScreen{0, 0, screen.width, screen.height};
    std::map<const rt::Node*, rt::Point> lastSeen;
    // Where each number's layer stood when the number was first seen: a fighter hit again where he has moved to takes
    // his floating numbers along, wherever that brings them.
    std::map<const rt::Node*, rt::Point> layerAtFirst;
    int together = 0, neighbours = 0;
    for (int look = 0; look < 4000 && view(); ++look) {
      if (look == 50) {
        // Of the fighters on the field: a reinforcement waits beside it until he is called in.
        std::vector<rt::Ref<FighterDisplayer>> shown;
        for (const auto& fighter : fighters()) {
          if (fighter->alpha() > 0 && onScreen.contains(fighter->position())) shown.push_back(fighter);
        }
        const auto highest = *std::ranges::min_element(shown, {}, [](const auto& f) { return f->globalBounds().y; });
        for (int crit = 0; crit < 3; ++crit, player.wait(90ms)) highest->playBlood(8000 + crit, DigitStyle::Critical);
        screenshot(fmt::format("three-crits-{}-{}", fight, size));
      }
      if (look == 120) {
        // One blow on every fighter of a side that stands on the screen, as an area skill strikes them.
        const auto shown = fighters();
        for (const bool right : {false, true}) {
          for (const auto& fighter : shown) {
            const bool onTheRight = fighter->x() > screen.width / 2.0;
            if (onTheRight == right && fighter->alpha() > 0 && onScreen.contains(fighter->position()))
              fighter->playBlood(4321, DigitStyle::Skill);
          }
          player.wait(150ms);
        }
        screenshot(fmt::format("row-blows-{}-{}", fight, size));
      }
      player.wait(20ms);
      std::map<const rt::Node*, rt::Point> seen;
      // Every number showing, with the fighter it floats over.
      struct Showing {
        int fighter;
        bool carried;
        rt::Ref<rt::Node> number;
      };
      std::vector<Showing> showing;
      for (const auto& fighter : fighters()) {
        // A heavy blow shakes the whole app on the stage for a moment, all that it shows with it.
        const rt::Rect screenAtRest = onScreen.translated(appRootOf(fighter->m_BloodLayer)->position());
        for (const auto& number : fighter->m_BloodLayer->children()) {
          if (number->alpha() == 0) continue;
          const rt::Rect box = number->globalBounds();
          ASSERT_TRUE(screenAtRest.contains(box)) << "fighter " << fighter->fighterID() << "'s number at " << box.x
                                                  << "," << box.y << " " << box.width << "x" << box.height;
          // A number rides on its fighter's layer, which follows the fighter when he is hit again where he has moved
          // to; on the layer it never jumps.
          const rt::Point onLayer = fighter->m_BloodLayer->globalToLocal(box.center());
          seen[number.get()] = onLayer;
          if (const auto was = lastSeen.find(number.get()); was != lastSeen.end()) {
            ASSERT_LT(rt::distance(was->second, onLayer), 40) << "a number of " << fighter->fighterID() << " jumped";
          }
          const rt::Point layerAt = fighter->m_BloodLayer->position();
          const bool carried = layerAtFirst.try_emplace(number.get(), layerAt).first->second != layerAt;
          if (number->alpha() >= 0.5) showing.push_back({fighter->fighterID(), carried, number});
        }
      }
      for (std::size_t a = 0; a < showing.size(); ++a) {
        for (std::size_t b = a + 1; b < showing.size(); ++b) {
          const bool sameFighter = showing[a].fighter == showing[b].fighter;
          if (!sameFighter && (showing[a].carried || showing[b].carried)) continue;
          if (++(sameFighter ? together : neighbours) == 1 && sameFighter)
            screenshot(fmt::format("quick-hits-{}-{}", fight, size));
          const rt::Rect over = showing[a].number->globalBounds().intersection(showing[b].number->globalBounds());
          ASSERT_LT(std::min(over.width, over.height), 1)
              << "the numbers of fighters " << showing[a].fighter << " and " << showing[b].fighter << " at "
              << showing[a].number->globalBounds().x << "," << showing[a].number->globalBounds().y << " and "
              << showing[b].number->globalBounds().x << "," << showing[b].number->globalBounds().y;
        }
      }
      lastSeen = std::move(seen);
    }
    EXPECT_GT(together, 0) << "no two numbers of one fighter were seen at once";
    EXPECT_GT(neighbours, 0) << "no two fighters' numbers were seen at once";
  };
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1250, 650}}) {
    logInAt(screen);
    goTo(player, isTouch(), Place::Stage);
    for (int taps = 0; taps < 20 && !player.sees("leftFighting"); ++taps) {
      player.clickAt(groundAt(SceneUtils::currentPlayer()->x() + 200, SceneUtils::currentPlayer()->y()));
      player.wait(700ms);
    }
    player.waitUntil(
        "the fighters on the field", [] { return view() && !fighters().empty(); }, 30s);
    watchTheNumbers(screen, "stage");
    // Many fighters, heavy blows that shake the screen, and fighters hit again where they have moved to.
    arrange([](Player& p) { return sandbox::longFight(p).body(); });
    startArenaFightAt(screen);
    watchTheNumbers(screen, "arena");
  }
}

// Before the teams line up, the two masters meet in the middle side by side; the large screen draws them twice the
// size, and they still stand apart, neither over the other's body.
TEST_P(FightJourney, TheTwoMastersMeetSideBySide) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    startArenaFightAt(screen);
    // The reinforcements wait off the screen.
    std::vector<rt::Ref<FighterDisplayer>> shown;
    for (const auto& fighter : fighters())
      if (fighter->x() >= 0 && fighter->x() <= screen.width) shown.push_back(fighter);
    ASSERT_EQ(shown.size(), 2u) << "only the masters show at the start";
    rt::Rect left = shown[0]->partnerLayer()->globalBounds(), right = shown[1]->partnerLayer()->globalBounds();
    if (left.x > right.x) std::swap(left, right);
    // Arms and weapons may touch across; the bodies, the middle half of each figure, stand apart.
    EXPECT_LE(left.x + left.width * 0.75, right.x + right.width * 0.25)
        << "the figures at " << left.x << ".." << left.right() << " and " << right.x << ".." << right.right();
  }
}

// A fighter that runs in to strike stands on the line of the fighter it strikes, wherever that one stands in its
// group: the blow lands on the struck figure, not a line before or behind it, and from beside it, not over it, nor
// over any fighter who stands at his place around him. Both sides field seven. First each fighter strikes the foe of
// its own place, so that every place of both sides is struck; then each strikes the foremost foe standing, so that
// the front fighters are struck from every place while the rest look on.
TEST_P(FightJourney, ABlowLandsOnTheLineOfTheFighterItStrikes) {
  server.prepare([](sandbox::Player& visitor) {
    int slot = 0;
    for (sandbox::Partner& partner : visitor.state<sandbox::Character>().partners)
      partner.slot = ++slot <= 7 ? slot : 0;
  });
  // Watches the fight until every place has been struck or it ends, and gives the fighters struck.
  const auto watchTheBlows = [&](rt::Size screen, const std::string& fight) {
    const auto field = view()->m_FightMapRoot;
    std::set<std::pair<int, int>> blows;
    std::set<int> struck;
    std::set<double> lines;
    int besideTheMiddle = 0;
    const std::size_t ended = heard->count(FightNote::PLAYBACK_END);
    for (int frame = 0; frame < 3000 && struck.size() < 14 && heard->count(FightNote::PLAYBACK_END) == ended; ++frame) {
      player.wait(33ms);
      for (const auto& striker : fighters()) {
        const rt::Point at = striker->position();
        for (const auto& target : fighters()) {
          const auto before = field->getAtkPositionPoint(target->fighterID());
          if (field->isLeft(target->fighterID()) == field->isLeft(striker->fighterID()) || !before ||
              std::abs(before->x - at.x) > 0.5 || std::abs(before->y - at.y) > 0.5 || target->alpha() == 0)
            continue;
          const rt::Point home = *field->getPositionPoint(target->fighterID());
          if (!blows.emplace(striker->fighterID(), target->fighterID()).second) continue;
          struck.insert(target->fighterID());
          if (lines.insert(home.y).second && lines.size() == 2)
            screenshot(fmt::format("blow-on-the-second-line-{}-{}x{}", fight, screen.width, screen.height));
          // The one struck stands beside his group's middle, so the striker stands before the whole group.
          if (std::abs(std::abs(before->x - home.x) - 100) > 0.5 && !besideTheMiddle++)
            screenshot(fmt::format("blow-on-a-group-{}-{}x{}", fight, screen.width, screen.height));
          EXPECT_LE(std::abs(home.y - at.y), 2.0)
              << "fighter " << striker->fighterID() << " strikes fighter " << target->fighterID() << " standing at y "
              << at.y << ", the struck figure's feet at " << home.y;
          const std::string blow =
              fmt::format("fighter {} striking fighter {}", striker->fighterID(), target->fighterID());
          // The large screen draws the figures more than twice as wide, while a striker keeps the same 100 px
          // before the one he strikes, or before the middle of the group struck: there their bodies and names meet.
          const bool large = screen.height > 1000;
          if (!large) expectStandingApart(striker, target, blow);
          // Below 1136 wide the front line is shorter than the front fighter's place, a striker's stop clear of it,
          // and the centre group's three names beyond it need.
          if (screen.width < 1136) continue;
          for (const auto& bystander : fighters()) {
            const auto place = field->getPositionPoint(bystander->fighterID());
            if (bystander == striker || bystander == target || bystander->alpha() == 0 || !place ||
                rt::distance(*place, bystander->position()) > 0.5 ||
                (large && rt::distance(*place, at) < 100.5 &&
                 field->getAtkPositionPoint(bystander->fighterID()) == before))
              continue;
            expectStandingApart(striker, bystander, fmt::format("{}, beside fighter {}", blow, bystander->fighterID()));
          }
        }
      }
    }
    EXPECT_GE(lines.size(), 2u) << fight << ": the blows reached only one line";
    return struck;
  };
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    logInAt(screen);
    arrange([](Player& p) { return sandbox::draw(sandbox::playerTeam(p), sandbox::playerTeam(p)).body(); });
    startArenaFight();
    const auto everyPlace = watchTheBlows(screen, "each-his-own");
    EXPECT_GE(everyPlace.size(), 14u) << "the blows reached " << everyPlace.size() << " fighters";
    logInAt(screen);
    arrange([](Player& p) {
      sandbox::Team foes = sandbox::playerTeam(p);
      for (std::size_t i = 0; i < foes.fighters.size(); ++i) foes.fighters[i].id = sandbox::kFirstFoe + int(i);
      return sandbox::sideAgainstSide(p, sandbox::playerTeam(p), std::move(foes)).body();
    });
    startArenaFight();
    const auto foremost = watchTheBlows(screen, "the-foremost");
    EXPECT_TRUE(foremost.contains(1) && foremost.contains(sandbox::kFirstFoe)) << "the front fighters were not struck";
  }
}

// A reinforcement runs in from beside the field to his own place and strikes from there: on the narrowest screen,
// where the lines stand closest, his figure, health bar and name keep clear of his neighbours' as theirs do.
TEST_P(FightJourney, AReinforcementStandsClearOfHisNeighbours) {
  logInAt({800, 480});
  arrange([](Player& p) { return sandbox::longFight(p).body(); });
  startArenaFight();
  const auto record = heard->last(FightNote::RECORD_RECEIVED).cast<MsgGameData>();
  const auto field = view()->m_FightMapRoot;
  const int reinforcement = record->m_LeftStartData->m_ReinforceFighterID;
  const rt::Point place = *field->getAtkPositionPoint(reinforcement);
  const std::size_t ended = heard->count(FightNote::PLAYBACK_END);
  bool stood = false;
  for (int frame = 0; frame < 3000 && !stood && heard->count(FightNote::PLAYBACK_END) == ended; ++frame) {
    player.wait(33ms);
    const auto fighter = field->findFighter(reinforcement);
    if (!fighter || !fighter->visible() || std::abs(fighter->position().x - place.x) > 0.5 ||
        std::abs(fighter->position().y - place.y) > 0.5)
      continue;
    stood = true;
    screenshot("reinforcement-800x480");
    const auto shown = fighters();
    for (const auto& label : namesOf({fighter})) {
      const rt::Rect name = label->globalBounds();
      for (const auto& other : shown) {
        if (other == fighter) continue;
        const rt::Rect bar = other->m_HPLayer->globalBounds();
        EXPECT_FALSE(name.intersects(bar)) << label->text() << " under the health bar of fighter " << other->fighterID()
                                           << " at " << bar.x << "," << bar.y;
        for (const auto& theirs : namesOf({other})) {
          const rt::Rect them = theirs->globalBounds();
          EXPECT_FALSE(name.intersects(them)) << label->text() << " at " << name.x << "," << name.y << " over "
                                              << theirs->text() << " at " << them.x << "," << them.y;
        }
      }
    }
    const rt::Rect bar = fighter->m_HPLayer->globalBounds();
    for (const auto& label : namesOf(shown)) {
      const rt::Rect name = label->globalBounds();
      EXPECT_FALSE(bar.intersects(name)) << "the reinforcement's health bar at " << bar.x << "," << bar.y << " over "
                                         << label->text();
    }
    // His name clear of every figure, and every name clear of his.
    expectNamesClearOfTheFigures(shown, "the reinforcement on his place");
  }
  EXPECT_TRUE(stood) << "the reinforcement never stood on his place at " << place.x << "," << place.y;
}

// A fighter's health bar stands centred over its feet at every size, where the large screen draws the figures and
// their bars at more than twice their size and the low screens at three quarters.
TEST_P(FightJourney, EachHealthBarStandsOverItsFigure) {
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    startArenaFightAt(screen);
    player.wait(2s);
    int bars = 0;
    for (const auto& fighter : fighters()) {
      const rt::Rect bar = fighter->m_HPLayer->globalBounds();
      const double feet = fighter->localToGlobal({0, 0}).x;
      if (bar.width <= 0 || feet < 0 || feet > screen.width) continue;
      ++bars;
      EXPECT_NEAR(bar.x + bar.width / 2, feet, 2.0)
          << "the health bar of fighter " << fighter->fighterID() << " at " << bar.x << ".." << bar.right();
    }
    EXPECT_GE(bars, 10);
  }
}

// The touch builds' small chat view reaches over the left team's figures; it folds to its button while a fight is
// shown, and comes back as it was when the fight ends, or when one does not take place. So does the mouse build's box,
// whose input row and tabs reach the fighters, the skip button and the result's lines; its button stands clear of them
// all.
TEST_P(FightJourney, TheChatsSmallViewLiesOverNoFighter) {
  bool first = true;
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    // The mouse build's box shows the same pieces at the same places after the fight as before it.
    const auto placesOf = [](const std::vector<rt::Ref<rt::Node>>& pieces) {
      std::vector<std::pair<std::string, rt::Rect>> places;
      for (const auto& piece : pieces) places.emplace_back(piece->name(), piece->globalBounds());
      return places;
    };
    const auto expectClear = [&](const rt::Ref<rt::Node>& other, std::string_view what) {
      if (isTouch() || !other) return;
      for (const auto& piece : mouseChatPieces()) {
        EXPECT_FALSE(piece->globalBounds().intersects(other->globalBounds()))
            << "the chat's " << piece->name() << " over " << what;
      }
    };
    if (!std::exchange(first, false)) {
      restart();
      heard = rt::make<Overheard>();
    }
    player.logIn(GetParam(), screen);
    listen();
    player.waitUntil("the chat box", [] { return chatBox() && chatBox()->isShowing(); });
    const auto before = chatAsShown();
    EXPECT_EQ(std::get<0>(before), isTouch());
    const auto placesBefore = isTouch() ? decltype(placesOf({})){} : placesOf(mouseChatPieces());
    const auto buttonAt = [this] {
      const auto button = player.find("minchat.maxchat");
      return button ? button->globalBounds() : rt::Rect{};
    };
    const rt::Rect buttonBefore = buttonAt();

    startArenaFight();
    player.wait(2s);
    const auto during = chatAsShown();
    const auto folded = std::tuple{false, true, false};
    EXPECT_EQ(during, folded);
    EXPECT_EQ(player.sees("minchat.maxchat"), isTouch()) << "the chat's button";
    for (const auto& fighter : fighters()) {
      expectClear(fighter->partnerLayer(), fmt::format("fighter {}", fighter->fighterID()));
      expectClear(fighter->m_HPLayer, fmt::format("the health bar of fighter {}", fighter->fighterID()));
    }
    expectClear(player.waitFor("jumpFight"), "the skip button");
    if (const auto history = player.find("minchat.input.minBack"); history) {
      for (const auto& fighter : fighters()) {
        const rt::Rect figure = fighter->partnerLayer()->globalBounds();
        EXPECT_FALSE(figure.intersects(history->globalBounds())) << "fighter " << fighter->fighterID();
      }
    }
    if (isTouch()) {
      // The button that stays of the box lies over no fighter.
      const auto button = player.find("minchat.maxchat");
      ASSERT_TRUE(button);
      for (const auto& fighter : fighters()) {
        const rt::Rect figure = fighter->partnerLayer()->globalBounds();
        EXPECT_FALSE(figure.intersects(button->globalBounds())) << "the button on fighter " << fighter->fighterID();
      }
    }
    // The box that the player opens and closes again during the fight folds to its button once more.
    player.click(isTouch() ? "minchat.maxchat" : "input.maxbtn");
    const std::string close = isTouch() ? "maxchat.input.minbtn" : "input.minbtn";
    player.click(player.waitFor(close));
    player.waitUntilGone(close);
    EXPECT_EQ(chatAsShown(), folded) << "closed again during the fight";
    player.click("jumpFight");
    player.waitFor("returnPlay");
    expectClear(player.waitFor("goon"), "the result's line");
    // The result takes the next press anywhere; the box's button goes with it.
    EXPECT_FALSE(player.sees("minchat.maxchat")) << "the chat's button over the result";
    leaveResult();
    leaveArena();
    player.waitUntil("the chat box back", [] { return chatBox()->isShowing(); });
    EXPECT_EQ(chatAsShown(), before) << "after the fight";
    if (!isTouch()) {
      EXPECT_EQ(placesOf(mouseChatPieces()), placesBefore) << "after the fight";
    }
    EXPECT_EQ(buttonAt(), buttonBefore) << "the chat's button after the fight";

    // A box opened in full before a fight that is refused opens again once the fight has gone.
    player.waitUntil("the town's transition", [] { return rt::stage()->mouseChildren(); });
    if (isTouch()) {
      player.click("minchat.maxchat");
      player.waitFor("maxchat.input.minbtn");
    }
    const auto opened = chatAsShown();
    const std::size_t refused = heard->count(MainType::RETURN_FIGHT_BOSS_ERROR);
    server.replaceNextReply(kBossFight, Player::head().u32(2));
    rt::sendNotification(MainType::START_FIGHT_BOSS);
    ASSERT_TRUE(view());
    EXPECT_FALSE(chatBox()->maximised());
    waitToHear(MainType::RETURN_FIGHT_BOSS_ERROR, refused + 1);
    player.waitUntil("the chat box back", [] { return chatBox()->isShowing(); });
    EXPECT_EQ(chatAsShown(), opened) << "after a refused fight";
  }
}

TEST_P(FightJourney, TheItemsWonStandInTheMiddleOfTheResultPanelAtItsSize) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    startArenaFightAt(screen);
    player.click("jumpFight");
    player.wait(1s);
    // The arena's win gives two items, which fill the first two of the four places.
    const auto boxes = player.findAll("itemBox");
    ASSERT_EQ(boxes.size(), 2u);
    const double middle = (boxes.front()->globalBounds().x + boxes.back()->globalBounds().right()) / 2;
    const rt::Rect panel = player.find("blackFillHalf2")->globalBounds();
    EXPECT_NEAR(middle, panel.x + panel.width / 2, 2);
    // At every size the shade spans the stage from side to side and down to its foot, the loss's as the win's: no
    // fighter stands bright beside it or under it. The reward row stands in its middle.
    screenshot(fmt::format("result-items-{}", screen.width));
    const auto& window = view()->m_FightGUI;
    for (const auto& band : {window->m_blackFillHalf, window->m_blackFillHalf2}) {
      const rt::Rect shade = band->globalBounds();
      EXPECT_LE(shade.x, 0) << band->name();
      EXPECT_GE(shade.right(), screen.width) << band->name();
      EXPECT_NEAR(shade.bottom(), screen.height, 1) << band->name();
    }
    // Nor does the sky above the bands stay bright: beside the emblem the field is shaded up to the stage's top.
    player.waitUntil("the panel faded in",
                     [&] { return window->m_redFillHalf->alpha() >= 1 && window->m_blackFillHalf2->alpha() >= 1; });
    const double bandTop = window->m_blackFillHalf2->globalBounds().y;
    // The glass reaches the screen's two edges too: no bright strip stays beside it where it meets them.
    for (const auto& [x, w] :
         {std::pair{0.0, 4.0}, {12.0, 60.0}, {screen.width - 72.0, 60.0}, {screen.width - 4.0, 4.0}}) {
      const auto strip = player.pixelsIn({x, 0, w, bandTop - 2});
      double sum = 0;
      for (const std::uint32_t colour : strip)
        sum += std::max({colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF});
      EXPECT_LT(sum / strip.size(), 60) << "above the bands at x " << x;
    }
    const auto amounts = player.findAll("txtSilver");
    for (const auto& amount : amounts) {
      EXPECT_NEAR(amount->globalBounds().center().x, screen.width / 2.0, screen.width > 1600 ? 120 : 60);
    }
    // The large screen doubles the panel, and the pictures with it.
    const double scale = screen.width > 1600 ? 2 : 1;
    EXPECT_NEAR(player.find("iconItem")->globalBounds().width, 48 * scale, 1);
    EXPECT_NEAR(boxes.front()->globalBounds().width, 60 * scale, 1);
    leaveResult();
  }
}

TEST_P(FightJourney, ACopiedLinkOpensTheSameFight) {
  enterTown();
  startArenaFight();
  player.click("jumpFight");
  // Once the emblem has spun in, the replay and copy buttons stand on the result panel, with or without items.
  player.wait(1s);
  const auto panel = player.find("blackFillHalf") ? player.find("blackFillHalf") : player.find("blackFillHalf2");
  ASSERT_TRUE(panel);
  for (const char* button : {"returnPlay", "copyURL"}) {
    EXPECT_TRUE(panel->globalBounds().contains(player.find(button)->globalBounds())) << button;
  }
  player.click("copyURL");
  const std::string link = host.clipboardText;
  ASSERT_THAT(link, testing::HasSubstr("?fighterID="));

  restart();
  heard = rt::make<Overheard>();
  host.setLaunchParameter("fighterID", link.substr(link.find('=') + 1));
  player.launch();
  listen();
  player.openServerList();
  player.clickText(sandbox::serverName(Scenario::MouseVeteran));
  waitToHear(FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE);
  EXPECT_EQ(server.received(kStoredFight), Body().u32(0).u64(7'000'000'123));
  player.wait(3400ms);
  screenshot("fight-plates");
  waitToHear(FightNote::PLAYBACK_END);
  expectFinalHP();

  // There is nothing behind a replay page's result to return to.
  player.wait(1100ms);
  player.clickAt(kOpenSky);
  player.wait(1s);
  EXPECT_TRUE(player.sees("returnPlay"));
}

}  // namespace
}  // namespace kesra::test
