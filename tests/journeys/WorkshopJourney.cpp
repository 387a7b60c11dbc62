#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "EmptyPlace.h"
#include "Places.h"
#include "data/model/equip/EquipData.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/ExItemBaseVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "engine/display/Graph.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/equip/model/EquipNote.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/icon/QualityImage.h"
#include "ui/list/PagePoint.h"

namespace kesra::test {
namespace {

constexpr int kQualityUpRequest = 10256, kStrengthenRequest = 10185, kDoubleTimeRequest = 10189;
constexpr int kClearCooldownRequest = 10255, kInheritRequest = 10190, kRefineRequest = 10191, kReplaceRequest = 10192;
/// The second partner, of quality 5.
constexpr int kBosun = 5002, kBosunsCutlass = 50020;
constexpr int kMergeRequest = 10110, kInlayRequest = 10111, kRemoveRequest = 10112, kMergeAllRequest = 10113;
constexpr int kHealthShell = 2005;
/// The main character's weapon, of quality 4.
constexpr int kCaptain = 5001, kCutlass = 50010;
constexpr int kIron = 2006, kCrystal = 2007;

class WorkshopJourney : public BothBuildsJourney {
 protected:
  /// The copies of a widget that are drawn, top to bottom and left to right.
  std::vector<rt::Ref<rt::Node>> shownCopies(std::string_view key) const {
    std::vector<rt::Ref<rt::Node>> shown;
    for (const auto& node : player.findAll(key)) {
      bool drawn = node->isOnStage() && node->visible();
      for (rt::Ref<rt::Container> up = node->parent(); drawn && up; up = up->parent()) drawn = up->visible();
      if (drawn) shown.push_back(node);
    }
    std::ranges::stable_sort(shown, {}, [](const auto& node) {
      const rt::Point at = node->localToGlobal({});
      return std::pair{at.y, at.x};
    });
    return shown;
  }
  rt::Ref<rt::Node> topmostShown(std::string_view key) const { return shownCopies(key).at(0); }
  /// The workshop's partner portraits that its band shows, each inside it; the touch builds' list scrolls the others
  /// out past the band's right end.
  std::vector<rt::Ref<rt::Node>> portraitsInTheirBand() const {
    const rt::Rect band = player.find("partnerBand")->globalBounds();
    std::vector<rt::Ref<rt::Node>> shown;
    // The mouse build shows a partner by its name alone.
    for (const auto& portrait : shownCopies(isTouch() ? "iconImg" : "package")) {
      const rt::Rect box = portrait->globalBounds();
      if (box.x + box.width > band.x + band.width) continue;
      EXPECT_TRUE(band.contains(box)) << box.x << "," << box.y;
      shown.push_back(portrait);
    }
    EXPECT_FALSE(shown.empty());
    return shown;
  }
  /// A stack of the shell window's list shown for the tab: a cell of the mouse build, an icon of the touch builds.
  rt::Ref<rt::Node> shellStack(std::string_view list, int index) const {
    return shownCopies(std::string(list) + (isTouch() ? ".iconCon" : ".bagbox")).at(index);
  }

  /// The name in the row of partners that stands for the partner.
  rt::Ref<rt::Node> partnerName(int partnerId) const {
    for (const auto& name : shownCopies("package")) {
      const auto partner = name.cast<ToggleButton>()->obj().as<ExItemBaseVO>();
      if (partner && partner->id == partnerId) return name;
    }
    return nullptr;
  }

  /// Each partner's name lies within its tab, which is the toggle's picture without the caption.
  void expectNamesWithinTheirTabs() const {
    const auto tabs = shownCopies("package");
    ASSERT_FALSE(tabs.empty());
    for (const auto& tab : tabs) {
      const auto toggle = tab.cast<ToggleButton>();
      rt::Rect picture, caption;
      for (const auto& part : toggle->children()) {
        (part.as<TextField>() ? caption : picture) = part->globalBounds();
      }
      EXPECT_GE(caption.x, picture.x) << toggle->text();
      EXPECT_LE(caption.right(), picture.right()) << toggle->text();
    }
  }

  /// Each piece's icon and frame stand inside the row of the piece, whose box is named `box`.
  void expectIconsInsideTheirRows(std::string_view box) const {
    const auto rows = shownCopies("littleban");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
      const auto container = row.cast<rt::Container>();
      const rt::Rect tile = container->getChildByName("smallbanner")->globalBounds();
      const rt::Rect drawn = container->getChildByName(box)->globalBounds();
      EXPECT_TRUE(tile.contains(drawn)) << drawn.y << "+" << drawn.height << " in " << tile.y << "+" << tile.height;
    }
  }

  /// The mouse build's band of ten names reaches past the right edge of the panel below it; the touch builds' band
  /// ends just past the four partners that its list shows and their page dots, with no bare stretch beyond them.
  void expectTheBandEndsPastWhatItHolds() const {
    const rt::Rect band = player.find("partnerBand")->globalBounds();
    if (!isTouch()) {
      const rt::Rect panel = player.find("qiangh.paper")->globalBounds();
      EXPECT_GE(band.right(), panel.right());
      return;
    }
    double held = 0;
    // The list's view ends inside the band; the portraits scrolled past it are cut off there.
    for (const auto& portrait : shownCopies("iconImg")) {
      if (const rt::Rect box = portrait->globalBounds(); box.x < band.right()) held = std::max(held, box.right());
    }
    ASSERT_GT(held, 0) << "no partner in the band";
    EXPECT_GE(band.right(), held);
    // Room for the dots beside the last partner, and not half the screen of bare band.
    EXPECT_LE(band.right() - held, 0.2 * rt::stage()->stageWidth()) << "a bare stretch of band beyond the partners";
  }

  /// The partner's box above its name holds a head in the touch builds, its portrait; the mouse build loads none
  /// there and draws no box, which would read as a portrait gone missing: the band shows the name alone.
  void expectAHeadOnlyWhereAPortraitLoads() {
    player.wait(std::chrono::milliseconds(500));
    const rt::Rect box = topmostShown("iconImg")->globalBounds();
    if (isTouch()) {
      EXPECT_GT(box.width, 40);
      EXPECT_LT(player.plainShare(box), 0.75) << "an empty box";
      return;
    }
    EXPECT_EQ(box.width * box.height, 0) << "a box drawn where no portrait comes";
    const rt::Rect band = player.find("partnerBand")->globalBounds();
    const rt::Rect name = topmostShown("package")->globalBounds();
    const rt::Rect above{name.x, band.y + 4, name.width, name.y - band.y - 8};
    EXPECT_GT(player.plainShare(above), 0.9) << "something drawn above the name";
  }

