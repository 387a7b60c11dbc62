/*
 * Checks the bytes of the formation request and the reading of its reply, without a window or
 * server. `formationReply` builds replies whose stated count can differ from the entries that
 * follow, which lets the tests check refusals and counts that are too large.
 */
#include <gtest/gtest.h>

#include "mdata/DataStream.h"
#include "modules/lineup/model/LineupMessages.h"

namespace kesra::test {
namespace {

using namespace lineup;

DataStream formationReply(int result, std::uint32_t count, int entries) {
  DataStream body;
  for (const int word : {7, 100001, result}) body.writeInt(word);
  body.writeUnsignedInt(count);
  for (int k = 0; k < entries; ++k) {
    // With the seven words written below an entry has fifteen, which makes 60 bytes. The first
    // entry gets slot 8 and the others slot 1.
    for (const int word : {k, 5001 + k, 1001, 80, 4, -1, k == 0 ? 8 : 1, 100001}) body.writeInt(word);
    body.writeUnsignedInt(1234);
    body.writeInt(0);
    for (const int word : {0, 900, 0, 0, 1001}) body.writeInt(word);
  }
  body.writeInt(4321);
  body.setPosition(0);
  return body;
}

TEST(LineupMessagesTest, TheRequestCarriesEveryPartnerInOrder) {
  PartnerList partners;
  // The slots are out of order and include 0, so sorting or skipping would show in the words
  // compared below.
  for (const auto& [slot, id, skill] : {std::tuple{1, 5001, 2001}, {0, 5002, 2002}, {8, 5003, 2005}}) {
    const auto partner = rt::make<ExItemBaseVO>();
    partner->lineupLocation = slot;
    partner->id = id;
    partner->skillID = skill;
    partners.push_back(partner);
  }
  const auto message = setFormationRequest(100001, partners);
  auto& body = message->contentData;
  body.setPosition(0);
  std::vector<int> words;
  while (body.bytesAvailable() >= 4) words.push_back(body.readInt());
  // A zero word, the role id and the count, then slot, id and skill for each partner.
  EXPECT_EQ(words, (std::vector<int>{0, 100001, 3, 1, 5001, 2001, 0, 5002, 2002, 8, 5003, 2005}));
}

TEST(LineupMessagesTest, TheReplyIsReadWholeWithItsSixtyByteEntries) {
  auto body = formationReply(0, 2, 2);
  // 16 bytes of head, two entries and the total: 140.
  EXPECT_EQ(body.length(), 16u + 60 * 2 + 4);
  const auto reply = wire::read<SetFormationResult>(body);
  ASSERT_EQ(reply.entries.size(), 2u);
  EXPECT_EQ(reply.entries[0].slot, 8);
  EXPECT_EQ(reply.entries[1].id, 5002);
  EXPECT_EQ(reply.entries[1].skillID, -1) << "none, which the character record takes as 0";
  EXPECT_EQ(reply.totalPower, 4321);
}

TEST(LineupMessagesTest, ARefusalHasItsCountAndNoEntries) {
  // The count says 9 but no entry follows. Reading succeeds only if a result other than 0 keeps
  // the reader from the entries.
  auto body = formationReply(4, 9, 0);
  const auto reply = wire::read<SetFormationResult>(body);
  EXPECT_EQ(reply.result, 4);
  EXPECT_TRUE(reply.entries.empty());
  EXPECT_EQ(refusalText(4), "出阵伙伴溢出");
  EXPECT_EQ(refusalText(5), "");
}

TEST(LineupMessagesTest, ACountWithoutItsEntriesIsRefusedBeforeAnythingIsApplied) {
  // Three entries need 180 bytes and only 64 are left. The second count times 60 does not fit in
  // 32 bits, so a product wrapped there could pass for a small size.
  for (const std::uint32_t count : {3u, 0xFFFFFFFFu}) {
    auto body = formationReply(0, count, 1);
    EXPECT_ANY_THROW(wire::read<SetFormationResult>(body)) << count;
  }
}

}  // namespace
}  // namespace kesra::test
