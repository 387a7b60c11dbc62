#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gallery/GalleryWindows.h"
#include "modules/commonmultiuse/view/CommonMultiUseWin.h"
#include "modules/consume/view/ConsumeWin.h"
#include "modules/equip/view/UpEquipLevelWin.h"
#include "modules/inherit/view/PartnerInheritWnd.h"
#include "modules/interaction/view/InteractionWin.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "shell/ValtekPayMentWin.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"
#include "ui/custom/BaseWin.h"
#include "ui/win/AlertBox.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::test::backkey {
namespace {

using namespace std::chrono_literals;
using gallery::Builds;
using gallery::Window;

/// What the back key does in a window: the window stack closes its oldest window, or, with none on the stack, the
/// game asks whether to quit. A question box over the windows takes the key first and is answered as by its close.
enum class Back { Closes, AsksToQuit, Answers };

struct Expected {
  std::string_view window;
  Back back;
  /// Where the mouse build differs.
  std::optional<Back> inMouseBuild = {};
};

/// Every window of the gallery. Those that place themselves, without the window stack, leave the stack empty, so that
/// the back key asks whether to quit over them.
constexpr std::array kExpected{
    // Before the town, and the town's own screens and panels.
    Expected{"title", Back::AsksToQuit},
    Expected{"server-list", Back::AsksToQuit},
    Expected{"creation", Back::AsksToQuit},
    Expected{"town", Back::AsksToQuit},
    Expected{"activities", Back::AsksToQuit},
    Expected{"npc-dialog", Back::AsksToQuit},
    Expected{"chart", Back::AsksToQuit},
    Expected{"stage-list", Back::AsksToQuit},
    Expected{"stage", Back::AsksToQuit},
    Expected{"stage-fight", Back::AsksToQuit},
    Expected{"chat", Back::AsksToQuit},
    Expected{"chain-guide", Back::Closes},
    Expected{"settings", Back::Closes},
    Expected{"activity-menu", Back::AsksToQuit},
    Expected{"daily-menu", Back::AsksToQuit},
    Expected{"stage-clear", Back::AsksToQuit},
    Expected{"stage-clear-rewards", Back::AsksToQuit},
    Expected{"log-book", Back::Closes},
    Expected{"guide", Back::AsksToQuit},
    Expected{"faction-choice", Back::AsksToQuit},
    Expected{"faction-choice-question", Back::Answers},
    Expected{"exciting-details", Back::AsksToQuit},
    Expected{"chat-box", Back::AsksToQuit},
    // The crew.
    Expected{"bag", Back::Closes},
    Expected{"bag-tip", Back::Closes},
    Expected{"bag-use-menu", Back::Closes},
    Expected{"quantity", Back::Closes},
    Expected{"player-sheet", Back::Closes},
    Expected{"player-ranks", Back::Closes},
    Expected{"friends", Back::Closes},
    // The row's menu stands over the friends window and takes the key first, as a question box does.
    Expected{"player-menu", Back::Answers},
    Expected{"private-chat", Back::AsksToQuit},
    Expected{"other-player", Back::Closes},
    Expected{"formation", Back::Closes},
    Expected{"formation-partner-tip", Back::Closes},
    Expected{"partner-skills", Back::Closes},
    Expected{"partners", Back::Closes},
    // Off the stack, over the partner window (the mouse build hides the roster under it): the key closes it alone.
    Expected{"inheritance", Back::Answers},
    Expected{"dismissal", Back::Closes},
    Expected{"quality-up", Back::Answers},
    Expected{"training-tree", Back::Closes},
    Expected{"aura", Back::Closes},
    // Workshops.
    Expected{"equipment-workshop", Back::AsksToQuit},
    Expected{"batch-refine", Back::AsksToQuit},
    Expected{"batch-refine-outcomes", Back::AsksToQuit},
    Expected{"shell-workshop", Back::AsksToQuit},
    Expected{"shell-merge", Back::AsksToQuit},
    Expected{"treasures", Back::Closes},
    Expected{"treasure-comparison", Back::Closes},
    Expected{"treasure-workshop", Back::Closes},
    Expected{"ship", Back::Closes},
    Expected{"ship-looks", Back::Closes},
    Expected{"feast", Back::Closes},
    Expected{"tavern", Back::AsksToQuit},
    Expected{"tavern-bout", Back::AsksToQuit},
    Expected{"tavern-partner", Back::Closes},
    // Fights.
    Expected{"arena", Back::AsksToQuit},
    Expected{"arena-ranking", Back::AsksToQuit},
    Expected{"arena-rewards", Back::AsksToQuit},
    Expected{"arena-fight", Back::AsksToQuit},
    Expected{"fight-result", Back::AsksToQuit},
    Expected{"capture", Back::Closes},
    Expected{"capture-refresh", Back::Answers},
    Expected{"stage-challenge", Back::Closes},
    Expected{"idle-fighting", Back::AsksToQuit},
    // The menu.
    Expected{"mailbox", Back::Closes},
    Expected{"mail-picker", Back::Closes},
    Expected{"tasks", Back::Closes},
    Expected{"rankings", Back::Closes},
    Expected{"shop", Back::AsksToQuit},
    Expected{"vip-board", Back::Closes},
    Expected{"exchange", Back::AsksToQuit},
    Expected{"snow-trader", Back::AsksToQuit},
    // Daily play.
    Expected{"daily-tasks", Back::Closes},
    Expected{"daily-activities", Back::Closes},
    Expected{"daily-bonus", Back::Closes},
    Expected{"festival", Back::Closes},
    Expected{"quiz", Back::AsksToQuit},
    Expected{"fishing", Back::Closes},
    Expected{"fishing-batch", Back::Answers},
    Expected{"deep-sea-hunt", Back::Closes},
    Expected{"team-hunt", Back::Closes},
    Expected{"team-hunt-teams", Back::Closes},
    Expected{"team-hunt-buffs", Back::Closes},
    // Fortune.
    Expected{"prize-wheel", Back::Closes},
    Expected{"blessing", Back::Closes},
    Expected{"jump", Back::Closes},
    Expected{"gold-draw", Back::Closes},
    Expected{"credit", Back::AsksToQuit},
    Expected{"recruit", Back::AsksToQuit},
    Expected{"partner-recharge", Back::AsksToQuit},
    Expected{"continuous-login", Back::AsksToQuit},
    Expected{"vulture-recharge", Back::AsksToQuit},
    Expected{"treasure-event", Back::Closes},
    // Offers. The top-up box lies on the stage, above the windows and off their stack.
    Expected{"top-up", Back::Answers},
    Expected{"gift-packs", Back::Closes},
    Expected{"vip-gift", Back::AsksToQuit},
    Expected{"first-recharge", Back::Closes},
    Expected{"second-recharge", Back::AsksToQuit},
    Expected{"promotion", Back::AsksToQuit},
    Expected{"recharge-ranking", Back::AsksToQuit},
    Expected{"second-recharge-ranking", Back::Closes},
    Expected{"consumption-ranking", Back::Closes},
    // Events.
    Expected{"world-boss", Back::AsksToQuit},
    Expected{"siege", Back::AsksToQuit},
    Expected{"island-war", Back::AsksToQuit},
    Expected{"faction-war", Back::AsksToQuit},
    Expected{"cross-server-war", Back::AsksToQuit},
    Expected{"world-boss-fight", Back::AsksToQuit},
    Expected{"siege-fight", Back::AsksToQuit},
    Expected{"island-war-fight", Back::AsksToQuit},
    Expected{"faction-war-map", Back::AsksToQuit},
    Expected{"faction-war-stars", Back::AsksToQuit},
    Expected{"faction-war-report", Back::AsksToQuit},
    Expected{"cross-server-bracket", Back::AsksToQuit},
    Expected{"faction-stake", Back::AsksToQuit},
    Expected{"cross-server-stake", Back::AsksToQuit},
    Expected{"cross-server-champion", Back::AsksToQuit},
    Expected{"cross-server-heats", Back::AsksToQuit},
    Expected{"cross-server-report", Back::AsksToQuit},
    Expected{"cross-server-my-stakes", Back::AsksToQuit},
    Expected{"cross-server-worth", Back::AsksToQuit},
    Expected{"cross-server-final", Back::AsksToQuit},
    // The guild.
    Expected{"guild-list", Back::Closes},
    Expected{"guild", Back::Closes},
    Expected{"guild-donation", Back::Closes},
    Expected{"guild-warehouse-count", Back::Answers},
    Expected{"guild-transfer", Back::Closes},
    Expected{"guild-boss", Back::AsksToQuit},
    Expected{"guild-battle", Back::AsksToQuit},
    // A new captain's.
    Expected{"story-plot", Back::AsksToQuit},
    Expected{"first-clear-prompt", Back::AsksToQuit},
    Expected{"new-welcome", Back::AsksToQuit},
};

struct Setting {
  Scenario build;
  std::size_t group;
};

std::vector<Setting> settings() {
  std::vector<Setting> all;
  for (const Scenario build : {Scenario::Veteran, Scenario::MouseVeteran}) {
    for (std::size_t group = 0; group < gallery::groups().size(); ++group) all.push_back({build, group});
  }
  return all;
}

bool in(Builds builds, bool touch) { return builds == Builds::Both || (builds == Builds::Touch) == touch; }

std::vector<rt::Ref<rt::Node>> shownWindows() {
  std::vector<rt::Ref<rt::Node>> windows = search::shownFrom(rt::stage());
  std::erase_if(windows, [](const auto& node) { return !node.template as<BaseWin>(); });
  return windows;
}

bool shows(const rt::Ref<rt::Node>& window) { return std::ranges::count(shownWindows(), window) > 0; }

/// A box over the windows, off their stack: the confirm box, the count box, the spending question, the quality-up
/// dialog, the inheritance window or a player's menu. The spending question stands on the stage before its layout is
/// built, drawing nothing.
bool isQuestion(const rt::Ref<rt::Node>& node) {
  return node.as<AlertBox>() || node.as<commonmultiuse::CommonMultiUseWin>() || node.as<consume::ConsumeWin>() ||
         node.as<equip::UpEquipLevelWin>() || node.as<inherit::PartnerInheritWnd>() ||
         node.as<interaction::InteractionWin>();
}

/// The top-up box, a plain sprite on the stage, shows.
bool asksForAnAmount() {
  const auto box = ValtekPayMentWin::getInstance();
  return box->isOnStage() && box->visible();
}

/// A question box shows.
bool asks() {
  return asksForAnAmount() || std::ranges::any_of(shownWindows(), [](const auto& node) {
           return isQuestion(node) && node.template as<BaseWin>()->isShowing();
         });
}

std::string keysOf(const std::vector<UILayoutManager::Entry>& entries) {
  std::string keys;
  for (const auto& entry : entries) keys += (keys.empty() ? "" : ", ") + entry.key;
  return keys.empty() ? "none" : keys;
}

/// Opens every window of the gallery from a fresh login and presses the back key in it.
class BackKeyJourney : public Journey, public testing::WithParamInterface<Setting> {
 protected:
  BackKeyJourney() {
    server.prepare([this](sandbox::Player& peer) {
      if (window_ && window_->world) window_->world(peer);
    });
  }