  static rt::Ref<EquipVO> storedPiece(int partnerId, int equipId) {
    const EquipList pieces = EquipData::backCompanionEquipVO(partnerId);
    const auto found = std::ranges::find(*pieces, equipId, [](const auto& piece) { return piece->equipId; });
    return found == pieces.end() ? nullptr : *found;
  }
};

PLAY_IN_BOTH_BUILDS(WorkshopJourney);

TEST_P(WorkshopJourney, ALargeScreenKeepsThePartnersInTheirBandAboveThePieces) {
  player.logIn(GetParam(), {1920, 1080});
  goTo(player, isTouch(), Place::Workshop);
  player.wait(1s);
  expectOnStage("bg", {1920, 1080});
  const rt::Rect firstPiece = topmostShown("littleban")->globalBounds();
  const rt::Rect chosenPiece = player.find("qiangh.bagbox1")->globalBounds();
  for (const auto& portrait : portraitsInTheirBand()) {
    EXPECT_FALSE(portrait->globalBounds().intersects(firstPiece));
    EXPECT_FALSE(portrait->globalBounds().intersects(chosenPiece));
  }
  expectTheBandEndsPastWhatItHolds();
  screenshot("workshop-large");
}

TEST_P(WorkshopJourney, TheUsualScreensBandEndsPastWhatItHolds) {
  player.logIn(GetParam(), {960, 640});
  goTo(player, isTouch(), Place::Workshop);
  player.wait(1s);
  expectTheBandEndsPastWhatItHolds();
}

TEST_P(WorkshopJourney, ASmallScreenDrawsThePortraitsSmallerWithTheirNamesJustBelow) {
  player.logIn(GetParam(), {800, 480});
  goTo(player, isTouch(), Place::Workshop);
  player.wait(1s);
  expectOnStage("bg", {800, 480});
  // The touch builds' list shows its page dots in place of their hidden template, beside the window's backdrop.
  std::vector<rt::Rect> dots;
  for (const auto& piece : player.find("bg")->parent()->children()) {
    const auto row = piece.as<PagePoint>();
    if (!row || !row->visible()) continue;
    for (const auto& dot : row->children()) dots.push_back(dot->globalBounds());
  }
  EXPECT_EQ(dots.empty(), !isTouch());
  for (const auto& portrait : portraitsInTheirBand()) {
    const rt::Rect box = portrait->globalBounds();
    const rt::Rect name = portrait->parent()->getChildByName("package")->globalBounds();
    if (isTouch()) {
      EXPECT_NEAR(name.y, box.y + box.height, 6) << box.x << "," << box.y;
    }
    for (const auto& dot : dots) EXPECT_FALSE(dot.intersects(name)) << "a page dot on the name at " << name.x;
  }
}

// At every size that draws the workshop at its own scale or smaller, each portrait of the touch builds' row stands
// below the band's top edge, clear of the tabs above, and its name inside the band.
TEST_P(WorkshopJourney, TheTouchPortraitsStandInsideTheirBandBelowTheTabs) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build shows its partners by name alone";
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width != 1250) restart();
    player.logIn(GetParam(), screen);
    goTo(player, isTouch(), Place::Workshop);
    player.wait(1s);
    const rt::Rect band = player.find("partnerBand")->globalBounds();
    double tabsFoot = 0;
    for (const auto& tab : shownCopies("symbolblue")) tabsFoot = std::max(tabsFoot, tab->globalBounds().bottom());
    for (const auto& portrait : portraitsInTheirBand()) {
      const rt::Rect box = portrait->globalBounds();
      const rt::Rect name = portrait->parent()->getChildByName("package")->globalBounds();
      EXPECT_GE(box.y, band.y + 2) << "a portrait on the band's edge at " << box.x;
      EXPECT_GE(box.y, tabsFoot + 2) << "a portrait against the tabs at " << box.x;
      EXPECT_TRUE(band.contains(name)) << "the name at " << name.x << "," << name.y;
    }
  }
}

// The touch builds' scrolling row stands where the shell window's layout puts it for the size, as the slots of the
// mouse build do: each partner with its name inside the band, its name clear of the page dots.
TEST_P(WorkshopJourney, TheShellWindowKeepsEachPartnerAndItsNameInTheBandAtTheSmallAndTheLargeScreen) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width > 800) restart();
    player.logIn(GetParam(), screen);
    goTo(player, isTouch(), Place::Shells);
    player.wait(1s);
    const auto bandPiece = player.find("yingyong.partnerBand");
    const rt::Rect band = bandPiece->globalBounds();
    std::vector<rt::Rect> dots;
    for (const auto& piece : bandPiece->parent()->children()) {
      const auto row = piece.as<PagePoint>();
      if (row && row->visible()) dots.push_back(row->globalBounds());
    }
    EXPECT_EQ(dots.empty(), !isTouch());
    int whole = 0;
    for (const auto& portrait : shownCopies("yingyong.iconImg")) {
      const rt::Rect name = portrait->parent()->getChildByName("package")->globalBounds();
      if (name.right() > band.right()) continue;  // scrolled out of the touch builds' list
      EXPECT_TRUE(band.contains(portrait->globalBounds()));
      EXPECT_TRUE(band.contains(name)) << "the name at " << name.x << "," << name.y;
      for (const auto& row : dots) EXPECT_FALSE(row.intersects(name)) << "a page dot on the name at " << name.x;
      ++whole;
    }
    EXPECT_GE(whole, 4);
  }
}

// On the large screen, which draws the workshops' frames larger, what stands in them grows as much: the partners'
// portraits and their band's page dots beside the names, as on the smaller screens, and the frames of the shell
// window's piece and merge boxes, which ring their slots rather than standing at the small size in their middle.
TEST_P(WorkshopJourney, ALargeScreenGrowsThePortraitsDotsAndShellFramesWithTheirBoxes) {
  for (const Place place : {Place::Workshop, Place::Shells}) {
    SCOPED_TRACE(place == Place::Workshop ? "the workshop" : "the shell window");
    if (place == Place::Shells) restart();
    player.logIn(GetParam(), {1920, 1080});
    goTo(player, isTouch(), place);
    player.wait(1s);
    if (isTouch()) {
      for (const auto& portrait : portraitsInTheirBand()) {
        const rt::Rect box = portrait->globalBounds();
        const double name = portrait->parent()->getChildByName("package")->globalBounds().height;
        EXPECT_GT(box.height, 1.8 * name) << "a portrait " << box.height << " high over a name " << name << " high";
      }
      int dots = 0;
      for (const auto& piece : player.find("partnerBand")->parent()->children()) {
        const auto row = piece.as<PagePoint>();
        if (!row || !row->visible() || row->numChildren() == 0) continue;
        ++dots;
        EXPECT_GE(row->getChildAt(0)->globalBounds().width, 20) << "a page dot";
      }
      EXPECT_GE(dots, 1);
    }
  }
  int boxes = 0;
  const auto ringsItsSlot = [&](const rt::Ref<rt::Node>& node) {
    const auto box = node.as<rt::Container>();
    const auto slot = box->getChildByName("slot"), frame = box->getChildByName("borderimg");
    ASSERT_TRUE(slot && frame) << search::pathOf(box);
    ++boxes;
    const rt::Rect ring = frame->globalBounds(), inside = slot->globalBounds();
    EXPECT_GT(ring.width, 0.5 * inside.width) << search::pathOf(box) << " " << ring.width << " in " << inside.width;
    EXPECT_NEAR(ring.x + ring.width / 2, inside.x + inside.width / 2, 2) << search::pathOf(box);
  };
  ringsItsSlot(player.find("yingyong.rgpartdown.bagbox"));
  // The cutlass's shell stands in its socket as large as a piece in its box.
  player.click(shownCopies("yingyong.littleban.smallbanner").at(0));
  player.wait(1s);
  int shells = 0;
  for (const auto& socket : shownCopies("yingyong.rgpartdown.showtip")) {
    const auto shell = socket.cast<rt::Container>()->getChildByName("icon");
    if (!shell) continue;
    ++shells;
    EXPECT_GT(shell->globalBounds().width, 0.6 * socket->globalBounds().width) << "a shell in its socket";
  }
  EXPECT_GE(shells, 1);
  player.click("symbolkz.symbolblue.1");
  player.wait(1s);
  for (const char* key : {"hecheng.rightpart.rightup.item_Box2", "hecheng.rightpart.rightup.item_Box1"}) {
    for (const auto& box : shownCopies(key)) ringsItsSlot(box);
  }
  EXPECT_EQ(boxes, 4) << "the piece's box, the two sources and the product";
}

