#include <algorithm>

#include "FoldedMenu.h"
#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Notification.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kShopTimeRequest = 10304, kShopBuyRequest = 10339;

class ShopJourney : public BothBuildsJourney {
 protected:
  /// The touch builds keep the menu's second bar folded.
  void clickMenu(std::string_view key) { clickInSecondBar(player, isTouch(), key); }
  void openShop(rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    clickMenu("Shop.Shop");
    player.waitForText("朗姆酒");
    player.wait(std::chrono::milliseconds(800));
  }
  /// The buy button of the first offer shown of that item.
  rt::Ref<rt::Node> enterOf(std::string_view name) {
    for (const auto& label : player.findAll("itemname")) {
      const auto cell = label->parent() ? label->parent()->parent() : nullptr;
      if (!cell || label.cast<TextField>()->text() != name) continue;
      if (const auto button = cell->getChildByName("enter")) return button;
    }
    throw rt::Error("no offer of " + std::string(name));
  }
};

TEST_P(ShopJourney, TheShopAsksItsActivitiesOneByOneAndBuysThroughTheDialog) {
  openShop();
  // The timed activities of the table, each asked after the answer before.
  EXPECT_GE(server.countReceived(kShopTimeRequest), 3u);
  // The tab shown first fills its page down each column and on into the last, where three offers stood in two.
  const rt::Rect shelf = player.find("shop.box.shelf")->globalBounds();
  double right = 0;
  int shown = 0;
  for (const auto& name : player.findAll("itemname")) {
    const rt::Rect box = name->globalBounds();
    if (!name->visible() || box.x > shelf.x + shelf.width) continue;
    ++shown;
    right = std::max(right, box.x);
  }
  EXPECT_EQ(shown, 7);
  EXPECT_GT(right, shelf.x + shelf.width * 3 / 4) << "an offer in the page's last column";
  screenshot("shop");

  player.click(enterOf("朗姆酒"));
  player.waitForText("您当前为VIP 5 ，享受 8.5 折扣优惠");
  // On a phone the tap leaves no caret behind the figure: the digit replaces the 1 it holds.
  isTouch() ? player.tapAndType("tishikuang.Counttext2", "2") : player.type("tishikuang.Counttext2", "2");
  EXPECT_EQ(player.textOf("tishikuang.Counttext2"), "2");
  player.waitForText("170沙银");
  screenshot("shop-dialog");
  const double silver = role()->silver();
  player.click("tishikuang.OK");
  player.waitForRequest(kShopBuyRequest);
  EXPECT_THAT(server.received(kShopBuyRequest), Words(0, 0, 101, 2));
  player.waitForText("购买成功！您花费 170沙银 购买了");
  EXPECT_EQ(role()->silver(), silver - 170);
  player.waitUntilGone("tishikuang.OK");
}

TEST_P(ShopJourney, AnEmptiedCountTakesTheDigitsTypedNext) {
  constexpr rt::Size kScreens[] = {{800, 480}, {960, 640}, {1250, 650}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    openShop(screen);
    player.click(enterOf("朗姆酒"));
    player.waitFor("tishikuang.OK");
    // The player presses into the field, rubs the 1 out and types the count he wants.
    player.click("tishikuang.Counttext2");
    player.pressKey(rt::key::Backspace);
    EXPECT_EQ(player.textOf("tishikuang.Counttext2"), "0");
    rt::stage()->textInput("3");
    player.wait(std::chrono::milliseconds(50));
    EXPECT_EQ(player.textOf("tishikuang.Counttext2"), "3");
    rt::stage()->textInput("1");
    player.wait(std::chrono::milliseconds(50));
    EXPECT_EQ(player.textOf("tishikuang.Counttext2"), "31");
    player.pressKey(rt::key::Backspace);
    player.pressKey(rt::key::Backspace);
    rt::stage()->textInput("0");
    rt::stage()->textInput("2");
    player.wait(std::chrono::milliseconds(50));
    EXPECT_EQ(player.textOf("tishikuang.Counttext2"), "2");
    player.waitForText("170沙银");
    player.click("tishikuang.OK");
    player.waitForRequest(kShopBuyRequest);
    EXPECT_THAT(server.received(kShopBuyRequest), Words(0, 0, 101, 2));
  });
}

