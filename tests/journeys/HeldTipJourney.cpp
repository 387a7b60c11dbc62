#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/model/tips/TipDataVO.h"
#include "engine/display/Graph.h"
#include "engine/display/ScaleBitmap.h"
#include "gallery/GalleryWindows.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"

namespace kesra::test {
namespace {

using namespace std::chrono_literals;

/// A window whose items, rewards or partners show the shared tip while a finger holds them.
struct Held {
  std::string_view window;
  /// The part of the window whose tips are held; the whole stage when empty.
  std::string_view within = {};
  /// From the opened window to what shows the tips.
  std::function<void(Driver&)> then = {};
};

void openMail(Driver& player) {
  player.clickText("仓库分配");
  player.waitFor("inboxpanel.return");
  player.waitUntil("the item icons", [&] { return player.findAll("icon").size() >= 2; });
  player.wait(1s);
}

void openWarehouse(Driver& player) {
  player.click("joinguild.labenButten.warehouse");
  player.waitFor("joinguild.depository.itemstorage.package.0.itemBox");
  player.wait(1s);
}

const Held kWindows[] = {
    {"bag", "mybag"},
    {"shop", "shop"},
    {"stage-challenge"},
    {"fight-result"},
    {"mailbox", "inboxpanel", openMail},
    {"daily-tasks", "taskPanel"},
    {"guild", "joinguild.depository", openWarehouse},
    {"treasures"},
    {"partners", "myxinfobg"},
    {"recharge-ranking", "chargeRank_rec"},
    {"rankings", "right", [](Driver& player) { player.waitFor("box"); }},
    {"island-war"},
};

const gallery::Window* windowNamed(std::string_view name) {
  for (const auto& group : gallery::groups()) {
    for (const auto& window : group.windows) {
      if (window.name == name) return &window;
    }
  }
  return nullptr;
}

/// Something that shows a tip to a finger held on it.
bool holdsATip(const rt::Ref<rt::Node>& node) {
  const auto graph = node.as<Graph>();
  const auto tip = graph ? graph->obj().as<TipDataVO>() : nullptr;
  if (!tip || tip->data.isNone()) return false;
  const auto lines = tip->data.as<SimpleTipsVO>();
  return !lines || !lines->arr.empty();
}

/// The shown nodes that show a tip, in drawing order: also the clear areas that some windows lay over their rewards.
void collectTipped(const rt::Ref<rt::Node>& node, std::vector<rt::Ref<rt::Node>>& found) {
  if (!node->visible()) return;
  if (holdsATip(node)) found.push_back(node);
  if (const auto box = node.as<rt::Container>()) {
    for (const auto& child : box->children()) collectTipped(child, found);
  }
}

/// Where the tip stands: its background, without the empty fields of its pool that may reach past it.
rt::Rect tipBox(const rt::Ref<BagTipsWin>& tip) {
  for (int i = 0; i < tip->numChildren(); ++i) {
    if (const auto back = tip->getChildAt(i).as<ScaleBitmap>()) return back->getBounds(rt::stage());
  }
  return {};
}

/// On the touch builds the tip stays for as long as the finger holds, however the window takes the pointer leaving
/// the target whose input the tip switches off, and goes when it lifts. It stands in the middle of the half of the
/// screen away from the finger, on the small screen and the large one alike.
class HeldTipJourney : public Journey, public testing::WithParamInterface<std::tuple<Held, rt::Size>> {
 protected:
  HeldTipJourney() {
    server.prepare([this](sandbox::Player& peer) {
      if (window_ && window_->world) window_->world(peer);
    });
  }

  const Held& held() const { return std::get<0>(GetParam()); }
  rt::Size screen() const { return std::get<1>(GetParam()); }

  const gallery::Window* window_ = nullptr;
};

TEST_P(HeldTipJourney, TheTipStaysWhileTheFingerHolds) {
  window_ = windowNamed(held().window);
  ASSERT_TRUE(window_) << held().window;
  player.keepActivities = window_->greeted;
  player.logIn(Scenario::Veteran, screen());
  window_->open(player, true);
  settle();
  player.wait(1500ms);

  if (held().then) held().then(player);
  const rt::Ref<rt::Node> root = held().within.empty() ? rt::Ref<rt::Node>(rt::stage()) : player.find(held().within);
  ASSERT_TRUE(root) << held().within;
  std::vector<rt::Ref<rt::Node>> tipped;
  collectTipped(root, tipped);
  // The first of each place that a finger can reach: a slot of each kind.
  std::set<std::string> places;
  const auto tip = TipsVO::getInstance()->bagTipsWin;
  const auto shown = [&] { return tip->visible() && tip->parent(); };
  for (const auto& target : tipped) {
    const std::string place = search::pathOf(target);
    if (places.contains(place) || !search::openPointOf(target)) continue;
    places.insert(place);
    player.press(target);
    player.wait(800ms);
    EXPECT_TRUE(shown()) << place << ": held for longer than half a second";
    // In the middle of the half of the screen away from the finger.
    const double half = screen().width / 2.0;
    const bool fingerRight = rt::stage()->pointerPosition().x > half;
    const rt::Rect box = tipBox(tip);
    EXPECT_NEAR(box.x + box.width / 2, (fingerRight ? 0 : half) + half / 2, 1) << place;
    EXPECT_NEAR(box.y + box.height / 2, screen().height / 2.0, 1) << place;
    player.wait(3s);
    EXPECT_TRUE(shown()) << place << ": still held";
    if (places.size() == 1) player.screenshot(fmt::format("held-tip-{}-{}", held().window, screen().width));
    player.release();
    player.wait(200ms);
    EXPECT_FALSE(shown()) << place << ": the finger lifted";
  }
  EXPECT_FALSE(places.empty()) << "nothing in the window shows a tip";
}

INSTANTIATE_TEST_SUITE_P(, HeldTipJourney,
                         testing::Combine(testing::ValuesIn(kWindows),
                                          testing::Values(rt::Size{1250, 650}, rt::Size{1920, 1080})),
                         [](const auto& held) {
                           const rt::Size screen = std::get<1>(held.param);
                           std::string name;
                           for (const char c : std::get<0>(held.param).window) {
                             if (c != '-') name += c;
                           }
                           return fmt::format("{}_{}x{}", name, screen.width, screen.height);
                         });

}  // namespace
}  // namespace kesra::test