// The merge tab's cells of shells stand side by side on their parchment at the sizes that draw the window smaller,
// rather than running under the panel beside it (the touch builds' list, five cells across) or over each other.
TEST_P(WorkshopJourney, TheMergeTabsCellsStandOnTheirParchmentAtTheSmallerScreens) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width > 800) restart();
    player.logIn(GetParam(), screen);
    goTo(player, isTouch(), Place::Shells);
    player.click("symbolkz.symbolblue.1");
    player.wait(1s);
    const rt::Rect paper = player.find("hecheng.leftpart.paper")->globalBounds();
    std::vector<rt::Rect> cells;
    for (const auto& slot : shownCopies("hecheng.leftpart.gezi.bagbox.slot")) cells.push_back(slot->globalBounds());
    ASSERT_GE(cells.size(), 20u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      EXPECT_TRUE(paper.contains(cells[i])) << "a cell at " << cells[i].x << "," << cells[i].y << " " << cells[i].width;
      for (std::size_t j = i + 1; j < cells.size(); ++j) {
        const rt::Rect both = cells[i].intersection(cells[j]);
        EXPECT_TRUE(both.width < 1 || both.height < 1) << "cells at " << cells[i].x << " and " << cells[j].x;
      }
    }
  }
}

TEST_P(WorkshopJourney, ALargeScreensMergeCellsSpanTheirParchment) {
  player.logIn(GetParam(), {1920, 1080});
  goTo(player, isTouch(), Place::Shells);
  player.click("symbolkz.symbolblue.1");
  player.wait(1s);
  const auto spanTheParchment = [&] {
    const rt::Rect paper = player.find("hecheng.leftpart.paper")->globalBounds();
    double left = paper.right(), right = paper.x;
    int slots = 0;
    for (const auto& slot : shownCopies("hecheng.leftpart.gezi.bagbox.slot")) {
      const rt::Rect box = slot->globalBounds();
      EXPECT_TRUE(paper.contains(box)) << "a cell at " << box.x << "," << box.y;
      left = std::min(left, box.x);
      right = std::max(right, box.right());
      ++slots;
    }
    EXPECT_GE(slots, 20);
    // Five columns across, not packed into the parchment's left two thirds.
    EXPECT_GT(right - left, 0.8 * paper.width) << "cells from " << left << " to " << right;
    EXPECT_LT(paper.right() - right, 0.15 * paper.width);
  };
  spanTheParchment();
  // The list drawn again after a merge keeps the columns it opened with.
  player.click("hecheng.rightpart.rightmid.sanjiaobtn");
  player.waitForText("等级3");
  player.clickText("等级3");
  player.click("hecheng.rightpart.rightmid.yijian.0");
  player.waitForText("合成成功！");
  player.wait(1s);
  spanTheParchment();
}

TEST_P(WorkshopJourney, ALargeScreensInlayCellsStandAtTheRowsPitch) {
  player.logIn(GetParam(), {1920, 1080});
  goTo(player, isTouch(), Place::Shells);
  player.wait(1s);
  const rt::Rect paper = player.find("yingyong.bagPaper")->globalBounds();
  std::vector<rt::Rect> row;
  for (const auto& slot : shownCopies("yingyong.rgpartup.rgboxp.bagbox.slot")) {
    const rt::Rect box = slot->globalBounds();
    EXPECT_TRUE(paper.contains(box)) << "a cell at " << box.x << "," << box.y;
    if (row.empty() || std::abs(box.y - row.front().y) < 2) row.push_back(box);
  }
  ASSERT_GE(row.size(), 3u) << "the bag's three shell stacks";
  // Both builds space the first row's slots as the mouse build's columns, not side by side at the parchment's left.
  for (std::size_t i = 1; i < row.size(); ++i) {
    EXPECT_NEAR(row[i].x - row[i - 1].x, std::floor(74 * 1.9), 2) << "slot " << i << " at " << row[i].x;
  }
}

TEST_P(WorkshopJourney, ALargeScreenDrawsEachShellsCountAtItsLowerRightAndItsFrameInItsQuality) {
  {
    player.logIn(GetParam(), {1920, 1080});
    goTo(player, isTouch(), Place::Shells);
    player.wait(1s);
    int stacks = 0;
    for (const auto& slot : shownCopies("yingyong.rgpartup.rgboxp.bagbox.slot")) {
      const auto cell = slot->parent();
      const auto holder = (isTouch() ? cell->getChildByName("iconCon") : rt::Ref<rt::Node>(cell)).as<Graph>();
      const auto stack = holder ? holder->data().as<GoodDataVO>() : nullptr;
      if (!stack) continue;
      ++stacks;
      const auto frame = cell->getChildByName("borderimg").as<QualityImage>();
      ASSERT_TRUE(frame) << "a cell without its frame";
      EXPECT_EQ(frame->quality(), stack->quality) << stack->name;
      const auto count = holder->getChildByName("txt").as<TextField>();
      ASSERT_TRUE(count) << stack->name;
      const rt::Rect box = slot->globalBounds(), digits = count->globalBounds();
      // Right of and below the shell's middle, inside its slot, in letters of the slot's scale.
      EXPECT_GT(digits.x, box.x + box.width / 2 - 2) << stack->name;
      EXPECT_GT(digits.y, box.y + box.height / 2 - 2) << stack->name;
      EXPECT_LE(digits.x + count->textWidth(), box.right()) << stack->name;
      EXPECT_LE(count->defaultTextFormat().size.value_or(0), box.height / 5) << stack->name;
    }
    EXPECT_EQ(stacks, 3) << "the bag's three shell stacks";
  }
}

TEST_P(WorkshopJourney, TheRebatesPriceShowsInSmallRedDigitsOnTheLargeScreenToo) {
  player.logIn(GetParam(), {1920, 1080});
  goTo(player, isTouch(), Place::Workshop);
  player.click("littleban.0");
  player.waitForText("物理攻击 +");
  player.click("qiangh.checkbox.0");
  const auto cost = player.find(isTouch() ? "qiangh.lvQiangHua" : "qiangh.yinbiword").cast<TextField>();
  EXPECT_EQ(cost->text(), "13120沙银");
  const auto digit = cost->getTextFormat(0, 1);
  EXPECT_EQ(digit.color, 0xFF0000u);
  EXPECT_EQ(digit.size, 12) << "the red digits keep their size on every screen";
  EXPECT_NE(cost->getTextFormat(5, 6).color, 0xFF0000u) << "the currency is no part of the price";
}

TEST_P(WorkshopJourney, ALargeScreensStrengtheningBurstsOverThePiecesIcon) {
  player.logIn(GetParam(), {1920, 1080});
  goTo(player, isTouch(), Place::Workshop);
  player.click("littleban.0");
  player.waitForText("物理攻击 +");
  const auto clips = [] {
    std::vector<rt::Ref<MovieClip>> found;
    const std::function<void(const rt::Ref<rt::Node>&)> look = [&](const rt::Ref<rt::Node>& node) {
      if (const auto clip = node.as<MovieClip>(); clip && clip->visible()) found.push_back(clip);
      if (const auto container = node.as<rt::Container>()) {
        for (const auto& child : container->children()) look(child);
      }
    };
    look(rt::stage());
    return found;
  };
  const auto before = clips();
  player.click("qiangh.blueNormalBtn");
  rt::Ref<MovieClip> burst;
  player.waitUntil("the strengthening burst", [&] {
    for (const auto& clip : clips()) {
      if (std::ranges::find(before, clip) == before.end()) burst = clip;
    }
    return bool(burst);
  });
  // The mouse build bursts over the chosen piece's large box, the touch builds over the piece's row.
  const rt::Rect icon = player.find(isTouch() ? "littleban.0.pagebg" : "qiangh.bagbox1")->globalBounds();
  const rt::Point middle = burst->globalBounds().center();
  EXPECT_TRUE(icon.contains(middle)) << "the burst's middle at " << middle.x << "," << middle.y << ", the icon at "
                                     << icon.x << "," << icon.y << " " << icon.width << "x" << icon.height;
}

