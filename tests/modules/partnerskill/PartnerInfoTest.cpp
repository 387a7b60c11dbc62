/*
 * Checks how the partner skill module turns plain values, partner stats, the role's balances and a
 * level grid into the texts and numbers it shows. The currency and level tests fill shared state
 * before they call, because those functions take only an id or an amount and look the rest up.
 */
#include "data/model/ModelTest.h"
#include "data/model/partner/CompanionVO.h"
#include "modules/partnerskill/model/PartnerInfo.h"
#include "modules/partnerskill/model/PartnerSkillProxy.h"

namespace kesra::test {
namespace {

using namespace partnerskill;

using PartnerInfoTest = ModelTest;

// A unit starts only past its threshold: 100'000 stays in full, while 100'001 becomes 10万. No
// fraction is shown.
TEST_F(PartnerInfoTest, MoneyIsShortenedAboveItsStrictThresholds) {
  const std::pair<double, std::string> cases[] = {
      {99'999, "99999"},
      {100'000, "100000"},
      {100'001, "10万"},
      {100'000'000, "10000万"},
      {100'000'001, "1亿"},
      {123'456'789, "1亿"},
      {1'000'000'000'000, "10000亿"},
      {1'000'000'000'001, "1兆"},
      {0, "0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(getMoneyString(value), text) << value;
}

// 0.1234 is 12.34 percent; it is cut to the tenth, 12.3, and then printed with two decimals.
TEST_F(PartnerInfoTest, RatesShowTwoDecimalsOfTheirTenths) {
  EXPECT_EQ(rateText(0.1234), "12.30%");
  EXPECT_EQ(rateText(0), "0.00%");
  EXPECT_EQ(rateText(1.05), "105.00%");
  EXPECT_EQ(rateText(0.00125), "0.10%") << "halves go up";
}

TEST_F(PartnerInfoTest, ThePowerTipNamesTheAttackOfItsType) {
  EXPECT_TRUE(powerTips(nullptr).empty());
  const auto stats = rt::make<CompanionVO>();
  stats->atcType = 2;
  stats->dexAtc = 321;
  stats->critRate = 0.25;
  const auto lines = powerTips(stats);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "<font color='#FFF799'>技巧攻击：321</font>");
  EXPECT_EQ(lines[9], "<font color='#FFF799'>暴击率：25.00%</font>");
}

// Currency 2 adds both balances, 40 + 2 = 42, while 6 counts gold alone. An unknown id gives an
// empty name and zero.
TEST_F(PartnerInfoTest, CostsComeFromTheirCurrency) {
  role()->gold = 40;
  role()->giftGold = 2;
  role()->goldFavour = 7;
  using Cost = std::pair<std::string, double>;
  EXPECT_EQ(costCurrency(2), Cost("金币", 42));
  EXPECT_EQ(costCurrency(6), Cost("金币", 40));
  EXPECT_EQ(costCurrency(9), Cost("橙色好感度", 7));
  EXPECT_EQ(costCurrency(0), Cost("", 0));
}

// The result is the highest level whose Exp does not exceed the amount: 250 lies between 100 and
// 300, so level 2. An amount below the first row gives 0.
TEST_F(PartnerInfoTest, TheInheritanceTextFindsTheLevelOfAnAmount) {
  putGrid("MonsterSystem_UpgradeExp", {"Level", "Exp"}, {{1, 0}, {2, 100}, {3, 300}, {4, 1000}});
  EXPECT_EQ(PartnerSkillProxy::showInfoTxtLv(250), 2);
  EXPECT_EQ(PartnerSkillProxy::showInfoTxtLv(1250), 4) << "at or above the last row";
  EXPECT_EQ(PartnerSkillProxy::showInfoTxtLv(100), 2);
  EXPECT_EQ(PartnerSkillProxy::showInfoTxtLv(-1), 0);
}

}  // namespace
}  // namespace kesra::test
