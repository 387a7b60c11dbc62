/*
 * Plays the recruit window from login to outcome in both builds and checks its prices, its layout
 * and the words that reach the sandbox server. The fixture's opener sets up the character on the
 * server, logs in, and leaves the window open with its first offer found. The case about the
 * joining partner's card does without that window and raises the reward's note and the show
 * directly through the client's own classes. Where a case goes through several screen sizes, it
 * restarts before each login after the first.
 */
#include <fmt/format.h>

#include "FoldedMenu.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "runtime/display/Stage.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "support/driver/BothBuildsJourney.h"
#include "ui/overlay/TextBoxWnd2.h"
#include "ui/show/BackgroundHelp.h"
#include "ui/utils/InfoText.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kRecruitRequest = 10362;

class RecruitJourney : public BothBuildsJourney {
 protected:
  void openRecruit(int level, rt::Size screen = {1250, 650}) {
    // Prepared before the login, so that the character enters with activity 213 and the wanted
    // level already in place.
    server.prepare([level](Player& player) {
      player.state<sandbox::Events>().activities.insert(213);
      player.state<sandbox::Character>().level = level;
    });
    player.logIn(GetParam(), screen);
    clickInSecondBar(player, isTouch(), "ZhaoMuSP.ZhaoMu");
    player.waitFor("wenben_rec_0.enter");
    // waitFor ends as soon as the first offer's button is found; the fixed second leaves time for
    // what the window still does after that.
    player.wait(std::chrono::milliseconds(1000));
  }
  // Offers count from 0 here: price(0, "shayinText") reads wenben_rec_0.shayinText.
  std::string price(int offer, std::string_view text) {
    return player.textOf("wenben_rec_" + std::to_string(offer) + "." + std::string(text));
  }
};

TEST_P(RecruitJourney, APartnerJoinsAndTheShortPricesShowRed) {
  openRecruit(90);
  EXPECT_EQ(price(0, "shayinText"), "500000");
  // The first letter's format stands for the whole label. A label without a colour counts as 0,
  // which is not red, so the check fails instead of reading an empty value.
  const auto gold = player.find("wenben_rec_2.goldText").cast<TextField>();
  EXPECT_EQ(gold->getTextFormat(0, 1).color.value_or(0), 0xff0000u)
      << "more gold than the purse holds: " << gold->htmlText();
  // Without this counterpart, a window that painted every price red would pass.
  EXPECT_NE(player.find("wenben_rec_0.goldText").cast<TextField>()->getTextFormat(0, 1).color.value_or(0), 0xff0000u);
  screenshot("recruit");

  // Counted before the click, because the reply adds to this same list and the wait below compares
  // with the old number.
  const auto partners = CompanionData::exItemBaseVOList().size();
  player.click("wenben_rec_0.enter");
  player.waitForRequest(kRecruitRequest);
  EXPECT_THAT(server.received(kRecruitRequest), Words(0, role()->roleID(), 1047, 0));
  player.waitForText("你获得了：");
  player.waitUntil("the partner joined", [&] { return CompanionData::exItemBaseVOList().size() == partners + 1; });
  player.waitUntil("the offer closed", [&] { return !player.find("wenben_rec_0.enter")->mouseEnabled(); });

  // This is the offer whose gold price was red above, so the press has to end in the refusal for
  // want of gold.
  player.click("wenben_rec_2.enter");
  player.waitForText("金币不足！");
}

// A partner who joins with a reward, as with the crab task's: the card that flies in rests in the middle, over the
// reward's note, whose lines stand beside it at every size.
TEST_P(RecruitJourney, TheJoiningPartnersCardLeavesTheRewardsLinesToRead) {
  const std::vector<std::string> reward = {"你获得了：", "红雀米娅", "沙银：800", "经验：300", "朗姆酒 ×3"};
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    if (screen.width != 800) restart();
    player.logIn(GetParam(), screen);
    // The order matters: the note goes up before the show, so the comparison of child indexes
    // below proves that it was lifted over something added later.
    DisplayHelper::showInfoTxt(reward, {.mod = true});
    BackgroundHelp::getInstance()->startBlack("红雀米娅", nullptr, "head1102", "红雀米娅", 3);
    // The show waits 1.2 s, and its card takes a second to come to rest.
    player.wait(std::chrono::milliseconds(2400));
    const auto band = TextBoxWnd2::instance();
    ASSERT_TRUE(band->parent()) << "the note still shows at " << screen.width << "x" << screen.height;
    const rt::Rect card = BackgroundHelp::getInstance()->getChildAt(0)->globalBounds();
    const auto lines = band->lineBoxes();
    // One box for each line of the reward; the loop also relies on it when it names reward[i] in
    // its message.
    ASSERT_EQ(lines.size(), reward.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_FALSE(lines[i].intersects(card))
          << reward[i] << " under the card at " << screen.width << "x" << screen.height;
    }
    EXPECT_FALSE(band->getChildByName("plate")->globalBounds().intersects(card)) << "the note's plate under the card";
    // The show's shade, which came after the note, leaves the note's lines as bright as its card.
    const auto show = BackgroundHelp::getInstance();
    // Child indexes can be compared only under one parent, so that is asserted first.
    ASSERT_EQ(band->parent(), show->parent());
    EXPECT_GT(band->parent()->getChildIndex(band), show->parent()->getChildIndex(show)) << "the note under the shade";
    EXPECT_LE(lines.back().right(), screen.width);
    screenshot(fmt::format("partner-joins-{}x{}", screen.width, screen.height));
    player.wait(std::chrono::milliseconds(3000));
  }
}