TEST_P(WorkshopJourney, ALargeScreenDrawsTheChosenPieceAtTheSizeOfItsBox) {
  // On the small screen the piece's icon takes three quarters of its box's slot; the large screen's box is larger.
  player.logIn(GetParam(), {1920, 1080});
  goTo(player, isTouch(), Place::Workshop);
  player.click("littleban.0");
  player.waitForText("物理攻击 +");
  const auto box = player.find("qiangh.bagbox1").cast<rt::Container>();
  const rt::Rect slot = box->getChildByName("slot")->globalBounds();
  player.waitUntil("the piece's icon", [&] { return bool(box->getChildByName("icon")); });
  const rt::Rect icon = box->getChildByName("icon")->globalBounds();
  EXPECT_GT(icon.width, 0.7 * slot.width) << icon.width << " in " << slot.width;
  EXPECT_TRUE(slot.contains(icon));
}

/// On the large screen the frame of each piece's box grows with its slot, on each of the three tabs: centred in it and
/// more than half as wide, as on the small screen (48 in 84), it rings the slot's question mark rather than standing
/// at the small screen's size in its middle.
TEST_P(WorkshopJourney, ALargeScreenRingsEachPiecesSlotWithItsFrame) {
  player.logIn(GetParam(), {1920, 1080});
  goTo(player, isTouch(), Place::Workshop);
  const auto tabs = player.waitFor("qiangh").cast<rt::Container>()->parent().cast<rt::Container>();
  int boxes = 0;
  for (int tab = 0; tab < 3; ++tab) {
    player.click("symbolblue." + std::to_string(tab));
    player.wait(300ms);
    const auto panel = tabs->getChildByName(tab == 0 ? "qiangh" : tab == 1 ? "jicheng" : "xilia");
    for (const auto& node : search::shownFrom(panel)) {
      const auto box = node.as<rt::Container>();
      const auto slot = box ? box->getChildByName("slot") : nullptr;
      const auto frame = box ? box->getChildByName("borderimg") : nullptr;
      if (!slot || !frame) continue;
      ++boxes;
      const rt::Rect ring = frame->globalBounds(), inside = slot->globalBounds();
      EXPECT_GT(ring.width, 0.5 * inside.width) << search::pathOf(box) << " " << ring.width << " in " << inside.width;
      EXPECT_NEAR(ring.x + ring.width / 2, inside.x + inside.width / 2, 2) << search::pathOf(box);
      EXPECT_NEAR(ring.y + ring.height / 2, inside.y + inside.height / 2, 2) << search::pathOf(box);
    }
  }
  EXPECT_EQ(boxes, 4) << "the strengthen box, the old and the new box, the refine box";
}

TEST_P(WorkshopJourney, APieceClickedUnderItsTipKeepsItsTip) {
  if (isTouch()) GTEST_SKIP() << "a press that shows a tip is no click in the touch builds";
  player.logIn(GetParam(), {1920, 1080});
  goTo(player, isTouch(), Place::Workshop);
  player.hover("littleban.1.smallbanner");
  player.waitForText("附加属性");
  player.click("littleban.1.smallbanner");
  player.wait(300ms);
  EXPECT_TRUE(player.seesText("附加属性")) << "the accessory's own tip, still under the pointer";
  EXPECT_FALSE(player.seesText("强化到") || player.seesText("该装备无法继续强化"))
      << "the strengthen-to-the-top button's lines belong to that button";
}

TEST_P(WorkshopJourney, ALargeScreenLaysTheShellWindowOutAsTheWorkshop) {
  player.logIn(GetParam(), {1920, 1080});
  goTo(player, isTouch(), Place::Shells);
  player.wait(1s);
  expectOnStage("bg", {1920, 1080});
  EXPECT_GT(player.find("bg")->globalBounds().width, 1600) << "the window is drawn for the large screen";
  const rt::Rect band = player.find("yingyong.partnerBand")->globalBounds();
  const rt::Rect firstPiece = topmostShown("yingyong.littleban")->globalBounds();
  for (const auto& portrait : shownCopies("yingyong.iconImg")) {
    const rt::Rect box = portrait->globalBounds();
    if (box.x + box.width > band.x + band.width) continue;  // scrolled out of the touch builds' list
    EXPECT_TRUE(band.contains(box)) << box.x << "," << box.y;
    EXPECT_FALSE(box.intersects(firstPiece));
    // The name stands just below its portrait; the mouse build draws no portrait there.
    const rt::Rect name = portrait->parent()->getChildByName("package")->globalBounds();
    if (isTouch()) {
      EXPECT_NEAR(name.y, box.y + box.height, 12) << box.x << "," << box.y;
    }
  }
  expectIconsInsideTheirRows("bagbox");
  // A stack's icon stands in the middle of its cell's slot, which a cell wider than its slot holds in its middle.
  int icons = 0;
  std::function<void(const rt::Ref<rt::Node>&)> visit = [&](const rt::Ref<rt::Node>& node) {
    if (!node->visible()) return;
    if (node->name() == "icon") {
      rt::Ref<rt::Node> cell = node->parent();
      if (cell->name() == "iconCon") cell = cell->parent();
      const auto slot = cell.as<rt::Container>() ? cell.as<rt::Container>()->getChildByName("slot") : nullptr;
      const rt::Rect frame = slot ? slot->globalBounds() : cell->globalBounds();
      const rt::Point at = node->globalBounds().center(), middle = frame.center();
      EXPECT_NEAR(at.x, middle.x, 4);
      EXPECT_NEAR(at.y, middle.y, 4);
      // And fills it as on the small screen, its count at its lower right rather than over its middle.
      EXPECT_GT(node->globalBounds().width, 0.65 * frame.width);
      const rt::Rect count = node->parent()->getChildByName("txt")->globalBounds();
      EXPECT_GT(count.x + count.width / 2, at.x);
      ++icons;
    }
    if (const auto group = node.as<rt::Container>()) {
      for (const auto& child : group->children()) visit(child);
    }
  };
  visit(player.find("yingyong.rgpartup.rgboxp"));
  EXPECT_GE(icons, 3);
  // The merge tab's panels end where the inlay tab's do, short of the window's right edge by the same margin.
  const rt::Rect inlay = player.find("yingyong.piecePaper")->globalBounds();
  player.click("symbolkz.symbolblue.1");
  player.wait(1s);
  const rt::Rect merge = player.find("hecheng.rightpart.paper")->globalBounds();
  EXPECT_NEAR(merge.x + merge.width, inlay.x + inlay.width, 4);
}

