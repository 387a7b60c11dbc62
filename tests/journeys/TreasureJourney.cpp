#include <algorithm>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "EmptyPlace.h"
#include "FoldedMenu.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Facade.h"
#include "runtime/mvc/Notification.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kTreasurePutOn = 10306, kTreasureCompound = 10305, kTreasureOtherPartners = 10166;
/// Treasures are 9000 + type × 100 + rank × 10 + stars; the captain wears a one-star cutlass and a shield.
constexpr int kCutlassStar1 = 9111, kBestCutlass = 9130;

/// The veteran with eighteen treasures in the bag, some materials, and three worn by the captain and the first mate.
class TreasureJourney : public BothBuildsJourney {
 protected:
  /// The bag's treasures and workshop materials, and what the captain and the first mate wear.
  TreasureJourney() {
    server.prepare([this](Player& p) {
      auto& character = p.state<sandbox::Character>();
      for (const int item : {9110, 9112, 9120, 9121, 9130, 9210, 9211, 9220, 9221, 9310, 9311, 9320, 9410, 9411, 9420,
                             9421, 9122, 9230}) {
        character.addItem(item, 1);
      }
      if (refined > 0) character.addItem(9501, refined);
      if (chips > 0) character.addItem(9502, chips);
      if (charms > 0) character.addItem(9503, charms);
      character.partners.at(0).treasures = {{1, kCutlassStar1}, {3, 9321}};
      character.partners.at(1).treasures = {{2, 9212}};
    });
  }

  void openTreasures(rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    clickInMainBar(player, isTouch(), "weaponSp.wpBingQi");
    player.waitFor("rightBF.levelupBtn");
    player.wait(800ms);
  }

  /// The touch builds' partner list is one row high, its dots just below it: the shown window's shelf ends under
  /// them, where a second row's room would stand bare.
  void expectTheShelfEndsUnderItsRow() {
    rt::Rect shelf;
    for (const auto& node : player.findAll("shelf")) {
      if (node->isOnStage() && node->visible() && node->parent()->visible()) shelf = node->globalBounds();
    }
    ASSERT_GT(shelf.height, 0) << "no shelf shown";
    double row = 0;
    for (const auto& portrait : player.findAll("iconImg")) {
      const rt::Rect box = portrait->globalBounds();
      if (portrait->isOnStage() && portrait->visible() && shelf.contains(rt::Point{box.x, box.y})) {
        row = std::max(row, box.bottom());
      }
    }
    ASSERT_GT(row, 0) << "no partner on the shelf";
    EXPECT_LE(shelf.bottom() - row, 40);
  }

  /// The workshop's treasure place that shows that name, turning the mouse build's pages or the touch list to it.
  rt::Ref<rt::Node> placeNamed(std::string_view name) {
    if (!isTouch()) {
      while (!textOf("zhongJian.pageBox.spotpage").starts_with("1/")) player.click("zhongJian.pageBox.backPage");
    }
    for (int turn = 0; turn < 6; ++turn) {
      const auto area = player.waitFor("zhongJian.listBg");
      const rt::Point from = area->localToGlobal({0, 0}), to = area->localToGlobal({area->width(), area->height()});
      for (const auto& place : player.findAll("itemChoice")) {
        const auto label = place.cast<rt::Container>()->getChildByName("nameTxt").as<rt::TextBox>();
        // The touch list keeps cells beside its view.
        const rt::Point centre = place->localToGlobal({place->width() / 2, place->height() / 2});
        const bool inView = centre.x > from.x && centre.x < to.x && centre.y > from.y && centre.y < to.y;
        if (label && label->text() == name && inView) return place;
      }
      const rt::Point middle = (from + to) * 0.5;
      isTouch() ? player.dragFrom(middle, middle + rt::Point{-300, 0}) : player.click("zhongJian.pageBox.nextPage");
      player.wait(600ms);
    }
    throw rt::Error("no treasure place of " + std::string(name));
  }

  /// The bag's entry of the workshop: the last label, or the last cell of the touch list.
  void pickTheBag() {
    if (isTouch()) {
      for (int turn = 0; turn < 3 && !player.seesText("背包"); ++turn) {
        player.drag("labelpartner", rt::Point{-500, 0});
        player.wait(600ms);
      }
    }
    player.clickText("背包");
    player.wait(600ms);
  }

