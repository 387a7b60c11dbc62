/*
 * Checks the replies of the blessing activity word by word, the balances they set, the sums behind
 * the window's bar and digits, and the mediator's silence before it is shown. Reply bodies are
 * written as lists of 32-bit words, with names packed two characters to a word by the helpers at
 * the top. The reading tests also require that a reply uses up its whole body, so a field too many
 * or too few shows at once. The window sums need no window, while the mediator test needs its grid
 * and command in place first.
 */
#include "data/model/MainType.h"
#include "data/model/ModelTest.h"
#include "engine/display/Graph.h"
#include "mdata/SwapNoteStr.h"
#include "modules/activityresurrect/controller/ActivityResurrectCommand.h"
#include "modules/activityresurrect/model/ResurrectMessages.h"
#include "modules/activityresurrect/view/ActivityResurrectWin.h"
#include "support/Overheard.h"

namespace kesra::test {
namespace {

using activityresurrect::Msg20299;
using activityresurrect::Msg20300;
using activityresurrect::Msg20301;

/// A name in its 32 units, zero-filled.
void blessNameWords(std::vector<std::int64_t>& words, std::u16string_view name) {
  std::u16string units(name);
  units.resize(32, u'\0');
  for (std::size_t i = 0; i < 32; i += 2) words.push_back(units[i] | (std::int64_t(units[i + 1]) << 16));
}

// One entry is 19 words long: 16 for the name and then its three numbers. The grade is what the
// reply calls awardId.
std::vector<std::int64_t> blessEntry(std::u16string_view name, int quality, int grade, int times) {
  std::vector<std::int64_t> words;
  blessNameWords(words, name);
  words.insert(words.end(), {quality, grade, times});
  return words;
}

TEST(ResurrectMessagesTest, TheCountReplyCarriesNoCharacterId) {
  // The activity is the second of the four words and the count the fourth. A character id would
  // shift both and leave the body too short.
  expectReadsExactly(wordStream({5, 83, 0, 412}), [](DataStream& stream) {
    const auto reply = wire::read<Msg20299>(stream);
    EXPECT_EQ(reply.activityID, 83);
    EXPECT_EQ(reply.resurrectNum, 412);
  });
}

TEST(ResurrectMessagesTest, TheListReplyReadsItsEntriesAndAnEmptyList) {
  // The last two words of this head are clickNum, 2, and the number of entries that follow, 1.
  std::vector<std::int64_t> words{0, 9, 83, 0, 2, 1};
  const auto entry = blessEntry(u"安娜", 3, 2, 4);
  words.insert(words.end(), entry.begin(), entry.end());
  expectReadsExactly(wordStream(words), [](DataStream& stream) {
    const auto reply = wire::read<Msg20300>(stream);
    ASSERT_EQ(reply.awardArr.size(), 1u);
    EXPECT_EQ(reply.awardArr[0].name, "安娜");
    EXPECT_EQ(reply.awardArr[0].quality, 3);
    EXPECT_EQ(reply.awardArr[0].awardId, 2);
    EXPECT_EQ(reply.awardArr[0].times, 4);
    EXPECT_EQ(reply.clickNum, 2);
  });
  DataStream empty = wordStream({0, 9, 83, 0, 0, 0});
  EXPECT_TRUE(wire::read<Msg20300>(empty).awardArr.empty());
}

class ResurrectBlessingTest : public ModelTest {};

TEST_F(ResurrectBlessingTest, ASuccessSetsTheBalancesAndARefusalChangesNothing) {
  // Starts from 7, so that a refusal which wrote the balance of 50 from its body would be seen.
  role()->gold = 7;
  // serial, id, activity, result, grade, today, count, no entries, silver, gold, gift gold, no rewards
  DataStream refused = wordStream({0, 9, 83, 4, 1, 2, 300, 0, 100, 0, 50, 0, 20, 0, 0});
  const auto refusal = wire::read<Msg20301>(refused);
  refusal.apply();
  EXPECT_EQ(role()->gold(), 7);
  EXPECT_EQ(refusal.getTips(), "您的货币不足");
  // The same words as the refusal except for the result, 0 instead of 4, so the result alone
  // decides whether apply() writes. Each balance takes two words, the low one first.
  DataStream blessed = wordStream({0, 9, 83, 0, 1, 2, 300, 0, 100, 0, 50, 0, 20, 0, 0});
  expectReadsExactly(blessed, [](DataStream& stream) {
    const auto reply = wire::read<Msg20301>(stream);
    reply.apply();
    EXPECT_EQ(reply.getTips(), "");
    EXPECT_EQ(reply.myType, 1);
    EXPECT_EQ(reply.resurrectNum, 300);
  });
  EXPECT_EQ(role()->silver(), 100);
  EXPECT_EQ(role()->gold(), 50);
  EXPECT_EQ(role()->giftGold(), 20);
  DataStream already = wordStream({0, 9, 83, 3, 1, 2, 300, 0, 100, 0, 50, 0, 20, 0, 0});
  EXPECT_EQ(wire::read<Msg20301>(already).getTips(), "今日已祈福");
}

using activityresurrect::ActivityResurrectWin;

// stepOf rounds the percentage down and stops at 99, so 989 of 1000 gives 98 and 5000 gives 99.
// digitsOf puts the ones first and fills unused places with -1: 120 becomes 0, 2, 1. ballTarget
// gives the index of the first threshold not below the value, so 150 gives 2. It gives -1 when
// only the last threshold is left, as for 400, or none.
TEST(ResurrectWindowTest, TheBarStepsDigitsAndBallTarget) {
  EXPECT_EQ(ActivityResurrectWin::stepOf(0, 1000), 0);
  EXPECT_EQ(ActivityResurrectWin::stepOf(989, 1000), 98);
  EXPECT_EQ(ActivityResurrectWin::stepOf(990, 1000), 99);
  EXPECT_EQ(ActivityResurrectWin::stepOf(5000, 1000), 99);
  EXPECT_EQ(ActivityResurrectWin::digitsOf(7), (std::array<int, 3>{7, -1, -1}));
  EXPECT_EQ(ActivityResurrectWin::digitsOf(120), (std::array<int, 3>{0, 2, 1}));
  const std::vector<double> thresholds{0, 100, 300, 600};
  EXPECT_EQ(ActivityResurrectWin::ballTarget(thresholds, 100), 1);
  EXPECT_EQ(ActivityResurrectWin::ballTarget(thresholds, 150), 2);
  EXPECT_EQ(ActivityResurrectWin::ballTarget(thresholds, 400), -1);
  EXPECT_EQ(ActivityResurrectWin::ballTarget(thresholds, 700), -1);
}

class ResurrectMediatorTest : public ModelTest {
 protected:
  ResurrectMediatorTest() {
    // The grid row ties activity 83 to its partner and is put in place before the command starts
    // the module.
    putGrid("ReviveSytem_ReviveConfig", {"id", "Activity_Id", "Partner_ID"}, {{1, 83, 1039}});
    heard->listen(SwapNoteStr::SWAP_SEND_COMMAND);
    rt::facade().registerCommand<activityresurrect::ActivityResurrectCommand>(
        activityresurrect::ActivityResurrectCommand::NAME);
    rt::sendNotification(activityresurrect::ActivityResurrectCommand::NAME, rt::make<Graph>());
  }
  // Its initialiser runs before the constructor's body, so the constructor can already call
  // listen() on it.
  rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_F(ResurrectMediatorTest, AHideBeforeAnyShowSendsNothingAndABodilessReplyIsIgnored) {
  // The name of the panel travels as the notification's type, with no body.
  rt::sendNotification(MainType::HIDE, {}, MainType::ACTIVITY_RESURRECT);
  // A reply without a body must neither send a request nor raise a fault.
  rt::sendNotification(SwapNoteStr::forMessage(Msg20301::kId), {});
  EXPECT_EQ(heard->count(SwapNoteStr::SWAP_SEND_COMMAND), 0u);
}

}  // namespace
}  // namespace kesra::test