// Each offer recruits the partner whose figure stands above it, his name at his feet.
TEST_P(RecruitJourney, EachOfferRecruitsThePartnerNamedAtTheFeetOfTheFigureAboveIt) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width != 800) restart();
    openRecruit(90, screen);
    const auto figures = player.findAll("NewCrossServerBattleRecruit.HuoBan");
    const auto names = player.findAll("NewCrossServerBattleRecruit.figureName");
    // Figures, names and the expected partners are matched by their position in the lists, so the
    // sizes are asserted before anything is indexed.
    ASSERT_EQ(figures.size(), 3u);
    ASSERT_EQ(names.size(), 3u);
    const std::vector<std::string> partners = {"赤鹫船长", "寒刃剑客", "海妖歌者"};
    const int partnerIds[] = {1047, 1048, 1049};
    for (int offer = 0; offer < 3; ++offer) {
      const rt::Rect figure = figures[offer]->getBounds(rt::stage());
      const rt::Rect name = names[offer]->getBounds(rt::stage());
      EXPECT_EQ(names[offer].cast<rt::TextBox>()->text(), partners[offer]);
      const double middle = name.x + name.width / 2;
      EXPECT_TRUE(middle > figure.x && middle < figure.right()) << partners[offer] << " under his figure";
      // The name may lie a little above or below the figure's lower edge: with that edge at 400,
      // its top may be anywhere from above 360 to below 440.
      EXPECT_LT(std::abs(name.y - figure.bottom()), 40) << partners[offer] << " at his feet";
      const rt::Rect button = player.find("wenben_rec_" + std::to_string(offer) + ".enter")->getBounds(rt::stage());
      EXPECT_TRUE(button.x + button.width / 2 > figure.x && button.x + button.width / 2 < figure.right())
          << "the offer under " << partners[offer];
      // The table counts its places from 1 and the window from 0: offer 0 is looked up as
      // Location_ID 1 and must give partner 1047.
      const rt::Value row = XMLHelper::findDataByKey("RecruitSystem_RecruitShop", {"Location_ID"}, {offer + 1});
      EXPECT_EQ(rt::toInt(row["Partner_ID"]), partnerIds[offer]) << "offer " << offer + 1 << " recruits whom it shows";
    }
  }
}

TEST_P(RecruitJourney, OnTheLargeScreenTheWindowIsLargerAndItsFiguresStandInside) {
  openRecruit(90, {1920, 1080});
  const rt::Rect frame = player.find("bg")->getBounds(rt::stage());
  EXPECT_GE(frame.width, 1200) << "the window is laid out for the large screen";
  // 960 and 540 are half of 1920 and 1080, so the window's middle must be the screen's to within
  // 2.
  EXPECT_NEAR(frame.x + frame.width / 2, 960, 2);
  EXPECT_NEAR(frame.y + frame.height / 2, 540, 2);
  const rt::Rect stage = player.find("NewCrossServerBattleRecruit.stage")->getBounds(rt::stage());
  for (const auto& holder : player.findAll("NewCrossServerBattleRecruit.HuoBan")) {
    const rt::Rect figure = holder->getBounds(rt::stage());
    EXPECT_TRUE(stage.contains(figure)) << "a figure at " << figure.x << ", " << figure.y;
  }
  for (const char* key : {"wenben_rec_0.enter", "wenben_rec_2.haoganText", "wenben_rec_2.enter"}) {
    EXPECT_TRUE(frame.contains(player.find(key)->getBounds(rt::stage()))) << key;
  }
  EXPECT_GE(player.find("wenben_rec_0.c1")->getBounds(rt::stage()).height, 36) << "the prices are lettered larger";
  screenshot("recruit-large");
}

TEST_P(RecruitJourney, TheServerRefusesBelowLevelNinety) {
  // The window opens at level 80 all the same; it is the press on the offer that is refused.
  openRecruit(80);
  player.click("wenben_rec_0.enter");
  player.waitForText("等级未达到90级！");
}

}  // namespace

// A TEST_P case runs only for the values of an instantiation, which this line supplies for the
// fixture above.
PLAY_IN_BOTH_BUILDS(RecruitJourney);

}  // namespace kesra::test
