#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "journeys/Places.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "support/Overheard.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"
#include "ui/utils/PlayerSwitches.h"
#include "ui/utils/RectangleUtil.h"

namespace kesra::test {
namespace {

using namespace std::chrono_literals;

/// The small buttons of the mouse build's main screen, beside the map's name: each is pressed where the player sees
/// it, at every design size, and each must answer.
class MouseHudJourney : public Journey {
 protected:
  /// What stood before the press.
  struct Before {
    std::size_t browsed;
    bool hidesOthers;
  };
  struct Control {
    const char* key;
    const char* what;
    /// Whether the press was answered, given what was heard since it and what stood before it.
    std::function<bool(const Overheard&, const Before&)> answered;
  };

  /// Presses the middle of each control, where a player presses it, and reports each press that nothing answered,
  /// with what took it.
  void pressEach(const std::vector<Control>& controls, rt::Size screen) {
    for (const Control& control : controls) {
      const auto node = player.waitFor(control.key);
      const rt::Point middle = search::middleOf(node);
      const auto heard = rt::make<Overheard>();
      heard->listen("OpenOptionWnd");
      const Before before{host.browsed.size(), PlayerSwitches::hidesOtherPlayers()};
      const auto taker = rt::stage()->pointerTargetAt(middle);
      player.hover(node);
      player.clickAt(middle);
      player.wait(300ms);
      EXPECT_TRUE(control.answered(*heard, before))
          << "nothing answers a press on " << control.what << " (" << control.key << ") at " << middle.x << ","
          << middle.y << " on " << screen.width << "x" << screen.height << ", taken by "
          << (taker ? search::pathOf(taker) : "nothing");
    }
  }

