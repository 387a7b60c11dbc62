#include <algorithm>
#include <numeric>

#include "data/model/ModelTest.h"
#include "data/model/activity/ErnieMessages.h"
#include "data/model/goods/GoodsVO.h"
#include "modules/turnplate/model/business/TurnPlateProxy.h"
#include "modules/turnplate/model/business/TurnPlateTiers.h"
#include "modules/turnplate/model/vo/TurnPlateVO.h"
#include "modules/turnplate/view/component/TurnPlateWnd.h"
#include "modules/turnplate/view/component/executor/TurnPlateWndRunningExecutor.h"
#include "modules/turnplate/view/component/executor/TurnPlateWndTimerExecutor.h"

namespace kesra::test {
namespace {

using namespace turnplate;

constexpr int kWheel = 301;
constexpr char kWheelName[] = "春节大转盘";
constexpr double kHourMs = 3'600'000;

/// A list of the wheel: spending pairs, then the count of the winners that follow.
std::vector<std::int64_t> wheelList(int activity, int freeNum, std::vector<std::int64_t> spending = {},
                                    int winners = 0) {
  std::vector<std::int64_t> words{0, 0, activity, 0, 0, freeNum, 0, 0, std::int64_t(spending.size() / 2)};
  words.insert(words.end(), spending.begin(), spending.end());
  words.push_back(winners);
  return words;
}

/// A successful result of 40 favour with the gift gold 777, that leaves stack 7 with `left` items.
std::vector<std::int64_t> wheelResult(int activity, int left, int prize) {
  return {0, 0, activity, 0,    0, 0, 100, 0, 200, 0,  777, 0,   1, 7,    50,
          0, 0, 0,        left, 0, 0, 0,   0, 1,   17, 40,  940, 0, prize};
}

class TurnPlateTest : public ModelTest {
 protected:
  TurnPlateTest() {
    putGrid(
        "ErnieBonus_ErnieBonus", {"id", "ActivityName", "Condition", "Bouns", "CurrentType", "Cost"},
        {{2, kWheelName, "12:100", 20, 6, 20}, {1, kWheelName, "11:1000", 10, 6, 50}, {3, kWheelName, "", 30, 1, 5}});
    putGrid("MssionSystem_MissionConditionTemp",
            {"MissionCondition_Id", "MissionCondition_Type", "MissionCondition_Value"},
            {{11, 70, "6"},
             {12, 71, "2"},
             {13, 71, "5"},
             {14, 71, "6"},
             {15, 71, "3"},
             {16, 71, "10000"},
             {17, 71, "20001"},
             {18, 71, "91"},
             {19, 8, "6"},
             {20, 71, "1"}});
    putGrid("ItemSystem_BoxData", {"id", "Box_ID", "Bonus", "desc"},
            {{102, 10, "8:50,0,2", "Rope x2"}, {101, 10, "17:40", "Favour"}, {201, 20, "8:50,0,1", "Rope"}});
    putGrid("ItemSystem_Item", {"Item_Id", "Item_Name", "Item_Type", "Stack_Limit"},
            {{50, "Rope", 1, 10}, {20001, "Token", 1, 99}});
    role()->gold = 80;
    role()->giftGold = 30;
    role()->silver = 5;
    proxy = rt::make<TurnPlateProxy>();
    rt::facade().registerProxy(proxy);
    proxy->m_Data->m_ActivityID = kWheel;
    proxy->m_Data->m_CurrActivityStr = kWheelName;
  }

  static void held(int id, int itemID, int count) {
    const auto goods = rt::make<GoodDataVO>();
    goods->id = id;
    goods->itemID = itemID;
    goods->maxNum = count;
    GoodsVO::getInstance()->addGoods(goods);
  }

  static rt::Ref<Msg20297> listOf(const std::vector<std::int64_t>& words) {
    DataStream body = wordStream(words);
    return wire::read<rt::Ref<Msg20297>>(body);
  }
  static rt::Ref<Msg20298> resultOf(const std::vector<std::int64_t>& words) {
    DataStream body = wordStream(words);
    return wire::read<rt::Ref<Msg20298>>(body);
  }

