/*
 * Checks the wire form of the tavern's requests and what its replies do to the character as they
 * are parsed, with no module running. Requests are serialised and compared byte for byte. Replies
 * are built with Body, read by parsed(), and then compared with both the message's own fields and
 * the shared role record. Since parsing writes into that record, the order within a test matters:
 * the cut-body check expects the fixture's starting values and has to come before the whole body
 * is parsed.
 */
#include "GuyTest.h"
#include "data/model/partner/CompanionData.h"
#include "modules/guy/model/GuyMessages.h"
#include "support/Hex.h"

namespace kesra::test {
namespace {

using namespace guy;
using testing::ElementsAre;

using GuyMessages = GuyTest;

// Reads a reply and also requires that nothing is left over, so a body with a word too many fails
// here even if the fields look right.
template <class Reply>
rt::Ref<Reply> parsed(const Body& body) {
  auto reply = rt::make<Reply>();
  DataStream stream = body.stream();
  reply->parse(stream);
  EXPECT_EQ(stream.bytesAvailable(), 0u);
  return reply;
}

/// Every shorter body fails to read and changes nothing.
template <class Reply>
void expectCutBodiesChangeNothing(const Body& body) {
  const rt::Bytes whole = body.stream().bytes();
  // The cuts run from the empty body up to one byte short of the whole, so they also fall inside
  // words and 64-bit totals. To pass, a reply has to read to its end before it writes to the
  // record or the companion list.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    DataStream cut(rt::ByteView(whole).first(size));
    EXPECT_THROW(rt::make<Reply>()->parse(cut), EndOfDataError) << "cut to " << size;
  }
  // These are the fixture's starting values. Calling this after a successful parse of the same
  // reply would fail here although the cuts themselves did nothing.
  EXPECT_EQ(role()->giftGold(), 20);
  EXPECT_EQ(role()->goldFavour(), 40);
  EXPECT_EQ(role()->tavernNumRemain(), 0u);
  EXPECT_TRUE(CompanionData::exItemBaseVOList().empty());
}

TEST_F(GuyMessages, RequestsBeginWithTwoZeroWordsAndCarryTheirOneChoice) {
  const auto banquet = rt::make<MessageVO10216>();
  banquet->isWin = 1;
  const auto drink = rt::make<MessageVO10218>();
  drink->isWin = 1;
  const auto hire = rt::make<MessageVO10219>();
  hire->partnerId = kMira;
  const struct {
    rt::Ref<MessageVO> request;
    int id;
    std::string bytes;
  } requests[] = {
      {rt::make<MessageVO10215>(), 10215, "00000000 00000000"},
      {banquet, 10216, "00000000 00000000 01000000"},
      {rt::make<MessageVO10217>(), 10217, "00000000 00000000"},
      {drink, 10218, "00000000 00000000 01000000"},
      {hire, 10219, "00000000 00000000 f2030000"},
  };
  // Words go out with the lowest byte first: partner 1010 is 0x3F2 and appears as f2030000.
  // contentData is compared after toDataStream(), which writes the body.
  for (const auto& [request, id, bytes] : requests) {
    request->toDataStream();
    EXPECT_EQ(request->messageID, id);
    EXPECT_EQ(request->contentData.bytes(), hex(bytes)) << id;
  }
}

TEST_F(GuyMessages, PartnerStatesAreReadWhateverTheResult) {
  // After the result word 1 come the count 2 and then pairs of partner and state. The list is
  // filled although the result is not 0, and there is no text for it.
  const auto states = parsed<MessageVO20215>(Body().u32({0, kCharacter, 1, 2, kMira, 1, kOtto, 2}));
  EXPECT_EQ(states->result, 1u);
  ASSERT_EQ(states->partnerList.size(), 2u);
  EXPECT_EQ(states->partnerList[1].partnerId, static_cast<std::uint32_t>(kOtto));
  EXPECT_EQ(states->partnerList[1].state, 2u);
  EXPECT_EQ(states->messageInfo(), "");
}

TEST_F(GuyMessages, ABanquetSetsGiftGoldAndKeepsTheOrangeFavourGainForTheWindow) {
  const Body body = Body().u32({0, kCharacter, 0}).i64({900, 250, 180}).u32({3, 5, 0, 7}).i64({15, 52});
  expectCutBodiesChangeNothing<MessageVO20216>(body);
  const auto banquet = parsed<MessageVO20216>(body);
  EXPECT_THAT(banquet->list, ElementsAre(5, 0, 7));
  // The reply carries the new total, 52, and the message keeps the difference from the record's
  // 40, which is 12.
  EXPECT_EQ(banquet->goldFavour, 12);
  EXPECT_EQ(role()->giftGold(), 15);
  EXPECT_EQ(role()->goldFavour(), 40) << "the window adds it at the end of its show";
  EXPECT_EQ(role()->favour(), 100) << "and the favour pick by pick";

  // Without picks the totals follow at once; an unchanged orange favour gains nothing.
  const auto empty = parsed<MessageVO20216>(Body().u32({0, kCharacter, 0}).i64({1, 2, 3}).u32({0}).i64({4, 40}));
  EXPECT_TRUE(empty->list.empty());
  // The record still holds 40, so the gain is 40 - 40 = 0. Had the first banquet stored its 52,
  // this would come out as -12.
  EXPECT_EQ(empty->goldFavour, 0);
}

TEST_F(GuyMessages, ABoutSetsItsDrinksAndFavoursAndResultFourLeavesTheMoney) {
  const Body body = Body().u32({0, kCharacter, 0, 3, 3, 10, 20, 30}).i64({4000, 290, 18});
  expectCutBodiesChangeNothing<MessageVO20217>(body);
  std::vector<std::uint32_t> heard;
  // Binding calls the handler at once with the current value, which gives the leading 0. The 3
  // follows when the reply is parsed, so the binding has to be made before that.
  role()->tavernNumRemain.bind({this, [&heard](std::uint32_t left) { heard.push_back(left); }});
  const auto bout = parsed<MessageVO20217>(body);
  EXPECT_THAT(heard, ElementsAre(0u, 3u)) << "the drinks left are announced";
  EXPECT_EQ(role()->tavernNumRemain(), 3u);
  EXPECT_THAT(role()->favorbilityList, ElementsAre(10, 20, 30));
  EXPECT_EQ(role()->giftGold(), 18);
  EXPECT_EQ(bout->silver, 4000);

  // With result 4 the body ends after the favours and has no money totals. parsed() confirms that
  // none are expected, and the gift gold stays at the 18 of the bout before.
  parsed<MessageVO20217>(Body().u32({0, kCharacter, 4, 1, 2, 11, 12}));
  EXPECT_EQ(role()->tavernNumRemain(), 1u);
  EXPECT_THAT(role()->favorbilityList, ElementsAre(11, 12));
  EXPECT_EQ(role()->giftGold(), 18);

  // A refused bout ends at its result word, so the drinks left keep the 1 from the previous reply.
  const auto refused = parsed<MessageVO20217>(Body().u32({0, kCharacter, 3}));
  EXPECT_EQ(refused->messageInfo(), "您的货币不足");
  EXPECT_EQ(role()->tavernNumRemain(), 1u);
}

TEST_F(GuyMessages, ADrinkSetsOnlyTheGiftGold) {
  const Body body = Body().u32({0, kCharacter, 0, 25}).i64({4900, 280, 125, 9});
  const auto drink = parsed<MessageVO20218>(body);
  EXPECT_EQ(drink->currentFavour, 25u);
  EXPECT_EQ(drink->favour, 125);
  EXPECT_EQ(role()->giftGold(), 9);
  // The reply's silver, 4900, is not copied to the record while parsing; the record keeps the
  // fixture's 5000.
  EXPECT_EQ(role()->silver(), 5000);
  EXPECT_EQ(parsed<MessageVO20218>(Body().u32({0, kCharacter, 2}))->messageInfo(), "您的货币不足");
}

TEST_F(GuyMessages, AHireCompletesThePartnerAndListsIt) {
  // After the result come the totals of favour and orange favour, the guy id, and then the
  // partner: its id 501, its template and its figures. Near the end, a look of 0 is followed by
  // the number of treasures, 1, and that treasure's four words.
  const Body body = Body()
                        .u32({0, kCharacter, 0})
                        .i64({60, 45})
                        .u32({3, 501, kMira, 1, 2, 2001, 0, 0})
                        .i64({0x100000002})
                        .u32({0, 880, 0, 0, 0, 1, 501, kCharacter, 4, 9004});
  expectCutBodiesChangeNothing<MessageVO20219>(body);
  const auto hire = parsed<MessageVO20219>(body);
  EXPECT_EQ(hire->guyId, 3u);
  EXPECT_EQ(role()->goldFavour(), 45);
  EXPECT_EQ(role()->favour(), 100) << "set on delivery";
  const auto mate = CompanionData::getExItemBaseVOByID(501);
  ASSERT_TRUE(mate);
  EXPECT_EQ(mate->personName, "米拉");
  // The look in the body is 0, so the template's number takes its place.
  EXPECT_EQ(mate->imageID, kMira);
  EXPECT_EQ(mate->roleID, kCharacter);
  // 0x100000002 is 2 to the power of 32 plus 2, so a reader that took just the low word would give
  // 2.
  EXPECT_EQ(mate->experience, 4294967298.0);
  EXPECT_EQ(mate->power, 880);
  ASSERT_EQ(mate->treasureArr.size(), 1u);
  EXPECT_EQ(mate->treasureArr[0].itemID, 9004);
  EXPECT_TRUE(mate->gangjinArr->empty());

  // A template without a row leaves the name empty; a look of its own stays.
  parsed<MessageVO20219>(Body()
                             .u32({0, kCharacter, 0})
                             .i64({60, 45})
                             .u32({4, 502, 4040, 1, 1, 0, 0, 0})
                             .i64({0})
                             .u32({0, 0, 0, 0, 77, 0}));
  EXPECT_EQ(CompanionData::getExItemBaseVOByID(502)->personName, "");
  EXPECT_EQ(CompanionData::getExItemBaseVOByID(502)->imageID, 77);
}

TEST_F(GuyMessages, AFailedHireChangesNothingAndNamesItsReason) {
  const struct {
    std::uint32_t result;
    std::string_view text;
  } failures[] = {
      {1, "角色不存在"}, {2, "好感度不够"}, {3, "条件不满足"}, {4, "当前称号不能获得更多的伙伴了。"}, {9, ""}};
  for (const auto& [result, text] : failures) {
    const auto hire = parsed<MessageVO20219>(Body().u32({0, kCharacter, result}));
    EXPECT_EQ(hire->messageInfo(), text);
    EXPECT_FALSE(hire->exItemBaseVO);
  }
  EXPECT_EQ(role()->goldFavour(), 40);
}

}  // namespace
}  // namespace kesra::test
