#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "PlaceTitle.h"
#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/GetIdentityVO.h"
#include "engine/display/Button.h"
#include "runtime/core/Text.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "runtime/tween/Tween.h"
#include "sandbox/server/features/Capture.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/MarkupNames.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "support/layout/LayoutCheck.h"
#include "ui/overlay/TextBoxWnd2.h"
#include "ui/win/AlertBox.h"

namespace kesra::test {
namespace {

using sandbox::CaptureStanding;

constexpr int kCaptureIdentity = 10246, kCaptureIdentityChanged = 30223, kCaptureList = 10244, kCaptureAction = 10247,
              kCaptureSeizable = 20292, kCaptureFreed = 30222;

class CaptureJourney : public BothBuildsJourney {
 protected:
  /// Some of the others bear names that look like markup.
  CaptureJourney() {
    server.prepare([](sandbox::Player& p) { p.state<sandbox::MarkupNames>().on = true; });
  }

  /// The touch builds' bar has the button; the mouse build's left panel has the line.
  void openCapture(std::string_view first = "海鸥薇拉", rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    player.click(isTouch() ? "zhengduo" : "scrambleSp");
    player.waitForText(first);
    player.wait(std::chrono::milliseconds(600));
  }

  /// The yellow digits of each shown level stand on a backdrop dark enough to read them by, not on the paper.
  void expectTheLevelsRead() {
    constexpr std::uint32_t kDigitYellow = 0xFFD84A;
    int levels = 0;
    for (const auto& node : player.findAll("lvnum")) {
      const auto digits = node.as<rt::Container>();
      if (!digits || digits->numChildren() == 0 || !digits->parent()->visible()) continue;
      ++levels;
      const rt::Rect box = digits->globalBounds();
      digits->setVisible(false);
      const std::uint32_t behind = player.pixelAt({box.x + box.width / 2, box.y + box.height / 2});
      digits->setVisible(true);
      EXPECT_GE(layout::contrast(kDigitYellow, behind), 3)
          << "level " << levels << " stands on #" << std::hex << behind << " at " << std::dec << box.x << "," << box.y;
    }
    EXPECT_GT(levels, 0);
  }

  /// Opens the window on that tab, once the name shows in it.
  /// The character's experience as the server holds it: only the work of captives adds to it.
  std::int64_t experience() { return server.player().state<sandbox::Character>().experience(server.player()); }

  void openOnTab(std::string_view tab, std::string_view shown) {
    openCapture();
    player.click(tab);
    player.waitForText(shown);
  }

  /// Turns a list of three a page with the arrow, from the page that shows `first` to the one that shows `second`.
  void turnToSecondPage(std::string_view first, std::string_view second) {
    EXPECT_FALSE(player.seesText(second));
    player.click("rightarrow");
    player.waitForText(second);
    EXPECT_FALSE(player.seesText(first));
  }

  /// Every shown row of the page labels its guild and its level as a capture row does, each label just left of its
  /// value, where a row would print the bare values.
  void expectLabelledRows(std::string_view page) {
    const auto shownOn = [page](rt::Ref<rt::Node> node) {
      bool within = false;
      for (; node; node = node->parent()) {
        if (!node->visible()) return false;
        within = within || node->name() == page;
      }
      return within;
    };
    int rows = 0;
    // A row's level shows as digits that take the hidden placeholder's place.
    for (const auto& level : player.findAll("lvnum")) {
      const auto row = level->parent();
      if (!shownOn(row)) continue;
      ++rows;
      for (const auto& [label, value] : {std::pair{"guildLabel", "txtguild"}, std::pair{"lvLabel", "lvnum"}}) {
        const auto beside = row->getChildByName(value);
        if (!beside) continue;
        const auto shown = row->getChildByName(label);
        ASSERT_TRUE(shown) << label << " in row " << rows << " of " << page;
        const rt::Rect box = shown->globalBounds(), of = beside->globalBounds();
        EXPECT_LE(box.x + box.width, of.x) << label << " of " << page;
        EXPECT_LT(std::abs(box.center().y - of.center().y), box.height) << label << " of " << page;
      }
    }
    EXPECT_GT(rows, 0) << page;
  }

  /// The capture button of that player's row.
  rt::Ref<rt::Node> captureButtonOf(std::string_view name) {
    for (const auto& label : player.findAll("txtname")) {
      if (label.cast<rt::TextBox>()->text() != name) continue;
      if (const auto button = label->parent()->getChildByName("graspBTN")) return button;
    }
    throw rt::Error("no capture row of " + std::string(name));
  }

  /// A control of the row that shows that player, on whichever page is shown.
  rt::Ref<rt::Node> rowButton(std::string_view name, std::string_view key) {
    for (const auto& label : player.findAll("txtname")) {
      if (label.cast<rt::TextBox>()->text() != name) continue;
      for (auto row = label->parent(); row; row = row->parent()) {
        for (const auto& node : search::shownFrom(row)) {
          if (node->name() == key) return node;
        }
      }
    }
    throw rt::Error("no " + std::string(key) + " in the row of " + std::string(name));
  }

  /// Skips the fight that the last press started, until its outcome shows, and waits for the town to take input.
  void fightUntil(std::string_view outcome) {
    player.clickAtUntil(
        [] {
          return rt::Point{60, 200};
        },
        "the outcome", [&] { return player.seesText(outcome); }, std::chrono::seconds(60));
    player.waitUntil("the town", [] { return rt::stage()->mouseChildren(); });
  }

