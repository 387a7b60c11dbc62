#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "FoldedMenu.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "modules/bag/model/BagNote.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kSell = 10031, kUse = 10043;
enum Tab { kChests, kProps, kMaterials, kShells, kTreasures };

/// The veteran's bag holds one stack of each use: the chests tab shows 2103, 2102, the five chests 2101 and 2008.
class BagJourney : public BothBuildsJourney {
 protected:
  void openBag(rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    heard->listen({bag::BagNote::SHOW_TELM, bag::BagNote::SHIP_PANEL_SHOW, "show"});
    showBag();
  }

  /// For an app started by a restart, to which `heard` does not belong.
  void openBagAgain(rt::Size screen) {
    player.logIn(GetParam(), screen);
    showBag();
  }

  void showBag() {
    clickInMainBar(player, isTouch(), "mybagSp.mybag");
    player.waitFor("mybag.close_1");
    player.wait(1s);
  }

  /// The touch builds' list lays its cells without gaps; its four rows, as the mouse build's, reach the shelf's foot.
  void expectRowsDownToTheShelfsFoot() {
    const rt::Rect shelf = player.find("mybag.shelf")->globalBounds();
    double bottom = 0;
    for (const auto& cell : search::shownFrom(player.find("mybag.gezi"))) {
      if (cell->name() == "bagbox") bottom = std::max(bottom, cell->globalBounds().bottom());
    }
    EXPECT_LE(bottom, shelf.bottom());
    EXPECT_LT(shelf.bottom() - bottom, 24) << "no bare band below the cells";
  }

  void tab(Tab which) {
    player.click(player.findAll("baglabel.labelbtn").at(which));
    player.wait(300ms);
  }

  /// The cell of the k-th stack of the tab: in rows on the mouse build, in columns of four on the touch builds.
  rt::Ref<rt::Node> cell(int k) { return cells().at(k); }

  std::vector<rt::Ref<rt::Node>> cells() {
    auto cells = player.findAll("bagbox");
    const auto place = [this](const rt::Ref<rt::Node>& node) {
      const rt::Point at = node->localToGlobal({0, 0});
      return isTouch() ? std::pair(at.x, at.y) : std::pair(at.y, at.x);
    };
    std::ranges::stable_sort(cells, {}, place);
    return cells;
  }

  /// The cell whose icon shows a stack of the item.
  rt::Ref<rt::Node> cellHolding(int itemId) {
    for (const auto& each : cells()) {
      for (const auto& node : search::shownFrom(each)) {
        const auto icon = node.as<Graph>();
        const auto tip = icon ? icon->obj().as<TipDataVO>() : nullptr;
        const auto goods = tip ? tip->data.as<GoodDataVO>() : nullptr;
        if (goods && goods->itemID == itemId) return each;
      }
    }
    return nullptr;
  }

  void clickCell(int k) {
    player.click(cell(k));
    player.wait(300ms);
  }

  /// In sell mode: the mouse build's panel is shown, the touch builds' buttons are on.
  void startSelling() {
    for (const auto& button : player.findAll("normalbtn")) {
      if (button->parent()->name() == "mybag") player.click(button);
    }
    player.wait(300ms);
  }

  /// A text of the bag, whatever tip covers it.
  std::string text(std::string_view key) { return player.waitFor(key).cast<rt::TextBox>()->text(); }