  bool touch() const { return GetParam().build == Scenario::Veteran; }

  void open(const Window& window) {
    window_ = &window;
    player.keepActivities = window.greeted;
    window.atLaunch ? player.launch() : player.logIn(gallery::accountFor(window, GetParam().build));
    window.open(player, touch());
    settle();
    player.wait(1500ms);
  }

  void pressBack(const Window& window, Back expected) {
    const auto stack = UILayoutManager::getInstance();
    const std::vector<UILayoutManager::Entry> listed = stack->queneList;
    const auto before = shownWindows();
    const std::size_t asked = host.dialogs.size();
    const bool asking = asks();
    player.pressKey(rt::key::Back);
    settle();
    if (expected == Back::Answers) {
      ASSERT_TRUE(asking) << window.name << " shows no question";
      EXPECT_EQ(host.dialogs.size(), asked) << window.name << ": the back key asks to quit";
      EXPECT_FALSE(asks()) << window.name << ": the question stays";
      for (const auto& shown : before) {
        if (isQuestion(shown)) continue;
        EXPECT_TRUE(shows(shown)) << window.name << ": " << search::pathOf(shown) << " closes under the question";
      }
      return;
    }
    ASSERT_FALSE(asking) << window.name << " shows a question, which the back key answers";
    if (expected == Back::Closes) {
      ASSERT_FALSE(listed.empty()) << window.name << " is not on the window stack";
      EXPECT_EQ(host.dialogs.size(), asked) << window.name << ": the back key asks to quit";
      const auto& oldest = listed.front();
      EXPECT_TRUE(std::ranges::none_of(stack->queneList, [&](const auto& entry) { return entry.key == oldest.key; }))
          << window.name << ": " << oldest.key << " stays on the stack";
      EXPECT_FALSE(shows(oldest.item)) << window.name << ": " << oldest.key << " still shows";
      for (std::size_t n = 1; n < listed.size(); ++n) {
        EXPECT_TRUE(shows(listed[n].item)) << window.name << ": " << listed[n].key << " closes along";
      }
      return;
    }
    ASSERT_TRUE(listed.empty()) << window.name << " is on the window stack under " << keysOf(listed);
    player.waitUntil("the question whether to quit", [&] { return host.dialogs.size() > asked; });
    EXPECT_THAT(host.dialogs.back().text, testing::HasSubstr("您确定要退出"));
    host.answerDialog(false);
    settle();
    EXPECT_FALSE(host.hasQuit);
    for (const auto& shown : before) {
      EXPECT_TRUE(shows(shown)) << window.name << ": " << search::pathOf(shown) << " closes under the question";
    }
  }