  void compoundAndWait(std::string_view button, std::vector<std::int64_t> words) {
    const int sent = server.countReceived(kTreasureCompound);
    player.click(button);
    player.waitUntil("the compound sent", [&] { return server.countReceived(kTreasureCompound) == sent + 1; });
    EXPECT_EQ(server.received(kTreasureCompound).words(), words);
    player.waitForText("成功");
    player.wait(1200ms);
  }

  /// How a text's letters read on what lies under them as the player sees them: small letters cover few pixels
  /// whole, so they read by the brighter quarter of the pixels that they lighten, not by the one that stands out
  /// most. `counts` keeps the pixels of one stretch of colour.
  double strokeContrast(const rt::Ref<rt::Node>& text, const std::function<bool(std::uint32_t)>& counts = {}) {
    const rt::Rect box = text->globalBounds();
    const std::vector<std::uint32_t> with = player.pixelsIn(box);
    text->setVisible(false);
    const std::vector<std::uint32_t> without = player.pixelsIn(box);
    text->setVisible(true);
    std::vector<std::uint32_t> ground = without;
    const auto lightness = [](std::uint32_t colour) { return layout::contrast(colour, 0); };
    std::ranges::nth_element(ground, ground.begin() + std::ptrdiff_t(ground.size() / 2),
                             [&](auto a, auto b) { return lightness(a) < lightness(b); });
    const std::uint32_t behind = ground[ground.size() / 2];
    std::vector<double> strokes;
    for (size_t i = 0; i < with.size(); ++i) {
      if (with[i] == without[i] || lightness(with[i]) <= lightness(behind) || (counts && !counts(with[i]))) continue;
      strokes.push_back(layout::contrast(with[i], behind));
    }
    if (strokes.empty()) return 0;
    std::ranges::sort(strokes);
    return strokes[strokes.size() * 3 / 4];
  }

