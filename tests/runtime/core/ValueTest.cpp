/*
 * Checks how values turn into whole numbers, reals and text, how lists and maps behave when they
 * grow or are shared, and how text is measured. Most conversion cases sit in tables of input and
 * expected result. Text positions are UTF-16 units, though the strings themselves hold UTF-8.
 */
#include "runtime/core/Value.h"

#include <gmock/gmock.h>

#include <cmath>

#include "runtime/core/Text.h"

namespace rt {
namespace {

// The part left of the point is kept modulo 2^32 as a signed number, so 2^32 + 1 gives 1 and 2^31
// gives INT32_MIN.
TEST(ValueTest, WholeNumbersAreCutTowardZeroAndWrap) {
  const std::pair<Value, int> cases[] = {
      {-2.9, -2},          {4294967297.0, 1}, {2147483648.0, INT32_MIN},
      {-4294967297.0, -1}, {NAN, 0},          {1e300, 0},
      {" 12 ", 12},        {"0x1F", 31},      {"-3.7", -3},
      {"1e3", 1000},       {"12px", 0},       {"nan", 0},
      {"--1", 0},          {"", 0},           {Value(), 0},
      {true, 1},           {"0x", 0},         {"0xFFFFFFFF", -1},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(toInt(value), expected) << toText(value);
  EXPECT_TRUE(std::isnan(toNumber("junk")));
}

TEST(ValueTest, RealsPrintInTheirShortestForm) {
  const std::pair<Value, const char*> cases[] = {
      {2.0, "2"},      {-0.0, "0"},    {0.1 + 0.2, "0.30000000000000004"},    {1e15, "1000000000000000"},
      {1e21, "1e+21"}, {1e-7, "1e-7"}, {ValueList{1, "a", true}, "1,a,true"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(toText(value), expected);
}

TEST(ValueTest, AListThatUnfoldsWithoutEndIsNoText) {
  Value list = ValueList{std::string(1000, 'x'), 2};
  EXPECT_TRUE(toText(list).ends_with("x,2"));
  // Each turn doubles the text, so 60 turns stand for 2^60 copies of some 1000 letters, which no
  // memory could hold.
  for (int i = 0; i < 60; ++i) list = ValueList{list, list};
  EXPECT_THROW(toText(list), RangeError);
}

TEST(ValueTest, AMapKeepsItsOrderThroughGrowthAndErasing) {
  ValueMap map;
  for (int i = 99; i >= 0; --i) map.set(toText(i), i);
  map.set("50", "changed");
  map.erase("99");
  EXPECT_EQ(map.keyAt(0), "98");
  // "50" went in at index 49 and kept that place when set again; erasing the first key moves it to
  // 48.
  EXPECT_EQ(map.valueAt(48), Value("changed"));
  EXPECT_EQ(map.get("3"), Value(3));
  EXPECT_FALSE(map.contains("99"));
}

TEST(ValueTest, RowsThatShareKeysStayApartAndCopiesOfAValueDoNot) {
  const Value first = ValueMap{{"id", 1}};
  const Value second = ValueMap(first.map(), {2});
  Value(second).map().set("name", "Bo");
  EXPECT_EQ(second["name"], Value("Bo"));
  EXPECT_EQ(first.size(), 1u);
  EXPECT_TRUE(first["name"]["deeper"][3].isNone());
  EXPECT_THROW(first.list(), TypeError);
}

TEST(TextTest, LengthsAndCutsCountUtf16Units) {
  EXPECT_EQ(text::length("a海😀"), 4);
  EXPECT_EQ(text::substr("帆船😀港", 2, 2), "😀");
  EXPECT_EQ(text::slice("帆船港", -2, -1), "船");
  EXPECT_EQ(text::indexOf("😀海", "海"), 2);
  // Half of a surrogate pair cannot stand alone, so the cut yields U+FFFD.
  EXPECT_EQ(text::substr("😀", 0, 1), "\uFFFD");
  EXPECT_EQ(text::toUtf16("\xE6\xB5z"), u"\uFFFDz");
  EXPECT_THAT(text::split(",a,", ","), testing::ElementsAre("", "a", ""));
}

}  // namespace
}  // namespace rt
