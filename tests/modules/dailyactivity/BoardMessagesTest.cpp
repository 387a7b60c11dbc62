/*
 * Tests the daily activity board's messages and the notifications that act on them. Requests are
 * turned into bytes and compared word by word; replies are parsed from bodies built by hand. The
 * notification objects are executed directly, without registering them, and an Overheard listener
 * catches what they raise in turn.
 */
#include "data/model/MainType.h"
#include "modules/dailyactivity/model/DailyActivityMessages.h"
#include "modules/dailyactivity/model/DailyActivityNote.h"
#include "modules/dailyactivity/view/DailyActivityNotifications.h"
#include "modules/newmainmenu/model/MenuRequests.h"
#include "runtime/mvc/Facade.h"
#include "support/AppTest.h"
#include "support/Overheard.h"

namespace kesra::test {
namespace {

using namespace dailyactivity;
using testing::ElementsAre;

// Serialises the request first, since its body is filled by toDataStream(), then rewinds because
// writing leaves the position at the end. The check for leftover bytes catches a field that is not
// a whole word.
std::vector<std::int64_t> boardWordsOf(MessageVO& request) {
  request.toDataStream();
  DataStream& body = request.contentData;
  std::vector<std::int64_t> words;
  body.setPosition(0);
  while (body.bytesAvailable() >= 4) words.push_back(body.readInt());
  EXPECT_EQ(body.bytesAvailable(), 0u);
  return words;
}

// Rewound after writing, so that a parser starts at the first word and not at the end.
DataStream boardBody(std::initializer_list<std::int32_t> words) {
  DataStream stream;
  for (const std::int32_t word : words) stream.writeInt(word);
  stream.setPosition(0);
  return stream;
}

using BoardMessages = AppTest;

// The activity follows the two zero words, 1 for the world boss and 2 for the siege.
TEST_F(BoardMessages, TheRequestsAreTwoZeroWordsAndTheSwitchItsActivity) {
  EXPECT_THAT(boardWordsOf(*rt::make<MessageVO10310>()), ElementsAre(0, 0));
  EXPECT_THAT(boardWordsOf(*rt::make<MessageVO10311>(MessageVO10311::kWorldBoss)), ElementsAre(0, 0, 1));
  EXPECT_THAT(boardWordsOf(*rt::make<MessageVO10311>(MessageVO10311::kSiege)), ElementsAre(0, 0, 2));
  // The states are asked with the menu's own records, eight bytes each.
  EXPECT_THAT(boardWordsOf(*rt::make<newmainmenu::Msg10193WorldBossSwitchStateMessageVO>()), ElementsAre(0, 0));
  EXPECT_THAT(boardWordsOf(*rt::make<newmainmenu::Msg10196SiegeSwitchStateMessageVO>()), ElementsAre(0, 0));
  EXPECT_THAT(boardWordsOf(*rt::make<newmainmenu::Msg10222RequestUnionBattleStateMessageVO>()), ElementsAre(0, 0));
}

TEST_F(BoardMessages, TheRepliesStartUnreadAndReadTheirWholeBody) {
  MessageVO20310 settings;
  // A reply holds these defaults until parse() has run, so a serial of -1 tells an unread one from
  // one that was read.
  EXPECT_EQ(settings.connectSerial(), -1);
  EXPECT_EQ(settings.bWorldBoss(), 0);
  DataStream body = boardBody({7001, 100001, 1, 2});
  settings.parse(body);
  EXPECT_EQ(settings.characterId(), 100001);
  EXPECT_EQ(settings.bWorldBoss(), 1);
  EXPECT_EQ(settings.bSeige(), 2);

  MessageVO20311 answer;
  // One word short of the four that the reply needs. The same object then parses a whole body, so
  // a failed attempt does not spoil it.
  DataStream cut = boardBody({7001, 100001, 2});
  EXPECT_THROW(answer.parse(cut), EndOfDataError);
  DataStream whole = boardBody({7001, 100001, 2, 5});
  answer.parse(whole);
  EXPECT_EQ(answer.activityType(), 2);
  EXPECT_EQ(answer.result(), 5);
}

TEST_F(BoardMessages, AChoiceEntersItsTimedEventOrTheGuildBattleAndNothingElse) {
  const auto heard = rt::make<Overheard>();
  heard->listen({MainType::SHOW, DailyActivityNote::GUILD_BATTLE});
  const auto enter = rt::make<DailyActivityNotification>();
  // Four types go in and just two notifications come out: type 2 is passed on as the body of SHOW,
  // and one of the others raises the guild battle with no body. The rest are ignored.
  for (const int type : {0, 2, 5, 6}) enter->execute(rt::make<DailyActivityVO>(type));
  EXPECT_EQ(heard->count(MainType::SHOW, MainType::ACTIVITY), 1u);
  EXPECT_EQ(rt::toInt(heard->last(MainType::SHOW, MainType::ACTIVITY)), 2);
  EXPECT_EQ(heard->count(DailyActivityNote::GUILD_BATTLE), 1u);
  EXPECT_TRUE(heard->last(DailyActivityNote::GUILD_BATTLE).isNone());
}

TEST_F(BoardMessages, AnySwitchAnswerAsksTheSettingsOnceAgain) {
  const auto heard = rt::make<Overheard>();
  heard->listen(DailyActivityNote::SEND_MESSAGE);
  const auto answered = rt::make<OnRecieveMsg20311Notification>();
  // One result of zero and one not: the settings are asked again after both, so the board shows
  // what the server holds whatever the answer was.
  for (const std::int32_t result : {0, 3}) {
    const auto message = rt::make<MessageVO>(20311);
    message->contentData = boardBody({7001, 100001, 1, result});
    answered->execute(message);
  }
  const auto sent = heard->bodies(DailyActivityNote::SEND_MESSAGE);
  ASSERT_EQ(sent.size(), 2u);
  for (const auto& request : sent) EXPECT_TRUE(request.as<MessageVO10310>());
}

// An empty body must be turned away before anything is registered, so no mediator exists
// afterwards.
TEST_F(BoardMessages, ACreationWithoutItsRecordMakesNothing) {
  DailyActivityPanelCreateNotification().execute({});
  EXPECT_FALSE(rt::facade().hasMediator("DailyActivityMediator"));
}

}  // namespace
}  // namespace kesra::test