  std::string textOf(std::string_view key) { return player.waitFor(key).cast<rt::TextBox>()->text(); }
  int captain() const { return CompanionData::exItemBaseVOList().at(0)->id; }
  /// The item in that slot of the captain, 0 for none.
  int wornIn(int slot) const {
    for (const auto& treasure : CompanionData::backCommonPartnerVO(captain())->treasureList) {
      if (treasure->slotID == slot) return treasure->itemID;
    }
    return 0;
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
  /// Refining stones, their chips and conversion charms in the bag.
  int refined = 2, chips = 7, charms = 5;
};

TEST_P(TreasureJourney, ATreasureGoesOnAndComesOffWithItsBonus) {
  openTreasures();
  EXPECT_EQ(textOf("rolePPT.llValue"), "+15");
  EXPECT_EQ(textOf("rightBF.pageBox.spotpage"), "1/2");
  // The captain wears two treasures: the two empty slots read as places for more, with a faint hint of one.
  for (const int slot : {1, 3}) {
    const auto well = player.findAll("iconName").at(slot).cast<rt::Container>()->getChildByName("slotBg");
    EXPECT_GT(hintInWell(player, well), 0.04) << "slot " << slot + 1;
  }
  screenshot("treasures");

  // The bag's first treasure, the best rank first, goes into its slot.
  const int sent = server.countReceived(kTreasurePutOn);
  player.click(isTouch() ? player.findAll("treasureIcon").at(0) : player.findAll("itemBox").at(0));
  player.waitUntil("the put-on sent", [&] { return server.countReceived(kTreasurePutOn) == sent + 1; });
  EXPECT_EQ(server.received(kTreasurePutOn).words().at(2), captain());
  // The best cutlass of the bag takes the place of the one-star cutlass, which goes back into the bag.
  player.waitUntil("the reply applied", [&] { return wornIn(1) == kBestCutlass; });
  EXPECT_EQ(GoodsVO::getInstance()->backGoodsNum(kCutlassStar1), 1);
  player.wait(1200ms);
  // A worn treasure's icon bobs.
  const auto icon = player.findAll("itemIcon").at(0);
  const double before = icon->y();
  player.wait(200ms);
  EXPECT_NE(icon->y(), before);
  screenshot("treasures-worn");

  // Taking the cutlass off.
  player.click(player.findAll("iconName").at(0));
  player.waitUntil("the take-off sent", [&] { return server.countReceived(kTreasurePutOn) == sent + 2; });
  EXPECT_THAT(server.received(kTreasurePutOn), Words(0, 0, captain(), 1, 0));
  player.waitUntil("the slot emptied", [&] { return wornIn(1) == 0; });
  player.waitUntil("the bonus gone", [&] { return textOf("rolePPT.llValue") == "+0"; });
}

TEST_P(TreasureJourney, ARaisedBonusEndsInAYellowThatReadsOnItsPlate) {
  openTreasures();
  // The bag's second treasure is the best gun, which raises the technique.
  const int sent = server.countReceived(kTreasurePutOn);
  player.click(isTouch() ? player.findAll("treasureIcon").at(1) : player.findAll("itemBox").at(1));
  player.waitUntil("the put-on sent", [&] { return server.countReceived(kTreasurePutOn) == sent + 1; });
  player.waitUntil("the technique raised", [&] { return textOf("rolePPT.lqValue") != "+0"; });
  player.wait(1200ms);
  EXPECT_EQ(player.find("rolePPT.lqValue").cast<rt::TextBox>()->textColor(), 0xFFFF00u);
  player.checkLayout();
}

TEST_P(TreasureJourney, ASecondClickWaitsForTheReplyAndRefusalsShowTheirTexts) {
  openTreasures();
  server.replaceNextReply(kTreasurePutOn, [](Player& p, sandbox::Request&) {
    p.after(1500, [](Player& later) { later.push(20306, Player::head().u32(0, 1, 0, 3, 0)); });
  });
  player.click(player.findAll("iconName").at(0));
  player.waitForRequest(kTreasurePutOn);
  player.click(player.findAll("iconName").at(0));
  player.wait(300ms);
  EXPECT_EQ(server.countReceived(kTreasurePutOn), 1) << "the lock holds until the reply";
  player.waitForText("物品不足");
  server.forgetRequests();
  server.replaceNextReply(kTreasurePutOn, Player::head().u32(captain(), 1, 0, 4, 0));
  player.click(player.findAll("iconName").at(0));
  player.waitForText("未达到开启等级");
  player.wait(300ms);
  const int sent = server.countReceived(kTreasurePutOn);
  EXPECT_EQ(sent, 1);
  for (const auto& [result, text] :
       {std::pair{2, "角色不存在"}, std::pair{3, "物品不足"}, std::pair{5, "物品不能放"}}) {
    server.replaceNextReply(kTreasurePutOn, Player::head().u32(captain(), 1, 0, result, 0));
    player.click(player.findAll("iconName").at(0));
    player.waitForText(text);
  }
}

TEST_P(TreasureJourney, TheComparedPairStandsWholeOnTheScreen) {
  constexpr rt::Size kScreens[] = {{800, 480}, {960, 640}, {1250, 650}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    openTreasures(screen);
    const rt::Rect view{0, 0, double(screen.width), double(screen.height)};
    int compared = 0;
    for (const auto& cell : player.findAll("rightBF.itemBox")) {
      const auto point = search::openPointOf(cell);
      if (!point) continue;
      isTouch() ? player.press(cell) : player.hover(cell);
      player.wait(800ms);
      if (player.sees("secondTip")) {
        ++compared;
        const rt::Rect held = player.find("bagTipsWin.backGroundTip")->globalBounds();
        const rt::Rect worn = player.find("secondTip.backGroundTip")->globalBounds();
        SCOPED_TRACE(fmt::format("the cell at {},{}", point->x, point->y));
        for (const rt::Rect& tip : {held, worn}) {
          EXPECT_GE(tip.x, view.x);
          EXPECT_GE(tip.y, view.y);
          EXPECT_LE(tip.right(), view.right());
          EXPECT_LE(tip.bottom(), view.bottom());
        }
        EXPECT_FALSE(held.intersects(worn)) << "the pair stands side by side";
        if (compared == 1) screenshot(fmt::format("comparison-{}x{}", screen.width, screen.height));
      }
      if (isTouch()) player.release();
      player.hover("rightBF.levelupBtn");
      player.wait(200ms);
    }
    EXPECT_GT(compared, 0) << "no treasure of the bag was compared";
  });
}

TEST_P(TreasureJourney, TheJumpButtonsLeadToTheWorkshopAndBack) {
  openTreasures();
  player.click("rightBF.levelupBtn");
  player.waitFor("levelable.lvButton");
  player.wait(800ms);
  screenshot("workshop-levelup");
  player.click("rightLabel.returnWp");
  player.waitFor("rightBF.levelupBtn");
  player.wait(600ms);

  // A second jump, and the workshop is on the stack again: its close keeps the treasure window closed.
  player.click("rightBF.zhuanHuanBtn");
  player.waitFor("zhuanHuanLable.zhButton");
  player.wait(800ms);
  EXPECT_FALSE(player.sees("rightBF.levelupBtn"));
  screenshot("workshop-convert");
  // The touch builds' back key closes the workshop as it closes the front window.
  isTouch() ? player.pressKey(rt::key::Back) : player.click("close");
  player.waitUntilGone("zhuanHuanLable.zhButton");
}