  /// Clicks the run of a shown text that holds `part`, such as a name link.
  void clickRunOf(std::string_view key, std::string_view part) {
    for (const auto& node : player.findAll(key)) {
      const auto field = node.cast<rt::TextBox>();
      const int at = rt::text::indexOf(field->text(), part);
      if (at < 0) continue;
      const auto box = field->getCharBoundaries(at + 1);
      if (!box) continue;
      return player.clickAt(field->localToGlobal({box->x + box->width / 2, box->y + box->height / 2}));
    }
    throw rt::Error("no shown " + std::string(key) + " with " + std::string(part));
  }

  /// The body of the last player menu asked for.
  rt::Value menuAsked() const { return heard->last(MainType::SHOW, MainType::INTERACITON); }

  /// Wins a capture from a window that stands in the middle of the screen, which then comes back where it stood.
  void comesBackAfterAFight(rt::Size screen) {
    openCapture("海鸥薇拉", screen);
    const rt::Rect frame = player.find("bg")->globalBounds();
    EXPECT_NEAR(frame.x + frame.width / 2, screen.width / 2, 1) << "the window stands in the middle";
    const rt::Point placed = player.find("helpLabelBtn")->localToGlobal({0, 0});
    player.click(captureButtonOf("海鸥薇拉"));
    fightUntil("抓捕成功");
    player.waitFor("rightContent.theFirstContent");
    player.wait(std::chrono::milliseconds(600));
    const rt::Point again = player.waitFor("helpLabelBtn")->localToGlobal({0, 0});
    EXPECT_EQ(again.x, placed.x);
    EXPECT_EQ(again.y, placed.y);
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();

  static rt::Ref<GetIdentityVO> stored() {
    return ModelLocator::getInstance()->getVO(ModelKey::ROLE_IDENTITY).cast<GetIdentityVO>();
  }
};

TEST_P(CaptureJourney, TheStandingReachesTheMenuAndANewDaysZeroCountsAreTaken) {
  server.prepare([](sandbox::Player& player) {
    CaptureStanding& standing = player.state<CaptureStanding>();
    standing.identity = CaptureStanding::kMaster;
    standing.counts = {5, 1, 0, 0, 2, 0, 0};
    standing.presses = 3;
  });
  player.logIn(GetParam());
  player.waitUntil("the identity", [] { return stored() && stored()->identity() == GetIdentityVO::kMaster; });
  // The mouse build's left panel tells it; the touch builds keep that panel folded at first.
  if (!isTouch()) player.waitForText("当前身份为【奴隶主】");
  EXPECT_EQ(stored()->arrestCount(), 5);
  EXPECT_EQ(stored()->pressCount, 3);

  // At a new day the server counts from 0, and so does the client: the day's captures are allowed again.
  server.player().state<CaptureStanding>().newDay();
  server.player().state<CaptureStanding>().identity = CaptureStanding::kCaptive;
  const int asked = server.countReceived(kCaptureIdentity);
  server.push(kCaptureIdentityChanged, sandbox::Player::head());
  player.waitUntil("the identity asked again", [&] { return server.countReceived(kCaptureIdentity) > asked; });
  player.waitUntil("the new identity", [] { return stored()->identity() == GetIdentityVO::kCaptive; });
  if (!isTouch()) player.waitForText("当前身份为【奴隶】");
  EXPECT_EQ(stored()->arrestCount(), 0);
  EXPECT_EQ(stored()->pressCount, 0);
  EXPECT_EQ(stored()->interactionCount(), 0);
}

TEST_P(CaptureJourney, ALargeScreenKeepsTheHeaderAndTheRowsInsideTheWindow) {
  openCapture("海鸥薇拉", {1920, 1080});
  const rt::Rect frame = player.find("bg")->globalBounds();
  EXPECT_TRUE(rt::Rect(0, 0, 1920, 1080).contains(frame));
  const rt::Rect header = player.find("againBtn")->globalBounds();
  for (const auto& name : player.findAll("txtname")) {
    const rt::Rect box = name->globalBounds();
    EXPECT_TRUE(frame.contains(box)) << name.cast<rt::TextBox>()->text();
    EXPECT_GT(box.y, header.y + header.height) << name.cast<rt::TextBox>()->text();
  }
  // A row's head is drawn twice as large with its row, and stands in the middle of the room left of the name; it once
  // stayed a 64 pixel square in a row 215 high.
  int heads = 0;
  for (const auto& node : player.findAll("playerHeadIcon")) {
    const auto holder = node.as<rt::Container>();
    if (!holder || holder->numChildren() == 0) continue;
    const auto row = holder->parent();
    ++heads;
    const rt::Rect head = holder->getChildAt(0)->globalBounds(),
                   toggle = row->getChildByName("targetChooseTBTN")->globalBounds(),
                   flag = row->getChildByName("beforeNameIcon")->globalBounds();
    EXPECT_NEAR(head.x + head.width / 2, (toggle.x + flag.x) / 2, 8) << "head " << heads;
    EXPECT_GT(head.y, toggle.y + 8) << "head " << heads;
    EXPECT_GE(head.height, 120) << "head " << heads;
    EXPECT_LE(head.bottom(), toggle.bottom()) << "head " << heads;
  }
  EXPECT_GT(heads, 0);
  // A level's digits are drawn as much larger as the doubled caption 等级 before them.
  int levels = 0;
  for (const auto& node : player.findAll("lvnum")) {
    const auto digits = node.as<rt::Container>();
    const auto caption = digits ? digits->parent()->getChildByName("lvLabel") : nullptr;
    if (!caption || digits->numChildren() == 0) continue;
    ++levels;
    EXPECT_GE(digits->getChildAt(0)->globalBounds().height, caption->globalBounds().height / 2) << "level " << levels;
  }
  EXPECT_GT(levels, 0);
  expectTheLevelsRead();
  // The tabs' captions are lettered as much larger as their doubled tabs, in more than 4 % of an unselected tab's face
  // (inside its rim, where the light inset behind the tab does not show).
  EXPECT_GT(player.shareOf(player.find("helpLabelBtn")->globalBounds().inflated(-12, -12), 0xEAD2A4, 24), 0.04);
  screenshot("capture-large");
  player.click("recordLabelBtn");
  player.waitUntil("the records", [&] { return !player.findAll("textInfo").empty(); });
  for (const auto& line : player.findAll("textInfo")) {
    if (line->globalBounds().y < frame.y + frame.height) {
      EXPECT_TRUE(frame.contains(line->globalBounds()));
    }
  }
  screenshot("capture-large-records");
}

/// A capture button's tip follows the pointer; over the far end of a button beside the screen's edge it shows, its
/// words whole, and stands whole on the screen beside the pointer, pulled back from the edge.
TEST_P(CaptureJourney, AButtonsTipStandsWholeOnTheSmallScreen) {
  if (isTouch()) GTEST_SKIP() << "the touch builds give the capture buttons no hover tip";
  openCapture("海鸥薇拉", {800, 480});
  const auto buttons = player.findAll("graspBTN");
  ASSERT_FALSE(buttons.empty());
  for (const auto& button : buttons) {
    player.hover(button);
    const rt::Rect box = button->globalBounds();
    const rt::Point pointer{box.x + box.width - 2, box.y + box.height - 2};
    rt::stage()->pointerMove(pointer);
    player.wait(std::chrono::milliseconds(100));
    const auto shown = player.find("tipsBox");
    ASSERT_TRUE(shown) << "no tip over the button at " << box.x << "," << box.y;
    const rt::Rect tip = shown->globalBounds();
    EXPECT_TRUE(rt::Rect(0, 0, 800, 480).contains(tip))
        << "a tip at " << tip.x << "," << tip.y << " " << tip.width << "x" << tip.height;
    // Where it was shown last, or where a hidden tip waits, is not beside the pointer.
    EXPECT_TRUE(tip.inflated(30, 30).contains(pointer))
        << "a tip at " << tip.x << "," << tip.y << " for the pointer at " << pointer.x << "," << pointer.y;
    EXPECT_TRUE(player.seesText("战胜后将会成为自己的奴隶，持续获得经验"));
  }
}

TEST_P(CaptureJourney, TheLevelsReadOnTheirPlatesOnASmallScreen) {
  openCapture("海鸥薇拉", {800, 480});
  expectTheLevelsRead();
}

TEST_P(CaptureJourney, ANewDaysZeroCountsAllowCapturesAgain) {
  server.prepare([](sandbox::Player& p) { p.state<CaptureStanding>().counts[0] = 5; });
  openCapture();
  EXPECT_EQ(player.textOf("figureTimes1"), "0");
  player.click(captureButtonOf("海鸥薇拉"));
  player.waitForText("抓捕次数已用完，继续抓捕请购买次数");
  player.waitForText("抓捕次数不足，");
  player.click("cancelBtn");
  EXPECT_EQ(server.countReceived(kCaptureAction), 0);

  server.player().state<CaptureStanding>().newDay();
  server.push(kCaptureIdentityChanged, sandbox::Player::head());
  player.waitUntil("the day's captures", [&] { return player.textOf("figureTimes1") == "5"; });
  player.click(captureButtonOf("海鸥薇拉"));
  player.waitForRequest(kCaptureAction);
  EXPECT_THAT(server.received(kCaptureAction), Words(0, sandbox::Player::kCharacterId, 1, 7101));
  fightUntil("抓捕成功");
}

TEST_P(CaptureJourney, AFreePlayerCapturesFromTheFirstPage) {
  openCapture();
  EXPECT_THAT(server.received(kCaptureList), Words(0, sandbox::Player::kCharacterId, 1));
  EXPECT_EQ(server.countReceived(kCaptureList), 1) << "a free player's view asks for the capture list alone";
  EXPECT_EQ(player.textOf("figureTimes1"), "5");
  player.wait(std::chrono::milliseconds(800));
  screenshot("capture-free");

  // A name link opens the player menu; a comma in the name stays in it.
  heard->listen({MainType::SHOW});
  clickRunOf("txtname", "a,b");
  player.waitUntil("the player menu", [&] { return !menuAsked().isNone(); });
  EXPECT_EQ(rt::toInt(menuAsked()["id"]), 7103);
  EXPECT_EQ(rt::toText(menuAsked()["name"]), "a,b");
  EXPECT_EQ(rt::toInt(menuAsked()["quality"]), 3);
}

TEST_P(CaptureJourney, AWonCaptureMakesTheCapturedThePlayersCaptiveAndTheFirstRecord) {
  openCapture();
  player.click(captureButtonOf("海鸥薇拉"));
  // The fight meets her own crew, led by her captain at her level, not another player's.
  player.waitUntil("the power plates", [&] { return player.sees("leftFighting") && player.sees("rightFighting"); });
  player.wait(1s);
  EXPECT_FALSE(player.seesText("黑帆莫莉"));
  fightUntil("抓捕成功");
  // Her row no longer offers a capture: she is the player's own captive, and the player her master.
  player.waitUntil("a row marked as captured", [&] { return !player.findAll("arrestOver").empty(); });
  EXPECT_TRUE(rowButton("海鸥薇拉", "arrestOver")->visible());
  // The mark lies where the capture's own note floats: it reads on the row's parchment once the note has gone.
  player.waitUntil("the note of the capture gone", [] { return TextBoxWnd2::instance()->lines().empty(); });
  player.checkLayout();
  // Its green letters pale upwards from their colour: their lighter strokes too, the upper quarter of their
  // lightness, stand out from the parchment by 3:1, as the player reads them.
  {
    const rt::Rect box = rowButton("海鸥薇拉", "arrestOver")->globalBounds();
    const std::vector<std::uint32_t> pixels = player.pixelsIn(box);
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t pixel : pixels) ++counts[pixel];
    const std::uint32_t parchment =
        std::ranges::max_element(counts, {}, [](const auto& seen) { return seen.second; })->first;
    std::vector<std::uint32_t> green;
    for (const std::uint32_t pixel : pixels) {
      const int red = int(pixel >> 16 & 0xFF), middle = int(pixel >> 8 & 0xFF), blue = int(pixel & 0xFF);
      if (middle > red + 20 && middle > blue) green.push_back(pixel);
    }
    ASSERT_FALSE(green.empty());
    const auto lighter = green.begin() + std::ptrdiff_t(green.size() * 3 / 4);
    std::ranges::nth_element(green, lighter, {}, [](std::uint32_t pixel) { return layout::contrast(pixel, 0); });
    EXPECT_GE(layout::contrast(*lighter, parchment), 3.0)
        << fmt::format("\"已是你的奴隶\" shows in #{:06X} on #{:06X}", *lighter, parchment);
  }
  screenshot("capture-marked");
  player.waitUntil("the new identity", [] { return stored()->identity() == GetIdentityVO::kMaster; });
  player.click("recordLabelBtn");
  player.waitForText("你成功抓捕了");
  EXPECT_THAT(player.findAll("textInfo").at(0).cast<rt::TextBox>()->text(), testing::HasSubstr("你成功抓捕了海鸥薇拉"));
  // His first catch is all that the new master holds, and her row is his first.
  player.click("squeezeLabelBtn");
  player.waitForText("海鸥薇拉");
  EXPECT_FALSE(player.seesText("珊瑚"));
  EXPECT_TRUE(player.seesText("你只有1名海奴，是否再去抓捕？"));
  player.wait(std::chrono::milliseconds(800));
  screenshot("capture-first-catch");
}

/// A rescue fights the captive's master: his crew, led by him, not the crew of the one to be freed.
TEST_P(CaptureJourney, ARescueMeetsTheCaptivesMastersCrew) {
  openOnTab("helpLabelBtn", "浪里白条");
  server.player().state<CaptureStanding>().beaten.insert(7201);
  player.click(rowButton("浪里白条", "helpyBtn"));
  player.waitForRequest(kCaptureAction);
  EXPECT_THAT(server.received(kCaptureAction), Words(0, sandbox::Player::kCharacterId, 3, 7201));
  player.waitUntil("the power plates", [&] { return player.sees("leftFighting") && player.sees("rightFighting"); });
  player.wait(1s);
  EXPECT_TRUE(player.seesText("独眼杰克")) << "the master's crew";
  EXPECT_FALSE(player.seesText("浪里白条")) << "the captive's own crew";
  fightUntil("解救成功");
}

TEST_P(CaptureJourney, AMasterWithThreeCaptivesSendsNoCaptureForAFourth) {
  server.prepare([](sandbox::Player& p) { p.state<CaptureStanding>().identity = CaptureStanding::kMaster; });
  openCapture();
  player.click(captureButtonOf("海鸥薇拉"));
  player.waitForText("奴隶列表已满，不能抓捕");
  EXPECT_EQ(server.countReceived(kCaptureAction), 0);
  player.click("squeezeLabelBtn");
  player.waitForText("珊瑚");
  for (const auto* held : {"小满", "阿福"}) EXPECT_TRUE(player.seesText(held)) << held;
  EXPECT_FALSE(player.seesText("海鸥薇拉"));
}

TEST_P(CaptureJourney, AWonCaptureAndTheOffersOfAttemptsAndANewList) {
  openCapture();
  // Without attempts left, a capture offers to buy some.
  stored()->arrestCount = 9;
  const std::int64_t before = experience();
  player.click(captureButtonOf("海鸥薇拉"));
  player.waitForText("抓捕次数不足，你确定要花 10 金币购买抓捕次数吗？");
  player.click("okBtn");
  player.waitForText("购买成功");
  EXPECT_EQ(stored()->captureCount(), 1);
  EXPECT_EQ(experience(), before) << "a purchase gains no experience";

  // With attempts, the first of the list is won.
  stored()->arrestCount = 0;
  player.click(captureButtonOf("海鸥薇拉"));
  player.waitForRequest(kCaptureAction);
  EXPECT_THAT(server.received(kCaptureAction), Words(0, sandbox::Player::kCharacterId, 1, 7101));
  player.clickAtUntil(
      [] {
        return rt::Point{60, 200};
      },
      "the outcome", [&] { return player.seesText("抓捕成功"); }, std::chrono::seconds(60));
  player.waitFor("rightContent.theFirstContent");
  // The way back to town takes no input while its transition plays.
  player.waitUntil("the town", [] { return rt::stage()->mouseChildren(); });

  // A new list for a price keeps money of 2^31 and more.
  player.click("againBtn");
  player.waitForText("今天你还能购买");
  player.click("okBtn");
  player.waitForText("刷新成功");
  EXPECT_EQ(role()->silver(), double(std::int64_t{3} << 31));
  player.click("close");
  player.waitUntilGone("rightContent.theFirstContent");
}

TEST_P(CaptureJourney, AMasterSqueezesItsCaptivesWhoseTimeCounts) {
  server.prepare([](sandbox::Player& p) { p.state<CaptureStanding>().identity = CaptureStanding::kMaster; });
  openOnTab("squeezeLabelBtn", "珊瑚");
  player.waitUntil("the captivity's countdown", [&] { return player.seesText("19:59"); });
  player.wait(std::chrono::milliseconds(800));
  expectLabelledRows("theThirdContent");
  screenshot("capture-squeeze");
  // The frames redraw the time left and the work done so far; an ended captivity shows no time.
  const auto shown = [&](std::string_view name, std::string_view key) {
    return rowButton(name, key).cast<rt::TextBox>()->text();
  };
  const std::string left = shown("珊瑚", "txtSurplusTime");
  player.waitUntil("the next second", [&] { return shown("珊瑚", "txtSurplusTime") != left; });
  EXPECT_EQ(shown("珊瑚", "txtJobTime"), "40") << "four hours of fifteen, less the twenty pressed";
  EXPECT_FALSE(rowButton("珊瑚", "collectBtn").cast<Button>()->disabled());
  EXPECT_EQ(shown("阿福", "txtSurplusTime"), "");
  // The captive whose time is over asks for the list and the standing once, not at every list that still holds it.
  const int lists = server.countReceived(kCaptureList);
  player.wait(std::chrono::seconds(3));
  EXPECT_EQ(server.countReceived(kCaptureList), lists);
  player.click("collectBtn");
  player.waitForRequest(kCaptureAction);
  player.waitForText("提取成功");
  player.click("recordLabelBtn");
  player.waitForText("你成功抓捕了");
  player.waitUntil("the floating text gone", [&] { return !player.seesText("提取成功"); });
  screenshot("capture-records");
  // Thirteen records: ten a page, and the last three on the second, in the order of the reply.
  if (!isTouch()) {
    EXPECT_EQ(player.textOf("textPage"), "1/2");
    EXPECT_FALSE(player.seesText("你压榨了"));
    player.click("rightarrow");
    player.waitForText("你压榨了");
    EXPECT_TRUE(player.seesText("你花费金币从"));
    EXPECT_TRUE(player.seesText("你抽取了"));
    EXPECT_FALSE(player.seesText("你成功抓捕了"));
    EXPECT_EQ(player.textOf("textPage"), "2/2");
    player.click("leftarrow");
  }
  // A name in a record opens the player menu, markup and all.
  heard->listen({MainType::SHOW});
  clickRunOf("textInfo", "黑帆");
  player.waitUntil("the player menu", [&] { return !menuAsked().isNone(); });
  EXPECT_EQ(rt::toInt(menuAsked()["id"]), 7104);
  EXPECT_EQ(rt::toText(menuAsked()["name"]), "<b>黑帆</b>");
}

TEST_P(CaptureJourney, ACaptiveSeesItsMasterAndCallsForHelp) {
  server.prepare([](sandbox::Player& p) { p.state<CaptureStanding>().identity = CaptureStanding::kCaptive; });
  openCapture("独眼杰克");
  screenshot("capture-captive");
  player.click("helpmeLabelBtn");
  player.waitForText("海歌");
  expectLabelledRows("theSeventhContent");
  const std::int64_t before = experience();
  player.click("helpBTN");
  player.waitForText("发出求救成功");
  EXPECT_EQ(experience(), before) << "a call for help gains no experience";
  player.waitForText("已求救");
  // Four members, three a page; the arrows show in every build, though the resist page hid them.
  turnToSecondPage("海歌", "瞭望手阿岚");

  // The master's page counts the player's captivity down.
  player.click("slaveInteractLabelBtn");
  player.waitFor("rightContent.theSixthContent");
  player.waitUntil("the captivity's countdown", [&] { return player.seesText("11:59:"); });
  player.waitUntil("the floating text gone", [&] { return !player.seesText("发出求救成功"); });
  expectLabelledRows("theSixthContent");
  screenshot("capture-captive-interaction");
}

TEST_P(CaptureJourney, ACaptiveResistsAndAPushSetsItFree) {
  server.prepare([](sandbox::Player& p) {
    CaptureStanding& standing = p.state<CaptureStanding>();
    standing.identity = CaptureStanding::kCaptive;
    standing.results[6] = 2;
  });
  openCapture("独眼杰克");
  // A refused start says why and brings the window back without a fight.
  player.click("resistButton");
  player.waitForText("您的货币不足");
  EXPECT_THAT(server.received(kCaptureAction), Words(0, sandbox::Player::kCharacterId, 6, 7301));
  player.waitFor("rightContent.theEighthContent");
  player.waitUntil("the town", [] { return rt::stage()->mouseChildren(); });

  server.player().state<CaptureStanding>().results.clear();
  player.click("resistButton");
  player.waitUntil("the resistance", [&] { return server.countReceived(kCaptureAction) == 2; });
  fightUntil("反抗失败");
  player.waitFor("rightContent.theEighthContent");

  // Set free by the server: the window turns to the free view, and the call for help counts.
  const int helped = stored()->helpCount();
  server.push(kCaptureFreed, sandbox::Player::head());
  player.waitForText("海鸥薇拉");
  EXPECT_EQ(stored()->identity(), GetIdentityVO::kFree);
  EXPECT_EQ(stored()->helpCount(), helped + 1);
}

TEST_P(CaptureJourney, TheRescueListMarksCallsForHelpOnceAndClosingStartsAfresh) {
  openCapture();
  player.click("helpLabelBtn");
  player.waitForText("风暴");
  // The caller is also a candidate: listed once, first and marked.
  EXPECT_EQ(player.findAll("pleaseYouHelp").size(), 1u);
  expectLabelledRows("theSecondContent");
  screenshot("capture-rescue");
  player.click("helpyBtn");
  player.waitForRequest(kCaptureAction);
  EXPECT_THAT(server.received(kCaptureAction), Words(0, sandbox::Player::kCharacterId, 3, testing::_));
  player.clickAtUntil(
      [] {
        return rt::Point{60, 200};
      },
      "the outcome", [&] { return player.seesText("解救失败"); }, std::chrono::seconds(60));
  player.waitUntil("the town", [] { return rt::stage()->mouseChildren(); });

  const auto before = rt::facade().retrieveMediator("robMediator");
  player.click("close");
  player.waitUntilGone("rightContent.theFirstContent");
  EXPECT_NE(rt::facade().retrieveMediator("robMediator"), before) << "a fresh mediator after closing";
  player.click(isTouch() ? "zhengduo" : "scrambleSp");
  player.waitForText("海鸥薇拉");
}

TEST_P(CaptureJourney, AReopenedWindowStandsWhereTheClosedOneStood) {
  openCapture();
  const rt::Point placed = player.waitFor("helpLabelBtn")->localToGlobal({0, 0});
  player.click("close");
  player.waitUntilGone("helpLabelBtn");
  player.click(isTouch() ? "zhengduo" : "scrambleSp");
  player.waitForText("海鸥薇拉");
  player.wait(std::chrono::milliseconds(600));
  const rt::Point again = player.waitFor("helpLabelBtn")->localToGlobal({0, 0});
  EXPECT_EQ(again.x, placed.x);
  EXPECT_EQ(again.y, placed.y);
}

// The fight comes in at once with its two power plates over the shore; no place's title stands under them meanwhile.
TEST_P(CaptureJourney, TheFightShowsNoPlacesTitleUnderItsPowerPlates) {
  bool again = false;
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{1250, 650}}) {
    const std::string at = fmt::format("at {}x{}", screen.width, screen.height);
    if (std::exchange(again, true)) restart();
    openCapture("海鸥薇拉", screen);
    player.click(captureButtonOf("海鸥薇拉"));
    player.waitUntil("the power plates", [&] { return player.sees("leftFighting") && player.sees("rightFighting"); });
    expectNoPlacesTitleUnderThePowerPlates(player, at);
    screenshot(fmt::format("capture-fight-{}x{}", screen.width, screen.height));
    fightUntil("抓捕成功");
  }
}

