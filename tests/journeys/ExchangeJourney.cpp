#include <algorithm>
#include <cstdlib>
#include "Places.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Notification.h"
#include "sandbox/server/features/Character.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "support/layout/LayoutCheck.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/NPC.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kExchangeNpc = 10104, kUsesRequest = 10340, kExchangeRequest = 10341;
constexpr int kSnowSeller = 10105, kSnowRequest = 10352, kSnowCone = 2291, kSnowPack = 2292;

class ExchangeJourney : public BothBuildsJourney {
 protected:
  /// The traders stand at the far end of the harbour: a route takes the player there, as the task tracer's does.
  void walkTo(int npc) {
    rt::sendNotification("Automatic_Search_SceneMap", rt::ValueMap{{"type", "2"}, {"value", npc}, {"mapID", 1}});
  }
  void openExchange() {
    player.logIn(GetParam());
    walkTo(kExchangeNpc);
    player.waitForText("深海蓝晶");
    player.wait(std::chrono::milliseconds(800));
  }
  /// The exchange button of the row whose reward is that item.
  rt::Ref<Button> buttonOf(std::string_view reward) {
    for (const auto& button : player.findAll("OkExchange")) {
      const auto name = button->parent()->getChildByName("itemname2");
      if (name && name.cast<TextField>()->text() == reward) return button.cast<Button>();
    }
    throw rt::Error("no row of " + std::string(reward));
  }
  std::string costLineOf(std::string_view reward, std::string_view box, std::string_view line) {
    const auto cell = buttonOf(reward)->parent();
    return cell->getChildByName(box)
        .cast<rt::Container>()
        ->getChildByName(line.substr(0, 5))
        .cast<rt::Container>()
        ->getChildAt(0)
        .cast<TextField>()
        ->text();
  }
};

TEST_P(ExchangeJourney, RowsShowTheirCostsAndAnExchangeCountsAgain) {
  openExchange();
  EXPECT_EQ(server.countReceived(kUsesRequest), 1u);
  EXPECT_EQ(costLineOf("深海蓝晶", "blue1", "text1"), "128万/5万");
  EXPECT_EQ(costLineOf("沉船宝箱", "blue1", "text1"), "128万/1亿");
  EXPECT_TRUE(buttonOf("深海蓝晶")->mouseEnabled());
  EXPECT_FALSE(buttonOf("沉船宝箱")->mouseEnabled()) << "not silver enough";
  EXPECT_FALSE(buttonOf("生命贝壳")->mouseEnabled()) << "a row that is never usable";
  screenshot("exchange");

  const double silver = role()->silver();
  player.click(buttonOf("深海蓝晶"));
  player.waitForRequest(kExchangeRequest);
  EXPECT_THAT(server.received(kExchangeRequest), Words(0, testing::_, 1));
  player.waitForText("兑换成功!您获得:深海蓝晶");
  player.waitUntil("the uses asked again", [&] { return server.countReceived(kUsesRequest) == 2; });
  EXPECT_EQ(role()->silver(), silver - 50000);

  // A row of one use is used up after it.
  player.click(buttonOf("藏宝图"));
  player.waitForText("兑换成功!您获得:藏宝图");
  player.waitUntil("the row used up", [&] { return !buttonOf("藏宝图")->mouseEnabled(); });

  server.replaceNextReply(kExchangeRequest, Player::head().u32(0, 6, 0).u64(0, 0, 0));
  player.click(buttonOf("深海蓝晶"));
  player.waitForText("超过次数");

  player.clickText("节日兑换");
  player.waitUntil("the festival's row",
                   [&] { return player.findAll("OkExchange").size() >= 1 && player.seesText("沉船宝箱"); });
  screenshot("exchange-festival");
}

