#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CaptainsRoad.h"
#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "res/shared/ResourceVO.h"
#include "runtime/art/ArtClip.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/WorldMap.h"
#include "support/driver/Journey.h"
#include "ui/utils/RectangleUtil.h"

namespace kesra::test {
namespace {

class CreationJourney : public Journey {
 protected:
  void openMouseWindow(rt::Size screen = {1250, 650}) {
    player.launch(screen);
    player.openServerList();
    player.pickServer(Scenario::MouseNewAccount);
    player.waitFor("playerName");
  }

  rt::Ref<rt::ArtClip> art(const std::string& name) { return player.waitFor(name).cast<rt::ArtClip>(); }

  /// The cards, from the top down.
  std::vector<rt::Ref<rt::ArtClip>> strip() {
    const auto clip = player.waitFor("playerName")->parent().cast<rt::ArtClip>();
    std::vector<rt::Ref<rt::ArtClip>> cards;
    for (int i = 0; i < 7; ++i) cards.push_back(clip->clip("card" + std::to_string(i)));
    std::ranges::sort(cards, {}, [](const auto& card) { return card->y(); });
    return cards;
  }

  static int characterOn(const rt::Ref<rt::ArtClip>& card) {
    constexpr int kByIconFrame[] = {1001, 1003, 1004, 1005, 1002, 1006};
    constexpr const char* kIconByFace[] = {"small.roleIcon", "big.roleIcon", "light.roleIcon"};
    return kByIconFrame[card->clip(kIconByFace[card->currentFrame() - 1])->currentFrame() - 1];
  }