TEST_P(TreasureJourney, BothWindowsPartnerShelvesEndUnderTheirRowAndDots) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build's two rows of names fill their shelf";
  openTreasures({960, 640});
  expectTheShelfEndsUnderItsRow();
  player.click("rightBF.levelupBtn");
  player.waitFor("levelable.lvButton");
  player.wait(800ms);
  expectTheShelfEndsUnderItsRow();
}

TEST_P(TreasureJourney, TheFigureStandsInItsRingAndTheWorkshopsCaptionsRead) {
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(screen.width);
    restart();
    player.logIn(GetParam(), screen);
    player.click("weaponSp.wpBingQi");
    player.waitFor("rightBF.levelupBtn");
    player.wait(800ms);
    // The plate and its ring lie around the figure's feet: their upper edges pass behind its boots, not its legs.
    const double feet = player.find("roleLocation")->localToGlobal({0, 0}).y;
    for (const char* ring : {"jtImages", "roleffect"}) {
      EXPECT_GE(player.find(ring)->globalBounds().y, feet - 6) << ring;
    }
    player.click("rightBF.levelupBtn");
    player.waitFor("levelable.lvButton");
    player.wait(800ms);
    // What the star raises is captioned as large as the lines it heads.
    const double line = player.find("levelable.shuXing.oldTxt")->globalBounds().height;
    for (const char* caption : {"levelable.shuXing.nowCaption", "levelable.shuXing.nextCaption"}) {
      EXPECT_GE(player.find(caption)->globalBounds().height, line * 0.9) << caption;
    }
  }
}

TEST_P(TreasureJourney, ALargeScreenLaysBothWindowsOutForItsSize) {
  player.logIn(GetParam(), {1920, 1080});
  player.click("weaponSp.wpBingQi");
  player.waitFor("rightBF.levelupBtn");
  player.wait(800ms);
  for (const bool workshop : {false, true}) {
    SCOPED_TRACE(workshop ? "the workshop" : "the treasures");
    if (workshop) {
      player.click("rightBF.levelupBtn");
      player.waitFor("levelable.lvButton");
      player.wait(800ms);
    }
    expectOnStage("bg", {1920, 1080});
    EXPECT_GT(player.find("bg")->globalBounds().width, 1600) << "the window is drawn for the large screen";
    EXPECT_TRUE(player.find("bg")->globalBounds().contains(player.find("mycompanion.shelf")->globalBounds()));
    // A list doubles its y on the large screen; the touch lists still stand where their first cells are laid out,
    // at the top of their areas, as the mouse build's first cells do.
    for (const auto& [area, cell] :
         {std::pair{"mycompanion", "mycompanion.labelpartner"},
          workshop ? std::pair{"zhongJian", "zhongJian.itemChoice"} : std::pair{"rightBF", "rightBF.itemBox"}}) {
      SCOPED_TRACE(area);
      double top = 1e9;
      for (const auto& shown : player.findAll(cell)) top = std::min(top, shown->localToGlobal({0, 0}).y);
      EXPECT_NEAR(top, player.find(area)->localToGlobal({0, 0}).y, 1);
    }
    // The touch builds' partners' cards are drawn higher, and their portraits grow with them, where they stood 60
    // pixels in the corner of a card 115 high.
    if (isTouch()) {
      int checked = 0;
      for (const auto& node : player.findAll("mycompanion.labelpartner")) {
        const auto cell = node.as<rt::Container>();
        const auto card = cell ? cell->getChildByName("package") : nullptr;
        const auto portrait = cell ? cell->getChildByName("iconImg").as<rt::Container>() : nullptr;
        if (!card || !portrait || !search::openPointOf(card) || portrait->numChildren() == 0) continue;
        const rt::Rect frame = card->globalBounds(), picture = portrait->globalBounds();
        EXPECT_GE(picture.height, frame.height * 0.85) << picture.height << " in " << frame.height;
        EXPECT_TRUE(frame.contains(picture)) << "at " << picture.x << "," << picture.y;
        ++checked;
      }
      EXPECT_GT(checked, 0);
    }
  }
}

