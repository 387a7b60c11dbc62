/*
 * Checks the equipment replies against literal bodies put together from shared pieces. A table
 * pairs a reader with a body, and one loop runs them through expectReadsExactly, then swaps a
 * count for a huge one where the case names its place. Further tests cover bodies that end at a
 * refusal, the field order of an inlay reply and the texts chosen by reply and result.
 */
#include "data/model/ModelTest.h"
#include "modules/equip/model/EquipMessages.h"

namespace kesra::test {
namespace {

using namespace equip;

// The largest 32-bit count, far beyond what a test body could hold.
constexpr std::int64_t kAbsurd = 0xFFFFFFFF;

using WordList = std::vector<std::int64_t>;

// Keeps the parts in the order given, since the position of a word decides which field it becomes.
WordList joined(std::initializer_list<WordList> parts) {
  WordList all;
  for (const WordList& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

/// A piece with one refined property, one socket holding a shell and a weapon skill.
WordList piece(int equipId = 7) {
  // The id is written twice, in the first word and again in the middle, so a caller's equipId
  // changes both places together.
  return {equipId, 3001, 5001, 1, 2, 9, 1, 105, 40, 1, 1, equipId, 1, 1, 2, 3, 50, 1, 105, 9, 12};
}
/// A stack of five.
WordList goods(int id = 8001) { return {id, 50, 1, 0, 0, 5, 0, 0, 0, 0}; }
WordList money() { return {1000, 0, 20, 0}; }

// Gives the readers one plain signature, so that replies of different types fit in one table. The
// parsed value is dropped: what counts is where reading stops or throws.
template <class Reply>
void readReply(DataStream& body) {
  wire::read<Reply>(body);
}

// A countAt of 0 means there is no count to enlarge. Index 0 is free for that because the head's
// first word stands there.
struct Case {
  const char* name;
  void (*read)(DataStream&);
  WordList body;
  /// Where a count stands that can be made absurd.
  std::size_t countAt;
};

class EquipMessagesTest : public ModelTest {};

TEST_F(EquipMessagesTest, EveryReplyIsReadWholeAndRefusesCutOrAbsurdBodies) {
  const WordList head{0, 77};
  const Case cases[] = {
      {"20185", &readReply<Msg20185>,
       joined({head, {5001, 0}, money(), {1, 0, 60000, 0}, piece(), {4, 0, 9, 0, 100, 900}}), 0},
      {"20186", &readReply<Msg20186>, joined({head, {5001, 0, 1, 0, 60000, 0, 2}, piece(7), piece(8)}), 9},
      {"20189", &readReply<MessageVO20189>, joined({head, {1, 10, 0, 20, 0}}), 0},
      {"20190", &readReply<Msg20190>, joined({head, {0}, piece(7), piece(8), {1}, goods(), {1, 5001, 300, 900}}), 0},
      {"20191", &readReply<Msg20191>,
       joined({head, {5001, 7, 1, 0}, money(), {0, 0, 1, 105, 40, 2, 1, 1, 105, 41, 2, 0, 4, 0}}), 13},
      {"20192", &readReply<Msg20192>, joined({head, {5001, 7, 0, 1, 0, 1, 105, 44, 300, 900}}), 8},
      {"20110", &readReply<Msg20110>, joined({head, {0, 1, 8001, 2, 1}, goods(8002)}), 3},
      {"20111", &readReply<Msg20111>, joined({head, {8001, 0}, piece(), {1}, goods(), {300, 900}}), 0},
      {"20112", &readReply<Msg20112>, joined({head, {0}, piece(), {2}, goods(8001), goods(8002), {300, 900}}), 0},
      {"20113", &readReply<Msg20113>, joined({head, {0, 2}, goods(8001), goods(8002)}), 3},
      {"20255", &readReply<Msg20255>, joined({head, {0, 1, 0, 60000, 0}, money(), {4, 0}}), 0},
      {"20256", &readReply<MessageVO20256>,
       joined({head, {5001, 7, 0}, money(), {1}, goods(2006), piece(), {4, 0, 2, 3, 3, 1001, 300, 900}}), 9},
  };
  for (const Case& reply : cases) {
    SCOPED_TRACE(reply.name);
    expectReadsExactly(wordStream(reply.body), reply.read);
    // Leaves the cases without a countAt after their exact read; going on would overwrite the
    // first word of the head instead.
    if (reply.countAt == 0) continue;
    // Keeps the words up to and including countAt and then replaces the last one. For 20113, whose
    // index 3 holds 2, the body becomes 0, 77, 0, 0xFFFFFFFF. Nothing follows the count, so
    // reading the first item must run out of data.
    WordList absurd(reply.body.begin(), reply.body.begin() + static_cast<std::ptrdiff_t>(reply.countAt) + 1);
    absurd.back() = kAbsurd;
    DataStream body = wordStream(absurd);
    EXPECT_THROW(reply.read(body), EndOfDataError);
  }
}

// A result other than 0 is the last word of these bodies, so a reader that went on to money or
// pieces would throw. Its place differs by reply: the third word in 20190, the sixth in 20191.
TEST_F(EquipMessagesTest, ARefusalEndsTheReplyAfterItsResult) {
  const struct {
    const char* name;
    void (*read)(DataStream&);
    WordList body;
  } refusals[] = {
      {"20185", &readReply<Msg20185>, {0, 77, 5001, 5}},
      {"20186", &readReply<Msg20186>, {0, 77, 5001, 1}},
      {"20190", &readReply<Msg20190>, {0, 77, 4}},
      {"20191", &readReply<Msg20191>, {0, 77, 5001, 7, 0, 4}},
      {"20192", &readReply<Msg20192>, {0, 77, 5001, 7, 1}},
      {"20110", &readReply<Msg20110>, {0, 77, 1}},
      {"20111", &readReply<Msg20111>, {0, 77, 8001, 8}},
      {"20112", &readReply<Msg20112>, {0, 77, 5}},
      {"20113", &readReply<Msg20113>, {0, 77, 3}},
      {"20255", &readReply<Msg20255>, {0, 77, 1}},
      {"20256", &readReply<MessageVO20256>, {0, 77, 5001, 7, 5}},
  };
  for (const auto& reply : refusals) {
    SCOPED_TRACE(reply.name);
    expectReadsExactly(wordStream(reply.body), reply.read);
  }
}

// Two different values show the order: read the other way round, goodsId would be 3 and the result
// 8001.
TEST_F(EquipMessagesTest, TheShellsIdComesBeforeTheResultOfAnInlay) {
  DataStream body = wordStream({0, 77, 8001, 3});
  const auto reply = wire::read<Msg20111>(body);
  EXPECT_EQ(reply.goodsId, 8001);
  EXPECT_EQ(reply.result, 3);
}

TEST_F(EquipMessagesTest, ResultTextsComeFromEachRepliesTable) {
  const struct {
    int reply, result;
    std::string_view text;
  } texts[] = {
      {kStrengthenReply, 5, "您已经进入不可强化时间，请稍后再试."},
      {kStrengthenReply, 7, ""},
      {kQualityUpReply, 5, "已最高"},
      {kClearCooldownReply, 3, "您的货币不足"},
      {kClearCooldownReply, 0, "消除成功"},
      {kReplaceReply, 9, "替换失败"},
      {kMergeReply, 2, "合成失败"},
      {kInlayReply, -1, ""},
      {kMergeAllReply, 6, "贝壳已经达到最高级，无法继续合成！"},
  };
  // The reply id is part of the lookup: result 5 means a waiting time after strengthening but the
  // highest level after a quality rise. Strengthening result 7 and inlay result -1 have no text
  // and give an empty one.
  for (const auto& [reply, result, text] : texts) EXPECT_EQ(resultText(reply, result), text) << reply << " " << result;
}

}  // namespace
}  // namespace kesra::test
