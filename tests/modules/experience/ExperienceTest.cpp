/*
 * Runs the training module on sandbox content and follows a reply from its bytes to the role data
 * and the message on screen. The fixture sets up the main character and a two-row point table,
 * then starts the module; reply builds a body and deliver sends it as a notification. Tests then
 * compare the role's points, count and quality, the text shown and the notifications heard. The
 * character must exist before the module starts and before a request is made.
 */
#include "data/model/ModelLocator.h"
#include "data/model/partner/ItemBaseVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Sprite.h"
#include "mdata/SwapNoteStr.h"
#include "modules/experience/controller/ExperienceCommand.h"
#include "modules/experience/model/ExperienceMessages.h"
#include "runtime/mvc/Facade.h"
#include "support/Overheard.h"
#include "support/Tables.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

using namespace experience;

// Both ids belong to the main character but differ, so code that looks up one by the other finds
// nothing.
constexpr int kHero = 5001, kHeroTemplate = 1001;

/// The training module with the sandbox's tables and a point table of its own for the main character's template.
class TrainingModule : public ContentTest {
 protected:
  TrainingModule() {
    loadContent();
    const auto character = rt::make<CMD_MSG_ROLE_DATA>();
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, character, true);
    character->roleID = 7;
    character->roleType = kHeroTemplate;
    character->generalID = kHero;
    character->flagBit = rt::make<BitArray>(rt::Bytes(64));
    // Types and values are lists paired by position: point 1 gives 500 of type 1 and 20 of type 7,
    // point 2 gives 3 of type 5 and 2001 of type 6.
    putGrid("ExperienceSystem_ExperiencePoint",
            {"Partner_ID", "ExperiencePoint_ID", "ExperiencePic_ID", "ExperiencePoint_Type", "ExperiencePoint_Value"},
            {{kHeroTemplate, 1, 1, "1,7", "500,20"}, {kHeroTemplate, 2, 1, "5,6", "3,2001"}}, 2);
    // Listening starts before the command is sent, so a notification raised during start-up is
    // counted too.
    heard->listen({"get_Skill", "scene_line_up"});
    rt::facade().registerCommand<ExperienceCommand>(ExperienceCommand::EXPERIENCE_INIT_COMMAND);
    rt::sendNotification(ExperienceCommand::EXPERIENCE_INIT_COMMAND, container);
  }

  /// A reply that reaches `reached` points, with `left` training points and the main character at `quality`.
  static Body reply(int result, std::int64_t left, int reached, int quality = 2) {
    // The signed balance goes out as 64 bits, which lets a test send -5. The points reached are
    // written as their count followed by the ids 1 to reached.
    Body body = sandbox::Player::head().u32(result).u64(left).u32(reached);
    for (int id = 1; id <= reached; ++id) body.u32(id);
    body.u32(kHero, kHeroTemplate, 10).u64(0).u32(quality, 0, 0, 1, 7, 1, 2, 3, 4, 0, 0, 0, 0, 0);
    return body.u32(0, 0);
  }

  // Sends the reply under the name made from its message id, so it takes the module's own route
  // instead of a direct call to the reader.
  void deliver(const Body& body) {
    auto message = rt::make<MessageVO>(kUnlockReply);
    message->contentData = DataStream(rt::Bytes(body.bytes().begin(), body.bytes().end()));
    rt::sendNotification(SwapNoteStr::forMessage(kUnlockReply), message);
  }

  // These initializers run before the constructor body, which already uses both objects.
  const rt::Ref<Sprite> container = rt::make<Sprite>();
  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_F(TrainingModule, ARequestNamesTheCharacterAndThePoint) {
  const rt::Bytes bytes = Msg10242::createMsg(12)->contentData.bytes();
  // The 7 is the roleID set by the fixture, not an argument of createMsg.
  EXPECT_THAT(Body(std::string(bytes.begin(), bytes.end())), Words(0, 7, 12));
}

TEST_F(TrainingModule, TheWholeReplyIsReadAndANegativeBalanceIsNone) {
  const Body body = reply(2, -5, 2);
  DataStream whole(rt::Bytes(body.bytes().begin(), body.bytes().end()));
  const ExperienceVO read = Msg20242::readMsg20242(whole);
  EXPECT_EQ(whole.bytesAvailable(), 0u);
  EXPECT_EQ(read.experience, 0);
  EXPECT_THAT(read.experienceArr, testing::ElementsAre(1, 2));
  EXPECT_EQ(read.roleInfo.quality, 2);
  // Steps of 7 bytes keep the loop short and still cut at each offset within a four-byte word: 0,
  // 3, 2, 1.
  for (std::size_t size = 0; size < body.bytes().size(); size += 7) {
    DataStream cut(rt::Bytes(body.bytes().begin(), body.bytes().begin() + static_cast<long>(size)));
    EXPECT_THROW(Msg20242::readMsg20242(cut), EndOfDataError) << size;
  }
}

TEST_F(TrainingModule, EachEntryOfAPointTakesItsOwnValueAndTheLastTextIsShown) {
  deliver(reply(0, 900, 1));
  // Point 1 has two entries; the text left on screen belongs to the second, type 7 with the value
  // 20.
  player.waitForText("解锁成功，主角力量 + 20");
  EXPECT_EQ(role()->practice(), 900);
  EXPECT_EQ(role()->practiceNum(), 1);
  EXPECT_EQ(role()->quality(), 2u);
  EXPECT_EQ(heard->count("get_Skill"), 0u);
}

TEST_F(TrainingModule, AQualityAndASkillInOnePointGiveBothEffects) {
  // A partner record with the main character's id, still at quality 2, so the rise to 3 can be
  // seen there as well as in the role.
  const auto self = rt::make<ItemBaseVO>();
  self->id = kHero;
  self->quality = 2;
  role()->allGeneralArray()->push_back(self);
  deliver(reply(0, 700, 2, 3));
  player.waitForText("解锁成功，主角获得技能");
  EXPECT_EQ(heard->count("get_Skill"), 1u);
  EXPECT_EQ(role()->quality(), 3u);
  EXPECT_EQ(self->quality, 3) << "the main character's partner record, found by its own id";
}

TEST_F(TrainingModule, APointWithoutARowStillCountsAndFailuresChangeNothing) {
  // Three points are reached but the table ends at 2, so the general success text appears and the
  // count still moves to 3.
  deliver(reply(0, 600, 3));
  player.waitForText("解锁成功！");
  EXPECT_EQ(role()->practiceNum(), 3);

  const struct {
    int result;
    std::string_view text;
  } failures[] = {{1, "角色不存在"}, {2, "历练值不足"}, {3, "前置条件不足"}, {4, "点不存在"}, {5, "技能已解锁"}};
  // These replies carry 10 points left and 9 reached. If a failure were applied, the 600 and 3
  // from the earlier success would be overwritten.
  for (const auto& [result, text] : failures) {
    deliver(reply(result, 10, 9));
    player.waitForText(text);
  }
  // Result 6 is not in the table above, so there is no text to wait for; the unchanged role data
  // is the check.
  deliver(reply(6, 10, 9));
  EXPECT_EQ(role()->practiceNum(), 3);
  EXPECT_EQ(role()->practice(), 600);
}

}  // namespace
}  // namespace kesra::test