  int createdCharacter() { return static_cast<int>(server.received(10011).words().at(2)); }
};

TEST_F(CreationJourney, ANewcomerGetsACharacterAfterOneRefusedName) {
  player.logIn(Scenario::NewAccount);
  EXPECT_THAT(player.textOf("playerName"), testing::Not(testing::AnyOf("", "请输入角色名")));
  player.wait(3s);
  player.screenshot("creation-touch");

  player.type("playerName", "独眼龙");
  player.click("startGame");
  player.waitForText("该名字已被使用");
  EXPECT_EQ(server.countReceived(10011), 0);
  player.click("startGame");
  player.waitForText("角色名字中含有非法字符 请重新输入");

  const int character = characterOn(strip()[3]);
  player.type("playerName", "小水手<b>阿七一二三");
  player.click("startGame");
  player.waitForTown();
  EXPECT_EQ(server.received(10011), Body().u32(0, 0, character).text(64, "小水手b阿七"));
  EXPECT_EQ(role()->roleType(), character);
  EXPECT_EQ(role()->level(), 1);
  player.screenshot("town-newcomer");
  for (const auto& [type, count] : census()) EXPECT_THAT(type, testing::Not(testing::HasSubstr("createrole::")));
}

TEST_F(CreationJourney, ARefusedCreationOffersAnotherName) {
  player.logIn(Scenario::NewAccount, {800, 480});
  server.replaceNextReply(10011, [](auto&, sandbox::Request& request) { request.reply(40011, Body().u32(0, 3)); });
  player.type("playerName", "abc");
  player.click("startGame");
  player.waitForText("角色名存在非法字符，请重新输入");
  EXPECT_THAT(player.textOf("playerName"), testing::Not(testing::AnyOf("", "abc")));
  player.wait(600ms);
  player.screenshot("creation-refused");
  player.click("startGame");
  player.waitForTown();
}

TEST_F(CreationJourney, TypingIntoTheMiddleOfAFullNameTakesNothingFromItsEnd) {
  player.logIn(Scenario::NewAccount);
  player.type("playerName", "金沙琪琪");
  const auto name = player.find("playerName").cast<rt::TextBox>();
  name->setSelection(2, 2);
  for (const char* letter : {"T", "i", "d", "e", "7"}) {
    rt::stage()->textInput(letter);
    player.wait(50ms);
  }
  EXPECT_EQ(name->text(), "金沙Tide琪琪") << "the letter past the twelve bytes is the one refused";
  EXPECT_EQ(name->caretIndex(), 6);
  rt::stage()->textInput("X");
  player.wait(50ms);
  EXPECT_EQ(name->text(), "金沙Tide琪琪");
}

/// The random name is a suggestion: a press on the field and the name typed stands in its place, in both builds.
TEST_F(CreationJourney, ANameTypedAfterAPressReplacesTheSuggestedOne) {
  for (const bool touch : {true, false}) {
    touch ? player.logIn(Scenario::NewAccount, {800, 480}) : openMouseWindow({960, 540});
    const auto name = player.waitFor("playerName").cast<rt::TextBox>();
    ASSERT_THAT(name->text(), testing::Not(testing::AnyOf("", "请输入角色名")));
    // Off the middle of the field, where the caret would otherwise land inside the name.
    const rt::Rect field = name->globalBounds();
    player.clickAt({field.x + field.width / 4, field.y + field.height / 2});
    for (const char* letter : {"n", "e", "w", "r", "o", "a", "d"}) {
      rt::stage()->textInput(letter);
      player.wait(50ms);
    }
    EXPECT_EQ(name->text(), "newroad") << (touch ? "touch" : "mouse");
    restart();
  }
}

TEST_F(CreationJourney, AHostsRefusedChoiceLeavesTheChoiceToThePlayer) {
  player.launch();
  player.openServerList();
  rt::facade().observe(MainType::REMOVE, {this, [] { resources()->USER_INFO = {.name = "独眼龙"}; }});
  player.pickServer(Scenario::NewAccount);
  player.waitForText("该名字已被使用");
  player.click("startGame");
  player.waitForTown();
}

TEST_F(CreationJourney, TheStripBringsTheCardTouchedLastToTheCentre) {
  player.logIn(Scenario::NewAccount);
  const double centre = strip()[3]->y();

  // Each turn: a card is touched, and after a while, perhaps in mid-step, another.
  for (const auto& [first, after, second] :
       {std::tuple{6, 3000ms, 3}, {1, 3000ms, 1}, {6, 150ms, 1}, {1, 450ms, 5}, {5, 100ms, 6}, {2, 100ms, 0}}) {
    strip()[first]->dispatch(rt::PointerEvent(rt::Click));
    player.wait(after);
    const auto touched = strip()[second];
    touched->dispatch(rt::PointerEvent(rt::Click));
    player.wait(3s);

    EXPECT_EQ(touched->y(), centre);
    const auto cards = strip();
    for (int i = 1; i < 7; ++i) {
      EXPECT_GT(cards[i]->y(), cards[i - 1]->y() + 80);
      EXPECT_EQ(characterOn(cards[i]) - 1001, (characterOn(cards[i - 1]) - 1000) % 6);
    }
  }

  const auto chosen = strip()[4];
  player.click(chosen);
  player.click("startGame");
  EXPECT_EQ(server.countReceived(10037), 0) << "the strip is still turning";
  player.wait(2s);
  const int character = characterOn(chosen);
  player.click("startGame");
  player.waitForRequest(10011);
  EXPECT_EQ(createdCharacter(), character);
}

/// Seven cards turn on eight places: after a step up the top place is empty and a card stands on the eighth, a step
/// below the last. Wherever the strip stops, every card stands wholly on the screen and clear of its neighbours.
class CreationStripOnEachScreen : public CreationJourney, public testing::WithParamInterface<rt::Size> {};

INSTANTIATE_TEST_SUITE_P(Screens, CreationStripOnEachScreen,
                         testing::Values(rt::Size{1250, 650}, rt::Size{800, 480}, rt::Size{960, 540},
                                         rt::Size{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                  std::to_string(static_cast<int>(info.param.height));
                         });

TEST_P(CreationStripOnEachScreen, KeepsEveryCardOnTheScreenAfterEachStep) {
  const rt::Size screen = GetParam();
  player.logIn(Scenario::NewAccount, screen);
  // Up from the bottom card, then down from the top one, then up again by one.
  for (const int touched : {6, 0, 4}) {
    strip()[touched]->dispatch(rt::PointerEvent(rt::Click));
    player.wait(3s);
    const auto cards = strip();
    for (int i = 0; i < 7; ++i) {
      const rt::Rect card = cards[i]->getBounds(rt::stage());
      EXPECT_GE(card.x, 0) << "card " << i << " after touching " << touched;
      EXPECT_GE(card.y, 0) << "card " << i << " after touching " << touched;
      EXPECT_LE(card.right(), screen.width) << "card " << i << " after touching " << touched;
      EXPECT_LE(card.bottom(), screen.height) << "card " << i << " after touching " << touched;
      if (i > 0) {
        EXPECT_GE(card.y, cards[i - 1]->getBounds(rt::stage()).bottom()) << "card " << i << " overlaps";
      }
    }
  }
}

// The picture of the side picked shows the character of the cube lit beside it, whichever of the three it is: each
// stands in the coat of its own colour.
TEST_F(CreationJourney, TheMouseBuildsFigureShowsTheCharacterPicked) {
  openMouseWindow({1136, 640});
  constexpr std::uint32_t kCoats[2][3] = {{0x4f8e3a, 0xb53a30, 0x2c4470}, {0xd98a26, 0xd8608a, 0x8a4fb5}};
  for (int sex = 0; sex < 2; ++sex) {
    for (int cube = 0; cube < 3; ++cube) {
      player.click("circleChoice" + std::to_string(sex));
      player.click("cubeChoice" + std::to_string(cube));
      player.wait(200ms);
      const char* shown = sex == 0 ? "general0" : "general1";
      ASSERT_TRUE(player.sees(shown));
      int coat = 0;
      for (const std::uint32_t pixel : player.pixelsIn(player.find(shown)->globalBounds())) {
        bool near = true;
        for (int shift : {0, 8, 16}) {
          near = near && std::abs(int((pixel >> shift) & 0xFF) - int((kCoats[sex][cube] >> shift) & 0xFF)) <= 6;
        }
        coat += near;
      }
      EXPECT_GE(coat, 400) << "sex " << sex << ", cube " << cube + 1;
    }
  }
}

// The three figures of the side picked stand whole inside the screen's left edge, at every size: what the figure draws
// left of the window (the pixels that change when it is hidden) does not reach the screen's first column.
TEST_F(CreationJourney, TheMouseBuildsFiguresStandWholeInsideTheScreensEdge) {
  onEachScreen(RectangleUtil::kDesignSizes, [&](const rt::Size screen) {
    openMouseWindow(screen);
    player.wait(500ms);
    const auto figure = player.find(player.sees("general0") ? "general0" : "general1");
    const rt::Rect start = player.find("startMC")->globalBounds();
    rt::Rect window;
    for (const auto& child : player.find("playerName")->parent().cast<rt::Container>()->children()) {
      const rt::Rect box = child->globalBounds();
      if (box.width < screen.width - 20 && box.contains(start) && box.width > window.width) window = box;
    }
    ASSERT_GT(window.width, 0);
    const rt::Rect band{0, 0, window.x, screen.height};
    const std::vector<std::uint32_t> with = player.pixelsIn(band);
    figure->setVisible(false);
    player.wait(100ms);
    const std::vector<std::uint32_t> without = player.pixelsIn(band);
    figure->setVisible(true);
    ASSERT_EQ(with.size(), without.size());
    int drawn = 0, atTheEdge = 0;
    for (std::size_t i = 0; i < with.size(); ++i) {
      if (with[i] == without[i]) continue;
      const int x = int(i % std::size_t(band.width));
      ++drawn;
      atTheEdge += x == 0;
    }
    EXPECT_GT(drawn, 10000) << "the figures show";
    EXPECT_EQ(atTheEdge, 0) << "a figure is cut by the screen's left edge";
  });
}

TEST_F(CreationJourney, TheMouseBuildCreatesTheCharacterHighlightedAtTheStart) {
  openMouseWindow();
  constexpr int kCharacters[2][3] = {{1004, 1001, 1003}, {1005, 1002, 1006}};
  const int sex = art("circleChoice1")->currentFrame() - 1;
  int cube = 0;
  while (art("cubeChoice" + std::to_string(cube))->currentFrame() != 2) ++cube;
  ASSERT_NE(kCharacters[sex][cube], 1001) << "this seed cannot tell the highlighted character from the fallback";

  player.hover("startMC");
  player.click("startGame");
  player.waitForRequest(10011);
  EXPECT_EQ(createdCharacter(), kCharacters[sex][cube]);
}

TEST_F(CreationJourney, TheMouseBuildsCreationIsLargeOnTheLargeScreenAndStaysInItsMiddle) {
  openMouseWindow({1920, 1080});
  player.wait(1s);
  player.screenshot("creation-mouse-large");
  const rt::Rect screen{0, 0, 1920, 1080};
  const auto clip = player.waitFor("playerName")->parent();
  const rt::Rect start = player.find("startMC")->globalBounds();
  rt::Rect window;
  for (const auto& child : clip.cast<rt::Container>()->children()) {
    const rt::Rect box = child->globalBounds();
    // The window is the widest piece around the start button but the backdrop, which covers the screen.
    if (box.width < 1900 && box.contains(start) && box.width > window.width) window = box;
  }
  EXPECT_GE(window.width, 680) << "half as large again as on the small screen";
  EXPECT_TRUE(screen.contains(window));
  const rt::Rect figure = player.find(player.sees("general0") ? "general0" : "general1")->globalBounds();
  EXPECT_GE(figure.height, 1.4 * 390 * 0.9) << "the figure grows with the window";
  // The figure and the window stay in the middle together: the window's centre lies right of the screen's by half
  // as much again as the small screen's 170.
  EXPECT_NEAR(window.x + window.width / 2, 960 + 1.5 * 170, 3);
  for (const char* control : {"circleChoice1", "cubeChoice2", "rdmBtn", "startMC"}) {
    EXPECT_TRUE(window.contains(player.find(control)->globalBounds())) << control;
  }
  EXPECT_GE(player.find("rdmBtn")->globalBounds().width, 115);
  // The name field keeps the height the window gives it, and the name fits in it whole.
  const auto name = player.find("playerName").cast<rt::TextBox>();
  EXPECT_LE(name->textHeight(), name->height()) << "the name is cut at its foot";
  EXPECT_GE(name->globalBounds().height, 40) << "the field grows with the window";
  player.click("cubeChoice2");
  player.hover("startMC");
  player.click("startGame");
  player.waitForRequest(10011);
}

TEST_F(CreationJourney, TheMouseBuildChoosesBySexAndCubeAfterOneRefusedName) {
  openMouseWindow();
  player.type("playerName", "独眼龙");
  player.hover("startMC");
  player.click("startGame");
  player.waitForText("该名字已被使用");
  player.click("rdmBtn");
  player.click("circleChoice1");
  player.click("cubeChoice2");
  EXPECT_FALSE(player.sees("general0"));

  player.wait(14s);
  EXPECT_FALSE(player.seesText("白鲸阿诺")) << "only the newest eight tips stay";
  EXPECT_TRUE(player.seesText("珊瑚小七"));
  player.hover("rdmBtn");
  player.screenshot("creation-mouse");

  player.hover("startMC");
  player.click("startGame");
  player.waitForTown();
  EXPECT_EQ(createdCharacter(), 1006);
}

/// A new captain of each career, on a run that offers every window (where the veteran's next fight is lost), wins the
/// first stage's fight and clears the stage: he is far stronger than its crab.
class FirstFightOfEachCareer : public CreationJourney, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kStageFightRequest = 10000;
};

INSTANTIATE_TEST_SUITE_P(Careers, FirstFightOfEachCareer, testing::Values(1001, 1002, 1003, 1004, 1005, 1006));

TEST_P(FirstFightOfEachCareer, WinsTheFirstStage) {
  const int career = GetParam();
  server.prepare([](sandbox::Player& visitor) { visitor.announce("everyWindowOffered"); });
  // On the large screen, where the figures are drawn largest: each stands whole where he comes into the stage.
  player.logIn(Scenario::NewAccount, {1920, 1080});
  const auto cards = strip();
  const auto card = std::ranges::find_if(cards, [&](const auto& each) { return characterOn(each) == career; });
  ASSERT_NE(card, cards.end());
  player.click(*card);
  player.wait(3s);
  player.click("startGame");
  player.waitForTown();
  ASSERT_EQ(createdCharacter(), career);

  CaptainsRoad road{player};
  EXPECT_EQ(road.pressWhatTheGuidePointsAt(), "1800");
  EXPECT_EQ(road.pressWhatTheGuidePointsAt(), "story");
  road.playTheStage();
  // The stage has one monster: one fight, not a lost one and another.
  EXPECT_EQ(server.countReceived(kStageFightRequest), 1) << "the first fight was lost and fought again";
  const auto& voyage = server.player().state<sandbox::Voyage>();
  EXPECT_EQ(voyage.defeatsToCome, 0);
  ASSERT_TRUE(voyage.clears.contains(200101));
  EXPECT_GE(voyage.clears.at(200101), 1) << "the first stage stands uncleared";
  EXPECT_EQ(role()->level(), 2);
  EXPECT_FALSE(player.sees("tiptitle") && player.textOf("tiptitle").starts_with("切换【"))
      << "a won fight gives no advice";
}

}  // namespace

}  // namespace kesra::test
