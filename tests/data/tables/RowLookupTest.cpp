/*
 * Checks the generic row lookups of XMLHelper on one sheet of five rows: by id, by column values,
 * by a filter text and as a list. The fixture installs the sheet before each test, and results are
 * mostly compared as row ids in order. Rows found by id or column are shared with the sheet,
 * whereas a filtered sheet is a copy.
 */
#include "data/utils/XMLHelper.h"
#include "runtime/core/Log.h"
#include "support/AppTest.h"
#include "support/Tables.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RowLookupTest : public AppTest {
 protected:
  RowLookupTest() {
    // The cells are deliberately mixed: a level given as text, one with a fraction, a name that
    // reads as a number and a name that is the number 0. The ids are unsorted so that sheet order
    // shows in results.
    putGrid("Crew", {"id", "Lv", "Ship", "Name"},
            {{7, 4, 1, "Ada"}, {3, 2, 2, "12"}, {5, "3", 1, "Bo"}, {9, 5.9, 2, 0}, {1, 4, 2, "Cy"}});
  }

  static std::vector<int> ids(const XMLHelper::Rows& rows) {
    std::vector<int> result;
    for (const rt::Value& row : rows) result.push_back(rt::toInt(row["id"]));
    return result;
  }
};

TEST_F(RowLookupTest, ANumberAndItsTextNameTheSameSharedRow) {
  EXPECT_EQ(rt::toText(XMLHelper::getData("Crew", 5)["Name"]), "Bo");
  EXPECT_EQ(XMLHelper::getData("Crew", "5"), XMLHelper::getData("Crew", 5));
  EXPECT_EQ(XMLHelper::getDataByKey("Crew", {"Name"}, {"Bo"}).at(0), XMLHelper::getData("Crew")["5"]);
}

// findData, a negative id and a column value without a match stay silent. An unknown id passed to
// getData and an unknown sheet are faults.
TEST_F(RowLookupTest, MissingDataIsReportedUnlessItIsAnOrdinaryAnswer) {
  EXPECT_FALSE(XMLHelper::findData("Crew", 8));
  EXPECT_FALSE(XMLHelper::getData("Crew", -1));
  EXPECT_THAT(XMLHelper::getDataByKey("Crew", {"Ship"}, {3}), IsEmpty());
  EXPECT_EQ(rt::faultCount(), 0);

  expectFault("Crew 8");
  // A search by column asks for the sheet name with "_field" appended, so the fault carries that
  // name.
  expectFault("Ghosts_field");
  expectFault("Wrecks");
  EXPECT_FALSE(XMLHelper::getData("Crew", 8));
  EXPECT_THAT(XMLHelper::getDataByKey("Ghosts", {"Ship"}, {1}), IsEmpty());
  EXPECT_FALSE(XMLHelper::getXMLData("Wrecks"));
  EXPECT_THAT(XMLHelper::getRows("Wrecks"), IsEmpty());
  EXPECT_TRUE(logged("XML节点不存在Wrecks"));
}

TEST_F(RowLookupTest, AMissingRowIsReportedOnceHoweverOftenAWindowAsksForIt) {
  expectFault("Crew 8");
  for (int refresh = 0; refresh < 3; ++refresh) EXPECT_FALSE(XMLHelper::getData("Crew", 8));
  EXPECT_EQ(rt::faultCount(), 1);
  expectFault("Crew 6");
  EXPECT_FALSE(XMLHelper::getData("Crew", 6));
  EXPECT_EQ(rt::faultCount(), 2) << "another row is another fault";
}

TEST_F(RowLookupTest, FurtherColumnsNarrowOnlyWhenTheirValueOccursSomewhere) {
  const auto find = [](int ship, int level) {
    return ids(XMLHelper::getDataByKey("Crew", {"Ship", "Lv"}, {ship, level}));
  };
  EXPECT_THAT(find(2, 4), ElementsAre(1));
  EXPECT_THAT(find(1, 2), IsEmpty());
  // No row has level 99, so that condition is dropped and all of ship 2 remains. Level 2 does
  // occur, in row 3, so above it narrows ship 1 to nothing. findDataByKey is strict and finds no
  // row.
  EXPECT_THAT(find(2, 99), ElementsAre(3, 9, 1));
  EXPECT_FALSE(XMLHelper::findDataByKey("Crew", {"Ship", "Lv"}, {2, 99}));
  EXPECT_THAT(ids(XMLHelper::getDataByKey(XMLHelper::getData("Crew_field"), {"Ship"}, {2})), ElementsAre(3, 9, 1));
}

TEST_F(RowLookupTest, FiltersCompareAsIntegersAndIgnoreWhatTheyCannotRead) {
  const std::vector<int> all{7, 3, 5, 9, 1};
  // Conditions that cannot be read, such as a single "=", keep every row. Values are cut to
  // integers, so 5.9 passes "Lv==5". Text that is no number counts as 0, so "Name==abc" drops only
  // row 3, whose name is "12".
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"", all},
      {"*", all},
      {"Lv!=3", all},
      {"Lv=3", all},
      {"Lv>1>9", all},
      {"Lv>=4", {7, 9, 1}},
      {"Lv<=3", {3, 5}},
      {"Lv > 2 && Lv<5", {7, 5, 1}},
      {"Lv==5", {9}},
      {"Absent>0", {}},
      {"Name==abc", {7, 5, 9, 1}},
  };
  for (const auto& [where, kept] : cases) {
    EXPECT_EQ(ids(XMLHelper::objectToArray(XMLHelper::getXMLData("Crew", where))), kept) << where;
  }
}

TEST_F(RowLookupTest, AFilteredSheetKeepsItsKeysAndIsTheCallersOwn) {
  const rt::Value copy = XMLHelper::getXMLData("Crew", "Ship==1");
  // Changing a row and erasing another in the copy shows that the rows themselves are copied, not
  // just the outer map.
  copy["7"].map().set("Name", "Zed");
  copy.map().erase("5");
  EXPECT_EQ(rt::toText(XMLHelper::getData("Crew", 7)["Name"]), "Ada");
  EXPECT_EQ(XMLHelper::getData("Crew").size(), 5u);
}

TEST_F(RowLookupTest, ListsSkipEmptyEntriesAndAGivenListIsSortedInPlace) {
  const rt::Value sheet = XMLHelper::getData("Crew");
  sheet.map().set("3", nullptr);
  // Rows 7 and 1 both have level 4 and keep their sheet order. The entry set to null is passed
  // over.
  EXPECT_THAT(ids(XMLHelper::objectToArray(sheet, "Lv")), ElementsAre(5, 7, 1, 9));

  const rt::Value list = XMLHelper::objectToArray(sheet);
  EXPECT_THAT(ids(list.list()), ElementsAre(7, 5, 9, 1));
  // The result is ignored on purpose: the list passed in is itself reordered.
  XMLHelper::objectToArray(list, "id");
  EXPECT_THAT(ids(list.list()), ElementsAre(1, 5, 7, 9));
}

}  // namespace
}  // namespace kesra::test