TEST_P(ExchangeJourney, AShortAmountReadsOnItsPlate) {
  openExchange();
  const auto cell = buttonOf("沉船宝箱")->parent();
  const auto amount = cell->getChildByName("blue1").cast<rt::Container>()->getChildByName("text1");
  const rt::Rect box = amount.cast<rt::Container>()->getChildAt(0)->globalBounds();
  const rt::Ref<rt::Stage> stage = rt::stage();
  stage->render();
  const rt::Ref<rt::Bitmap> screen = stage->screen();
  const double ratio = screen->width() / stage->stageWidth();
  const auto at = [&](int x, int y) {
    return screen->pixels()[size_t(y) * size_t(screen->width()) + size_t(x)] & 0xFFFFFF;
  };
  // The plate shows where the letters leave it, in the row of pixels just above them.
  const int left = int(box.x * ratio), right = int(box.right() * ratio), top = int(box.y * ratio);
  const std::uint32_t plate = at(left + 1, top);
  // A thin stroke a dark outline eats into shows no pixel of the short colour: most of what the letters draw must
  // stand out from the plate, not only the flat strokes.
  int drawn = 0, standing = 0;
  for (int y = top; y < int(box.bottom() * ratio); ++y) {
    for (int x = left; x < right; ++x) {
      const auto step = [&](int shift) { return std::abs(int(at(x, y) >> shift & 0xFF) - int(plate >> shift & 0xFF)); };
      if (std::max({step(0), step(8), step(16)}) < 24) continue;  // the plate's own shading
      ++drawn;
      if (layout::contrast(at(x, y), plate) >= 3) ++standing;
    }
  }
  ASSERT_GT(drawn, 0);
  EXPECT_GE(standing * 2, drawn) << standing << " of " << drawn << " pixels stand out on #" << std::hex << plate;
}

TEST_P(ExchangeJourney, OnALargeScreenTheRowsStandBetweenTheTabsAndThePageArrows) {
  player.logIn(GetParam(), {1920, 1080});
  walkTo(kExchangeNpc);
  player.waitForText("深海蓝晶");
  player.wait(std::chrono::milliseconds(800));
  const rt::Rect tabs = player.find("labelTeam.teamLabel")->globalBounds();
  const rt::Rect arrow = player.find("pageBox.leftarrow")->globalBounds();
  for (const char* reward : {"沉船宝箱", "藏宝图", "深海蓝晶"}) {
    const rt::Rect row = buttonOf(reward)->parent()->globalBounds();
    EXPECT_GT(row.y, tabs.bottom()) << reward;
    EXPECT_LT(row.bottom(), arrow.y) << reward << " runs over the page arrows";
    EXPECT_GT(row.height, 150) << reward << " is drawn at the small screen's size";
  }
}

TEST_P(ExchangeJourney, TheSnowSellerWantsEnoughCones) {
  server.prepare([](Player& player) {
    for (sandbox::Stack& stack : player.state<sandbox::Character>().bag) {
      if (stack.itemId == kSnowCone) stack.count = 5;
    }
  });
  player.logIn(GetParam());
  walkTo(kSnowSeller);
  player.click("ExchangeBtn.intensify");
  player.waitForText("兑换失败！背包内的雪糕不足！");
  EXPECT_EQ(server.countReceived(kSnowRequest), 0u);
}

// The veteran comes into the town with 25 snow cones while the snow activity runs: walked up to by presses on the
// quay, the ice seller trades them ten for a pack, and the two packs lie in the bag's chests.
TEST_P(ExchangeJourney, TheSnowSellerTradesTheConesOfTheBagForPacks) {
  player.logIn(GetParam());
  ASSERT_EQ(GoodsVO::getInstance()->numberById(kSnowCone), 25);
  const auto seller = SceneUtils::sceneRole()->searchNPC(kSnowSeller);
  ASSERT_TRUE(seller);
  comeInSightOf(player, seller);
  player.click(seller);
  player.click(player.waitFor("ExchangeBtn.intensify"));
  player.waitForRequest(kSnowRequest);
  EXPECT_THAT(server.received(kSnowRequest), Words(0, testing::_, 100));
  player.waitForText("兑换成功!您消耗:20个雪糕获得2个韦德礼包！");
  EXPECT_EQ(GoodsVO::getInstance()->numberById(kSnowCone), 5);
  EXPECT_EQ(GoodsVO::getInstance()->numberById(kSnowPack), 2);
  EXPECT_FALSE(player.sees("ExchangeBtn.intensify")) << "the dialog stays after the exchange";

  // The new stack leads the tab of chests: held on the touch builds, under the pointer on the mouse build.
  player.wait(3s);
  goTo(player, isTouch(), Place::Bag);
  const auto packs = bagCell(player, isTouch(), 0);
  if (isTouch()) {
    player.press(packs);
  } else {
    rt::stage()->pointerMove(*search::openPointOf(packs));
  }
  player.waitForText("韦德礼包");
  if (isTouch()) player.release();
  screenshot("snow-packs-in-the-bag");
}

}  // namespace

PLAY_IN_BOTH_BUILDS(ExchangeJourney);

}  // namespace kesra::test