  std::vector<Control> smallButtons() {
    const auto opensAnAddress = [this](const Overheard&, const Before& before) {
      return host.browsed.size() == before.browsed + 1;
    };
    const auto flipsTheSwitch = [](const Overheard&, const Before& before) {
      return PlayerSwitches::hidesOtherPlayers() != before.hidesOthers;
    };
    return {
        {"homePageSp.homePage", "the home page's anchor", opensAnAddress},
        {"luntanSp.luntan", "the forum's bubble", opensAnAddress},
        {"gmButtonSp.gmButton", "the service's question mark", opensAnAddress},
        {"concealBtnSp.concealBtn", "the other players' switch", flipsTheSwitch},
        // The settings window belongs to the touch builds; the mouse build's settings send its notification alone,
        // and nothing there opens a window for it.
        {"SetSp.Set", "the settings",
         [](const Overheard& heard, const Before&) { return heard.count("OpenOptionWnd") == 1; }},
    };
  }
};

TEST_F(MouseHudJourney, EachSmallButtonOfTheMainScreenAnswersItsPressOnEveryScreen) {
  onEachScreen(RectangleUtil::kDesignSizes, [&](rt::Size screen) {
    player.logIn(Scenario::MouseVeteran, screen);
    player.wait(1s);
    pressEach(smallButtons(), screen);
  });
}

TEST_F(MouseHudJourney, ANewCaptainsSmallButtonsAnswerTheirPressOnEveryScreen) {
  onEachScreen(RectangleUtil::kDesignSizes, [&](rt::Size screen) {
    player.logIn(Scenario::MouseNewAccount, screen);
    player.hover("startMC");
    player.click("startGame");
    player.waitForTown();
    player.wait(1s);
    pressEach(smallButtons(), screen);
  });
}

/// The small buttons stand in the grid's 40 px steps on every screen, far enough apart that the guide's arrow, 5 px
/// off the one it points at, points into the gap before it; the large screen, whose menus are doubled, draws them as
/// large as that leaves room for.
TEST_F(MouseHudJourney, TheSmallButtonsStandApartInTheirGridAndLargerOnTheLargeScreen) {
  const rt::Size sizes[] = {{1250, 650}, {1920, 1080}};
  onEachScreen(sizes, [&](rt::Size screen) {
    player.logIn(Scenario::MouseVeteran, screen);
    player.wait(1s);
    std::vector<rt::Rect> faces;
    for (const char* key : {"concealBtnSp.concealBtn", "taskPanelSp.taskPanel", "friendsBtnSp.friendsBtn",
                            "homePageSp.homePage", "luntanSp.luntan", "gmButtonSp.gmButton"}) {
      const rt::Rect face = player.waitFor(key)->globalBounds();
      EXPECT_GE(face.width, screen.width == 1920 ? 33 : 30) << key;
      faces.push_back(face);
    }
    for (const rt::Rect& one : faces) {
      for (const rt::Rect& other : faces) {
        if (other.x <= one.x || std::abs(other.y - one.y) > 1) continue;
        EXPECT_GE(other.x - one.right(), 7)
            << "two small buttons at " << one.x << " and " << other.x << ", " << one.y << " down";
      }
    }
  });
}

/// On a desktop without a browser the link buttons cannot open their page; each press then tells the player so and
/// names the page's address. The touch builds' main screen has no link buttons.
TEST_F(MouseHudJourney, WithoutABrowserTheLinkButtonsTellWhereTheirPageIs) {
  const rt::Size sizes[] = {{800, 480}, {1250, 650}};
  const std::pair<const char*, const char*> links[] = {
      {"homePageSp.homePage", "/pages/home"}, {"luntanSp.luntan", "/pages/bbs"}, {"gmButtonSp.gmButton", "/pages/gm"}};
  onEachScreen(sizes, [&](rt::Size screen) {
    player.logIn(Scenario::MouseVeteran, screen);
    player.wait(1s);
    host.hasBrowser = false;
    for (const auto& [key, page] : links) {
      ASSERT_TRUE(host.dialogs.empty());
      player.click(key);
      player.wait(300ms);
      ASSERT_EQ(host.dialogs.size(), 1u) << "nothing answers " << key << " on " << screen.width << "x" << screen.height;
      EXPECT_THAT(host.dialogs.front().text, testing::HasSubstr("无法打开浏览器"));
      EXPECT_THAT(host.dialogs.front().text, testing::HasSubstr(page));
      host.answerDialog(true);
    }
    EXPECT_TRUE(host.browsed.empty());
    host.hasBrowser = true;
  });
}

/// On a stage the main screen's buttons are laid out again for the stage; the settings there still take their press
/// and send their notification, as in the town. The mouse build registers no settings window, so none opens.
TEST_F(MouseHudJourney, OnAStageTheSettingsAnswerTheirPress) {
  const rt::Size sizes[] = {{800, 480}, {1250, 650}, {1920, 1080}};
  onEachScreen(sizes, [&](rt::Size screen) {
    player.logIn(Scenario::MouseVeteran, screen);
    goTo(player, false, Place::Stage);
    player.wait(1s);
    std::vector<Control> settings = smallButtons();
    std::erase_if(settings, [](const Control& control) { return std::string_view(control.key) != "SetSp.Set"; });
    pressEach(settings, screen);
    player.wait(1s);
    EXPECT_FALSE(player.sees("tishikuang.cancel"));
  });
}

/// The large screen draws the quick entries below the head a fifth larger than the smaller screens do, so that their
/// lines read beside the doubled head, and a press on each entry's plate still reaches that entry.
TEST_F(MouseHudJourney, OnTheLargeScreenTheQuickEntriesStandLargerAndTakeTheirPresses) {
  const rt::Size sizes[] = {{1250, 650}, {1920, 1080}};
  std::vector<double> tall;
  onEachScreen(sizes, [&](rt::Size screen) {
    player.logIn(Scenario::MouseVeteran, screen);
    player.wait(1s);
    tall.push_back(player.waitFor("intensifySp.strengthenText")->globalBounds().height);
    for (const char* key : {"intensifySp", "athleticsSp", "scrambleSp", "cateMachineSp"}) {
      const auto entry = player.waitFor(key);
      const rt::Point middle = search::middleOf(player.find(fmt::format("{}.bg", key)));
      const auto taker = rt::stage()->pointerTargetAt(middle);
      bool inside = false;
      for (const rt::Node* at = taker.get(); at && !inside; at = at->parent().get()) inside = at == entry.get();
      EXPECT_TRUE(inside) << "a press at " << middle.x << "," << middle.y << " on " << key << " on " << screen.width
                          << "x" << screen.height << " is taken by " << (taker ? search::pathOf(taker) : "nothing");
    }
  });
  ASSERT_EQ(tall.size(), 2u);
  EXPECT_GE(tall[1], 1.2 * tall[0]) << "the entries' lines stand " << tall[0] << " and " << tall[1] << " tall";
}

/// The large screen draws the task tracer two fifths larger than the 1250 wide one, its lines and tabs with it, so that
/// they read beside the doubled head and buttons; its panel stays on the screen and its fold takes its press.
TEST_F(MouseHudJourney, OnTheLargeScreenTheTaskTracerStandsLargerAndTakesItsPresses) {
  const rt::Size sizes[] = {{1250, 650}, {1920, 1080}};
  std::vector<double> line, tab;
  onEachScreen(sizes, [&](rt::Size screen) {
    player.logIn(Scenario::MouseVeteran, screen);
    player.wait(1s);
    const auto lines = player.waitFor("max.taskone");
    player.waitUntil("the tracer's lines", [&] {
      return std::ranges::any_of(search::shownFrom(lines), [](const auto& node) {
        const auto text = node.template as<rt::TextBox>();
        return text && !text->text().empty();
      });
    });
    for (const auto& node : search::shownFrom(lines)) {
      const auto text = node.as<rt::TextBox>();
      if (text && !text->text().empty()) {
        line.push_back(text->globalBounds().height / std::max(1, text->numLines()));
        break;
      }
    }
    tab.push_back(player.waitFor("current.ltbtn")->globalBounds().height);
    const rt::Rect panel = player.waitFor("max.lines")->globalBounds();
    EXPECT_TRUE(rt::Rect(0, 0, screen.width, screen.height).contains(panel))
        << "the tracer " << panel.x << "," << panel.y << " " << panel.width << "x" << panel.height << " on "
        << screen.width << "x" << screen.height;
    const auto fold = player.waitFor("max.minbtn");
    const auto taker = rt::stage()->pointerTargetAt(search::middleOf(fold));
    bool inside = false;
    for (const rt::Node* at = taker.get(); at && !inside; at = at->parent().get()) inside = at == fold.get();
    EXPECT_TRUE(inside) << "a press on the tracer's fold on " << screen.width << "x" << screen.height << " is taken by "
                        << (taker ? search::pathOf(taker) : "nothing");
  });
  ASSERT_EQ(line.size(), 2u);
  ASSERT_EQ(tab.size(), 2u);
  EXPECT_GE(line[1], 1.3 * line[0]) << "the tracer's lines stand " << line[0] << " and " << line[1] << " tall";
  EXPECT_GE(tab[1], 1.3 * tab[0]) << "the tracer's tabs stand " << tab[0] << " and " << tab[1] << " tall";
}

/// Where pictures and replies arrive when they arrive, on the two screens on which the buttons were first found dumb.
class MouseHudOnTheWallClock : public MouseHudJourney {
 protected:
  MouseHudOnTheWallClock() { runOnWallClock(); }
};

TEST_F(MouseHudOnTheWallClock, EachSmallButtonOfTheMainScreenAnswersItsPress) {
  constexpr rt::Size kScreens[] = {{960, 540}, {1250, 650}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    player.logIn(Scenario::MouseVeteran, screen);
    player.wait(1s);
    pressEach(smallButtons(), screen);
  });
}

}  // namespace
}  // namespace kesra::test
