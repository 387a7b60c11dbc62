/*
 * Checks the bag's rules apart from its windows: when a card may be used, how new counts change
 * the stored stacks, how the tabs are sorted and how replies are read. The stacks live in the
 * shared GoodsVO, which the tests fill through held() or directly and then look at after the call.
 * The constructor's grids supply the boxes, conditions, ranks and items that the cases refer to by
 * number. The last test also starts the module, to follow a change from a notification into the
 * store and a stack request out to the server.
 */
#include "data/model/ModelTest.h"
#include "data/model/goods/GoodsNote.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CompanionData.h"
#include "engine/display/Sprite.h"
#include "mdata/SwapNoteStr.h"
#include "modules/bag/controller/BagCommand.h"
#include "modules/bag/model/BagMessages.h"
#include "modules/bag/model/BagStore.h"
#include "modules/bag/model/UseChecks.h"
#include "modules/bag/view/BagMediator.h"

namespace kesra::test {
namespace {

using namespace bag;

// One stack is ten words. Only the id, the item and the count, which is the sixth word, matter to
// these tests, so the others are zero.
std::vector<std::int64_t> stackWords(int id, int itemID, int count) { return {id, itemID, 0, 0, 0, count, 0, 0, 0, 0}; }

std::vector<std::int64_t> joined(std::initializer_list<std::vector<std::int64_t>> parts) {
  std::vector<std::int64_t> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

/// The four words of a request body.
struct StackRequestWords {
  // The fixed size makes the reader take exactly four words.
  std::array<int, 4> words{};
  void fields(auto& io) { io(words); }
};

class BagModelTest : public ModelTest {
 protected:
  BagModelTest() {
    // Box 34 has two rows on purpose, so that a card which finds more than one can be tested.
    putGrid("ItemSystem_BoxData", {"Box_ID", "Bonus"}, {{31, "1:500"}, {32, "22:1010,77"}, {34, "2:1"}, {34, "2:2"}});
    // The first number of a card's condition picks a row here by its id. "1:70" leads to row 1,
    // whose type 80 compares a partner's level with 70, and "2:3" to row 2, whose type 33 compares
    // the quality.
    putGrid("MssionSystem_MissionConditionTemp",
            {"MissionCondition_Id", "MissionCondition_Type", "MissionCondition_Value"},
            {{1, 80, kMiraTemplate}, {2, 33, kMiraTemplate}, {3, 78, 0}, {4, 5, kMiraTemplate}});
    // Rank 1 has room for 2 partners and rank 2 for 9, which lets the room test switch from full
    // to free by the rank alone.
    putGrid("RankSystem_RankConfig", {"Rank_ID", "Max_Partner"}, {{1, 2}, {2, 9}});
    putGrid("ItemSystem_Item", {"Item_Id", "Item_Name", "Item_Type", "Stack_Limit", "Use_Condition"},
            {{50, "Rope", 1, 10, ""}, {60, "Card", 1, 10, "3:0"}});
  }

  // Adds the stack to the shared bag and returns the same object.
  static rt::Ref<GoodDataVO> held(int id, int itemID, int count) {
    auto goods = rt::make<GoodDataVO>();
    goods->id = id;
    goods->itemID = itemID;
    goods->maxNum = count;
    GoodsVO::getInstance()->addGoods(goods);
    return goods;
  }

  static GoodDataVO card(int subType, std::string conditions, std::string bonus = {}) {
    GoodDataVO item;
    item.subType = subType;
    item.use_Condition = std::move(conditions);
    item.bouns = std::move(bonus);
    return item;
  }
};

TEST_F(BagModelTest, TheCardChecksNameTheFirstFailure) {
  // Level 20 passes "1:10", so in "1:10;2:3" the quality of 1 is the first failure and gives the
  // text. With "1:70" the level itself fails.
  recruit(11, kMiraTemplate)->level = 20;  // quality 1, look 0
  struct Case {
    GoodDataVO item;
    std::string failure;
  };
  const Case cases[] = {
      {card(31, ""), ""},                                       // a box without a new look
      {card(32, ""), ""},                                       // a new look that Mira does not wear yet
      {card(34, "1:70"), ""},                                   // two box rows: nothing is checked
      {card(0, "-1"), ""},                                      // no conditions
      {card(0, "1:70"), "伙伴等级未达到70级，无法使用变身卡"},  // the texts say 70 whatever is asked
      {card(0, "1:10;2:3"), "伙伴品质未达到金色，无法使用变身卡"},
      {card(0, "4:0"), ""},  // a type that checks nothing, and Mira is free
      {card(0, "4:0", "23:1,1010"), "已有该伙伴"},
  };
  for (const auto& [item, failure] : cases) {
    EXPECT_EQ(cardCheckFailure(item), failure) << item.subType << " " << item.use_Condition;
  }
}

// Each step changes one thing on the partner or the role, so that exactly one check fails at a
// time.
TEST_F(BagModelTest, TheCardChecksLookAtThePartnerItself) {
  const auto mira = recruit(11, kMiraTemplate);
  mira->imageID = 77;
  EXPECT_EQ(cardCheckFailure(card(32, "")), "伙伴当前形象已为需要变更的形象");
  role()->imageID = 77;
  EXPECT_EQ(cardCheckFailure(card(0, "4:0")), "请先更换行走形象！");
  // Takes the role off Mira's look again. Otherwise the check for the worn look would answer
  // before the one for the team.
  role()->imageID = 5;
  mira->teamID = 3;
  EXPECT_EQ(cardCheckFailure(card(0, "4:0")), "该伙伴在海贼团探宝队伍中，请先解除探宝队伍");
}

TEST_F(BagModelTest, ACardForAPartnerNotHeld) {
  // Only Otto is held, while the look and the condition both belong to Mira. The two kinds of card
  // report this with different texts.
  recruit(12, kOttoTemplate);
  EXPECT_EQ(cardCheckFailure(card(32, "")), "未获得需要变更形象的伙伴");
  EXPECT_EQ(cardCheckFailure(card(0, "1:70")), "未获得该伙伴，无法使用变身卡");
}

// Two partners fill rank 1 but not rank 2, so the same refusal gets another text. Item 50 has no
// condition at all and ends at the text for an unknown error.
TEST_F(BagModelTest, ARefusalForRoomExplainsByTheRank) {
  recruit(11, kMiraTemplate);
  recruit(12, kOttoTemplate);
  role()->militaryRank = 1;
  EXPECT_EQ(partnerConditionText(60), "伙伴已满，请先解雇伙伴");
  role()->militaryRank = 2;
  EXPECT_EQ(partnerConditionText(60), "有位置，找后端");
  EXPECT_EQ(partnerConditionText(50), "未知错误");
}

TEST_F(BagModelTest, ACountOfZeroTakesTheStackOutOfEveryList) {
  held(1, 50, 4);
  held(2, 50, 6);
  // emptied keeps its default count of 0, which stands for a stack that is used up. stranger has
  // an id that the bag doesn't hold, and it must not be added.
  GoodDataVO emptied, fewer, stranger;
  emptied.id = 1;
  fewer.id = 2, fewer.maxNum = 2;
  stranger.id = 99, stranger.maxNum = 5;
  BagStore::writeCounts({rt::make<GoodDataVO>(emptied), rt::make<GoodDataVO>(fewer), rt::make<GoodDataVO>(stranger)});
  const auto bag = GoodsVO::getInstance();
  ASSERT_EQ(bag->allgoodsArr.size(), 1u);
  // The stack must leave the tab's own list as well as the list of all goods, or the tab would
  // still show it.
  EXPECT_EQ(bag->daojuArr.size(), 1u);
  EXPECT_EQ(bag->daojuArr[0]->maxNum, 2);
}

TEST_F(BagModelTest, TheTabsKeepTheirOrders) {
  const auto bag = GoodsVO::getInstance();
  for (const auto& [id, quality] : {std::pair{1, 2}, {2, 10}, {3, 3}, {4, 2}}) {
    auto goods = rt::make<GoodDataVO>();
    // The item id falls as the id rises: 99 for id 1 and 96 for id 4. That is why 4 comes before 1
    // at the same quality.
    goods->id = id, goods->itemID = 100 - id, goods->quality = quality, goods->type = ItemType::kProp;
    bag->daojuArr.push_back(goods);
  }
  BagStore::sortLists();
  std::vector<int> order;
  for (const auto& goods : bag->daojuArr) order.push_back(goods->id);
  // "3" > "2" > "10" as text; equal qualities by item id, lowest first.
  EXPECT_EQ(order, (std::vector<int>{3, 4, 1, 2}));
}

TEST_F(BagModelTest, ASaleKeepsItsSixtyFourBitTotalsAndIsReadWhole) {
  // The silver takes two words, 5 and 1, the low one first, which makes 5 + 4294967296. The 1
  // before the stack is the number of stacks that follow.
  const DataStream body = wordStream(joined({{7, 1, 50, 3, 5, 1, 70, 0, 1}, stackWords(1, 50, 0), {9, 0}}));
  expectReadsExactly(body, [](DataStream& stream) { wire::read<SellReply>(stream); });
  // A new stream over the same bytes, because body is const and reading moves the position.
  DataStream whole(body.bytes());
  const auto reply = wire::read<SellReply>(whole);
  EXPECT_EQ(reply.silver, 5 + 4294967296.0);
  EXPECT_EQ(reply.changed.records.at(0)->maxNum, 0);
}

// The result is the seventh word. With 0 the rewards and the changed stacks follow, while 3 ends
// the body there, so the reader must stop and not expect them.
TEST_F(BagModelTest, AUseIsReadWholeOrRefusedAtItsResult) {
  const DataStream done = wordStream(joined({{7, 1, 1, 0, 8, 50, 0, 2, 1, 1, 500, 900, 0, 1}, stackWords(8, 50, 3)}));
  expectReadsExactly(done, [](DataStream& stream) { wire::read<UseReply>(stream); });
  expectReadsExactly(wordStream({7, 1, 1, 0, 8, 50, 3}), [](DataStream& stream) { wire::read<UseReply>(stream); });
}

// The bodies end right after counts of 2^31 - 1 and 2^32 - 1. The reader must fail on the missing
// entries and must not reserve memory for the count first.
TEST_F(BagModelTest, AbsurdCountsFailWithoutReservingAnything) {
  for (const std::int64_t count : {0x7fffffffLL, 0xffffffffLL}) {
    DataStream sale = wordStream({7, 1, 50, 3, 5, 0, 70, 0, count});
    EXPECT_THROW(wire::read<SellReply>(sale), EndOfDataError);
    DataStream use = wordStream({7, 1, 1, 0, 8, 50, 0, 2, count});
    EXPECT_THROW(wire::read<UseReply>(use), EndOfDataError);
  }
}

TEST_F(BagModelTest, TheBagTakesTheShipsChangedCountsAndStacksOnRequest) {
  rt::facade().registerCommand<BagCommand>(BagCommand::NAME);
  // The command needs the sprite as the place for its view, and the bag listens for changes only
  // after this.
  rt::sendNotification(BagCommand::NAME, rt::make<Sprite>());
  held(1, 50, 4);
  held(2, 50, 6);
  GoodDataVO emptied, fewer;
  emptied.id = 1;
  fewer.id = 2, fewer.maxNum = 5;
  rt::sendNotification(GoodsNote::CHANGE_GOODS,
                       rt::ValueList{rt::make<GoodDataVO>(emptied), rt::make<GoodDataVO>(fewer)});
  const auto bag = GoodsVO::getInstance();
  ASSERT_EQ(bag->allgoodsArr.size(), 1u);
  EXPECT_EQ(bag->allgoodsArr[0]->maxNum, 5);
  EXPECT_EQ(bag->daojuArr.size(), 1u);

  // Listening starts after the setup, so notes holds just the stack request.
  overhear(SwapNoteStr::SWAP_SEND_COMMAND);
  BagMediator::sendGoodsDuiDie(2, 7);
  ASSERT_EQ(notes.size(), 1u);
  const auto request = notes.back().body.cast<MessageVO>();
  EXPECT_EQ(request->messageID, kStackRequest);
  DataStream body(request->outgoingBody().bytes());
  // The request is two zero words followed by the two arguments in the order they were passed.
  EXPECT_EQ(wire::read<StackRequestWords>(body).words, (std::array<int, 4>{0, 0, 2, 7}));
  expectReadsExactly(wordStream({7, 1, 2, 0, 0, 7, 11, 0}), [](DataStream& stream) { wire::read<StackReply>(stream); });
}

}  // namespace
}  // namespace kesra::test