TEST_P(ShopJourney, RefusalsKeepTheDialogAndASecondShowClosesTheShop) {
  server.prepare([](Player& player) { player.state<sandbox::Character>().flags.insert(300); });
  openShop();
  player.clickText("道具");
  player.waitForText("精铁锭");
  screenshot("shop-tab2");

  // Limited goods: one at most, and the maximum button says why.
  player.click(enterOf("精铁锭"));
  player.waitForText("当前商品不享受折扣优惠");
  EXPECT_EQ(player.textOf("tishikuang.Counttext2"), "1");
  player.click("tishikuang.genghuan");
  player.waitForText("对不起，该商品为限购商品，无法添加数量！");
  server.replaceNextReply(kShopBuyRequest, Player::head().u32(202, 1, 5).u64(0, 0, 0).u32(0, 0));
  player.click("tishikuang.OK");
  player.waitForText("钱不足");
  EXPECT_TRUE(player.sees("tishikuang.OK")) << "a refused buy keeps the dialog";
  player.click("tishikuang.cancel");
  player.waitUntilGone("tishikuang.OK");

  // A partner that is owned already is not sold again.
  const auto buys = server.countReceived(kShopBuyRequest);
  player.click(enterOf("沉船宝箱"));
  player.waitFor("tishikuang.OK");
  player.click("tishikuang.OK");
  player.waitForText("伙伴已存在，不可以购买！");
  EXPECT_EQ(server.countReceived(kShopBuyRequest), buys);
  player.click("tishikuang.close");
  player.waitUntilGone("tishikuang.OK");

  // The shop covers the menu, so its button's notification comes as the menu would send it.
  rt::sendNotification(MainType::SHOW, {}, MainType::SHOP);
  player.wait(std::chrono::milliseconds(200));
  EXPECT_TRUE(player.sees("shop.close")) << "it fades out first";
  player.waitUntilGone("shop.close");
}

/// A tab that cannot be pressed while its activity does not run is drawn out of use: washed-out grey, far lighter
/// than the brown tabs beside it, with its caption faint on it.
TEST_P(ShopJourney, ATabThatCannotBePressedLooksDisabled) {
  openShop({1136, 640});
  const auto tabs = player.findAll("labelTeam.teamLabel");
  ASSERT_EQ(tabs.size(), 8u);
  ASSERT_TRUE(tabs[7].cast<ToggleButton>()->disabled()) << "the sandbox runs no offer of the last tab";
  ASSERT_FALSE(tabs[6].cast<ToggleButton>()->disabled());
  const auto lightOf = [](std::uint32_t pixel) {
    return (299 * int(pixel >> 16 & 0xFF) + 587 * int(pixel >> 8 & 0xFF) + 114 * int(pixel & 0xFF)) / 1000;
  };
  // The median lightness and tint of the face strip below the caption.
  struct Face {
    int light, tint;
  };
  const auto faceOf = [&](const rt::Ref<rt::Node>& tab) {
    const rt::Rect box = tab->globalBounds();
    std::vector<int> light, tint;
    for (const std::uint32_t pixel : player.pixelsIn({box.x + 8, box.y + box.height - 9, box.width - 16, 4})) {
      const int r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
      light.push_back(lightOf(pixel));
      tint.push_back(std::max({r, g, b}) - std::min({r, g, b}));
    }
    const auto median = [](std::vector<int>& values) {
      std::ranges::nth_element(values, values.begin() + static_cast<long>(values.size() / 2));
      return values.empty() ? 0 : values[values.size() / 2];
    };
    return Face{median(light), median(tint)};
  };
  const Face enabled = faceOf(tabs[6]), disabled = faceOf(tabs[7]);
  EXPECT_GT(enabled.tint, 40);
  EXPECT_LT(disabled.tint, 20);
  EXPECT_GT(disabled.light - enabled.light, 50) << "the disabled tab reads as one more tab of the row";
  // Its caption reads faint: the darkest stroke of its letters stays near the stone, where a pressable tab's stands
  // out, so that the tab does not read as a lighter kind of working tab.
  const auto darkestOf = [&](const rt::Ref<rt::Node>& tab) {
    const rt::Rect box = tab->globalBounds();
    int darkest = 255;
    for (const std::uint32_t pixel : player.pixelsIn({box.x + 10, box.y + 8, box.width - 20, box.height - 14})) {
      darkest = std::min(darkest, lightOf(pixel));
    }
    return darkest;
  };
  EXPECT_LT(disabled.light - darkestOf(tabs[7]), 70) << "its caption reads as strongly as a working tab's";
  screenshot("shop-disabled-tab");
}