TEST_P(TreasureJourney, AnotherPlayersTreasuresOnlyShowAndCloseReopensTheRanking) {
  heard->listen({"OpenRank"});
  player.logIn(GetParam());
  rt::sendNotification("LockOtherTreasure", rt::ValueMap{{"id", 200001}, {"name", "海鸥薇拉1"}, {"itemID", 1001}});
  player.waitForRequest(kTreasureOtherPartners);
  player.waitFor("rolePPT.llValue");
  player.waitUntil("the partner computed",
                   [&] { return textOf("rolePPT.llValue") != "" && textOf("rolePPT.llValue") != "+0"; });
  player.wait(800ms);
  EXPECT_FALSE(player.sees("rightBF.levelupBtn"));
  EXPECT_EQ(textOf("rightBF.pageBox.spotpage"), "1/1");
  screenshot("treasures-other");
  const int sent = server.countReceived(kTreasurePutOn);
  player.click(player.findAll("iconName").at(0));
  player.wait(300ms);
  EXPECT_EQ(server.countReceived(kTreasurePutOn), sent);
  player.click("close");
  player.waitUntil("the ranking asked back", [&] { return heard->count("OpenRank") == 1; });

  // A partner whose equipment never comes leaves the window without input, but for its close button.
  server.replaceNextReply(10186, Player::head().u32(0, 1));
  rt::sendNotification("LockOtherTreasure", rt::ValueMap{{"id", 200002}, {"name", "海鸥薇拉2"}, {"itemID", 1002}});
  player.waitForRequest(10186);
  player.waitFor("rightBF.pageBox.spotpage");
  player.wait(500ms);
  player.click("close");
  player.waitUntil("the ranking asked back again", [&] { return heard->count("OpenRank") == 2; });
  player.waitUntilGone("rolePPT.llValue");
  // Opened again in the player's own view, it takes input again.
  player.click("weaponSp.wpBingQi");
  player.click("rightBF.levelupBtn");
  player.waitFor("levelable.lvButton");
}

TEST_P(TreasureJourney, TheFiltersCombineAndTheBagPages) {
  openTreasures();
  EXPECT_EQ(textOf("rightBF.pageBox.spotpage"), "1/2") << "eighteen treasures, sixteen to a page";
  if (!isTouch()) {
    player.click("rightBF.pageBox.nextPage");
    EXPECT_EQ(textOf("rightBF.pageBox.spotpage"), "2/2");
  }
  player.click("rightBF.oneXLK");
  player.waitFor("chosBtn");
  EXPECT_EQ(player.findAll("chosBtn").size(), 5u) << "all and four types";
  // The drop-down hangs from the type's field and its button, not beside them.
  const rt::Rect field = player.find("rightBF.typeField")->globalBounds();
  const rt::Rect list = player.find("btnlistbg")->globalBounds();
  EXPECT_NEAR(list.x, field.x, 2) << "the list's left edge under the field's";
  EXPECT_GE(list.y, field.y + field.height - 2) << "the list under the field";
  screenshot("treasures-filter");
  player.clickText("枪");
  player.waitUntilGone("chosBtn");
  EXPECT_EQ(textOf("rightBF.onexz"), "枪");
  EXPECT_EQ(textOf("rightBF.pageBox.spotpage"), "1/1") << "the page is cut back to the count";
  player.wait(500ms);
  player.click("rightBF.twoXLK");
  player.waitFor("chosBtn");
  EXPECT_EQ(player.findAll("chosBtn").size(), 4u) << "all and three ranks";
  player.clickText("良品");
  player.waitUntilGone("chosBtn");
  EXPECT_EQ(textOf("rightBF.twoxz"), "良品");
  // Both filters hold across a closing; the page goes back to the first.
  player.click("close");
  player.waitUntilGone("rightBF.levelupBtn");
  player.click("weaponSp.wpBingQi");
  player.waitFor("rightBF.levelupBtn");
  EXPECT_EQ(textOf("rightBF.onexz"), "枪");
  EXPECT_EQ(textOf("rightBF.twoxz"), "良品");
}

