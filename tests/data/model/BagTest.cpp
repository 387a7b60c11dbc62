/*
 * Tests the shared bag, which keeps each stack in a list of all goods and in one for its kind. The
 * tests add, take from and replace stacks, and compare the lists after that, since both must
 * agree; the last one checks what an item's sheet entry puts into a record.
 */
#include "ModelTest.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/utils/XMLHelper.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bag : public ModelTest {
 public:
  static constexpr int kRope = 50, kMap = 51, kBlade = 90;

  static rt::Ref<GoodDataVO> stack(int id, int itemID, int count) {
    // The last three words are one attribute, with 8 as its value.
    DataStream body = wordStream({id, itemID, 0, 0, 0, count, 0, 0, 0, 1, 7, 8});
    return GoodsVO::readGoodDataVO(body);
  }

  static std::vector<int> counts(const GoodsList& list) {
    std::vector<int> result;
    for (const auto& goods : list) result.push_back(goods->maxNum);
    return result;
  }

  rt::Ref<GoodsVO> bag = GoodsVO::getInstance();
};

TEST_F(Bag, AStackTakesItsNewCountUnlessItIsOverfull) {
  expectFault("ItemSystem_Item");
  bag->addGoods(stack(1, kRope, 0));
  // Item 404 has no entry in the sheet, which causes the expected fault and adds nothing, just
  // like the count of 0 above.
  bag->addGoods(stack(1, 404, 1));
  EXPECT_THAT(bag->allgoodsArr, IsEmpty());

  bag->addGoods(stack(1, kRope, 3));
  bag->addGoods(stack(1, kRope, 5));
  // The count 5 replaced 3, but with `true` the 6 is added, giving 11. That stack is overfull, so
  // the 2 after it becomes an entry of its own.
  bag->addGoods(stack(1, kRope, 6), true);
  bag->addGoods(stack(1, kRope, 2));
  bag->addGoods(stack(2, kMap, 1));
  EXPECT_THAT(counts(bag->daojuArr), ElementsAre(11, 2));
  EXPECT_THAT(counts(bag->allgoodsArr), ElementsAre(11, 2, 1));
  EXPECT_EQ(bag->numberById(kRope), 13);
  EXPECT_THAT(counts(GoodsVO::backCurrentGoodsArr(bag->allgoodsArr, 0, 2)), ElementsAre(11, 2));
  EXPECT_THAT(counts(GoodsVO::backCurrentGoodsArr(bag->allgoodsArr, 2, 2)), ElementsAre(1));
}

TEST_F(Bag, RemovingNeverLeavesAnEmptyOrNegativeStack) {
  // Taking 0 removes the whole stack, and so does taking 6 of 5.
  const std::pair<int, std::vector<int>> cases[] = {{2, {3}}, {5, {}}, {0, {}}, {6, {}}};
  for (const auto& [taken, left] : cases) {
    bag->clear();
    bag->addGoods(stack(1, kRope, 5));
    // No stack has the id 2, so this must change nothing.
    bag->removeGoods(2, taken);
    bag->removeGoods(1, taken);
    EXPECT_EQ(counts(bag->allgoodsArr), left);
    EXPECT_EQ(counts(bag->daojuArr), left);
  }
}

TEST_F(Bag, AChangedStackReplacesTheHeldOneInBothLists) {
  bag->addGoods(stack(1, kBlade, 1));
  const auto changed = stack(1, kBlade, 2);
  bag->changeGoodsData(changed);
  // An unknown id is ignored, not added.
  bag->changeGoodsData(stack(2, kBlade, 1));
  EXPECT_THAT(bag->allgoodsArr, ElementsAre(changed));
  EXPECT_THAT(bag->baowuArr, ElementsAre(changed));
  EXPECT_EQ(changed->attributeArr.at(0).attributeValue, 8);
  bag->changeGoodsData(stack(1, kBlade, 0));
  EXPECT_THAT(bag->baowuArr, IsEmpty());
}

TEST_F(Bag, ATreasureKnowsItsKindSlotAndProperty) {
  const auto blade = GoodsVO::readGoodsExcel(rt::make<GoodDataVO>(), XMLHelper::getItemVO(kBlade));
  EXPECT_EQ(blade->treasureTypeName, "Sword");
  EXPECT_THAT((std::array{blade->slotID, blade->propType, blade->propNum, blade->nextPropNum}),
              ElementsAre(4, 1, 100, -1));
  EXPECT_EQ(GoodsVO::idTransformationGoods(kRope)->slotID, -1);
  EXPECT_FALSE(GoodsVO::idTransformationGoods(404));
  // A goods record is no sheet entry, so the result is null.
  EXPECT_FALSE(GoodsVO::readGoodsExcel(rt::make<GoodDataVO>(), blade));
}

}  // namespace
}  // namespace kesra::test
