/*
 * Plays the widgets that need loaded art on a stage with the real content: the power and partner
 * shows, the waiting and guide covers, gauges, keyed animations, goods icons, and covers, lists
 * and texts drawn together. Many of them are shared instances or are reached through the global
 * hooks, so a test first sets the role data, hook or layer it depends on and then lets the
 * player's time run. Results are read from the model, from what a press at a point would hit, from
 * pixels, or from the number of clips left on the shared juggler.
 */
#include "data/model/ModelHooks.h"
#include "data/model/ModelLocator.h"
#include "data/model/equip/EquipVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/textures/TextureAtlas.h"
#include "res/UiServices.h"
#include "res/shared/ResourceVO.h"
#include "runtime/text/TextBox.h"
#include "support/driver/ContentTest.h"
#include "ui/FeatureHooks.h"
#include "ui/coverflow/CoverFlow.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/icon/QualityImage.h"
#include "ui/list/ListPanel.h"
#include "ui/overlay/ClickStartManager.h"
#include "ui/overlay/MaskHelper.h"
#include "ui/overlay/TextBoxWnd2.h"
#include "ui/overlay/WaitHelper.h"
#include "ui/picture/ControlledAnimationSprite.h"
#include "ui/picture/LoadingSprite.h"
#include "ui/picture/TFImage.h"
#include "ui/show/BackgroundHelp.h"
#include "ui/show/PowerMCHelp.h"
#include "ui/utils/InfoText.h"
#include "ui/widgets/WidgetTest.h"