// A skipped fight's result comes in over the bright shore: its line asking for a tap shows whole at once and reads
// on dark glass of its own from its first frame, while the panel under it has not yet come in, and once it has.
TEST_P(CaptureJourney, ASkippedFightsResultReadsAsItComesIn) {
  openCapture("海鸥薇拉", {800, 480});
  player.click(captureButtonOf("海鸥薇拉"));
  player.click(player.waitFor("jumpFight", std::chrono::seconds(30)));
  const rt::Ref<rt::Node> line = player.waitFor("goon");
  EXPECT_EQ(line->alpha(), 1);
  EXPECT_EQ(rt::alphaGoalOf(line), std::nullopt) << "the line fades in";
  // The panel as its fade starts, where nothing of it shows yet.
  const std::vector<rt::Ref<rt::Node>> panel = {player.find("blackFillHalf"), player.find("blackFillHalf2"),
                                                player.find("redFillHalf")};
  for (const auto& piece : panel) {
    if (!piece) continue;
    rt::killTweensOf(piece);
    piece->setAlpha(0);
  }
  for (const layout::Finding& finding : layout::inspect()) {
    EXPECT_NE(finding.kind, layout::kLowContrast) << finding.path << ": " << finding.detail << ", on the bare shore";
  }
  for (const auto& piece : panel) {
    if (piece) piece->setAlpha(1);
  }
  for (int look = 0; look < 6; ++look) {
    player.wait(std::chrono::milliseconds(120));
    for (const layout::Finding& finding : layout::inspect()) {
      EXPECT_NE(finding.kind, layout::kLowContrast) << finding.path << ": " << finding.detail << ", look " << look;
    }
  }
  fightUntil("抓捕成功");
}

