#include <algorithm>

#include <fmt/format.h>

#include "FoldedMenu.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Activities.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/overlay/MaskHelper.h"
#include "ui/overlay/TextBoxWnd2.h"
#include "ui/utils/RectangleUtil.h"

namespace kesra::test {
namespace {

constexpr int kListRequest = 10150, kClaimRequest = 10151, kPacksRequest = 10157, kCodeRequest = 10152;
constexpr int kPackRequest = 10293, kVipRequest = 10295;
constexpr int kCharacter = sandbox::Player::kCharacterId;
constexpr rt::Size kLarge{1920, 1080};

using testing::_;

/// The touch builds' menu hears the activity list only once their own activity list asks for it.
constexpr char kNoTouchList[] = "the touch builds' menu has no activity list yet";

/// Each reward icon stands in the middle of its slot, inside the slot's ring rather than at its top-left.
void expectIconsCentredInTheirSlots(Driver& player) {
  const auto frames = player.findAll("itemBox");
  const auto slots = player.findAll("iconItem");
  ASSERT_EQ(frames.size(), slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const auto slot = slots[i].cast<rt::Container>();
    if (slot->numChildren() == 0) continue;
    const rt::Rect frame = frames[i]->getBounds(rt::stage());
    const rt::Rect icon = slot->getChildAt(0)->getBounds(rt::stage());
    EXPECT_NEAR(icon.x + icon.width / 2, frame.x + frame.width / 2, 4) << "slot " << i;
    EXPECT_NEAR(icon.y + icon.height / 2, frame.y + frame.height / 2, 4) << "slot " << i;
  }
}

class ActivityWindowsJourney : public BothBuildsJourney {
 protected:
  void offer(std::vector<std::pair<int, int>> states) {
    server.prepare([states](sandbox::Player& player) {
      auto& list = player.state<sandbox::Activities>().list;
      for (const auto& [id, state] : states)
        list.push_back({id, state, player.nowMs() - 1000, player.nowMs() + 1000000});
    });
  }
  void fillRoster() {
    server.prepare([](sandbox::Player& player) { player.state<sandbox::Character>().rank = 1; });
  }
  void enterTown() { player.logIn(GetParam()); }
  /// The touch builds keep these buttons in a fold of the activity bar.
  void clickActivityButton(std::string_view key) { clickInSecondBar(player, isTouch(), key); }
  /// The first gift pack's name and date stand with their line in the middle of their row.
  void expectPackTextsInTheMiddleOfTheirRows() {
    const rt::Rect row = player.find("infoList.everyList.0.chooseBtn")->getBounds(rt::stage());
    for (const char* key : {"infoList.everyList.0.textName", "infoList.everyList.0.textOver"}) {
      const auto text = player.find(key).cast<rt::TextBox>();
      const rt::Rect line = text->getCharBoundaries(0).value();
      const double middle = text->localToGlobal({0, line.y + line.height / 2}).y;
      EXPECT_NEAR(middle, row.y + row.height / 2, 1) << key;
    }
  }
};

TEST_P(ActivityWindowsJourney, TheLoginOpensTheExcitingWindowWhoseFirstCloseLetsTheStoryGo) {
  if (isTouch()) GTEST_SKIP() << "the touch builds greet with their activity list";
  server.prepare([](sandbox::Player& player) {
    auto& activities = player.state<sandbox::Activities>();
    // Claimable in the harbour's, the crew's and the feast's groups, and one more tab without an end.
    for (auto& activity : activities.list) {
      if (activity.id == 203 || activity.id == 206 || activity.id == 210)
        activity.state = sandbox::Activity::kClaimable;
    }
    activities.list.push_back({214, sandbox::Activity::kClaimable, player.nowMs(), 3501100000001});
    activities.results[203] = 3;
  });
  fillRoster();
  Overheard heard;
  heard.listen(ActivityNote::CLOSED);
  player.keepActivities = true;
  player.logIn(GetParam());
  EXPECT_THAT(server.received(kListRequest), Words(0, kCharacter, 0));
  player.waitForText("航海先锋");
  player.waitForText("查看奖励");
  // The group's picture arrives in the holder at the head of the content, a whole banner wide.
  player.waitUntil("the voyage's picture", [&] {
    const auto holder = player.find("conText").cast<rt::Container>()->getChildAt(0).cast<rt::Container>();
    return holder && holder->numChildren() == 1 && holder->getChildAt(0)->width() >= 400;
  });
  EXPECT_EQ(player.textOf("leftLabel.pageBox.textPage"), "1/2");
  // The window, 780 wide, stands in the middle of the stage, away from its left edge; its tabs are 30 in.
  EXPECT_NEAR(player.find("leftLabel")->localToGlobal({}).x, (1250 - 780) / 2 + 30, 1);
  // The words "查看奖励" show the row's reward.
  EXPECT_FALSE(player.seesText("朗姆酒×3"));
  const auto words = search::byText("查看奖励");
  rt::stage()->pointerMove(words->parent()->localToGlobal({words->x() + 20, words->y() + 8}));
  player.waitForText("朗姆酒×3");
  rt::stage()->pointerMove({0, 0});
  player.wait(std::chrono::milliseconds(700));
  screenshot("exciting");

  // The guide's tip of the rank that the veteran may take waits beneath the window.
  // The first claimable activity of the first group.
  player.clickText("领取");
  player.waitForRequest(kClaimRequest);
  EXPECT_THAT(server.received(kClaimRequest), Words(0, 0, 202, 0));
  player.waitForText("你获得了：");
  player.waitForText("已领取");

  player.clickText("港口庆典");
  player.clickText("领取");
  player.waitForText("没有到达领取时间");
  EXPECT_TRUE(player.seesText("领取"));

  const auto claims = server.countReceived(kClaimRequest);
  player.clickText("招募伙伴");
  player.clickText("领取");
  player.waitForText("伙伴数量超过上限，请先解雇伙伴");
  EXPECT_EQ(server.countReceived(kClaimRequest), claims);

  player.click("leftLabel.pageBox.rightarrow");
  player.waitForText("寻宝季");
  player.clickText("限时回馈");
  player.waitForText("不限");
  screenshot("exciting-page2");

  player.closeActivities();
  EXPECT_EQ(heard.count(ActivityNote::CLOSED), 1u);
  EXPECT_TRUE(MaskHelper::instance()->allowMask);

  player.click("activity");
  player.waitForText("航海先锋");
  player.closeActivities();
  EXPECT_EQ(heard.count(ActivityNote::CLOSED), 1u);

  const auto lists = server.countReceived(kListRequest);
  server.push(30246);
  player.waitUntil("the list asked again", [&] { return server.countReceived(kListRequest) > lists; });
  player.waitForText("航海先锋");

  // A claim answered after the window has closed is still applied, once.
  server.replaceNextReply(kClaimRequest, [](sandbox::Player& late, sandbox::Request&) {
    late.after(2000, [](sandbox::Player& player) {
      player.push(20151, sandbox::Player::head().u32(0, 1).u64(210).u32(2, 100).u64(9999));
    });
  });
  player.clickText("美食节");
  const double gold = role()->gold();
  player.clickText("领取");
  player.waitForRequest(kClaimRequest);
  player.closeActivities();
  player.waitForText("你获得了：");
  player.wait(std::chrono::milliseconds(1000));
  EXPECT_EQ(role()->gold(), gold + 100);
}

TEST_P(ActivityWindowsJourney, TheMobileGiftIsClaimedStraightFromTheMenu) {
  offer({{ActivityDataVO::kMobileGift, 1}});
  enterTown();
  const double gold = role()->gold();
  clickActivityButton("Libao");
  player.waitForRequest(kClaimRequest);
  EXPECT_THAT(server.received(kClaimRequest), Words(0, 0, ActivityDataVO::kMobileGift, 0));
  player.waitUntilGone("Libao");
  player.waitForText("你获得了：");
  EXPECT_EQ(role()->gold(), gold + 100);
}

TEST_P(ActivityWindowsJourney, TheFirstTopUpIsClaimedAndLeadsToTheSecond) {
  offer({{39, 1}});
  server.prepare([](sandbox::Player& player) {
    std::erase_if(player.state<sandbox::Character>().partners, [](const auto& p) { return p.templateId == 1102; });
  });
  enterTown();
  clickActivityButton("firstCZBtn");
  player.waitFor("awardCZBtn");
  player.wait(std::chrono::milliseconds(1500));
  screenshot("first-recharge-midway");
  player.wait(std::chrono::milliseconds(2500));
  screenshot("first-recharge");
  // Once slid in, the title reads "首次充值 / 即送 / 超值大礼" from the top down: the short line stands in the middle.
  {
    std::vector<rt::Rect> titles;
    for (const char* key : {"textMeishuPic0", "textMeishuPic1", "textMeishuPic2"}) {
      titles.push_back(player.find(key)->globalBounds());
    }
    std::ranges::sort(titles, {}, &rt::Rect::y);
    EXPECT_LT(titles[1].width, 0.75 * titles[0].width) << "即送 under 首次充值";
    EXPECT_LT(titles[1].width, 0.75 * titles[2].width) << "超值大礼 under 即送";
  }
  // Left of the titles, over the slots, stands the partner that the top-up gives, in her red coat.
  const rt::Rect window = player.find("awardCZBtn")->parent()->getChildByName("bg")->globalBounds();
  const rt::Rect left{window.x + 20, window.y + 60, player.find("textMeishuPic0")->globalBounds().x - window.x - 20,
                      player.find("itemBox")->globalBounds().y - window.y - 60};
  EXPECT_GT(player.shareOf(left, 0xB53A30, 24), 0.005);
  const auto lists = server.countReceived(kListRequest);
  player.click("awardCZBtn");
  player.waitForRequest(kClaimRequest);
  EXPECT_THAT(server.received(kClaimRequest), Words(0, 0, 39, 0));
  // The partner among the rewards joins the roster.
  player.waitUntil("the partner given", [&] {
    return std::ranges::any_of(CompanionData::exItemBaseVOList(), [](const auto& p) { return p->itemid == 1102; });
  });
  player.waitUntil("the list asked again", [&] { return server.countReceived(kListRequest) > lists; });
  player.click("close");
  // The claimed reward's button is gone.
  player.waitUntilGone("firstCZBtn");
}

TEST_P(ActivityWindowsJourney, AFullRosterClaimsNoFirstTopUp) {
  offer({{39, 1}});
  fillRoster();
  enterTown();
  clickActivityButton("firstCZBtn");
  player.waitFor("awardCZBtn");
  player.wait(std::chrono::milliseconds(1000));
  player.click("awardCZBtn");
  player.waitForText("可携带伙伴已达到上限！");
  EXPECT_EQ(server.countReceived(kClaimRequest), 0u);
  player.click("close");
  player.waitUntilGone("awardCZBtn");
  // The touch builds freed the layout and build it again, and its titles slide in once more.
  clickActivityButton("firstCZBtn");
  player.waitFor("awardCZBtn");
  player.wait(std::chrono::milliseconds(4000));
}

TEST_P(ActivityWindowsJourney, TheSecondTopUpShowsItsRewards) {
  offer({{39, 2}, {84, 1}});
  enterTown();
  clickActivityButton("secondaryCZBtn");
  player.waitFor("lqAwardBtn");
  player.wait(std::chrono::milliseconds(1000));
  screenshot("second-recharge");
  expectIconsCentredInTheirSlots(player);
  const int vigour = role()->vigour();
  player.click("lqAwardBtn");
  player.waitForRequest(kClaimRequest);
  EXPECT_THAT(server.received(kClaimRequest), Words(0, 0, 84, 0));
  // Every reward that the window shows is given, the vigour too.
  player.waitUntil("the vigour given", [&] { return role()->vigour() == vigour + 120; });
}

TEST_P(ActivityWindowsJourney, GiftPacksComeTenToAPageAndACodeIsRedeemed) {
  server.prepare([](sandbox::Player& player) {
    auto& packs = player.state<sandbox::Activities>().packs;
    for (int n = 4; n <= 25; ++n) packs.push_back({9000 + n, "礼包" + std::to_string(n), player.nowMs(), 1});
  });
  enterTown();
  const auto asked = server.countReceived(kPacksRequest);
  clickActivityButton("giftBagBtn");
  player.waitFor("numberCode");
  player.waitUntil("the packs asked for", [&] { return server.countReceived(kPacksRequest) > asked; });
  player.waitForText("新手礼包");
  EXPECT_EQ(player.textOf("pageBox.textPage"), "1/3");
  player.wait(std::chrono::milliseconds(600));
  expectPackTextsInTheMiddleOfTheirRows();
  screenshot("gift-packs");

  player.click("infoList.everyList.0.getBonusBtn");
  player.waitForRequest(kPackRequest);
  EXPECT_THAT(server.received(kPackRequest), Words(0, 0, 9001, 0));
  player.waitForText("你获得了：");

  player.waitForText("已领取");

  player.click("pageBox.rightarrow");
  player.click("pageBox.rightarrow");
  EXPECT_EQ(player.textOf("pageBox.textPage"), "3/3");
  EXPECT_TRUE(player.sees("infoList.everyList.4.getBonusBtn"));
  EXPECT_FALSE(player.sees("infoList.everyList.5.getBonusBtn"));
  // The menu asks for the packs every ten seconds, and each list starts on the first page.
  const auto packsAsked = server.countReceived(kPacksRequest);
  player.waitUntil("the menu's next ask", [&] { return server.countReceived(kPacksRequest) > packsAsked; });
  player.wait(std::chrono::milliseconds(200));
  EXPECT_EQ(player.textOf("pageBox.textPage"), "1/3");

  player.type("numberCode", "abc");
  player.click("buttonAward");
  player.waitForRequest(kCodeRequest);
  EXPECT_EQ(server.received(kCodeRequest).size(), 18u);
  player.waitForText("您所输入的激活码不存在…");
  EXPECT_EQ(player.textOf("numberCode"), "abc");

  player.type("numberCode", "KESRA666");
  player.click("buttonAward");
  player.waitForText("你获得了：");
  EXPECT_EQ(player.textOf("numberCode"), "");
  player.type("numberCode", "KESRA666");
  player.click("buttonAward");
  player.waitForText("你所输入的激活码已被领取…");
  EXPECT_EQ(player.textOf("numberCode"), "KESRA666");

  player.type("numberCode", "");
  const auto codes = server.countReceived(kCodeRequest);
  player.click("buttonAward");
  player.waitUntil("the empty code", [&] { return server.countReceived(kCodeRequest) > codes; });
  EXPECT_THAT(server.received(kCodeRequest), Words(0, 0, 0));
}

TEST_P(ActivityWindowsJourney, TheVipGiftTellsItsDayAndIsClaimedByOk) {
  enterTown();
  clickActivityButton("advanceVip");
  player.waitForText("第1天");
  player.wait(std::chrono::milliseconds(600));
  screenshot("vip-gift");
  player.click("panelTip.okBtn");
  player.waitForRequest(kVipRequest);
  EXPECT_THAT(server.received(kVipRequest), Words(0, kCharacter));
  player.waitUntilGone("panelTip.okBtn");
  closeTheVipBoard(player);
}

TEST_P(ActivityWindowsJourney, TheVipGiftOfTheDayAfterTheFirstIsTheSecond) {
  server.prepare([](sandbox::Player& player) {
    auto& character = player.state<sandbox::Character>();
    character.vipGiftDay = 1;
    character.vipGiftStart = player.nowMs() - 86'400'000;
  });
  enterTown();
  clickActivityButton("advanceVip");
  player.waitForText("第2天");
}

TEST_P(ActivityWindowsJourney, ThePromotionOpensAndCloses) {
  server.prepare([](sandbox::Player& player) { player.state<sandbox::Events>().activities.insert(87); });
  enterTown();
  clickActivityButton("weixinBtn");
  player.waitFor("picture");
  player.wait(std::chrono::milliseconds(600));
  // The picture holds a code to scan at its left: dark cells on a white card, not a plain plate.
  const rt::Rect picture = player.find("picture")->globalBounds();
  const rt::Rect code{picture.x + picture.width / 10, picture.y + picture.height / 4, picture.width / 3,
                      picture.height / 2};
  EXPECT_GT(player.shareOf(code, 0x2a1d12), 0.25) << "dark cells";
  EXPECT_GT(player.shareOf(code, 0xfffdf5), 0.25) << "a white card";
  screenshot("promotion");
  player.click("close");
  player.waitUntilGone("picture");
  clickActivityButton("weixinBtn");
  player.waitFor("picture");
}

TEST_P(ActivityWindowsJourney, TheWindowsFitTheLargeScreen) {
  // Each reward icon lies inside the frame of its slot, which the icon helper's doubled icons fill.
  const auto expectIconsInTheirFrames = [this] {
    const auto frames = player.findAll("itemBox");
    const auto slots = player.findAll("iconItem");
    ASSERT_EQ(frames.size(), slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const rt::Rect frame = frames[i]->getBounds(rt::stage()).inflated(2, 2);
      const auto slot = slots[i].cast<rt::Container>();
      if (slot->numChildren() == 0) continue;
      const rt::Rect icon = slot->getChildAt(0)->getBounds(rt::stage());
      EXPECT_TRUE(frame.contains(icon)) << "slot " << i;
    }
  };
  // ... and stands in the middle of its slot.
  const auto expectIconsCentred = [this] { expectIconsCentredInTheirSlots(player); };
  const auto onStage = [this](std::string_view key) {
    const rt::Rect box = player.waitFor(key)->getBounds(rt::stage());
    EXPECT_GE(box.x, 0) << key;
    EXPECT_GE(box.y, 0) << key;
    EXPECT_LE(box.x + box.width, kLarge.width) << key;
    EXPECT_LE(box.y + box.height, kLarge.height) << key;
  };
  offer({{39, 1}, {84, 1}});
  server.prepare([](sandbox::Player& player) { player.state<sandbox::Events>().activities.insert(87); });
  player.keepActivities = !isTouch();
  player.logIn(GetParam(), kLarge);
  if (!isTouch()) {
    player.waitForText("查看奖励");
    player.wait(std::chrono::milliseconds(700));
    onStage("bg");
    // The words that show a row's reward are as large as the doubled row's texts.
    const auto words = search::byText("查看奖励").as<rt::TextBox>();
    ASSERT_TRUE(words);
    EXPECT_GE(words->textHeight() * words->scaleY(), 24);
    // The group's picture is as large as the doubled window around it, and lies above its texts.
    const auto picture = player.find("conText").cast<rt::Container>()->getChildAt(0).cast<rt::Container>();
    ASSERT_TRUE(picture && picture->numChildren() > 0);
    const rt::Rect drawn = picture->getChildAt(0)->getBounds(rt::stage());
    EXPECT_GE(drawn.width, 600);
    EXPECT_LE(drawn.y + drawn.height, player.find("conText.activityText2")->getBounds(rt::stage()).y);
    screenshot("exciting-large");
    player.click("close");
    player.waitUntilGone("conText");
  }

  clickActivityButton("firstCZBtn");
  player.waitFor("awardCZBtn");
  player.wait(std::chrono::milliseconds(4000));
  onStage("awardCZBtn");
  expectIconsInTheirFrames();
  expectIconsCentred();
  // Once slid in, the three title lines stand apart, each inside the window.
  {
    const rt::Rect window = player.find("bg")->getBounds(rt::stage());
    std::vector<rt::Rect> titles;
    for (const char* key : {"textMeishuPic0", "textMeishuPic2", "textMeishuPic1"}) {
      titles.push_back(player.find(key)->getBounds(rt::stage()));
      EXPECT_TRUE(window.contains(titles.back())) << key;
    }
    std::ranges::sort(titles, {}, &rt::Rect::y);
    for (std::size_t i = 0; i + 1 < titles.size(); ++i) {
      EXPECT_GE(titles[i + 1].y - (titles[i].y + titles[i].height), 10)
          << "between title lines " << i << " and " << i + 1;
    }
  }
  screenshot("first-recharge-large");
  player.click("awardCZBtn");
  player.waitForRequest(kClaimRequest);
  player.click("close");
  player.waitUntilGone("awardCZBtn");

  clickActivityButton("secondaryCZBtn");
  player.waitFor("lqAwardBtn");
  player.wait(std::chrono::milliseconds(3000));
  onStage("lqAwardBtn");
  // The icons fill their doubled slots, as they do on the other screens.
  const auto slot = player.findAll("iconItem").at(0).cast<rt::Container>();
  EXPECT_GT(slot->getChildAt(0)->getBounds(rt::stage()).width, 0.55 * slot->getBounds(rt::stage()).width);
  expectIconsInTheirFrames();
  expectIconsCentred();
  screenshot("second-recharge-large");
  player.click("close");
  player.waitUntilGone("lqAwardBtn");

  clickActivityButton("giftBagBtn");
  player.waitForText("新手礼包");
  player.wait(std::chrono::milliseconds(600));
  onStage("numberCode");
  expectPackTextsInTheMiddleOfTheirRows();
  screenshot("gift-packs-large");
  player.click("close");
  player.waitUntilGone("numberCode");

  clickActivityButton("advanceVip");
  player.waitForText("第1天");
  player.wait(std::chrono::milliseconds(600));
  onStage("panelTip.okBtn");
  screenshot("vip-gift-large");
  player.click("panelTip.okBtn");
  player.waitUntilGone("panelTip.okBtn");
  // The gift's reward passes in the band of notes, in the band's own 18 px letters on the large screen's pitch.
  const auto band = TextBoxWnd2::instance();
  player.waitUntil("the reward passes", [&] { return bool(band->parent()); });
  player.wait(std::chrono::milliseconds(1200));
  const auto lines = static_cast<double>(band->lines().size());
  EXPECT_GT(band->height(), 36 * (lines - 1) + 18);
  EXPECT_LT(band->height(), 36 * lines) << "the last line of the band";
  screenshot("vip-gift-reward-large");
  closeTheVipBoard(player);

  clickActivityButton("weixinBtn");
  player.waitFor("picture");
  player.wait(std::chrono::milliseconds(600));
  onStage("picture");
  // The picture and its words are drawn larger on this screen, as the other windows are.
  EXPECT_GE(player.find("picture")->getBounds(rt::stage()).width, 640);
  screenshot("promotion-large");
}

// Every tab of the exciting window offers at least one goal with its reward: the arena's too.
TEST_P(ActivityWindowsJourney, TheArenaActivityShowsItsGoalWithItsReward) {
  if (isTouch()) GTEST_SKIP() << "the touch builds greet with their activity list";
  fillRoster();
  player.keepActivities = true;
  player.logIn(GetParam());
  player.waitForText("查看奖励");
  player.clickText("竞技高手");
  player.waitUntil("the arena's goal", [&] { return player.seesText("查看奖励"); });
}

PLAY_IN_BOTH_BUILDS(ActivityWindowsJourney);

/// The exciting window at each design size, as the mouse build greets with it.
class ExcitingWindowSizes : public Journey, public testing::WithParamInterface<rt::Size> {};

// The rows' page bar stands on the window's paper, below the band of rows that the viewport shows, not in the title's
// band beside the close.
TEST_P(ExcitingWindowSizes, TheRowsPagesStandOnThePaperBelowTheRows) {
  player.keepActivities = true;
  player.logIn(Scenario::MouseVeteran, GetParam());
  player.waitForText("查看奖励");
  rt::Ref<rt::Node> pages;
  for (const auto& bar : player.findAll("pageBox")) {
    if (bar->parent()->name() != "leftLabel") pages = bar;
  }
  ASSERT_TRUE(pages);
  const rt::Rect bar = pages->globalBounds(), paper = player.find("paper")->globalBounds();
  const rt::Rect rows = player.find("conText")->globalBounds();
  EXPECT_TRUE(paper.contains(bar)) << "the pages at " << bar.x << "," << bar.y << " " << bar.width << "x" << bar.height
                                   << ", the paper at " << paper.x << "," << paper.y << " " << paper.width << "x"
                                   << paper.height;
  EXPECT_GE(bar.y, rows.y + rows.height - 1) << "the rows end at " << rows.y + rows.height;
}

INSTANTIATE_TEST_SUITE_P(, ExcitingWindowSizes, testing::ValuesIn(RectangleUtil::kDesignSizes),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace kesra::test