TEST_P(WorkshopJourney, APieceClimbsTwoQualitiesUntilThereIsNoStepAbove) {
  player.logIn(GetParam());
  const auto cutlass = storedPiece(kCaptain, kCutlass);
  ASSERT_TRUE(cutlass);
  const std::vector<int> qualities = cutlass->equipQualityList;
  const auto heard = rt::make<Overheard>();
  heard->listen({equip::EquipNote::STRONG_EQUIP_SUCC, "System_Chat"});

  rt::sendNotification(equip::EquipNote::SHOW_EQUIP_UP, cutlass);
  player.waitForText("主角等级:70");
  EXPECT_EQ(player.textOf("name_Item"), "水手弯刀");
  EXPECT_EQ(player.textOf("itemlist.0.mtl_Name"), "120/40");
  EXPECT_EQ(player.textOf("itemlist.1.mtl_Name"), "15/10");
  player.wait(600ms);
  screenshot("quality-up");

  player.click("lvstageBtn1");
  player.waitForText("主角等级:80");
  EXPECT_THAT(server.received(kQualityUpRequest), Words(0, 0, kCaptain, kCutlass, 0));
  EXPECT_EQ(player.textOf("itemlist.0.mtl_Name"), "80/80");
  EXPECT_EQ(player.textOf("itemlist.1.mtl_Name"), "5/20");
  EXPECT_EQ(GoodsVO::getInstance()->backGoodsNum(kIron), 80);
  EXPECT_EQ(heard->last(equip::EquipNote::STRONG_EQUIP_SUCC).cast<EquipVO>()->quality, 5);
  EXPECT_THAT(heard->last("System_Chat", "0").text(), testing::HasSubstr("装备升阶成功！获得"));

  player.click("lvstageBtn1");
  player.waitForText("道具不足");
  const double gold = role()->gold();
  player.click("lvstageBtn2");
  player.waitForText("达到最高阶了");
  EXPECT_THAT(server.received(kQualityUpRequest), Words(0, 0, kCaptain, kCutlass, 1));
  EXPECT_EQ(role()->gold(), gold - 500);
  player.waitUntilGone("lvstageBtn1");
  EXPECT_EQ(cutlass->equipQualityList, qualities);

  // Built again on the next opening.
  rt::sendNotification(equip::EquipNote::SHOW_EQUIP_UP, cutlass);
  player.waitForText("主角等级:70");
  player.click("close");
  player.waitUntilGone("lvstageBtn1");
  EXPECT_EQ(cutlass->equipQualityList, qualities);
}

TEST_P(WorkshopJourney, APieceIsStrengthenedOnceAndToTheTopAndItsCooldownCleared) {
  player.logIn(GetParam());
  player.click("intensify");
  player.waitForRequest(kDoubleTimeRequest);
  player.waitForText(" -- ");
  player.click("littleban.0");
  player.waitForText("物理攻击 +");
  EXPECT_EQ(player.textOf("qiangh.shuxingword"), "物理攻击 +1120");
  EXPECT_EQ(player.textOf(isTouch() ? "qiangh.lvQiangHua" : "qiangh.yinbiword"), "16400沙银");
  EXPECT_EQ(player.textOf("qiangh.huafei_value.2"), "1.5");
  EXPECT_THAT(player.textOf("qiangh.timenb"), testing::StartsWith("00:0"));
  player.wait(600ms);
  screenshot("workshop-strengthen");

  player.click("qiangh.blueNormalBtn");
  player.waitForText("强化成功了");
  EXPECT_THAT(server.received(kStrengthenRequest), Words(0, 0, kCaptain, kCutlass, 0, 0, 0, 0));
  EXPECT_EQ(storedPiece(kCaptain, kCutlass)->level, 41);
  EXPECT_EQ(player.textOf("littleban.0.level_Text"), "41");
  const std::string attackAt40 = "物理攻击 +1120";
  EXPECT_NE(player.textOf("qiangh.shuxingword"), attackAt40) << "the figures stay the level before's";
  EXPECT_NE(player.textOf(isTouch() ? "qiangh.lvQiangHua" : "qiangh.yinbiword"), "16400沙银");

  player.click("qiangh.redNormalBtn");
  player.waitForText("80");
  EXPECT_THAT(server.received(kStrengthenRequest), Words(0, 0, kCaptain, kCutlass, 1, 0, 0, 0));
  player.waitUntil("the piece at the character's level", [&] { return storedPiece(kCaptain, kCutlass)->level == 80; });

  player.click("qiangh.jiasu");
  player.waitForText("确定要花费");
  player.click("okBtn");
  player.waitForText("消除成功");
  EXPECT_EQ(server.countReceived(kClearCooldownRequest), 1);
  EXPECT_EQ(role()->equipCDtime(), 0);
  player.click("close");
  player.waitUntilGone("qiangh.blueNormalBtn");
}

TEST_P(WorkshopJourney, AnOldPieceHandsItsQualityAndLevelOn) {
  server.prepare([](sandbox::Player& player) {
    for (auto& piece : player.state<sandbox::Character>().partners.at(1).pieces) piece.level = 45;
  });
  player.logIn(GetParam());
  player.click("intensify");
  player.click("symbolblue.1");
  player.clickText("铁锚巴洛");
  player.click("littleban.0");
  player.clickText("怒涛杰克");
  player.click("littleban.0");
  player.click("jicheng.jichengbtn");
  player.waitForText("强化等级升至40级");
  player.wait(600ms);
  screenshot("workshop-inherit-question");
  player.click("okBtn");
  player.waitForText("成功了");
  EXPECT_THAT(server.received(kInheritRequest), Words(0, 0, kBosun, kBosunsCutlass, kCaptain, kCutlass, 0));
  EXPECT_EQ(storedPiece(kCaptain, kCutlass)->quality, 5);
  EXPECT_EQ(storedPiece(kBosun, kBosunsCutlass)->quality, 1);
}

/// A piece picked on the strengthen tab stays the pick on the others: the inherit tab's old box takes it, and it
/// leaves that box for the refine tab.
TEST_P(WorkshopJourney, ThePiecePickedGoesAlongToTheOtherTabs) {
  player.logIn(GetParam());
  player.click("intensify");
  player.click("littleban.0");
  player.waitForText("水手弯刀");
  const auto inherit = player.waitFor("qiangh").cast<rt::Container>()->parent()->getChildByName("jicheng");
  ASSERT_TRUE(inherit);
  // A box that holds a piece carries the piece's tip.
  const auto holds = [&](const char* box) {
    const auto found = inherit.cast<rt::Container>()->getChildByName(box).as<Graph>();
    return found && found->obj().as<TipDataVO>() != nullptr;
  };
  player.click("symbolblue.1");
  player.wait(300ms);
  EXPECT_TRUE(holds("lefticon")) << "the old box stayed empty";
  EXPECT_FALSE(holds("righticon"));
  screenshot("workshop-inherit-carried");
  player.click("symbolblue.2");
  player.wait(300ms);
  EXPECT_FALSE(holds("lefticon"));
  EXPECT_TRUE(player.waitFor("xilia.yuanshux")->visible());
}

TEST_P(WorkshopJourney, RefinedPropertiesAndAWeaponSkillAreRolledKeptAndReplaced) {
  player.logIn(GetParam());
  player.click("intensify");
  player.click("symbolblue.2");
  player.click("littleban.0");
  player.waitForText("30(100)");
  player.click("xilia.jichengbtn.1");
  player.waitForText("洗练成功");
  EXPECT_THAT(server.received(kRefineRequest), Words(0, 0, kCaptain, kCutlass, 0, 0));
  player.click("xilia.resultBtn.0");
  player.waitUntilGone("xilia.resultBtn.0");
  EXPECT_EQ(server.countReceived(kReplaceRequest), 0);

  player.click("xilia.jichengbtn.1");
  player.waitForText("洗练成功");
  player.wait(600ms);
  screenshot("workshop-refine-result");
  // A description mark only beside the first row of each list, and only where the pointer can hover.
  EXPECT_EQ(shownCopies("xilia.shuxword.graytip").size() + shownCopies("xilia.xshuxword.graytip").size(),
            isTouch() ? 0u : 2u);
  const auto rolled = player.textOf("xilia.xshuxword.0.liliangvalue");
  player.click("xilia.resultBtn.1");
  player.waitForText("替换成功");
  EXPECT_THAT(server.received(kReplaceRequest), Words(0, 0, kCaptain, kCutlass, 1, 0));
  EXPECT_EQ(player.textOf("xilia.shuxword.0.liliangvalue"), rolled);

  player.click("xilia.checkbox.2");
  player.waitForText("裂帆");
  player.click("xilia.jichengbtn.1");
  player.waitForText("破浪");
  EXPECT_THAT(server.received(kRefineRequest), Words(0, 0, kCaptain, kCutlass, 2, 0));
  player.click("xilia.resultBtn.1");
  player.waitForText("替换成功");
  EXPECT_THAT(server.received(kReplaceRequest), Words(0, 0, kCaptain, kCutlass, 1, 2));
  EXPECT_EQ(storedPiece(kCaptain, kCutlass)->skillID, 2);
}