/// Every tab drawn as one to press answers a press: it is picked and the shelf shows its goods, or stands empty where
/// the running activity sells nothing under it; a tab out of use stays as it was.
TEST_P(ShopJourney, EveryTabThatLooksPressableAnswersAPress) {
  openShop({800, 480});
  const auto tabs = player.findAll("labelTeam.teamLabel");
  ASSERT_EQ(tabs.size(), 8u);
  screenshot("shop-tabs-small");
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const auto tab = tabs[i].cast<ToggleButton>();
    if (tab->disabled()) continue;
    player.click(tabs[i]);
    player.wait(std::chrono::milliseconds(200));
    EXPECT_TRUE(tab->isSelected()) << "tab " << i + 1 << " looks pressable but answers nothing";
  }
}

/// The item tip over the shelf hides the cards beneath it: their prices do not read through its lines.
TEST_P(ShopJourney, TheItemTipHidesTheCardsBeneathIt) {
  if (isTouch()) GTEST_SKIP() << "a tap shows no tip";
  openShop({800, 480});
  player.hover(player.findAll("iconItem").front());
  player.waitUntil("the item tip", [&] { return player.sees("backGroundTip"); });
  player.wait(std::chrono::milliseconds(300));
  const rt::Rect tip = player.find("backGroundTip")->globalBounds();
  // The strip inside the tip's right rim, clear of its lines, shows the tip's own black glass alone.
  auto pixels = player.pixelsIn({tip.x + tip.width - 14, tip.y + 8, 6, tip.height - 16});
  ASSERT_FALSE(pixels.empty());
  std::ranges::nth_element(pixels, pixels.begin() + static_cast<long>(pixels.size() / 2));
  const std::uint32_t glass = pixels[pixels.size() / 2];
  for (const int shift : {16, 8, 0}) {
    EXPECT_NEAR(static_cast<int>(glass >> shift & 0xFF), static_cast<int>(0x000000u >> shift & 0xFF), 4)
        << std::hex << glass << " shows what lies beneath the tip";
  }
}

}  // namespace

TEST_P(ShopJourney, OnALargeScreenTheOffersStayOnTheShelf) {
  openShop({1920, 1080});
  const rt::Rect shelf = player.find("shop.box.shelf")->globalBounds();
  for (const auto& name : player.findAll("itemname")) {
    const rt::Rect box = name->globalBounds();
    if (box.x > shelf.x + shelf.width) continue;  // paged out of view
    EXPECT_GE(box.y, shelf.y);
    EXPECT_LE(box.y + box.height, shelf.y + shelf.height);
  }
  // The tabs' captions are drawn as much larger as the tabs.
  for (const auto& node : search::shownFrom(player.findAll("teamLabel").at(0))) {
    if (const auto caption = node.as<rt::TextBox>(); caption && !caption->text().empty()) {
      EXPECT_GE(caption->textHeight(), 1.5 * 17) << caption->text();
    }
  }
  screenshot("shop-large");
  // The purchase dialog is drawn as much larger as the shop, whole on the screen.
  player.click(enterOf("朗姆酒"));
  player.waitForText("您当前为VIP 5 ，享受 8.5 折扣优惠");
  expectOnStage("tishikuang.bg", {1920, 1080});
  EXPECT_GE(player.find("tishikuang.bg")->globalBounds().width, 1.5 * 440);
  EXPECT_GE(player.find("tishikuang.itemname").cast<TextField>()->textHeight(), 1.5 * 20);
  screenshot("shop-dialog-large");
}

PLAY_IN_BOTH_BUILDS(ShopJourney);

}  // namespace kesra::test
