#include "Places.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "modules/fight/model/FightNote.h"
#include "modules/guy/model/GuyNote.h"
#include "modules/guy/view/GuyActionWin.h"
#include "runtime/core/App.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/NPC.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kTavernKeeper = 10101;
constexpr int kStatesRequest = 10215, kBanquetRequest = 10216, kBoutRequest = 10217, kDrinkRequest = 10218,
              kHireRequest = 10219;

/// The veteran in the tavern: five of the eight partners hired, one open, two locked by a stage.
class TavernJourney : public BothBuildsJourney {
 protected:
  void enterTavern(rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    heard->listen({fight::FightNote::REFRESH_QUICK_TASK_BOARD, "addCompanionVO"});
    player.click(SceneUtils::sceneRole()->searchNPC(kTavernKeeper));
    player.waitFor("npcDialog.talkText");
    player.wait(500ms);
    if (screen.width != 1250) screenshot("npc-dialog-large");
    player.click("tavernBtn.tavern");
    player.waitFor("odyBtn");
    player.wait(1500ms);
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(TavernJourney, LockedCardsShowTheirConditionsAndAHireNeedsFavour) {
  enterTavern();
  EXPECT_EQ(server.countReceived(kStatesRequest), 1u);
  EXPECT_TRUE(player.seesText("???"));
  screenshot("tavern");
  player.clickText("???");
  player.waitForText("此伙伴未解锁");

  player.clickText("银鸥薇拉");
  player.waitFor("enlistObj.btnRecruit");
  player.wait(1s);
  screenshot("tavern-partner");
  player.click("enlistObj.btnRecruit");
  player.waitForText("好感度不够");
  EXPECT_THAT(server.received(kHireRequest), Words(0, 0, 1106));
  EXPECT_TRUE(player.sees("enlistObj.btnRecruit")) << "a failed hire keeps the window";

  server.player().state<sandbox::Character>().favour = 20000;
  const std::size_t asked = server.countReceived(10186);
  player.click("enlistObj.btnRecruit");
  player.waitForText("成功");
  EXPECT_EQ(role()->favour(), 8000);
  EXPECT_EQ(heard->count("addCompanionVO"), 1u);
  EXPECT_GE(heard->count(fight::FightNote::REFRESH_QUICK_TASK_BOARD), 1u);
  player.waitUntilGone("enlistObj.btnRecruit");
  player.wait(3s);
  // The roster asks for the new partner's pieces, and so does the partner list that the hire brings.
  EXPECT_EQ(server.countReceived(10186), asked + 2) << "the new partner's equipment";
  screenshot("tavern-hired");
}

TEST_P(TavernJourney, ThePartnerThatTheBlessingRevivesShowsItsAttributes) {
  enterTavern();
  player.clickText("老舵手");
  player.waitFor("enlistObj.comName");
  EXPECT_EQ(player.textOf("enlistObj.comName"), "老舵手");
  player.wait(1s);
}

TEST_P(TavernJourney, ABoutIsServedSeatBySeatAndARefusalEndsIt) {
  enterTavern();
  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  EXPECT_EQ(server.countReceived(kBoutRequest), 1u);
  EXPECT_EQ(role()->tavernNumRemain(), 3u);
  player.wait(1s);
  screenshot("tavern-bout");

  const double favour = role()->favour();
  player.click("oKeyBtn");
  player.waitForRequest(kDrinkRequest);
  EXPECT_THAT(server.received(kDrinkRequest), Words(0, 0, 0));
  // The guest's talk reads over its bubble.
  player.waitFor("talkabout.textTalk");
  player.checkLayout();
  player.wait(5s);
  EXPECT_GT(role()->favour(), favour);

  player.click("langmuBtn");
  player.wait(5s);
  const double silver = role()->silver();
  player.click("cuiwanBtn");
  player.waitForText("请酒失败,返还沙银");
  player.wait(4s);
  EXPECT_EQ(role()->silver(), silver + 500);
  EXPECT_EQ(server.countReceived(kDrinkRequest), 3u);
  EXPECT_FALSE(player.sees("cuiwanBtn"));
  EXPECT_TRUE(player.sees("odyBtn")) << "the list takes the bout's end";
  EXPECT_TRUE(rt::instance<guy::PendingBout>().queue.empty()) << "the next bout picks its own guests";
}

TEST_P(TavernJourney, AClosedBoutGoesOnAtItsSeatAndAnErrorEndsItWithItsText) {
  enterTavern();
  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  const std::string firstGuest = player.textOf("comEnlist.bName");
  player.click("oKeyBtn");
  player.wait(5s);
  player.click("close");
  player.waitUntilGone("cuiwanBtn");

  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  EXPECT_EQ(role()->tavernNumRemain(), 2u) << "the bout goes on";
  EXPECT_EQ(player.textOf("comEnlist.bName"), firstGuest) << "with the same guests";
  player.wait(1s);
  screenshot("tavern-bout-resumed");
  server.replaceNextReply(kDrinkRequest, Player::head().u32(3));
  player.click("muwBtn");
  player.waitForText("条件不满足");
  player.wait(4s);
  EXPECT_FALSE(player.sees("cuiwanBtn"));
}

TEST_P(TavernJourney, TheChatBoxStaysOutOfTheTavernAndComesBackInTheTown) {
  enterTavern();
  EXPECT_FALSE(chatBoxShown()) << "it would lie over the cards";
  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  EXPECT_FALSE(chatBoxShown()) << "it would lie over the bout";
  player.click("close");
  player.waitUntilGone("cuiwanBtn");
  player.click("close");
  player.waitUntilGone("odyBtn");
  player.waitUntil("the chat box in the town", chatBoxShown);
}

TEST_P(TavernJourney, ABoutGoesOnWhenTheTableLacksItsEffects) {
  enterTavern();
  expectFault("SceneSystem_AnimationResources");
  auto effects = XMLHelper::getData("SceneSystem_AnimationResources");
  for (const char* row : {"3", "5", "6"}) effects.map().erase(row);
  player.click("odyBtn");
  player.waitFor("cuiwanBtn");
  player.click("oKeyBtn");
  player.waitForRequest(kDrinkRequest);
  player.wait(5s);
  player.click("langmuBtn");
  player.wait(5s);
  player.click("cuiwanBtn");
  player.waitForText("请酒失败,返还沙银");
  player.wait(4s);
  EXPECT_EQ(server.countReceived(kDrinkRequest), 3u) << "no drink waits for a missing effect";
  EXPECT_TRUE(player.sees("odyBtn"));
}

TEST_P(TavernJourney, ASumptuousBanquetEndsWithOrangeFavour) {
  server.prepare([](Player& visitor) { visitor.state<sandbox::Character>().vipLevel = 6; });
  enterTavern();
  player.click("muwBtn");
  player.waitForRequest(kBanquetRequest);
  EXPECT_THAT(server.received(kBanquetRequest), Words(0, 0, 1));
  player.waitForText("恭喜你获得", 60s);
  player.wait(3s);
  EXPECT_EQ(role()->goldFavour(), 30);
}

TEST_P(TavernJourney, AnOrdinaryBanquetIsPlayedOutPickByPick) {
  enterTavern();
  const double favour = role()->favour();
  player.click("oKeyBtn");
  player.waitForRequest(kBanquetRequest);
  EXPECT_THAT(server.received(kBanquetRequest), Words(0, 0, 0));
  player.wait(2500ms);
  screenshot("tavern-banquet");
  EXPECT_GT(role()->favour(), favour);
  player.waitForText("恭喜你获得", 60s);
  player.wait(2s);
  EXPECT_EQ(role()->favour(), server.player().state<sandbox::Character>().favour);

  player.click("muwBtn");
  player.waitForText("VIP 6 开启!");
}

}  // namespace

TEST_P(TavernJourney, OnALargeScreenTheDialogAndTheTavernFitTheStage) {
  enterTavern({1920, 1080});
  expectOnStage("frame", {1920, 1080});
  screenshot("tavern-large");
}

PLAY_IN_BOTH_BUILDS(TavernJourney);

}  // namespace kesra::test