TEST_P(WorkshopJourney, AnotherPartnerLeavesTheRefineAndStrengthenBoxesBare) {
  player.logIn(GetParam());
  player.click("intensify");
  player.waitFor("littleban.0.pagebg.icon");
  const auto frameOf = [&](std::string_view box) {
    return player.find(std::string(box) + ".borderimg").cast<QualityImage>()->quality();
  };
  // Before a row is picked the price has no label beside it, which would read as a cost left out.
  EXPECT_FALSE(player.sees("qiangh.costLabel"));
  EXPECT_FALSE(player.find("qiangh.bagbox1.icon"));
  player.click("littleban.0");
  player.waitFor("qiangh.bagbox1.icon");
  EXPECT_EQ(frameOf("qiangh.bagbox1"), 4);
  EXPECT_TRUE(player.sees("qiangh.costLabel"));
  player.click("symbolblue.2");
  player.waitForText("30(100)");
  player.waitFor("xilia.bagbox.icon");
  EXPECT_EQ(frameOf("xilia.bagbox"), 4);
  EXPECT_TRUE(player.sees("xilia.jnxilian"));

  player.waitUntil("the bosun listed", [&] { return bool(partnerName(kBosun)); });
  player.click(partnerName(kBosun));
  player.waitUntilGone("xilia.bagbox.icon");
  EXPECT_EQ(frameOf("xilia.bagbox"), 1) << "the captain's frame stays around the emptied box";
  EXPECT_FALSE(player.sees("xilia.jnxilian")) << "the weapon-skill kind of the captain's cutlass stays";
  // An empty box reads as a place for a piece, with a faint mark in its well, not as a hole in the paper.
  EXPECT_GT(hintInWell(player, "xilia.bagbox.slot"), 0.04);
  player.click("symbolblue.0");
  EXPECT_FALSE(player.find("qiangh.bagbox1.icon"));
  EXPECT_FALSE(player.sees("qiangh.costLabel"));
  EXPECT_EQ(frameOf("qiangh.bagbox1"), 1);
  EXPECT_GT(hintInWell(player, "qiangh.bagbox1.slot"), 0.04);
}

TEST_P(WorkshopJourney, ABatchOfRefinesOffersItsOutcomesAndOneReplacesTheProperties) {
  player.logIn(GetParam());
  player.click("intensify");
  player.click("symbolblue.2");
  player.click("littleban.0");
  player.click("xilia.jichengbtn.0");
  player.click("onePanel.plxlbtn");
  player.waitForText("请选择洗练类型");
  EXPECT_EQ(server.countReceived(kRefineRequest), 0);

  player.click("onePanel.checkbox.0");
  player.click("onePanel.plxlbtn");
  player.waitForText("洗练成功");
  EXPECT_THAT(server.received(kRefineRequest), Words(0, 0, kCaptain, kCutlass, 0, 1));
  player.click("secongPanel.replace");
  EXPECT_EQ(server.countReceived(kReplaceRequest), 0);
  player.wait(600ms);
  screenshot("workshop-batch");
  const rt::Rect list = player.find("secongPanel.rowsBg")->globalBounds();
  // The boxes in sight stand inside the dark list; the touch builds' list scrolls the rest below it.
  for (const auto& box : shownCopies("secongPanel.checkbox")) {
    const rt::Rect drawn = box->globalBounds();
    EXPECT_TRUE(!drawn.intersects(list) || list.contains(drawn));
  }
  for (const auto& value : shownCopies("secongPanel.evade")) {
    EXPECT_LE(value->globalBounds().right(), list.right());
  }

  player.click(topmostShown("secongPanel.checkbox"));
  player.click("secongPanel.replace");
  player.waitForText("替换成功");
  EXPECT_THAT(server.received(kReplaceRequest), Words(0, 0, kCaptain, kCutlass, 1, 1));
  player.waitUntilGone("secongPanel.replace");
  EXPECT_EQ(player.textOf("xilia.shuxword.0.liliangvalue"),
            storedPiece(kCaptain, kCutlass)->attrList.at(0)->valueNum + "(" +
                storedPiece(kCaptain, kCutlass)->attrList.at(0)->valueMaxStr + ")");
}

TEST_P(WorkshopJourney, ALargeScreenDrawsTheBatchRefineAtTheWorkshopsScale) {
  player.logIn(GetParam(), {1920, 1080});
  goTo(player, isTouch(), Place::Workshop);
  player.click("symbolblue.2");
  player.click("littleban.0");
  player.click("xilia.jichengbtn.0");
  // The kinds' check boxes are drawn at the window's scale, as large as the result rows' boxes.
  EXPECT_GE(player.find("onePanel.checkbox")->globalBounds().height, 40);
  player.click("onePanel.checkbox.0");
  player.click("onePanel.plxlbtn");
  player.waitForText("洗练成功");
  player.wait(600ms);
  const rt::Rect frame = player.findAll("bg").back()->globalBounds();
  EXPECT_GT(frame.width, 1000) << "the window is drawn for the large screen";
  const rt::Rect list = player.find("secongPanel.rowsBg")->globalBounds();
  const auto boxes = shownCopies("secongPanel.checkbox");
  ASSERT_FALSE(boxes.empty());
  for (const auto& box : boxes) {
    const rt::Rect drawn = box->globalBounds();
    EXPECT_TRUE(!drawn.intersects(list) || list.contains(drawn));
  }
  screenshot("workshop-batch-large");
}

TEST_P(WorkshopJourney, ALargeScreenDrawsTheQualityUpAtTheWorkshopsScale) {
  player.logIn(GetParam(), {1920, 1080});
  rt::sendNotification(equip::EquipNote::SHOW_EQUIP_UP, storedPiece(kCaptain, kCutlass));
  player.waitForText("主角等级:70");
  player.wait(600ms);
  const rt::Rect frame = player.find("bg")->globalBounds();
  EXPECT_GT(frame.width, 700) << "the window is drawn for the large screen";
  EXPECT_TRUE(frame.contains(player.find("lvstageBtn2")->globalBounds()));
  // The piece's and the materials' icons grow with their slots, in their middles, where they stood at the small
  // screens' size.
  const auto iconIn = [&](const rt::Ref<rt::Node>& node) -> rt::Ref<rt::Node> {
    const auto holder = node.as<rt::Container>();
    for (int i = holder ? holder->numChildren() - 1 : -1; i >= 0; --i) {
      const auto child = holder->getChildAt(i);
      if (child->name() != "slot" && child->name() != "borderimg" && child->width() > 0) return child;
    }
    return nullptr;
  };
  std::vector<rt::Ref<rt::Node>> holders{player.find("item_Tools_Box_con")};
  for (const auto& material : player.findAll("itemlist.material")) {
    if (material->visible() && iconIn(material)) holders.push_back(material);
  }
  ASSERT_GE(holders.size(), 3u);
  for (const auto& holder : holders) {
    const rt::Rect slot = holder.as<rt::Container>()->getChildByName("slot")->globalBounds();
    player.waitUntil("the icon", [&] { return iconIn(holder) != nullptr; });
    const rt::Rect icon = iconIn(holder)->globalBounds();
    EXPECT_GE(icon.width, slot.width * 0.7) << holder->name() << ": " << icon.width << " in " << slot.width;
    EXPECT_TRUE(slot.contains(icon)) << holder->name() << " at " << icon.x << "," << icon.y;
    EXPECT_NEAR(icon.x + icon.width / 2, slot.x + slot.width / 2, 2) << holder->name();
  }
  screenshot("quality-up-large");
}