 private:
  const Window* window_ = nullptr;
};

TEST_P(BackKeyJourney, ClosesTheOldestStackedWindowOrAsksToQuit) {
  bool fresh = true;
  for (const Window& window : gallery::groups()[GetParam().group].windows) {
    if (!in(window.builds, touch())) continue;
    const auto expected = std::ranges::find(kExpected, window.name, &Expected::window);
    if (expected == kExpected.end()) {
      ADD_FAILURE() << window.name << " has no expected answer to the back key";
      continue;
    }
    if (!fresh) restart();
    fresh = false;
    try {
      open(window);
      pressBack(window, touch() ? expected->back : expected->inMouseBuild.value_or(expected->back));
    } catch (const std::exception& error) {
      ADD_FAILURE() << window.name << ": " << error.what();
    }
  }
}

// The first top-up's window asks for an amount through the top-up box over it: the key closes the box and leaves the
// window be, and a second key closes the window.
TEST_F(Journey, TheBackKeyClosesTheTopUpBoxOverTheWindowThatOpenedIt) {
  const auto offers = std::ranges::find(gallery::groups(), "Offers", &gallery::Group::name);
  ASSERT_NE(offers, gallery::groups().end());
  const auto found = std::ranges::find(offers->windows, "first-recharge", &Window::name);
  ASSERT_NE(found, offers->windows.end());
  const Window& window = *found;
  server.prepare([&](sandbox::Player& peer) { window.world(peer); });
  player.logIn(gallery::accountFor(window, Scenario::Veteran));
  window.open(player, true);
  settle();
  const auto stack = UILayoutManager::getInstance();
  ASSERT_EQ(stack->queneList.size(), 1u);
  const auto firstTopUp = stack->queneList.front().item;
  player.click("chongzhiBtn");
  player.waitUntil("the top-up box", asksForAnAmount);
  const std::size_t asked = host.dialogs.size();
  player.pressKey(rt::key::Back);
  settle();
  EXPECT_FALSE(asksForAnAmount());
  EXPECT_TRUE(shows(firstTopUp));
  EXPECT_EQ(host.dialogs.size(), asked);
  player.pressKey(rt::key::Back);
  settle();
  EXPECT_FALSE(shows(firstTopUp));
  EXPECT_EQ(host.dialogs.size(), asked);
}

// A window's own menus and pop-ups close with it, on the back key as by its close button, and no press can reach them
// in the town afterwards: the bag's menu beside a chosen item and the quantity asked over it, and the partner's
// details over the roster.
TEST_F(Journey, TheBackKeyTakesAWindowsMenusAndPopUpsWithIt) {
  const auto crew = std::ranges::find(gallery::groups(), "Crew", &gallery::Group::name);
  ASSERT_NE(crew, gallery::groups().end());
  bool fresh = true;
  for (const std::string_view name : {"bag-use-menu", "quantity", "dismissal"}) {
    const auto found = std::ranges::find(crew->windows, name, &Window::name);
    ASSERT_NE(found, crew->windows.end());
    for (const Scenario build : {Scenario::Veteran, Scenario::MouseVeteran}) {
      SCOPED_TRACE(fmt::format("{}, {}", name, build == Scenario::Veteran ? "touch" : "mouse"));
      if (!std::exchange(fresh, false)) restart();
      server.prepare([&](sandbox::Player& peer) {
        if (found->world) found->world(peer);
      });
      player.logIn(gallery::accountFor(*found, build));
      found->open(player, build == Scenario::Veteran);
      settle();
      player.wait(1500ms);
      const auto stack = UILayoutManager::getInstance();
      ASSERT_EQ(stack->queneList.size(), 1u);
      const rt::Ref<rt::Container> home = stack->queneList.front().item->parent();
      const auto ownedByTheWindow = [&] {
        return std::ranges::count_if(shownWindows(), [&](const auto& shown) {
          return shown->parent() == home && shown.template as<BaseWin>()->dic;
        });
      };
      ASSERT_GT(ownedByTheWindow(), 1) << "nothing beside the window";
      player.pressKey(rt::key::Back);
      settle();
      EXPECT_TRUE(stack->queneList.empty());
      EXPECT_EQ(ownedByTheWindow(), 0) << "a pop-up of the window stays in the town";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, BackKeyJourney, testing::ValuesIn(settings()), [](const auto& setting) {
  return fmt::format("{}_{}", setting.param.build == Scenario::Veteran ? "Touch" : "Mouse",
                     gallery::groups()[setting.param.group].name);
});

}  // namespace
}  // namespace kesra::test::backkey