TEST_P(CaptureJourney, TheWindowComesBackAfterAFightWhereItStood) { comesBackAfterAFight({1250, 650}); }

TEST_P(CaptureJourney, TheWindowComesBackAfterAFightWhereItStoodOnTheLargeScreen) {
  comesBackAfterAFight({1920, 1080});
}

TEST_P(CaptureJourney, ACaptiveBuysItsFreedomAndTheWindowTurnsFree) {
  server.prepare([](sandbox::Player& p) {
    CaptureStanding& standing = p.state<CaptureStanding>();
    standing.identity = CaptureStanding::kCaptive;
    standing.results[7] = 2;
  });
  openCapture("独眼杰克");
  player.click("redeemButton");
  player.waitForText("你确定要花费 100 金币赎身吗？");
  player.click("okBtn");
  player.waitForText("您的货币不足");
  EXPECT_EQ(stored()->identity(), GetIdentityVO::kCaptive);
  server.player().state<CaptureStanding>().results.clear();
  const std::int64_t before = experience();
  player.click("redeemButton");
  player.waitForText("你确定要花费 100 金币赎身吗？");
  player.click("okBtn");
  player.waitForText("赎身成功");
  EXPECT_EQ(experience(), before) << "a ransom gains no experience";
  player.waitUntil("the free view", [] { return stored()->identity() == GetIdentityVO::kFree; });
  player.waitForText("海鸥薇拉");
  EXPECT_EQ(stored()->ransomCount(), 1);
}