  static int held(int itemId) { return GoodsVO::getInstance()->numberById(itemId); }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(BagJourney, TabsShowTheirListsAndPages) {
  server.prepare([](Player& p) {
    auto& bag = p.state<sandbox::Character>().bag;
    for (int n = 0; n < 21; ++n) bag.push_back({9000 + n, 2101, 1});
  });
  openBag();
  EXPECT_EQ(text("pageBox.spotpage"), "1/2");
  if (isTouch()) {
    // 25 stacks in columns of four: seven columns, the last three cells empty.
    player.dragFrom(cell(5)->localToGlobal({36, 36}), cell(0)->localToGlobal({36, 36}));
    player.wait(1s);
    screenshot("bag-scrolled");
  } else {
    player.click("pageBox.nextPage");
    EXPECT_EQ(text("pageBox.spotpage"), "2/2");
    player.click("pageBox.nextPage");
    EXPECT_EQ(text("pageBox.spotpage"), "2/2");
  }
  tab(kShells);
  EXPECT_EQ(text("pageBox.spotpage"), "1/1");
  screenshot("bag-shells");
}

TEST_P(BagJourney, ALargeScreenShowsEveryStacksCountInsideTheShelf) {
  openBag({1920, 1080});
  expectOnStage("mybag.bg", {1920, 1080});
  const rt::Rect shelf = player.find("mybag.shelf")->globalBounds();
  std::vector<std::string> counts;
  for (const auto& node : search::shownFrom(player.find("mybag.gezi"))) {
    const auto count = node.as<rt::TextBox>();
    if (!count || count->name() == "numstar" || count->text().empty()) continue;
    counts.push_back(count->text());
    EXPECT_TRUE(shelf.contains(count->globalBounds())) << count->text();
  }
  EXPECT_THAT(counts, testing::IsSupersetOf({"1", "5", "3"})) << "the chests' stacks";
  screenshot("bag-large");
}

TEST_P(BagJourney, ALargeScreensCellsFillTheShelf) {
  openBag({1920, 1080});
  const rt::Rect shelf = player.find("mybag.shelf")->globalBounds();
  // The mouse build's five columns of cells, the touch builds' six in their list; an empty cell tells its width.
  double left = std::numeric_limits<double>::infinity(), right = -left, width = left;
  for (const auto& cell : search::shownFrom(player.find("mybag.gezi"))) {
    if (cell->name() != "bagbox") continue;
    const rt::Rect box = cell->globalBounds();
    if (box.y > shelf.y + box.height) continue;  // the first row
    left = std::min(left, box.x);
    right = std::max(right, box.x);
    width = std::min(width, box.width);
  }
  ASSERT_LT(left, right);
  EXPECT_GE(left, shelf.x);
  EXPECT_LE(right + width, shelf.right());
  EXPECT_LT(shelf.right() - (right + width), 24) << "no bare strip right of the cells";
  expectRowsDownToTheShelfsFoot();
}

TEST_P(BagJourney, ALargeScreensIconsStandAcrossTheMiddleOfTheirCells) {
  openBag({1920, 1080});
  // A cell's bounds grow with what runs out of it: an empty cell tells the cell's own width.
  double width = std::numeric_limits<double>::infinity();
  for (const auto& cell : player.findAll("bagbox")) width = std::min(width, cell->globalBounds().width);
  int icons = 0;
  for (const auto& node : search::shownFrom(player.find("mybag.gezi"))) {
    const auto holder = node.as<Graph>();
    if (!holder || !holder->obj().as<TipDataVO>()) continue;
    rt::Ref<rt::Node> cell = holder->parent();
    while (cell && cell->name() != "bagbox") cell = cell->parent();
    ASSERT_TRUE(cell);
    ++icons;
    const rt::Rect icon = holder->globalBounds(), box = cell->globalBounds();
    EXPECT_GE(icon.width, 90) << "drawn at the doubled cells' scale";
    EXPECT_NEAR(icon.x + icon.width / 2, box.x + width / 2, 4) << "not in the cell's left corner";
    EXPECT_GE(icon.y - box.y, 8) << "the doubled margin above it";
  }
  EXPECT_EQ(icons, 4) << "the chests' stacks";
}

TEST_P(BagJourney, OnAScreen640HighTheCellsRowsFillTheShelfDownToItsFoot) {
  openBag({960, 640});
  expectRowsDownToTheShelfsFoot();
}

TEST_P(BagJourney, ALargeScreensCountOfThreeDigitsStaysInsideItsCell) {
  openBag({1920, 1080});
  tab(kProps);  // 120 iron among them
  // A cell's bounds grow with a count that runs out of it: an empty cell tells the cell's own width.
  double width = std::numeric_limits<double>::infinity();
  for (const auto& cell : player.findAll("bagbox")) width = std::min(width, cell->globalBounds().width);
  std::vector<std::string> counts;
  for (const auto& node : search::shownFrom(player.find("mybag.gezi"))) {
    const auto count = node.as<rt::TextBox>();
    if (!count || count->name() == "numstar" || count->text().empty()) continue;
    rt::Ref<rt::Node> cell = count->parent();
    while (cell && cell->name() != "bagbox") cell = cell->parent();
    ASSERT_TRUE(cell) << count->text();
    counts.push_back(count->text());
    EXPECT_LE(count->globalBounds().right(), cell->globalBounds().x + width) << count->text();
  }
  EXPECT_THAT(counts, testing::Contains("120"));
}

TEST_P(BagJourney, ALargeScreenKeepsTheBagAndItsSellPanelOnTheScreen) {
  openBag({1920, 1080});
  startSelling();  // the mouse build moves the window left and puts the panel beside it
  clickCell(0);
  EXPECT_FALSE(text("itemsell.yaoji_01").empty());
  expectOnStage("mybag.bg", {1920, 1080});
  expectOnStage("itemsell.bg", {1920, 1080});
  if (!isTouch()) expectOnStage("itemsell.close", {1920, 1080});
}

TEST_P(BagJourney, TheMouseBuildShowsItsHoldWhereTheSellPanelStandsOnTouch) {
  if (isTouch()) GTEST_SKIP() << "the touch builds' sell panel always stands there";
  openBag();
  EXPECT_FALSE(player.sees("itemsell.yaoji_01"));
  // Its shelves, barrels and chest in wood, not bare parchment.
  EXPECT_GT(player.shareOf(player.find("mybag.hold")->globalBounds(), 0x9A5E2C, 30), 0.05);
}

TEST_P(BagJourney, AStackShowsItsTip) {
  openBag();
  tab(kProps);
  if (isTouch()) {
    player.press(cell(0));
    player.wait(600ms);
    EXPECT_TRUE(player.seesText("黄金神像"));
    player.release();
  } else {
    player.hover("bagbox");
    player.waitForText("黄金神像");
  }
}

TEST_P(BagJourney, TwoKindsAreSoldForMoreThanTwoToTheThirtyFirst) {
  openBag();
  const double silver = role()->silver();
  tab(kProps);
  startSelling();
  clickCell(0);  // three idols of 1000000000
  clickCell(6);  // 120 iron of 80
  EXPECT_EQ(text("itemsell.yaoji_01"), "黄金神像");
  EXPECT_EQ(text("itemsell.shuliang_02"), "x120");
  screenshot("bag-selling");
  player.click("itemsell.normalbtn");
  player.waitUntil("two sales", [&] { return server.countReceived(kSell) == 2; });
  player.waitForText("沙银:9600");
  EXPECT_THAT(server.received(kSell), Words(0, Player::kCharacterId, 2006, 120));
  player.waitForText("沙银:3000000000");
  EXPECT_EQ(role()->silver(), silver + 3'000'000'000.0 + 9600);
  EXPECT_EQ(held(2111), 0);
  EXPECT_EQ(held(2006), 0);
  if (isTouch()) {
    EXPECT_EQ(text("itemsell.yaoji_01"), "");
    EXPECT_TRUE(player.find("itemsell.cancel").cast<Button>()->disabled()) << "sell mode ended";
  } else {
    EXPECT_FALSE(player.sees("itemsell.normalbtn")) << "the sell panel closed";
  }
}

TEST_P(BagJourney, ARefusalWithinABatchOnlyUnmarks) {
  openBag();
  tab(kProps);
  startSelling();
  clickCell(1);  // 2110
  clickCell(2);  // 2109
  server.replaceNextReply(kSell,
                          [](Player&, sandbox::Request& request) { request.reply(40031, Player::head().u32(0)); });
  player.click("itemsell.normalbtn");
  player.waitUntil("two sales", [&] { return server.countReceived(kSell) == 2; });
  player.wait(1s);
  EXPECT_EQ(held(2110), 1) << "refused";
  EXPECT_EQ(held(2109), 0);
  EXPECT_FALSE(GoodsVO::getInstance()->allgoodsArr.empty());
  for (const auto& goods : GoodsVO::getInstance()->allgoodsArr) EXPECT_EQ(goods->sellBoolean, 0) << goods->itemID;
}

TEST_P(BagJourney, AChestIsOpenedByTheMenuAndTheQuantity) {
  openBag();
  clickCell(2);  // five chests 2101
  player.click("menuLKBTN");
  player.waitFor("trueBTN");
  EXPECT_EQ(text("inPut"), "5");
  player.type("inPut", "2");
  player.click("trueBTN");
  player.waitForText("你获得了");
  EXPECT_THAT(server.received(kUse), Words(0, Player::kCharacterId, Player::kCharacterId, 0, testing::_, 2101, 2));
  EXPECT_EQ(held(2101), 3);
  screenshot("bag-opened");
}

/// A stack picked after another takes the menu away from that one, whether it has no use or fails its checks, so
/// that the menu never uses a stack other than the highlighted one.
TEST_P(BagJourney, AStackPickedAfterAnotherLeavesNoMenuOfTheFirst) {
  onEachScreen(std::array{rt::Size{1920, 1080}, rt::Size{960, 640}}, [&](rt::Size screen) {
    openBagAgain(screen);
    for (const int next : {3, 0}) {  // the wreck's chest has no use; the new look's chest fails its check
      clickCell(2);                  // five chests 2101
      player.waitFor("menuLKBTN");
      clickCell(next);
      EXPECT_FALSE(player.sees("menuLKBTN")) << "the menu of the five chests stays beside stack " << next;
    }
    EXPECT_EQ(held(2101), 5);
  });
}

TEST_P(BagJourney, TheSnowPackIsOpenedFromTheBag) {
  server.prepare([](Player& p) { p.state<sandbox::Character>().addItem(2292, 2); });
  onEachScreen(std::array{rt::Size{1920, 1080}, rt::Size{960, 640}}, [&](rt::Size screen) {
    openBagAgain(screen);
    const auto pack = cellHolding(2292);
    ASSERT_TRUE(pack) << "the chests tab shows no snow pack";
    const int before = held(2292);
    player.click(pack);
    player.wait(300ms);
    player.click("menuLKBTN");
    player.waitFor("trueBTN");
    player.type("inPut", "1");
    player.click("trueBTN");
    player.waitForText("你获得了");
    EXPECT_THAT(server.received(kUse), Words(0, Player::kCharacterId, Player::kCharacterId, 0, testing::_, 2292, 1));
    EXPECT_EQ(held(2292), before - 1);
  });
}

TEST_P(BagJourney, APressAnywhereOnTheQuantitysFieldTakesTheDigitsTypedAfterIt) {
  openBag();
  clickCell(2);  // five chests 2101
  player.click("menuLKBTN");
  player.waitFor("trueBTN");
  const auto input = player.waitFor("inPut");
  const auto field = input->parent()->getChildByName("field");
  ASSERT_TRUE(field);
  const rt::Rect box = field->globalBounds();
  player.clickAt({box.x + 12, box.y + box.height / 2});
  EXPECT_EQ(rt::stage()->focus(), input) << "the press beside the count missed it";
  if (!isTouch()) return;
  // A phone's keyboard types into the field; no key of the stage is pressed.
  rt::stage()->textInput("2");
  EXPECT_EQ(text("inPut"), "2") << "the digit was put beside the count";
}

TEST_P(BagJourney, TheMenuOpensClearOfTheStacksTipAndTheDialogInTheMiddle) {
  openBag();
  const rt::Ref<rt::Node> chests = cell(2);
  if (!isTouch()) rt::stage()->pointerMove(chests->localToGlobal({36, 36}));
  clickCell(2);
  const auto tip = TipsVO::getInstance()->bagTipsWin;
  const rt::Rect menu = player.waitFor("menuLKBTN")->globalBounds();
  if (!isTouch()) {
    ASSERT_TRUE(tip->visible()) << "the pointer rests on the stack";
    EXPECT_FALSE(menu.intersects(tip->globalBounds())) << "the tip leaves the menu's button free";
  }
  player.click("menuLKBTN");
  const rt::Point middle = player.waitFor("trueBTN")->parent()->globalBounds().center();
  EXPECT_NEAR(middle.x, 625, 10) << "the dialog stands in the middle of the screen, over the bag";
  EXPECT_NEAR(middle.y, 325, 10);
}

/// The menu of a stack in the first row, pressed on its icon as a player does, leaves the tabs above the row, every
/// other stack's count and the stack's tip free, on each screen.
TEST_P(BagJourney, TheMenuOfAStackInTheFirstRowCoversNoTabAndNoOtherCount) {
  struct Case {
    rt::Size screen;
    Tab tab;
    int stack;
  };
  // The five chests stand in the first row on the mouse build, the first shell in both.
  bool first = true;
  for (const auto& [screen, tab, stack] :
       {Case{{1250, 650}, kShells, 0}, Case{{800, 480}, kShells, 0}, Case{{1920, 1080}, kShells, 0},
        Case{{800, 480}, kChests, 2}, Case{{960, 540}, kChests, 2}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " tab " << tab << " stack " << stack);
    if (!std::exchange(first, false)) restart();
    player.logIn(GetParam(), screen);
    clickInMainBar(player, isTouch(), "mybagSp.mybag");
    player.waitFor("mybag.close_1");
    player.wait(1s);
    this->tab(tab);
    const rt::Ref<rt::Node> pressed = cell(stack);
    const rt::Rect own = pressed->globalBounds();
    const rt::Point icon{own.x + own.width * 0.4, own.y + own.height * 0.4};  // the icon stands at the top left
    if (!isTouch()) rt::stage()->pointerMove(icon);
    player.clickAt(icon);
    player.wait(300ms);
    const rt::Rect menu = player.waitFor("menuLKBTN")->globalBounds();
    for (const auto& label : player.findAll("baglabel.labelbtn")) {
      EXPECT_FALSE(menu.intersects(label->globalBounds()))
          << "a tab lies under the menu, which stands from " << menu.y << " below the tab's end at "
          << label->globalBounds().bottom();
    }
    for (const auto& node : search::shownFrom(player.find("mybag.gezi"))) {
      const auto count = node.as<rt::TextBox>();
      if (!count || count->text().empty() || own.contains(count->globalBounds())) continue;
      EXPECT_FALSE(menu.intersects(count->globalBounds())) << "the count " << count->text() << " lies under the menu";
    }
    const auto tip = TipsVO::getInstance()->bagTipsWin;
    if (tip->visible()) {
      EXPECT_FALSE(menu.intersects(tip->globalBounds())) << "the tip covers the menu";
    }
  }
}

/// A stack with stacks beside, above and below it, pressed anywhere on its icon, opens its menu over none of theirs:
/// the button stands over the pointer, above the finger and the mouse build's tip, inside the width of one cell.
TEST_P(BagJourney, TheMenuOfAStackAmongOthersCoversNoneOfTheirIcons) {
  bool first = true;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    if (std::exchange(first, false)) {
      openBag(screen);
    } else {
      restart();
      openBagAgain(screen);
    }
    tab(kProps);
    // The second stack: of the first column on the touch builds, with stacks above, below and beside it; of the first
    // row on the mouse build's rows of five, with stacks on either side and below it.
    const int stack = 1;
    const rt::Ref<rt::Node> pressed = cell(stack);
    rt::Rect own;
    std::vector<rt::Rect> others;
    for (const auto& node : search::shownFrom(player.find("mybag.gezi"))) {
      const auto holder = node.as<Graph>();
      if (!holder || !holder->obj().as<TipDataVO>()) continue;
      (pressed->globalBounds().contains(holder->globalBounds()) ? own : others.emplace_back()) = holder->globalBounds();
    }
    ASSERT_GT(own.width, 0);
    ASSERT_GE(others.size(), 3u);
    for (const double across : {0.1, 0.5, 0.9}) {
      const rt::Point at{own.x + own.width * across, own.y + own.height * 0.4};
      if (!isTouch()) rt::stage()->pointerMove(at);
      player.clickAt(at);
      player.wait(300ms);
      const rt::Rect menu = player.waitFor("menuLKBTN")->globalBounds();
      for (const auto& node : search::shownFrom(player.find("mybag.gezi"))) {
        const auto count = node.as<rt::TextBox>();
        if (!count || count->text().empty() || pressed->globalBounds().contains(count->globalBounds())) continue;
        EXPECT_FALSE(menu.intersects(count->globalBounds())) << "the count " << count->text() << " under the menu";
      }
      for (const rt::Rect& icon : others) {
        EXPECT_FALSE(menu.intersects(icon))
            << "pressed at " << across << " of the icon, the menu from " << menu.x << " to " << menu.right()
            << " over the icon from " << icon.x << " to " << icon.right() << " at " << icon.y;
      }
      const auto tip = TipsVO::getInstance()->bagTipsWin;
      if (tip->visible()) {
        EXPECT_FALSE(menu.intersects(tip->globalBounds())) << "the tip covers the menu";
      }
    }
  }
}

/// Each cell of the large screen is pressed in its middle, as a player does, and its icon fills it as it does on the
/// small screens.
TEST_P(BagJourney, ALargeScreensStackOpensItsMenuAndADoubledDialog) {
  openBag({1920, 1080});
  clickCell(2);
  player.click("menuLKBTN");
  const rt::Rect dialog = player.waitFor("trueBTN")->parent()->globalBounds();
  EXPECT_NEAR(dialog.center().x, 960, 12);
  EXPECT_NEAR(dialog.center().y, 540, 12);
  EXPECT_GE(dialog.width, 800) << "drawn at twice its size";
  screenshot("bag-quantity-large");
}

TEST_P(BagJourney, AUseRepliedAfterTheBagClosedStillCounts) {
  openBag();
  clickCell(2);
  player.click("menuLKBTN");
  player.waitFor("trueBTN");
  player.type("inPut", "1");
  const double silver = role()->silver();
  server.stallFor(2000);
  player.click("trueBTN");
  rt::sendNotification(bag::BagNote::CLOSE_BAG);
  player.waitUntilGone("mybag.close_1");
  player.waitUntil("the use", [&] { return held(2101) == 4; });
  EXPECT_EQ(role()->silver(), silver + 500);
  EXPECT_EQ(held(2001), 12 + 2);
}

TEST_P(BagJourney, TheServersRefusalsAreExplained) {
  server.prepare([](Player& p) { p.state<sandbox::Character>().rank = 1; });  // six partners fill rank 1
  openBag();
  tab(kMaterials);
  clickCell(3);  // 2105, a card that needs room for a partner
  player.click("menuLKBTN");
  player.click("trueBTN");
  player.waitForText("伙伴已满，请先解雇伙伴");
  server.push(20043, Player::head().u32(Player::kCharacterId, 0, 8001, 2101, 3));
  player.waitForText("等级不满足");
}

TEST_P(BagJourney, TheCardChecksStopAUse) {
  openBag();
  clickCell(0);  // a new look for a partner who is not there
  player.waitForText("未获得需要变更形象的伙伴");
  tab(kMaterials);
  clickCell(0);  // the card of a partner whose second condition, of quality, fails
  player.waitForText("伙伴品质未达到金色，无法使用变身卡");
  clickCell(1);  // a potion of level 90
  player.waitForText("未达到使用等级");
  EXPECT_FALSE(player.sees("menuLKBTN"));
}

TEST_P(BagJourney, AShellsMenuOpensTheShellWindow) {
  openBag();
  tab(kShells);
  clickCell(0);
  player.click("menuLKBTN");
  player.waitUntilGone("mybag.close_1");
  EXPECT_EQ(heard->count(bag::BagNote::SHOW_TELM), 1u);
}

/// The topmost picture under the node, sampled on a grid of 16 by 16 over its texture as 0xAARRGGBB.
std::vector<std::uint32_t> samplesOf(const rt::Ref<rt::Node>& under) {
  rt::Ref<Image> picture;
  for (const auto& shown : search::shownFrom(under)) {
    if (const auto image = shown.as<Image>()) picture = image;
  }
  std::vector<std::uint32_t> samples;
  if (!picture || !picture->texture()) return samples;
  const auto pixels = picture->texture()->bitmapData();
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 16; ++column) {
      samples.push_back(pixels->getPixel32(column * pixels->width() / 16, row * pixels->height() / 16));
    }
  }
  return samples;
}

