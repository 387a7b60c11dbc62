/*
 * Checks the byte layout of the friend messages in both directions without opening a window.
 * Requests are compared with bodies built word by word, and replies built the same way are parsed
 * and their fields compared. The last tests feed in cut bodies and list pushes; the pushes write
 * into the shared FriendsListVO, where a failed read must leave the earlier entries alone.
 */
#include <gmock/gmock.h>

#include "FriendBytes.h"
#include "data/model/social/Msg30020.h"
#include "mdata/WireMessage.h"
#include "modules/friends/model/FriendsMessages.h"
#include "modules/interaction/model/InteractionMessages.h"
#include "support/AppTest.h"

namespace kesra::friends {
namespace {

using testing::ElementsAre;

std::vector<std::uint8_t> friendBodyOf(const rt::Ref<MessageVO>& request) {
  const auto& body = request->outgoingBody();
  return {body.bytes().begin(), body.bytes().end()};
}

std::vector<std::string> namesIn(const FriendsListVO::List& list) {
  std::vector<std::string> names;
  for (const auto& entry : list) names.push_back(entry->role->roleName);
  return names;
}

using FriendsProtocolTest = test::AppTest;

TEST_F(FriendsProtocolTest, RequestsCarryTheirIdsAndAddingByNameCutsTheNameToSixtyFourUnits) {
  // These six requests share one body, a zero word and then the two ids in the order they are
  // passed. Only the message id tells them apart.
  for (const auto& request : {interaction::Msg10014::createMsg(7, 9), interaction::Msg10016::createMsg(7, 9),
                              interaction::Msg10017::createMsg(7, 9), interaction::Msg10019::createMsg(7, 9),
                              interaction::Msg10232::createMsg(7, 9), interaction::Msg10098::createMsg(7, 9)}) {
    EXPECT_EQ(friendBodyOf(request), FriendBytes().u32(0).u32(7).u32(9).stream.bytes()) << request->messageID;
  }
  EXPECT_EQ(interaction::Msg10017::createMsg(1, 2)->messageID, 10017);
  EXPECT_EQ(friendBodyOf(interaction::Msg10221::createMsg(9)), FriendBytes().u32(0).u32(9).stream.bytes());

  const auto byName = Msg10015::createMsg("海风");
  EXPECT_EQ(byName->messageID, 10015);
  FriendBytes expected;
  // The name field is 64 units long, so the two characters are followed by 62 zeros.
  expected.u32(0).u32(0).units(u"海风");
  for (int pad = 2; pad < 64; ++pad) expected.stream.writeShort(0);
  EXPECT_EQ(friendBodyOf(byName), expected.stream.bytes());
  // Two words take 8 bytes and 64 units take 128, which makes 136. The six letters beyond the
  // limit are dropped.
  EXPECT_EQ(friendBodyOf(Msg10015::createMsg(std::string(70, 'a'))).size(), 136u);
}

TEST_F(FriendsProtocolTest, RepliesReadTheirSummariesAndFlags) {
  FriendBytes added;
  added.u32(7001).u32(100001).u32(0).summary(5, u"Bo", 12).u32(1);
  const auto listing = Msg20014::readMsg20014(added.body());
  EXPECT_EQ(listing.result, 0);
  EXPECT_EQ(listing.role->roleName, "Bo");
  EXPECT_EQ(listing.role->roleLv, 12);
  EXPECT_EQ(listing.isOnline, 1);

  FriendBytes removed;
  removed.u32(7001).u32(100001).u32(0).u32(5).units(u"Bo");
  for (int pad = 2; pad < 32; ++pad) removed.stream.writeShort(0);
  // Four words are 16 bytes and the fixed name field of 32 units is 64.
  EXPECT_EQ(removed.stream.length(), 80u);
  const auto removal = Msg20019::readMsg20019(removed.body());
  EXPECT_EQ(removal.roleId, 5);
  // The name field has to be read to its end as well, although only the id is checked here.
  EXPECT_EQ(removed.stream.bytesAvailable(), 0u);

  FriendBytes stranger;
  // The second summary is present even when nobody drops out; its id then equals kNoneDropped.
  stranger.u32(7001).u32(100001).u32(0).summary(5, u"Bo").u32(0).summary(0xFFFFFFFF, u"");
  const auto listed = Msg20231::readMsg20231(stranger.body());
  EXPECT_EQ(listed.role->roleId, 5);
  EXPECT_EQ(listed.dropped->roleId, Msg20231::kNoneDropped);

  FriendBytes online;
  online.u32(7001).u32(100001).u32(2).u32(44).summary(5, u"Bo", 13);
  const auto change = Msg30021::readMsg(online.body());
  EXPECT_EQ(change.result, 2);
  EXPECT_EQ(change.role->roleLv, 13);
  // The temporary bytes live until the end of the whole expression, long enough for the read.
  EXPECT_EQ(Msg30022::readMsg(FriendBytes().u32(7001).u32(5).body()).roleId, 5);
}

TEST_F(FriendsProtocolTest, ABodyCutInsideItsSummaryFailsToRead) {
  FriendBytes cut;
  // The second summary announces a name of 40 bytes, but the body ends right there.
  cut.u32(7001).u32(100001).u32(0).summary(5, u"Bo").u32(0).u32(8).u32(0).u32(40);
  EXPECT_THROW(Msg20231::readMsg20231(cut.body()), EndOfDataError);
  FriendBytes longName;
  // Here the length word claims 4000 bytes while only two units, 4 bytes, follow.
  longName.u32(7001).u32(100001).u32(0).u32(5).u32(0).u32(4000).units(u"Bo");
  EXPECT_THROW(Msg20014::readMsg20014(longName.body()), EndOfDataError);
}

TEST_F(FriendsProtocolTest, TheListsPushSortsEntriesByTheirFlagsAndASecondPushReplacesThem) {
  const auto lists = FriendsListVO::getInstance();
  FriendBytes push;
  push.u32(7001).u32(4);
  push.summary(1, u"Ann").u32(1).u32(1).u32(1);  // a friend whatever the stranger flag
  push.summary(2, u"Bo").u32(0).u32(1).u32(0);
  push.summary(3, u"Cy").u32(0).u32(0).u32(1);  // neither flag: the blacklist
  push.summary(4, u"Di").u32(1).u32(0).u32(0);
  Msg30020::createMsg(push.body());
  EXPECT_THAT(namesIn(lists->friendsArr), ElementsAre("Ann", "Di"));
  EXPECT_THAT(namesIn(lists->strangerArr), ElementsAre("Bo"));
  EXPECT_THAT(namesIn(lists->blackArr), ElementsAre("Cy"));

  lists->friendsArr.front()->isPri = 1;
  const auto ann = lists->friendsArr.front();
  FriendBytes again;
  again.u32(7001).u32(2);
  again.summary(1, u"Ann", 30).u32(1).u32(0).u32(0);
  again.summary(5, u"Ed").u32(1).u32(0).u32(1);
  Msg30020::createMsg(again.body());
  // Di is missing from the second push and still stays: known entries are updated by id and new
  // ones are added behind them.
  EXPECT_THAT(namesIn(lists->friendsArr), ElementsAre("Ann", "Di", "Ed"));
  EXPECT_EQ(lists->friendsArr.front(), ann);
  EXPECT_EQ(ann->role->roleLv, 30);
  EXPECT_EQ(ann->isOnline, 0);
  // The unread mark is not part of the push. It survives because the existing entry is updated and
  // not exchanged.
  EXPECT_EQ(ann->isPri, 1);

  // An oversized count or a cut entry leaves the lists as they were.
  FriendBytes huge;
  huge.u32(7001).u32(0x7FFFFFFF).summary(6, u"Fy").u32(1).u32(0).u32(0);
  // Fy's entry is complete, but the count promises far more. The whole push has to be read before
  // any list is touched, or Fy would remain after the failure.
  EXPECT_THROW(Msg30020::createMsg(huge.body()), EndOfDataError);
  EXPECT_EQ(lists->friendsArr.size(), 3u);
}

}  // namespace
}  // namespace kesra::friends