TEST_P(CaptureJourney, AMasterPressesAndExtractsAtTheirPricesUpToTheirLimitsAndReleases) {
  server.prepare([](sandbox::Player& p) {
    CaptureStanding& standing = p.state<CaptureStanding>();
    standing.identity = CaptureStanding::kMaster;
    standing.presses = 4;
    standing.extractions = 2;
  });
  openCapture();
  screenshot("capture-master");
  player.click("squeezeLabelBtn");
  player.waitForText("珊瑚");
  // Confirms the question of a row's button, and tells how many requests followed.
  const auto confirm = [&](std::string_view name, std::string_view key, std::string_view question,
                           std::string_view outcome) {
    const int before = server.countReceived(kCaptureAction);
    player.click(rowButton(name, key));
    player.waitForText(question);
    player.click(AlertBox::instance()->okBtn());
    player.waitForText(outcome);
    return server.countReceived(kCaptureAction) - before;
  };

  // The fifth press of the day is priced by its band; the sixth has none and takes the first band's price, and
  // the day's limit of five stops it once confirmed.
  const int identities = server.countReceived(kCaptureIdentity);
  std::int64_t before = experience();
  EXPECT_EQ(confirm("珊瑚", "squeezeBtn", "你确定要花费 6000 沙银压榨经验吗？", "压榨成功,获得"), 1);
  EXPECT_EQ(experience(), before + 100) << "a press's work is the character's experience";
  EXPECT_THAT(server.received(kCaptureAction), Words(0, sandbox::Player::kCharacterId, 11, 7401));
  EXPECT_EQ(stored()->pressCount, 5);
  // The standing asked for again after the press keeps its gain.
  player.waitUntil("the standing again", [&] { return server.countReceived(kCaptureIdentity) > identities; });
  player.wait(1s);
  EXPECT_EQ(stored()->exp(), 100) << "the press's experience lost from the standing";
  EXPECT_EQ(confirm("珊瑚", "squeezeBtn", "你确定要花费 3000 沙银压榨经验吗？", "压榨次数已达上限"), 0);

  // Extractions are paid in gold; cancelling sends nothing.
  const int sent = server.countReceived(kCaptureAction);
  player.click(rowButton("小满", "extractBtn"));
  player.waitForText("你确定要花费 30 金币抽取经验吗？");
  player.click(AlertBox::instance()->okBtn()->parent()->getChildByName("cancelBtn"));
  player.waitUntil("the question gone", [&] { return !player.seesText("抽取经验吗"); });
  EXPECT_EQ(server.countReceived(kCaptureAction), sent);
  before = experience();
  EXPECT_EQ(confirm("小满", "extractBtn", "你确定要花费 30 金币抽取经验吗？", "抽取成功,获得了"), 1);
  EXPECT_EQ(experience(), before + 100) << "an extraction's work is the character's experience";
  EXPECT_THAT(server.received(kCaptureAction), Words(0, sandbox::Player::kCharacterId, 10, 7402));
  EXPECT_EQ(stored()->smokedryCount, 3);
  EXPECT_EQ(confirm("小满", "extractBtn", "你确定要花费 30 金币抽取经验吗？", "抽取次数已达上限"), 0);

  // A release is confirmed through the spending question, and gains nothing.
  before = experience();
  player.click(rowButton("珊瑚", "releaseBtn"));
  player.waitForText("你确定要释放 珊瑚 吗？");
  player.click("okBtn");
  player.waitForText("释放成功");
  EXPECT_EQ(experience(), before);
  EXPECT_THAT(server.received(kCaptureAction), Words(0, sandbox::Player::kCharacterId, 5, 7401));
}