  rt::Ref<TurnPlateProxy> proxy;
};

TEST_F(TurnPlateTest, TheRepliesReadEveryFieldAndNoShortBody) {
  DataStream list = wordStream(wheelList(kWheel, 2, {6, 300, 51003, 4, 6, 500}, 1));
  list.setPosition(list.length());
  wire::write(list, ErnieReward{"Ada", 4, 101});
  list.setPosition(0);
  expectReadsExactly(list, [](DataStream& body) { wire::read<rt::Ref<Msg20297>>(body); });
  const auto read = wire::read<rt::Ref<Msg20297>>(list);
  EXPECT_EQ(read->consumed(6), 500);  // The later pair of a coin type holds.
  EXPECT_EQ(read->consumed(51003), 4);
  EXPECT_EQ(read->consumed(2), 0);
  ASSERT_EQ(read->rewardArr.size(), 1u);
  EXPECT_EQ(read->rewardArr[0].name, "Ada");
  // A wall-clock time, beyond 32 bits: the low half unsigned, then the high half.
  std::vector<std::int64_t> late = wheelList(kWheel, 1);
  late[6] = 2'703'670'272;
  late[7] = 418;
  EXPECT_EQ(listOf(late)->freeNumLastTime, 1'798'000'000'000.0);

  expectReadsExactly(wordStream(wheelResult(kWheel, 3, 102)), [](DataStream& body) {
    const auto result = wire::read<rt::Ref<Msg20298>>(body);
    EXPECT_EQ(result->lijin, 777);
    EXPECT_EQ(result->rewardId, 102);
  });
}

TEST_F(TurnPlateTest, ConditionsCompareTheHoldingsOfTheirCoinType) {
  held(7, 20001, 2);
  const auto list = listOf(wheelList(kWheel, 1));
  struct Case {
    int condition;
    double amount;
    bool holds;
  };
  for (const auto& [condition, amount, holds] : std::initializer_list<Case>{
           {12, 110, true},   // gold and gift gold
           {12, 111, false},  //
           {13, 30, true},    // gift gold alone
           {14, 81, false},   // gold alone
           {20, 5, true},     // silver
           {15, 0, false},    // an other coin type is never enough
           {16, 0, false},    // item ids start above 10000
           {17, 2, true},     // the bag's count of the item
           {17, 3, false},    //
           {18, 1, true},     // the list's free spins
           {11, 1, false},    // spent, of a type the list lacks
           {11, 0, true},     //
           {19, 1e9, true},   // a condition about something else
           {99, 1e9, true},   // a condition without a row
       }) {
    EXPECT_EQ(TurnPlateTiers::conditionHolds(condition, amount, *list), holds) << condition << " " << amount;
  }
}

TEST_F(TurnPlateTest, TheFirstTierByIdThatHoldsGivesThePrizes) {
  proxy->onRecieve(listOf(wheelList(kWheel, 1, {6, 1000})));
  EXPECT_EQ(rt::toInt(proxy->m_Data->m_CurrErnieInfo["id"]), 1);
  ASSERT_EQ(proxy->m_Data->m_BonusList.size(), 2u);
  EXPECT_EQ(rt::toInt(proxy->m_Data->m_BonusList[0]["id"]), 101);
  EXPECT_EQ(proxy->m_Data->m_CurrFreeNum, 1);

  proxy->onRecieve(listOf(wheelList(kWheel, 0)));
  EXPECT_EQ(rt::toInt(proxy->m_Data->m_CurrErnieInfo["id"]), 2);

  // Replies of the other draw activities change nothing.
  proxy->onRecieve(listOf(wheelList(123, 3)));
  EXPECT_EQ(proxy->m_Data->m_CurrFreeNum, 0);
}

TEST_F(TurnPlateTest, AResultSetsTheMoneyAndStacksAtOnceAndItsRewardsOnce) {
  held(7, 50, 5);
  proxy->onRecieve(listOf(wheelList(kWheel, 0, {6, 1000})));
  proxy->onRecieve(resultOf(wheelResult(kWheel, 3, 102)));
  EXPECT_EQ(role()->gold(), 200);
  EXPECT_EQ(role()->silver(), 100);
  // The record says what is left of the stack, not what was taken.
  EXPECT_EQ(GoodsVO::getInstance()->numberById(50), 3);
  EXPECT_EQ(proxy->m_Data->m_CurrSelectIndex, 1);
  EXPECT_EQ(role()->giftGold(), 30);

  // The next result brings the rewards of this one first; a prize outside the list keeps the slot.
  proxy->onRecieve(resultOf(wheelResult(kWheel, 0, 999)));
  EXPECT_EQ(role()->giftGold(), 777);
  EXPECT_EQ(GoodsVO::getInstance()->numberById(50), 0);
  EXPECT_EQ(proxy->m_Data->m_CurrSelectIndex, 1);

  role()->giftGold = 1;
  proxy->applyPendingRewards();
  EXPECT_EQ(role()->giftGold(), 777);
  role()->giftGold = 1;
  proxy->applyPendingRewards();
  EXPECT_EQ(role()->giftGold(), 1);

  // A refusal applies nothing of its own.
  proxy->onRecieve(resultOf({0, 0, kWheel, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  proxy->applyPendingRewards();
  EXPECT_EQ(role()->gold(), 200);
  EXPECT_EQ(role()->giftGold(), 1);
}

TEST_F(TurnPlateTest, TheCountdownTakesEachDigitModuloItsRange) {
  using Timer = TurnPlateWndTimerExecutor;
  EXPECT_EQ(Timer::timeText(3 * kHourMs + 5 * 60'000 + 9'000), "03:05:09");
  EXPECT_EQ(Timer::timeText(27 * kHourMs), "27:00:00");
  EXPECT_EQ(Timer::timeText(100 * kHourMs), "00:00:00");
  EXPECT_EQ(Timer::costLine(3, 3, 0, "01:00:00"), "<font color='#ffff00'>免费次数:3/3</font>");
  EXPECT_EQ(Timer::costLine(1, 3, 0, "01:00:00"), "<font color='#ffff00'>免费次数:1/3</font>  免费次数恢复:01:00:00");
  EXPECT_EQ(Timer::costLine(0, 3, 20, "01:00:00"), "<font color='#ffff00'>消耗金币:20</font>  免费次数恢复:01:00:00");
}

TEST_F(TurnPlateTest, TheWindowIsModalFromItsMaking) {
  // The shade is there before the layout comes, so it covers the stage from the first frame the window is shown.
  EXPECT_TRUE(rt::make<TurnPlateWnd>()->mode());
}

TEST_F(TurnPlateTest, ASpinToTheLitSlotMakesWholeTurnsAndSlowsAtTheEnd) {
  const auto window = rt::make<TurnPlateWnd>();
  const auto spin = rt::make<TurnPlateWndRunningExecutor>(window);
  for (const int target : {0, 5, 5}) {
    const int from = spin->litSlot();
    spin->startPlay(target);
    int calls = 0, advances = 0, last = from, sinceAdvance = 0;
    std::vector<int> gaps;
    while (spin->isRunning()) {
      spin->step();
      ++calls;
      ++sinceAdvance;
      if (spin->litSlot() != last) {
        last = spin->litSlot();
        ++advances;
        gaps.push_back(std::exchange(sinceAdvance, 0));
      }
      ASSERT_LT(calls, 10'000);
    }
    EXPECT_EQ(spin->litSlot(), target);
    // s - c + 12 t advances, for 6 to 8 whole turns t.
    EXPECT_EQ((advances - (target - from)) % 12, 0);
    const int turns = (advances - (target - from)) / 12;
    EXPECT_TRUE(turns >= 6 && turns <= 8) << advances;
    EXPECT_EQ(gaps.front(), 2);  // The first advance comes on the second call.
    // Then every call advances, until the last sixteen: each of those comes 18 - r calls after the advance made with
    // R = r.
    std::vector<int> slowing(gaps.end() - 16, gaps.end()), expected(16);
    std::iota(expected.begin(), expected.end(), 2);
    EXPECT_EQ(slowing, expected);
    EXPECT_TRUE(std::all_of(gaps.begin() + 1, gaps.end() - 16, [](int gap) { return gap == 1; }));
  }
}

}  // namespace
}  // namespace kesra::test