TEST_P(BagJourney, TheHuntsTokensAreNotDrawnAsTheCompassThatOpensTheHunt) {
  // The hunt's counter once read "x 12" beside a compass while the bag held a single compass: the tokens wore
  // the compass's picture.
  openBag({800, 480});
  tab(kProps);
  const std::vector<std::uint32_t> compass = samplesOf(cell(4));
  clickCell(4);  // the sea compass, 2107
  player.click("menuLKBTN");
  const auto token = player.waitFor("rightPersonalInfo.animationArena.iconTBB");
  player.waitUntil("the token's icon", [&] { return token->height() > 0; });
  const std::vector<std::uint32_t> tokens = samplesOf(token);
  ASSERT_EQ(compass.size(), 256u);
  ASSERT_EQ(tokens.size(), 256u);
  int unlike = 0;
  for (std::size_t i = 0; i < compass.size(); ++i) {
    int apart = 0;
    for (const int shift : {0, 8, 16, 24}) {
      apart += std::abs(int((compass[i] >> shift) & 0xFF) - int((tokens[i] >> shift) & 0xFF));
    }
    unlike += apart > 64;
  }
  EXPECT_GT(unlike, 256 / 5) << "the token's picture is the compass's";
  // Nor as money: it was once a gold coin on a blue tile.
  const auto gold = std::count_if(tokens.begin(), tokens.end(), [](std::uint32_t argb) {
    const int red = (argb >> 16) & 0xFF, green = (argb >> 8) & 0xFF, blue = argb & 0xFF;
    return red > 170 && green > 130 && blue < 110 && red - blue > 90;
  });
  EXPECT_LT(gold, 256 / 10) << "the token's picture is a gold coin";
}

PLAY_IN_BOTH_BUILDS(BagJourney);

}  // namespace
}  // namespace kesra::test