TEST_P(CaptureJourney, AMasterInteractsOutsideTheProtectionAndPagesTheRescueList) {
  server.prepare([](sandbox::Player& p) { p.state<CaptureStanding>().identity = CaptureStanding::kMaster; });
  openOnTab("snatcherInteractLabelBtn", "小满");
  // The second captive is under protection for ten minutes; the first is not.
  player.waitUntil("the protection's countdown", [&] { return player.seesText("00:09:"); });
  EXPECT_TRUE(rowButton("小满", "awardButton").cast<Button>()->disabled());
  EXPECT_FALSE(rowButton("珊瑚", "awardButton").cast<Button>()->disabled());
  EXPECT_EQ(player.textOf("figureTimes4"), "5");
  player.wait(std::chrono::milliseconds(800));
  expectLabelledRows("theForceContent");
  screenshot("capture-interaction");
  player.click(rowButton("珊瑚", "awardButton"));
  player.waitForText("互动成功,获得了");
  EXPECT_THAT(server.received(kCaptureAction), Words(0, sandbox::Player::kCharacterId, 4, 7401));
  player.waitUntil("the count", [&] { return player.textOf("figureTimes4") == "4"; });

  // Four to rescue, three a page: the arrows page them in every build, though the interaction page hid them.
  player.click("helpLabelBtn");
  player.waitForText("风暴");
  turnToSecondPage("风暴", "石斑");
  EXPECT_TRUE(player.findAll("pleaseYouHelp").empty()) << "the call for help is marked on the first page only";

  // A won rescue counts, and asks for the lists and the standing again.
  server.player().state<CaptureStanding>().beaten.insert(7204);
  const int lists = server.countReceived(kCaptureList), standings = server.countReceived(kCaptureIdentity);
  player.click(rowButton("石斑", "helpyBtn"));
  player.waitForRequest(kCaptureAction);
  EXPECT_THAT(server.received(kCaptureAction), Words(0, sandbox::Player::kCharacterId, 3, 7204));
  fightUntil("解救成功");
  EXPECT_EQ(stored()->rescueCount(), 1);
  player.waitUntil("the lists and the standing", [&] {
    return server.countReceived(kCaptureList) >= lists + 3 && server.countReceived(kCaptureIdentity) > standings;
  });
  // The rescued is free: off the rescue list, and the first of the records.
  player.click("recordLabelBtn");
  player.waitForText("你解救了");
  EXPECT_THAT(player.findAll("textInfo").at(0).cast<rt::TextBox>()->text(), testing::HasSubstr("你解救了石斑"));
  player.click("helpLabelBtn");
  player.waitForText("潮生");
  EXPECT_FALSE(player.seesText("石斑"));
}

