/*
 * Checks two containers of the scene, a quadtree that files values by position and a list of role
 * objects found by key or record field, through runs of calls in which later results rest on
 * earlier ones.
 */
#include "support/AppTest.h"
#include "world/scene/QTree.h"
#include "world/scene/role/RoleData.h"

namespace kesra::test {

using SceneContainersTest = AppTest;

TEST_F(SceneContainersTest, AQuadTreeCellHoldsItsLeftAndTopEdges) {
  const auto tree = rt::make<QTree>(rt::Rect{0, 0, 800, 800}, 1);
  // The cells meet at 400, and a point on that line goes right or down: x 400 lands in q1, while x
  // 399 with y 400 lands in q3. The outer edge at 800 is outside.
  EXPECT_EQ(tree->add("a", 400, 100), tree->q1);
  EXPECT_EQ(tree->add("b", 399, 400), tree->q3);
  EXPECT_FALSE(tree->add("c", 800, 100));
  // A query returns the contents of the cells it meets, so this one finds "a" although (400, 100)
  // lies outside it. The next rectangle ends at 400 and only touches the neighbouring cells, which
  // is not enough.
  EXPECT_EQ(tree->getDataInRect({790, 390, 5, 5}), rt::ValueList{"a"});
  EXPECT_TRUE(tree->getDataInRect({0, 0, 400, 400}).empty());

  // A position outside the tree leaves the value in its old cell.
  EXPECT_EQ(tree->q1->reinsert("a", 900, 900), tree->q1);
  EXPECT_EQ(tree->q1->reinsert("a", 500, 500), tree->q2);
  EXPECT_TRUE(tree->q1->data.empty());
  EXPECT_FALSE(tree->remove("a", 10, 10));
  EXPECT_EQ(tree->remove("a"), tree->q2);
  EXPECT_EQ(tree->getDataInRect(tree->rect), rt::ValueList{"b"});
}

TEST_F(SceneContainersTest, RoleDataCountsLiveEntriesAndSearchesLoosely) {
  struct Numbered : BaseObject {
    explicit Numbered(int id) { record_ = rt::ValueMap{{"id", id}}; }
  };
  const rt::Ref<BaseObject> first = rt::make<Numbered>(5), second = rt::make<Numbered>(6);
  RoleData store;
  store.pushValue(first, 1);
  store.pushValue(second, 1);
  // The second object took over key 1 from the first. Slot 0 is a null in array() that length()
  // does not count.
  EXPECT_EQ(store.length(), 1);
  EXPECT_EQ(store.array(), (RoleData::Objects{nullptr, second}));

  store.remove(second);
  EXPECT_FALSE(store.getValueByDicKey(1));
  store.pushValue(first, 1);
  store.pushValue(second);
  // No record is set here: the object counts in length(), yet even the wildcard search passes over
  // it.
  store.pushValue(rt::make<BaseObject>());
  EXPECT_EQ(store.length(), 3);
  EXPECT_EQ(store.searchObject("id", "5"), first);
  EXPECT_EQ(store.searchAllObject("*", "*"), (RoleData::Objects{first, second}));

  store.setObject("id", 6, &rt::Node::setVisible, false);
  EXPECT_FALSE(second->visible());
  EXPECT_EQ(store.removeObject("id", 5), RoleData::Objects{first});
  EXPECT_EQ(store.length(), 2);
}

}  // namespace kesra::test
