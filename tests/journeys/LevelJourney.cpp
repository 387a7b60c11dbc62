#include "CaptainsRoad.h"
#include "Places.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/equip/model/EquipMessages.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Tasks.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"

namespace kesra::test {
namespace {

constexpr int kLevelUpPush = 30037;
constexpr int kWorkshopFlag = 8, kTrainingFlag = 9, kFriendsFlag = 10;

/// A new captain rises by the experience table as the stages and the tasks give experience.
class LevelJourney : public Journey {
 protected:
  /// The level on the head.
  std::string headLevel() { return player.textOf("playerHead.levelText"); }

  sandbox::Character& character() { return server.player().state<sandbox::Character>(); }

  /// A button that has just flown into its bar takes presses once it stands there.
  void openByItsButton(std::string_view key, std::string_view shownKey) {
    const auto button = player.waitFor(key);
    player.clickAtUntil([&] { return search::middleOf(button); }, std::string(shownKey),
                        [&] { return player.sees(shownKey); });
  }
};

TEST_F(LevelJourney, TheFirstStagesAndATaskRaiseTheCaptainAndOpenTheFeaturesOfEachLevel) {
  server.prepare([](sandbox::Player& visitor) {
    visitor.state<sandbox::Character>().seeTheStory(visitor);
    visitor.state<sandbox::Tasks>().tasks[sandbox::Tasks::kCrabTask].state = sandbox::Tasks::kClaimable;
  });
  player.logIn(Scenario::NewAccount);
  player.click("startGame");
  player.waitForTown();
  EXPECT_EQ(headLevel(), "Lv.1");
  EXPECT_FALSE(player.sees("intensifySp.intensify"));
  CaptainsRoad road(player);

  // The captain's first 50 and the stage's 150 make the 200 of the second level.
  road.clearStage("【第1话】");
  EXPECT_EQ(role()->level(), 2);
  EXPECT_EQ(role()->exp(), 200);
  EXPECT_EQ(character().level, 2);
  EXPECT_EQ(character().partners.front().level, 2);
  ASSERT_TRUE(server.lastSent().contains(kLevelUpPush));
  EXPECT_THAT(server.lastSent().at(kLevelUpPush), Words(testing::_, testing::_, 0, 4, 9, 36, 9, 37, 9, 38, 9, 40));
  EXPECT_FALSE(role()->hasFlag(kWorkshopFlag)) << "the workshop waits for the second stage";

  // The second stage's first clear opens the workshop, which waited only for it.
  road.clearStage("【第2话】");
  EXPECT_EQ(role()->exp(), 450);
  EXPECT_TRUE(role()->hasFlag(kWorkshopFlag));
  if (player.sees("close")) player.click("close");
  player.waitUntil("the town", CaptainsRoad::inTown);
  EXPECT_EQ(headLevel(), "Lv.2");
  player.screenshot("level-2-town");

  // The workshop strengthens the level-1 sword to the captain's level.
  openByItsButton("intensifySp.intensify", "qiangh");
  player.clickText("水手弯刀");
  player.click("qiangh.blueNormalBtn");
  player.waitForRequest(equip::kStrengthenRequest);
  player.wait(1s);
  EXPECT_FALSE(player.seesText("装备等级不能大于伙伴等级"));
  EXPECT_EQ(character().partners.front().pieces.front().level, 2);
  leave(player, Place::Workshop);

  // The crab task's 300 bring the third level and the friends; the training waits for the third stage.
  player.click("taskPanel");
  player.click("lqjl");
  player.waitUntil("the third level", [] { return role()->level() == 3; });
  EXPECT_EQ(role()->exp(), 750);
  if (player.sees("lqjl")) player.click("close");
  player.waitUntil("the head's level", [this] { return headLevel() == "Lv.3"; });
  EXPECT_TRUE(role()->hasFlag(kFriendsFlag));
  EXPECT_FALSE(role()->hasFlag(kTrainingFlag));
  openByItsButton("haoYouFriendsSp.haoYouFriends", "goodfriends.close");
  leave(player, Place::Friends);
}

}  // namespace
}  // namespace kesra::test