TEST_P(CaptureJourney, AMastersActionsThatTheServerRefusesSayWhy) {
  server.prepare([](sandbox::Player& p) {
    CaptureStanding& standing = p.state<CaptureStanding>();
    standing.identity = CaptureStanding::kMaster;
    standing.results = {{4, 0}, {5, 0}, {9, 0}, {10, 3}, {11, 2}, {12, 3}};
    standing.refreshResult = 3;
  });
  openCapture();
  const auto refused = [&](const rt::Ref<rt::Node>& button, std::string_view confirm, std::string_view text) {
    const int sent = server.countReceived(kCaptureAction) + server.countReceived(10248);
    player.click(button);
    if (confirm == "alert") player.click(AlertBox::instance()->okBtn());
    if (confirm == "consume") player.click("okBtn");
    player.waitForText(text);
    EXPECT_EQ(server.countReceived(kCaptureAction) + server.countReceived(10248), sent + 1) << text;
  };
  refused(player.find("againBtn"), "consume", "今日不能再刷新");
  refused(player.find("squarePlus"), "consume", "购买次数已达上限");
  EXPECT_EQ(stored()->captureCount(), 0);
  player.click("squeezeLabelBtn");
  player.waitForText("珊瑚");
  refused(rowButton("珊瑚", "collectBtn"), "", "提取失败");
  refused(rowButton("珊瑚", "extractBtn"), "alert", "抽取次数已达上限");
  refused(rowButton("珊瑚", "squeezeBtn"), "alert", "您的货币不足");
  EXPECT_EQ(stored()->pressCount + stored()->smokedryCount, 0);
  refused(rowButton("珊瑚", "releaseBtn"), "consume", "释放失败");
  player.click("snatcherInteractLabelBtn");
  player.waitForText("小满");
  refused(rowButton("珊瑚", "chengfaButton"), "", "今日互动次数为0");
  EXPECT_EQ(stored()->interactionCount(), 0);
}