TEST_P(TreasureJourney, TheWorkshopRaisesConvertsAndAdvances) {
  openTreasures();
  player.click("rightBF.levelupBtn");
  player.waitFor("levelable.lvButton");
  player.wait(800ms);
  // The captain's cutlass: two refining stones and seven chips, three to a stone, are the three that it needs.
  player.click(placeNamed("海盗弯刀·1星"));
  player.waitUntil("the cost shown", [&] { return textOf("levelable.xhNameTxt") == "精炼石数量：4/3"; });
  EXPECT_FALSE(player.waitFor("levelable.lvButton").cast<Button>()->disabled());
  compoundAndWait("levelable.lvButton", {0, 0, captain(), 1, 100011});
  // The new treasure is picked again, and it has no star more to gain.
  player.waitForText("遗世神兵已提升至最高星");
  EXPECT_EQ(wornIn(1), 9112);
  screenshot("workshop-levelup-done");

  // A bag treasure converted into the second target.
  player.click(player.findAll("labelBtn").at(1));
  pickTheBag();
  player.click(placeNamed("破浪刀"));
  player.waitFor("zhuanHuanLable.zhButton");
  player.click(player.findAll("zhuanHuanLable.iconName").at(1));
  player.waitUntil("the charms counted", [&] { return textOf("zhuanHuanLable.xhNameTxt") == "转换符数量：5/2"; });
  screenshot("workshop-convert-target");
  compoundAndWait("zhuanHuanLable.zhButton", {0, 0, 0, 0, 100141});
  EXPECT_EQ(GoodsVO::getInstance()->backGoodsNum(9320), 2);
  EXPECT_EQ(GoodsVO::getInstance()->backGoodsNum(9120), 0);

  // A one-star bag treasure advanced for gold.
  player.click(player.findAll("labelBtn").at(2));
  player.click(placeNamed("破浪刀·1星"));
  player.waitUntil("the price shown", [&] { return textOf("shengJieLable.xhNameTxt") == "200金币"; });
  screenshot("workshop-advance");
  compoundAndWait("shengJieLable.goldsj", {0, 0, 0, 0, 100061});
  EXPECT_EQ(GoodsVO::getInstance()->backGoodsNum(9130), 2);
}

/// A tab change drops the picked treasure, and its place shows no pick either: the new tab's view waits for one.
TEST_P(TreasureJourney, ATabChangeDropsThePickAndItsHighlight) {
  openTreasures({800, 480});
  player.click("rightBF.levelupBtn");
  player.waitFor("levelable.lvButton");
  player.wait(800ms);
  // The workshop opens on the first partner, and his entry alone is lit: the touch list's cells, filled before the
  // pick, lit the bag's.
  int lit = 0;
  for (const auto& entry : player.findAll("labelpartner")) {
    const auto name = entry.cast<rt::Container>()->getChildByName("package").as<ToggleButton>();
    if (!name || !name->isSelected()) continue;
    ++lit;
    EXPECT_EQ(name->text(), "怒涛杰克");
  }
  EXPECT_EQ(lit, 1);
  // Nothing picked: the place reads as a place for a treasure, with a faint hint of one in its well.
  EXPECT_GT(hintInWell(player, "levelable.iconName.slotBg"), 0.04);
  const auto cutlass = placeNamed("海盗弯刀·1星");
  player.click(cutlass);
  player.waitUntil("the cost shown", [&] { return textOf("levelable.xhNameTxt") == "精炼石数量：4/3"; });
  const auto toggle = cutlass.cast<rt::Container>()->getChildByName("package").as<ToggleButton>();
  ASSERT_TRUE(toggle);
  EXPECT_TRUE(toggle->isSelected());
  for (const int tab : {2, 1}) {
    player.click(player.findAll("labelBtn").at(tab));
    player.wait(600ms);
    EXPECT_FALSE(toggle->isSelected()) << "tab " << tab;
  }
  EXPECT_TRUE(player.waitFor("zhuanHuanLable.zhButton").cast<Button>()->disabled());
  screenshot("workshop-tab-change");
}

/// The workshop lists what the partner wears now, also a treasure put on after the workshop was last open.
TEST_P(TreasureJourney, TheWorkshopListsATreasurePutOnAMomentBefore) {
  openTreasures();
  player.click("rightBF.levelupBtn");
  player.waitFor("levelable.lvButton");
  player.wait(800ms);
  // The back key leaves the workshop without its own close.
  player.pressKey(rt::key::Back);
  player.waitUntilGone("levelable.lvButton");
  player.wait(600ms);
  player.click("weaponSp.wpBingQi");
  player.waitFor("rightBF.levelupBtn");
  player.wait(800ms);
  const int sent = server.countReceived(kTreasurePutOn);
  player.click(isTouch() ? player.findAll("treasureIcon").at(0) : player.findAll("itemBox").at(0));
  player.waitUntil("the put-on sent", [&] { return server.countReceived(kTreasurePutOn) == sent + 1; });
  player.waitUntil("the reply applied", [&] { return wornIn(1) == kBestCutlass; });
  player.wait(1200ms);
  player.click("rightBF.levelupBtn");
  player.waitFor("levelable.lvButton");
  player.wait(800ms);
  EXPECT_NO_THROW(placeNamed("龙鳞刀"));
}