/// How much of a socket's middle shows the shell's warm colours on the socket's blue face: a shell set in it does,
/// and so did the glyph drawn in full; the faint hint of an empty socket leaves the face blue.
double warmInTheSocket(Driver& player, std::string_view socket) {
  const rt::Rect box = player.find(socket)->getBounds(rt::stage());
  const auto pixels = player.pixelsIn({box.x + box.width / 3, box.y + box.height / 3, box.width / 3, box.height / 3});
  if (pixels.empty()) return 0;
  const auto warm = std::ranges::count_if(
      pixels, [](std::uint32_t rgb) { return static_cast<int>(rgb >> 16 & 0xFF) > static_cast<int>(rgb & 0xFF) + 30; });
  return static_cast<double>(warm) / static_cast<double>(pixels.size());
}

TEST_P(WorkshopJourney, ShellsAreSetTakenOutAndMerged) {
  player.logIn(GetParam());
  player.click("heChengBtn");
  player.waitFor("yingyong.littleban.0");
  player.wait(500ms);
  // No piece yet: its place reads as one, with a faint mark in its well that is no piece of its own.
  EXPECT_GT(hintInWell(player, "yingyong.rgpartdown.bagbox.slot"), 0.04);
  player.click("yingyong.littleban.0");
  player.waitForText("水手弯刀");
  constexpr char kInlayList[] = "yingyong.rgpartup.rgboxp";
  player.waitUntil("the shells drawn", [&] { return shownCopies(std::string(kInlayList) + ".txt").size() == 3; });

  player.click(shellStack(kInlayList, 0));  // the strength shell of the second level: its type is set already
  player.waitForText("同一装备中，相同类型的贝只能镶嵌1个");
  player.click(shellStack(kInlayList, 1));
  player.waitForText("镶嵌成功");
  const auto inlaid = server.received(kInlayRequest);
  EXPECT_THAT(inlaid, Words(0, 0, kCaptain, kCutlass, testing::_, 2));
  EXPECT_EQ(GoodsVO::getInstance()->backGoodsNum(kHealthShell), 3);
  EXPECT_EQ(storedPiece(kCaptain, kCutlass)->stoneList.at(1).hasStone, 1);
  player.wait(600ms);
  screenshot("workshop-shells");
  EXPECT_GT(warmInTheSocket(player, "yingyong.rgpartdown.showtip.1"), 0.5) << "the shell set shows in its socket";
  // The shell set into its round socket is a disc: no corner of a square tile stands out over the socket's rim.
  const auto set = player.waitFor("yingyong.rgpartdown.showtip.1").cast<rt::Container>()->getChildByName("icon");
  ASSERT_TRUE(set.as<Image>() && set.as<Image>()->bitmapData());
  const auto picture = set.as<Image>()->bitmapData();
  const int side = picture->width();
  EXPECT_EQ(picture->getPixel32(side / 2, side / 2) >> 24, 0xFFu);
  EXPECT_EQ(picture->getPixel32(side * 7 / 48, side * 7 / 48) >> 24, 0u) << "a square corner";

  player.click("yingyong.rgpartdown.showtip.0");
  player.waitForText("拆除成功");
  EXPECT_THAT(server.received(kRemoveRequest), Words(0, 0, kCaptain, kCutlass, 0, 1));
  player.click("yingyong.rgpartdown.allclear");
  player.waitUntil("the second removal", [&] { return server.countReceived(kRemoveRequest) == 2; });
  EXPECT_THAT(server.received(kRemoveRequest), Words(0, 0, kCaptain, kCutlass, 1, 0));
  player.waitUntil("the piece bare", [&] {
    const auto& sockets = storedPiece(kCaptain, kCutlass)->stoneList;
    return std::ranges::none_of(sockets, [](const auto& socket) { return socket.hasStone == 1; });
  });
  EXPECT_EQ(GoodsVO::getInstance()->backGoodsNum(kHealthShell), 4);
  // An emptied socket no longer looks like one with a shell: its hint of a shell is faint.
  player.wait(600ms);
  for (const char* socket : {"yingyong.rgpartdown.showtip.0", "yingyong.rgpartdown.showtip.1"}) {
    EXPECT_LT(warmInTheSocket(player, socket), 0.2) << socket << " looks as if a shell were set in it";
  }

  player.click("symbolkz.symbolblue.1");
  constexpr char kMergeList[] = "hecheng.leftpart.gezi";
  player.waitUntil("the merge list", [&] { return !shownCopies(std::string(kMergeList) + ".txt").empty(); });
  player.click(shellStack(kMergeList, 0));
  player.waitForText("极品力量贝壳");
  player.click("hecheng.rightpart.rightup.smallbluebtn");
  EXPECT_EQ(player.textOf("hecheng.rightpart.rightup.textinput"), "1");
  player.click("hecheng.rightpart.rightmid.yijian.1");
  player.waitForText("合成成功");
  EXPECT_THAT(server.received(kMergeRequest), Words(0, 0, 1, 1, testing::_, 2));
  // The emptied boxes show the bare frame again, not the merged shells' qualities, or they would look filled still.
  int boxes = 0;
  for (const char* key : {"hecheng.rightpart.rightup.item_Box2", "hecheng.rightpart.rightup.item_Box1"}) {
    for (const auto& box : player.findAll(key)) {
      const auto frame = box.cast<rt::Container>()->getChildByName("borderimg").as<QualityImage>();
      ASSERT_TRUE(frame) << key;
      ++boxes;
      EXPECT_LE(frame->quality(), 1) << key << " keeps the quality " << frame->quality();
    }
  }
  EXPECT_EQ(boxes, 3);
  // The list drawn again after the merge keeps a frame on every cell, the emptied ones too.
  player.wait(600ms);
  const auto cells = shownCopies(std::string(kMergeList) + ".bagbox");
  ASSERT_GE(cells.size(), 20u);
  for (const auto& cell : cells) {
    const auto frame = cell.cast<rt::Container>()->getChildByName("borderimg");
    EXPECT_TRUE(frame && frame->visible()) << "a cell without its frame";
  }

  player.click("hecheng.rightpart.rightmid.sanjiaobtn");
  player.waitForText("等级3");
  screenshot("workshop-dropdown");
  player.clickText("等级3");
  EXPECT_EQ(player.textOf("hecheng.rightpart.rightmid.yiji"), "等级3");
  player.click("hecheng.rightpart.rightmid.yijian.0");
  player.waitForText("合成成功！");
  EXPECT_THAT(server.received(kMergeAllRequest), Words(0, 0, 3));
  player.click("close");
  player.waitUntilGone("hecheng.rightpart.rightmid.yijian");
}

TEST_P(WorkshopJourney, AFourthStackFillsTheInlayListToTheEdgeOfItsViewWithItsCount) {
  constexpr int kFinerHealthShell = 2010;
  server.prepare([](sandbox::Player& p) { p.state<sandbox::Character>().addItem(kFinerHealthShell, 2); });
  player.logIn(GetParam());
  player.click("heChengBtn");
  player.click("yingyong.littleban.0");
  constexpr char kInlayList[] = "yingyong.rgpartup.rgboxp";
  player.waitUntil("four shells drawn", [&] { return shownCopies(std::string(kInlayList) + ".txt").size() == 4; });
  player.checkLayout();
}