TEST_P(CaptureJourney, ThePushedSeizurePermissionStartsTheFightOrSaysWhy) {
  openCapture();
  const auto permit = [&](int result, int master = 7102) {
    server.push(kCaptureSeizable, sandbox::Body().u32(0, master, result));
  };
  permit(1);
  player.waitForText("互动保护中");
  EXPECT_EQ(server.countReceived(kCaptureAction), 0);

  permit(0);
  player.waitForRequest(kCaptureAction);
  EXPECT_THAT(server.received(kCaptureAction), Words(0, sandbox::Player::kCharacterId, 2, 7102));
  fightUntil("抢夺失败");
  player.waitFor("rightContent.theFirstContent");
  // A master whom no list holds, but a captive's row names, leads his own crew.
  server.player().state<CaptureStanding>().beaten.insert(7302);
  permit(0, 7302);
  player.waitUntil("the power plates", [&] { return player.sees("leftFighting") && player.sees("rightFighting"); });
  player.wait(1s);
  EXPECT_TRUE(player.seesText("红胡子")) << "the master's crew";
  fightUntil("抢夺成功");
  player.waitFor("rightContent.theFirstContent");

  // Without attempts left it offers to buy one instead.
  stored()->arrestCount = 9;
  permit(0);
  player.waitForText("抓捕次数已用完，请购买次数");
  player.waitForText("抓捕次数不足，你确定要花 10 金币购买抓捕次数吗？");
  EXPECT_EQ(server.countReceived(kCaptureAction), 2);
}

TEST_P(CaptureJourney, RefusedFightStartsSayWhyAndBringTheWindowBack) {
  server.prepare([](sandbox::Player& p) {
    auto& results = p.state<CaptureStanding>().results;
    results[1] = 6;
    results[2] = 7;
    results[3] = 5;
  });
  openCapture();
  const auto refused = [&](const rt::Ref<rt::Node>& button, std::string_view text) {
    const int sent = server.countReceived(kCaptureAction);
    player.click(button);
    player.waitForText(text);
    EXPECT_EQ(server.countReceived(kCaptureAction), sent + 1);
    player.waitUntil("the window back", [&] { return player.sees("rightContent"); });
    player.waitUntil("the town", [] { return rt::stage()->mouseChildren(); });
  };
  refused(captureButtonOf("海鸥薇拉"), "互动保护中");
  // A seizure of a master who no longer holds the captive asks for the calls for help again.
  refused(captureButtonOf("铁锚老汤"), "对方已经不是奴隶了");
  player.waitUntil("the calls for help asked", [&] { return server.received(kCaptureList).words().back() == 2; });
  player.click("helpLabelBtn");
  player.waitForText("风暴");
  refused(player.find("helpyBtn"), "奴隶列表已满");
  EXPECT_FALSE(player.seesText("解救失败")) << "no fight was played";
}

PLAY_IN_BOTH_BUILDS(CaptureJourney);

}  // namespace
}  // namespace kesra::test