namespace kesra::test {
namespace {

/// The widgets that need loaded art.
struct ShowsTest : ContentTest {
  ShowsTest() {
    loadContent();
    makeBlock(root, {0, 0, 1250, 650}, 0x2F5D7C);
  }
  // Clips still running on the shared juggler; one that outlives its sprite or show is counted
  // here.
  static int clipsOnTheClock() { return FZObj::getInstance()->mJuggler->length(); }
  static rt::Ref<rt::Node> targetAt(double x, double y) { return rt::stage()->pointerTargetAt({x, y}); }
};

TEST_F(ShowsTest, TheNewPowerIsStoredAtTheEndOfItsShow) {
  ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
  modelHooks().showPowerRise(100);
  player.wait(1600ms);
  // Without a show the total is stored within the 1600 ms, whereas below a visible show holds it
  // back for more than 3 s.
  EXPECT_EQ(role()->fightTotal(), 100) << "no show while the head is hidden";

  featureHooks().isPlayerHeadVisible = [] { return true; };
  for (int power : {200, 300}) {
    modelHooks().showPowerRise(power);
    player.wait(2s);
    player.screenshot("power-rise");
    player.wait(1s);
    // Three seconds in, the show is still playing and the model holds the previous total, 100
    // below the new one.
    EXPECT_EQ(role()->fightTotal(), power - 100);
    player.wait(1s);
    EXPECT_EQ(role()->fightTotal(), power);
  }
  EXPECT_EQ(clipsOnTheClock(), 0);
  // Only the root is left, so the show has taken itself off the stage.
  EXPECT_EQ(rt::stage()->numChildren(), 1);

  rt::instance<PowerMcData>().POWER_MC1 = rt::make<TextureAtlas>();
  modelHooks().showPowerRise(400);
  player.wait(1600ms);
  EXPECT_EQ(role()->fightTotal(), 400) << "a clip without frames loses nothing";
}

// The rise comes with its floating lines, a strengthening's "强化成功了" and the partner's gain, which rise as they
// fade while the show plays: the show stands above them, whose letters it would otherwise cover.
TEST_F(ShowsTest, ThePowerShowStandsClearOfTheFloatingLinesOfItsRise) {
  ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
  featureHooks().isPlayerHeadVisible = [] { return true; };
  DisplayHelper::showInfoTxt({"强化成功了", "金沙卢卡 战斗力<font color='#12F019'>+6</font>"});
  modelHooks().showPowerRise(60);
  const auto band = TextBoxWnd2::instance();
  int seenTogether = 0;
  // Sampled every 50 ms, because the lines and the show both move and could overlap for just part
  // of the time.
  for (auto waited = 0ms; waited < 3500ms; waited += 50ms) {
    player.wait(50ms);
    if (!band->parent() || band->alpha() == 0) continue;
    // The lines take up their letters and the plate behind them, so both are joined into one box.
    const rt::Rect lines = band->letters()->globalBounds().united(band->getChildByName("plate")->globalBounds());
    for (const auto& child : rt::stage()->children()) {
      const auto show = child.as<PowerMCHelp>();
      if (!show) continue;
      for (const auto& box : show->children()) {
        // A hidden or still empty box covers nothing and would only add meaningless overlaps.
        if (!box->visible() || box.cast<rt::Container>()->numChildren() == 0) continue;
        ++seenTogether;
        const rt::Rect clip = box->globalBounds();
        EXPECT_FALSE(clip.intersects(lines)) << "a clip at " << clip.y << "+" << clip.height << " over the lines at "
                                             << lines.y << "+" << lines.height << " after " << waited.count() << " ms";
      }
    }
  }
  // Without this the test would pass when the two were at no time on the stage together.
  EXPECT_GT(seenTogether, 0) << "the show never played while the lines were up";
}

TEST_F(ShowsTest, AShowThatEndsAfterANewerOneLeavesTheNewerTotal) {
  ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
  bool headShows = true;
  // Reads the local flag on each call, so the head can be hidden later while the first show is
  // playing.
  featureHooks().isPlayerHeadVisible = {this, [&] { return headShows; }};
  modelHooks().showPowerRise(837);
  player.wait(1600ms);
  // A window hides the head as the next rise comes, so that its total is stored at once while the first still plays.
  headShows = false;
  modelHooks().showPowerRise(841);
  player.wait(1600ms);
  EXPECT_EQ(role()->fightTotal(), 841);
  // Long enough for the first show to end, the moment at which it would store 837.
  player.wait(3s);
  EXPECT_EQ(role()->fightTotal(), 841) << "the older show put back its own total";
}

TEST_F(ShowsTest, APartnersNameIsWrittenAndTheCardFliesToTheMenu) {
  const auto button = makeBlock(root, {1000, 560, 60, 60});
  featureHooks().companionBtn = {this, [&]() -> rt::Ref<rt::Node> { return button; }};
  const auto show = BackgroundHelp::getInstance();
  const auto card = show->getChildAt(0);
  const auto caption = show->getChildAt(1).cast<rt::TextBox>();

  // Played twice, since the show is a shared instance and has to start afresh after it has hidden
  // itself.
  for (int run = 0; run < 2; ++run) {
    modelHooks().presentNewPartner({"别人", "head1102", "别人", 2});
    // Follows at once on the first call, and the later partner wins: the caption starts with this
    // name's first letter.
    modelHooks().presentNewPartner({"老铁锚", "head1101", "老铁锚", 3});
    player.waitUntil("the first letter", [&] { return show->visible() && caption->text() == "老"; });
    // The letters appear one after another; within twelve frames all three are written. The later
    // counts run on from this point, so a change in the show's timing shifts each of them.
    frames(12);
    EXPECT_EQ(caption->text(), "老铁锚");
    frames(25);
    EXPECT_EQ(card->scaleX(), 1);
    EXPECT_EQ(card->x(), (1250 - 140) / 2);
    player.screenshot("partner-joined");
    frames(36);
    // The card ends 20 pixels right of and below the corner of the button that the hook returned.
    EXPECT_EQ(card->position(), (rt::Point{1020, 580}));
    frames(3);
    EXPECT_FALSE(show->visible());
  }
}

TEST_F(ShowsTest, EveryWaitingWindowIsBlockedUntilItsOwnWaitEnds) {
  const auto wide = makeBlock(root, {100, 0, 2000, 200}), other = makeBlock(root, {0, 300, 200, 200});
  const auto slot = makeBlock(wide, {0, 0, 50, 50}), otherSlot = makeBlock(other, {0, 0, 50, 50});
  WaitHelper::getInstance()->reg(wide);
  WaitHelper::getInstance()->reg(other);
  // The spinner's art is loaded by the first wait after this, and the two frames below give it
  // time to arrive.
  WaitHelper::getInstance()->setState(WaitHelper::kLoadOnNextWait);

  uiServices().showWait(slot);
  // Waits are not counted: the single `removeWait(slot)` below ends both calls.
  uiServices().showWait(slot);
  frames(2);
  const auto spinner = wide->children().back();
  // Centred on the 1250 pixels of the stage, not on the window's own 2000, starting from the
  // window's left edge at 100.
  EXPECT_NEAR(spinner->globalBounds().center().x, 100 + 625, 4);
  EXPECT_GT(spinner->width(), 50);
  // A blocked window takes the press itself instead of passing it to the slot beneath the point.
  EXPECT_EQ(targetAt(110, 10), wide);

  uiServices().showWait(otherSlot);
  uiServices().removeWait(slot);
  EXPECT_EQ(targetAt(110, 10), slot);
  // There is one spinner for all windows; it moved to the latest wait, while each window's block
  // ends separately.
  EXPECT_EQ(spinner->parent(), other);
  uiServices().removeWait(otherSlot);
  EXPECT_EQ(targetAt(10, 310), otherSlot);
  EXPECT_FALSE(spinner->parent());
}

TEST_F(ShowsTest, AWindowThatClosesWhileItWaitsDoesNotLeaveItsLayerBlocked) {
  const auto layer = makeBlock(rt::stage(), {0, 0, 400, 300});
  const auto window = makeBlock(layer, {10, 10, 100, 100});
  const auto waiting = WaitHelper::getInstance();
  waiting->reg(layer);
  waiting->showWait(window);
  ASSERT_FALSE(layer->mouseChildren());

  window->detach();
  // The window has no parent any more, so the layer to unblock cannot be found by walking up from
  // it now.
  waiting->removeWait(window);
  EXPECT_TRUE(layer->mouseChildren());
  EXPECT_EQ(layer->numChildren(), 1);
}

TEST_F(ShowsTest, TheGuideLetsOnlyItsTargetBePressed) {
  const auto button = makeBlock(makeBlock(root, {100, 100, 1, 1}), {100, 0, 40, 30});
  const auto layer = rt::make<Sprite>();
  root->addChild(layer);
  const auto guide = MaskHelper::instance();
  guide->m_Mask = layer;
  guide->allowMask = false;
  // With masks not allowed no cover appears, but the target is remembered, which lets
  // `maskRectangleAddCurrent` cover round it later.
  guide->maskComp(button);
  EXPECT_NE(targetAt(600, 600), layer);

  guide->allowMask = true;
  guide->maskRectangleAddCurrent();
  EXPECT_EQ(targetAt(206, 103), button);
  EXPECT_EQ(targetAt(234, 127), button);
  // The button covers 200 to 240 across and 100 to 130 down, but the opening is a little smaller:
  // (204, 115) lies on the button and is still blocked.
  for (rt::Point outside : {rt::Point{204, 115}, {236, 115}, {220, 102}, {220, 128}, {600, 600}}) {
    EXPECT_EQ(targetAt(outside.x, outside.y), layer);
  }
  guide->maskRectangleRemove();
  EXPECT_NE(targetAt(600, 600), layer);

  // An activity window lifts the cover of a step that still waits for its press, and gives it back as it hides.
  guide->maskComp(button);
  guide->maskRectangleLift();
  EXPECT_NE(targetAt(600, 600), layer);
  guide->maskRectangleAddCurrent();
  EXPECT_EQ(targetAt(600, 600), layer);
  EXPECT_EQ(targetAt(220, 115), button);
  // Once the guide has taken its cover away, none comes back round its old target.
  guide->maskRectangleRemove();
  guide->maskRectangleAddCurrent();
  EXPECT_NE(targetAt(600, 600), layer);
}

TEST_F(ShowsTest, TheStartSheetTakesAClickAnywhereUntilItIsCleared) {
  const auto sheet = ClickStartManager::getInstance();
  root->addChild(sheet);
  EXPECT_EQ(sheet->getChildAt(0)->globalBounds().center(), (rt::Point{625, 325}));
  int starts = 0;
  sheet->setCallback({this, [&] { ++starts; }});
  player.clickAt({5, 5});
  ClickStartManager::clear();
  player.clickAt({5, 5});
  EXPECT_EQ(starts, 1);
  // `sheet` still holds the old instance, so a new one cannot have reused its address and the
  // comparison means something.
  EXPECT_NE(ClickStartManager::getInstance(), sheet);
}

TEST_F(ShowsTest, AGaugeRevealsItsShareOfTheFullPicture) {
  const auto picture = [](std::uint32_t color) {
    return rt::make<rt::Picture>(rt::make<rt::Bitmap>(127, 100, false, color));
  };
  const auto gauge = rt::make<LoadingSprite>();
  // Set before there are any pictures; the value is kept and applied to those given later, here
  // and by `setUrlUI`.
  gauge->setValue(50);
  const auto full = picture(0xFF0000);
  gauge->setUI(picture(0), full, {0, 10, 127, 84}, -2);
  std::vector<bool> shown;
  for (int y : {51, 52, 93, 94}) shown.push_back(full->bitmap()->getPixel32(126, y) != 0);
  // The area runs from y 10 to 94 and half of its 84 rows is 42, so it fills from the bottom up:
  // rows 52 to 93 are kept, and the rest of the full picture is cleared.
  EXPECT_THAT(shown, ElementsAre(false, true, true, false));

  gauge->setUrlUI("images/portrait/base64/head1001.png", "images/portrait/base64/head1002.png", {0, 0, 64, 64});
  frames(3);
  const auto revealed = gauge->getChildAt(1).cast<rt::Picture>()->bitmap();
  // With no direction given the share is taken from the left: half of 64 columns is 0 to 31.
  EXPECT_NE(revealed->getPixel32(31, 32), 0u);
  EXPECT_EQ(revealed->getPixel32(32, 32), 0u);
}

TEST_F(ShowsTest, AKeyedAnimationPlaysTheLastKeyAndLeavesTheClockWithItsSprite) {
  auto sprite = ControlledAnimationSprite::paseUrlData("animation/role/Animation1001.png");
  root->addChild(sprite);
  sprite->goTo("wait");
  // Asked for before the art has arrived, so only the later key may play once it does.
  sprite->goTo("move");
  frames(3);
  const auto frameCount = [&] { return sprite->getChildAt(0).cast<MovieClip>()->numFrames(); };
  const int moveFrames = frameCount();
  sprite->goTo("unknown");
  // A key the animation does not have plays a far longer clip instead of stopping.
  EXPECT_GT(frameCount(), 2 * moveFrames);

  sprite->detach();
  // A short time off the stage must not end the sprite: it still changes keys afterwards and has
  // one clip on the clock, not two.
  player.wait(500ms);
  root->addChild(sprite);
  player.wait(1s);
  sprite->goTo("move");
  EXPECT_EQ(frameCount(), moveFrames);
  EXPECT_EQ(clipsOnTheClock(), 1);

  root->removeChildren();
  // The last reference held here has to go too, which is why `sprite` is not const.
  sprite.reset();
  player.wait(1100ms);
  EXPECT_EQ(clipsOnTheClock(), 0);
}

TEST_F(ShowsTest, AKeyedAnimationThatEndsLeavesTheSharedAtlasToTheOthers) {
  const auto ending = ControlledAnimationSprite::paseUrlData("animation/role/Animation1001.png");
  const auto staying = ControlledAnimationSprite::paseUrlData("animation/role/Animation1001.png");
  for (const auto& sprite : {ending, staying}) {
    root->addChild(sprite);
    sprite->goTo("wait");
  }
  frames(3);
  const auto clipOf = [](const auto& sprite) { return sprite->getChildAt(0).template cast<MovieClip>(); };
  // The rest proves something only if both clips really draw from one atlas.
  ASSERT_EQ(clipOf(ending)->textureAtlas(), clipOf(staying)->textureAtlas());

  ending->detach();
  frames(40);
  staying->goTo("move");
  // A new key needs its frames looked up in the atlas again, which fails if the ended sprite took
  // the atlas with it.
  EXPECT_GT(clipOf(staying)->numFrames(), 0);
  EXPECT_EQ(clipsOnTheClock(), 1);
}

TEST_F(ShowsTest, ASlotGetsItsPictureFrameAndTip) {
  const auto slot = makeBlock(root, {0, 0, 64, 64});
  // This name hides the fixture's `frames()` inside the test, so waiting goes through the player.
  const auto frames = resources()->PUBLIC_TEXTUREATLAS->getTextures("equality");
  int arrivals = 0;
  const auto fill = [&](const rt::Value& goods) {
    AddGoodsIconHelper::getInstance()->addGoodsIcon(slot, goods, {this, [&] { ++arrivals; }}, true);
    player.waitUntil("the icon", [&] { return bool(slot->getChildByName("icon")); });
    return slot->getChildAt(0).cast<StateImage>()->texture();
  };

  const auto item = rt::make<GoodDataVO>();
  item->itemIcon = "rum";
  item->itemID = 5;
  item->quality = 3;
  item->type = 9;
  // Qualities count from 1 and the frames from 0, so quality 3 has frame 2.
  EXPECT_EQ(fill(item), frames[2]);
  EXPECT_EQ(slot->obj().cast<TipDataVO>()->type, TipKind::kTreasure);

  const auto equip = rt::make<EquipVO>();
  equip->equipItemId = 3001;
  equip->quality = 1;
  EXPECT_EQ(fill(equip), frames[0]);
  EXPECT_EQ(slot->obj().cast<TipDataVO>()->type, TipKind::kEquipment);
  // A bare picture name carries no quality and gets the second frame.
  EXPECT_EQ(fill("head1101"), frames[1]);
  EXPECT_EQ(arrivals, 3);
}

TEST_F(ShowsTest, AnIconFillsTheLargeScreensDoubledCell) {
  clientConfig()->platform = Platform::kWeb;
  const auto item = rt::make<GoodDataVO>();
  item->itemIcon = "rum";
  item->itemID = 5;
  item->quality = 3;
  item->type = 3;
  const auto slotOn = [&](double stageWidth) {
    // Has to be set before the icon is added. The small slot is complete before the large one is
    // begun, so the two widths do not mix.
    FZObj::getInstance()->stageWidth = stageWidth;
    const auto slot = makeBlock(root, {0, 0, 4, 4});
    AddGoodsIconHelper::getInstance()->addGoodsIcon(slot, item, {}, true);
    player.waitUntil("the icon", [&] { return bool(slot->getChildByName("icon")); });
    return slot;
  };

  const auto small = slotOn(1250), large = slotOn(1920);
  // The frame has no name to look it up by, so an empty string stands for child 0.
  for (const char* part : {"icon", ""}) {
    const auto drawn = [&](const rt::Ref<Graph>& slot) {
      return (*part ? slot->getChildByName(part) : slot->getChildAt(0))->globalBounds();
    };
    // Rules out zero sizes, for which the doubling below would hold as well.
    EXPECT_GT(drawn(small).width, 40) << part;
    EXPECT_EQ(drawn(large).width, 2 * drawn(small).width) << part;
    EXPECT_EQ(drawn(large).height, 2 * drawn(small).height) << part;
  }
  EXPECT_EQ(large->getChildByName("icon")->width(), 2 * small->getChildByName("icon")->width());
  // The mouse build clips a slot with a goods tip to the icon, which a press must still reach in its middle.
  ASSERT_TRUE(large->scrollRect());
  EXPECT_EQ(large->scrollRect()->width, 2 * small->scrollRect()->width);
}

TEST_F(ShowsTest, CoversListsAndTextsAreReallyDrawn) {
  const auto strip = rt::make<CoverFlow>(760, 220);
  strip->setHorizontalSpacing(70);
  strip->setVerticalOffset(-70);
  std::vector<CoverData> covers;
  for (int id = 1101; id <= 1107; ++id)
    covers.push_back({.url = "images/portrait/base92/head" + std::to_string(id) + ".png"});
  strip->setData(covers);
  strip->setPosition(40, 380);
  root->addChild(strip);
  // The middle of seven covers, so that there are covers on both sides to look at.
  strip->setSelectedIndex(3);

  clientConfig()->platform = Platform::kWeb;
  const auto fillCell = [](const rt::Ref<ListPanelItem>& cell) {
    AddGoodsIconHelper::getInstance()->addGoodsIcon(cell->ui<Graph>(), cell->getData());
  };
  const auto slot = rt::make<Graph>();
  slot->addChild(QualityImage::makeFrame());
  const auto list = rt::make<ListPanel>(slot, ListPanelOptions{.onItemInitCall = fillCell, .w = 300, .h = 240});
  list->setPosition(880, 370);
  root->addChild(list);
  list->setData(std::vector<std::string>(40, "head1003"));

  const auto label = rt::make<TFImage>("<font color='#ffffff' size='18'>老铁锚</font>");
  label->draw();
  label->setPosition(10.7, 20);
  root->addChild(label);
  // The fraction of 10.7 is dropped, so the text stands on a whole pixel.
  EXPECT_EQ(label->x(), 10);

  player.wait(1s);
  DisplayHelper::showInfoTxt({"你获得了：", "朗姆酒 <font color='#5fd35a'>x3</font>", "沙银 x1200"});
  player.wait(500ms);
  EXPECT_TRUE(player.seesText("朗姆酒 x3"));
  player.screenshot("widgets");
  const auto screen = rt::stage()->screen();
  // The strip starts at 40 and is 760 wide, so its middle is at 420; the other two points lie 130
  // to either side.
  for (int x : {420, 420 - 130, 420 + 130}) EXPECT_NE(screen->getPixel(x, 480), 0u) << "a cover at " << x;
}

}  // namespace
}  // namespace kesra::test