class TreasureShortJourney : public TreasureJourney {
 protected:
  TreasureShortJourney() { refined = 1, chips = 0, charms = 0; }
};

TEST_P(TreasureShortJourney, TheButtonRowsGiveVipLocksAndTheDiscountPrice) {
  server.prepare([](Player& p) { p.state<sandbox::Events>().activities.insert(230); });
  openTreasures();
  // The advance way asks for VIP 6.
  EXPECT_TRUE(player.waitFor("rightBF.shengjieBtn").cast<Button>()->disabled());
  player.click("rightBF.levelupBtn");
  player.waitFor("levelable.lvButton");
  player.wait(800ms);
  player.click(placeNamed("海盗弯刀·1星"));
  player.waitUntil("the cost shown", [&] { return textOf("levelable.xhNameTxt") == "精炼石数量：1/3"; });
  EXPECT_TRUE(player.waitFor("levelable.lvButton").cast<Button>()->disabled());
  // Two stones short, at the discount's five gold each.
  compoundAndWait("levelable.goldLevel", {0, 0, captain(), 1, 100013});
}

TEST_P(TreasureJourney, ATouchPartnerNameClearsItsPortrait) {
  if (!isTouch()) GTEST_SKIP() << "only the touch lists show portraits";
  openTreasures();
  int checked = 0;
  for (const auto& node : player.findAll("package")) {
    const auto toggle = node.as<ToggleButton>();
    const auto cell = toggle ? toggle->parent() : nullptr;
    const auto portrait = cell ? cell->getChildByName("iconImg") : nullptr;
    if (!portrait || !toggle->visible() || toggle->text().empty()) continue;
    for (int i = 0; i < toggle->numChildren(); ++i) {
      const auto caption = toggle->getChildAt(i).as<TextField>();
      if (!caption) continue;
      EXPECT_GE(caption->localToGlobal({0, 0}).x, portrait->localToGlobal({64, 0}).x) << toggle->text();
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST_P(TreasureJourney, AGoldButtonAboveTheVipLevelKeepsItsVipLineWithNothingPicked) {
  server.prepare([](Player& p) { p.state<sandbox::Character>().vipLevel = 2; });
  openTreasures();
  player.click("rightBF.levelupBtn");
  player.waitFor("levelable.lvButton");
  player.wait(800ms);
  const auto tipOf = [&](std::string_view key) {
    const auto button = player.waitFor(key).cast<Button>();
    const auto tip = button->obj().as<TipDataVO>();
    const auto lines = tip ? tip->data.as<SimpleTipsVO>() : nullptr;
    return lines ? lines->arr : std::vector<std::string>{};
  };
  const std::vector<std::string> convertTip{"转换符不足时花费金币补足", "需要VIP3开启"};
  const std::vector<std::string> advanceTip{"花费金币或沙银提升品阶", "需要VIP4开启"};
  player.click(player.findAll("labelBtn").at(1));
  player.wait(600ms);
  EXPECT_EQ(tipOf("zhuanHuanLable.goldzh"), convertTip);
  player.click(player.findAll("labelBtn").at(2));
  player.wait(600ms);
  EXPECT_EQ(tipOf("shengJieLable.goldsj"), advanceTip);
}

/// The partners' names in their quality colours, purple among them, and a red shortfall of the cost read on their
/// grounds at the smallest screen, where their letters are thin.
TEST_P(TreasureJourney, SmallLettersInQualityColoursReadOnTheirGrounds) {
  refined = 0;
  openTreasures({800, 480});
  const auto expectTheNamesRead = [&](std::string_view window) {
    int names = 0;
    for (const auto& entry : player.findAll("labelpartner")) {
      const auto toggle = entry.cast<rt::Container>()->getChildByName("package").as<ToggleButton>();
      if (!toggle || !toggle->isOnStage() || !toggle->visible() || !entry->visible()) continue;
      const rt::Rect box = toggle->globalBounds();
      if (box.x < 0 || box.right() > 800) continue;
      for (const auto& child : toggle->children()) {
        if (!child.as<rt::TextBox>() || child.as<rt::TextBox>()->text().empty() || !child->visible()) continue;
        ++names;
        EXPECT_GE(strokeContrast(child), 3) << window << ": " << child.as<rt::TextBox>()->text();
      }
    }
    EXPECT_GE(names, 4) << window;
  };
  expectTheNamesRead("treasures");
  player.click("rightBF.levelupBtn");
  player.waitFor("levelable.lvButton");
  player.wait(800ms);
  expectTheNamesRead("workshop");
  player.click(placeNamed("海盗弯刀·1星"));
  player.waitUntil("the cost shown", [&] { return textOf("levelable.xhNameTxt").ends_with("/3"); });
  const auto red = [](std::uint32_t colour) { return (colour >> 16) > ((colour >> 8) & 0xFF) + 80; };
  EXPECT_GE(strokeContrast(player.waitFor("levelable.xhNameTxt"), red), 3) << textOf("levelable.xhNameTxt");
}

/// The type list's arrow stands at the foot of its entries beside the last one, over none of their names.
TEST_P(TreasureJourney, TheFilterListsArrowStandsClearOfItsEntries) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1024, 768},
                                rt::Size{1136, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width != 800) restart();
    openTreasures(screen);
    player.click("rightBF.oneXLK");
    player.wait(600ms);
    const rt::Rect arrow = player.find("comboBox.renwuxnk.downarrow")->globalBounds();
    const rt::Rect list = player.find("comboBox.btnlistbg")->globalBounds();
    EXPECT_TRUE(arrow.x >= list.x && arrow.right() <= list.right()) << "the arrow at " << arrow.x << "," << arrow.y;
    int entries = 0;
    for (const auto& entry : player.findAll("chosBtn")) {
      if (!entry->visible()) continue;
      ++entries;
      EXPECT_TRUE(entry->globalBounds().intersection(arrow).isEmpty())
          << entry.as<Button>()->text() << " under the arrow at " << arrow.x << "," << arrow.y;
    }
    EXPECT_EQ(entries, 5);
    screenshot(fmt::format("treasures-type-list-{}x{}", screen.width, screen.height));
  }
}