TEST_P(WorkshopJourney, RepliesThatComeAfterTheCloseStillReachTheStores) {
  constexpr int kStrengthShell = 2004;
  player.logIn(GetParam());
  player.click("intensify");
  player.waitFor("littleban.0.pagebg.icon");
  player.click("littleban.0");
  const double silver = role()->silver();
  server.stallFor(2000);
  player.click("qiangh.blueNormalBtn");
  player.click("close");
  player.waitUntilGone("qiangh.blueNormalBtn");
  player.waitForText("强化成功了");
  EXPECT_EQ(storedPiece(kCaptain, kCutlass)->level, 41);
  EXPECT_LT(role()->silver(), silver);

  player.click("heChengBtn");
  player.waitFor("yingyong.littleban.0.bagbox.icon");
  player.click("yingyong.littleban.0");
  player.waitUntil("the set shell", [&] { return !player.findAll("yingyong.rgpartdown.showtip.icon").empty(); });
  const int shells = GoodsVO::getInstance()->backGoodsNum(kStrengthShell);
  server.stallFor(2000);
  player.click("yingyong.rgpartdown.allclear");
  player.click("close");
  player.waitUntilGone("yingyong.rgpartdown.allclear");
  player.waitForText("拆除成功");
  EXPECT_EQ(GoodsVO::getInstance()->backGoodsNum(kStrengthShell), shells + 1);
  EXPECT_EQ(storedPiece(kCaptain, kCutlass)->stoneList.at(0).hasStone, 0);

  // Opened again, the window shows what the stores hold.
  player.click("heChengBtn");
  player.waitFor("yingyong.littleban.0.bagbox.icon");
  player.click("yingyong.littleban.0");
  player.wait(500ms);
  EXPECT_TRUE(player.findAll("yingyong.rgpartdown.showtip.icon").empty());
}

TEST_P(WorkshopJourney, TouchBuildsBuildAClosedWindowAnewAndTheMouseBuildShowsItAgain) {
  player.logIn(GetParam());
  const auto heard = rt::make<Overheard>();
  heard->listen("ANALYSE_MODULE_XML");
  const auto layoutsOf = [&](std::string_view layout) {
    return std::ranges::count_if(heard->bodies("ANALYSE_MODULE_XML"),
                                 [&](const rt::Value& body) { return rt::toText(body[0]) == layout; });
  };
  const int builds = isTouch() ? 2 : 1;
  for (int opening = 0; opening < 2; ++opening) {
    player.click("intensify");
    player.waitFor("littleban.0.pagebg.icon");
    player.click("close");
    player.waitUntilGone("qiangh.blueNormalBtn");
    player.click("heChengBtn");
    player.waitFor("yingyong.littleban.0.bagbox.icon");
    player.click("close");
    player.waitUntilGone("yingyong.rgpartdown.allclear");
  }
  EXPECT_EQ(layoutsOf("com.quorin.swc.Equipment"), builds);
  EXPECT_EQ(layoutsOf("com.quorin.swc.Bei"), builds);
}

TEST_P(WorkshopJourney, BothWindowsShowThePiecesOfThePartnerPicked) {
  player.logIn(GetParam());
  player.click("intensify");
  player.waitFor("littleban.0.pagebg.icon");
  player.wait(500ms);
  expectIconsInsideTheirRows("pagebg");
  player.waitUntil("the bosun listed", [&] { return bool(partnerName(kBosun)); });
  expectAHeadOnlyWhereAPortraitLoads();
  player.click(partnerName(kBosun));
  EXPECT_TRUE(partnerName(kBosun).cast<ToggleButton>()->isSelected());
  EXPECT_FALSE(partnerName(kCaptain).cast<ToggleButton>()->isSelected());
  expectNamesWithinTheirTabs();
  player.click("littleban.0");
  player.click("qiangh.blueNormalBtn");
  player.waitForRequest(kStrengthenRequest);
  EXPECT_THAT(server.received(kStrengthenRequest), Words(0, 0, kBosun, kBosunsCutlass, 0, 0, 0, 0));
  player.click("close");
  player.waitUntilGone("qiangh.blueNormalBtn");

  player.click("heChengBtn");
  player.waitFor("yingyong.littleban.0.bagbox.icon");
  player.wait(500ms);
  expectIconsInsideTheirRows("bagbox");
  player.waitUntil("the bosun listed", [&] { return bool(partnerName(kBosun)); });
  expectAHeadOnlyWhereAPortraitLoads();
  // On the touch builds a press on the portrait picks the partner as one on the name does; the mouse build's box
  // shows no portrait, and only the name picks there.
  player.clickAt(partnerName(kBosun)->parent()->getChildByName("iconImg")->globalBounds().center());
  EXPECT_EQ(partnerName(kBosun).cast<ToggleButton>()->isSelected(), isTouch());
  if (!isTouch()) player.click(partnerName(kBosun));
  EXPECT_TRUE(partnerName(kBosun).cast<ToggleButton>()->isSelected());
  expectNamesWithinTheirTabs();
  player.waitUntil("the bosun's pieces", [&] {
    const auto piece = player.find("yingyong.littleban.0.smallbanner").cast<ToggleButton>()->data().as<EquipVO>();
    return piece && piece->partnerId == kBosun;
  });
}

TEST_P(WorkshopJourney, APartnersPiecesGoBackToThePartnerWindowOnlyWhenTheyAreSomebodyElses) {
  constexpr int kStranger = 12345, kEquipListRequest = 10186;
  player.logIn(GetParam());
  const auto heard = rt::make<Overheard>();
  heard->listen(equip::EquipNote::GET_EQUIP_VO_LIST_BACK);

  // Our own: stored, nothing goes back.
  storedPiece(kBosun, kBosunsCutlass)->level = 1;
  const int asked = server.countReceived(kEquipListRequest);
  rt::sendNotification(equip::EquipNote::GET_EQUIP_VO_LIST, kBosun, "0");
  player.waitUntil("the own request", [&] { return server.countReceived(kEquipListRequest) == asked + 1; });
  EXPECT_THAT(server.received(kEquipListRequest), Words(0, 0, kBosun));
  player.waitUntil("the stored pieces", [&] { return storedPiece(kBosun, kBosunsCutlass)->level != 1; });
  EXPECT_EQ(heard->count(equip::EquipNote::GET_EQUIP_VO_LIST_BACK), 0);

  rt::sendNotification(equip::EquipNote::GET_EQUIP_VO_LIST, kBosun, std::to_string(kStranger));
  player.waitUntil("the stranger's request", [&] { return server.countReceived(kEquipListRequest) == asked + 2; });
  EXPECT_THAT(server.received(kEquipListRequest), Words(0, kStranger, kBosun));

  const auto& bosun = server.player().state<sandbox::Character>().partners.at(1);
  server.push(20186, sandbox::Body().u32(0, kStranger, kBosun, 0).u64(0, 0).append(bosun.equipment()));
  player.waitUntil("the stranger's pieces",
                   [&] { return heard->count(equip::EquipNote::GET_EQUIP_VO_LIST_BACK) == 1; });
  const EquipList pieces = heard->last(equip::EquipNote::GET_EQUIP_VO_LIST_BACK).unbox<EquipList>();
  ASSERT_EQ(pieces.size(), bosun.pieces.size());
  EXPECT_FALSE(pieces.at(0)->equipName().empty());
}

}  // namespace
}  // namespace kesra::test