/// The touch bag list holds only the treasures that there are; its eight places show beneath it as wells, each
/// treasure's cell over one, as the mouse build's cells show theirs.
TEST_P(TreasureJourney, TheTouchBagShowsItsPlacesBesideAFewTreasures) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build's sixteen cells show their own wells";
  onEachScreen(kSmallestAndDrawnScreens, [&](const rt::Size screen) {
    openTreasures(screen);
    player.click("rightBF.oneXLK");
    player.waitFor("chosBtn");
    player.clickText("盾");
    player.waitUntilGone("chosBtn");
    player.wait(500ms);
    const rt::Rect bag = player.find("rightBF.bagBg")->globalBounds();
    std::vector<rt::Rect> wells;
    for (const auto& node : search::shownFrom(player.find("rightBF"))) {
      if (node->name().starts_with("well")) wells.push_back(node->globalBounds());
    }
    ASSERT_EQ(wells.size(), 8u) << "four places wide and two high";
    for (const rt::Rect& well : wells) EXPECT_TRUE(bag.contains(well)) << well.x << "," << well.y;
    int treasures = 0;
    for (const auto& cell : player.findAll("itemBox")) {
      const auto icon = cell.cast<rt::Container>()->getChildByName("treasureIcon");
      if (!cell->isOnStage() || !cell->visible() || !icon) continue;
      ++treasures;
      const rt::Rect box = cell.cast<rt::Container>()->getChildByName("package")->globalBounds();
      EXPECT_TRUE(std::ranges::any_of(wells,
                                      [&](const rt::Rect& well) {
                                        return std::abs(well.x - box.x) <= 1 && std::abs(well.y - box.y) <= 1 &&
                                               std::abs(well.width - box.width) <= 1;
                                      }))
          << "a treasure at " << box.x << "," << box.y << " beside every well";
    }
    EXPECT_EQ(treasures, 4) << "the four shields of the bag, fewer than its places";
    screenshot(fmt::format("treasures-few-{}x{}", screen.width, screen.height));
  });
}

PLAY_IN_BOTH_BUILDS(TreasureJourney);
PLAY_IN_BOTH_BUILDS(TreasureShortJourney);

}  // namespace
}  // namespace kesra::test
