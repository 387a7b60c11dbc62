/*
 * Checks the AMF3 reader and writer against byte strings. The first table is compared in both
 * directions, so it fixes the exact bytes the writer chooses. The second holds forms that are only
 * read, and compares them as JSON text. The rest covers lists that share objects or key layouts,
 * and input whose lengths, references or depth must be refused.
 */
#include "runtime/codec/Amf3.h"

#include <gtest/gtest.h>

#include "runtime/codec/Json.h"
#include "runtime/codec/Xml.h"
#include "support/Hex.h"

namespace rt {
namespace {

using kesra::test::hex;

TEST(Amf3, ReadsAndWritesBytesWorkedOutByHand) {
  // Copies of this value refer to the same list, which lets the tables below expect a back
  // reference instead of a second copy.
  const Value shared = ValueList{1};
  // Integers carry 7 bits per byte with the high bit meaning "more", so 128 is 81 00. They cover
  // 29 bits with sign, so 0x10000000 no longer fits and becomes a double. References count from 0:
  // in the list with the date, the outer list is 0, the date 1 and the shared list 2, written as 2
  // * 2 = 04. Empty strings are never referred to.
  const std::pair<Value, const char*> cases[] = {
      {Value(), "01"},
      {true, "03"},
      {127, "04 7f"},
      {128, "04 81 00"},
      {0x4000, "04 81 80 00"},
      {0x200000, "04 80 c0 80 00"},
      {-1, "04 ff ff ff ff"},
      {-0x10000000, "04 c0 80 80 00"},
      {0x10000000, "05 41 b0 00 00 00 00 00 00"},
      {1.5, "05 3f f8 00 00 00 00 00 00"},
      {Bytes{7, 8}, "0c 05 07 08"},
      {ValueList{"ab", "", "ab"}, "09 07 01  06 05 61 62  06 01  06 00"},
      {ValueList{Date{2}, shared, shared}, "09 07 01  08 01 40 00 00 00 00 00 00 00  09 03 01 04 01  09 04"},
      {ValueList{ValueMap{{"a", 1}}, ValueMap{{"a", 2}}}, "09 05 01  0a 0b 01 03 61 04 01 01  0a 01 00 04 02 01"},
      {ValueMap{{"", 1}, {"a", 2}}, "0a 1b 01 01 04 01 03 61 04 02 01"},
  };
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(amf3::encode(value), hex(bytes)) << bytes;
    EXPECT_TRUE(deepEqual(amf3::decode(hex(bytes)), value)) << bytes;
  }
  const Value twice = amf3::decode(amf3::encode(ValueList{shared, shared}));
  // Equal contents would not be enough: an edit through one entry has to show in the other, as it
  // did before encoding.
  EXPECT_EQ(twice[0].identity(), twice[1].identity());
  EXPECT_EQ(Xml::from(amf3::decode(amf3::encode(Xml::parse("<a x='1'/>").toValue()))).integer("x"), 1);
}

TEST(Amf3, ReadsWhatOnlyOtherWritersMake) {
  // Covers typed objects, a list with named members, vectors and a dictionary. The same four bytes
  // ff read as -1 in the signed vector and as 4294967295 in the unsigned one. In the last case a
  // key comes twice in one object, and the later value wins.
  const std::pair<const char*, const char*> cases[] = {
      {"09 05 01  0a 23 03 50 03 78 03 79 04 01 04 02  0a 01 04 03 04 04", R"([{"x":1,"y":2},{"x":3,"y":4}])"},
      {"09 03 03 6b 04 05 01 02", R"({"0":false,"k":5})"},
      {"0d 05 00 ff ff ff ff 00 00 00 02", "[-1,2]"},
      {"0e 03 00 ff ff ff ff", "[4294967295]"},
      {"10 03 00 03 2a 00", "[null]"},
      {"11 03 00 04 07 06 03 61", R"({"7":"a"})"},
      {"09 05 01  0a 0b 01 03 61 04 01 00 04 02 01  0a 01 00 04 03 00 04 04 01", R"([{"a":2},{"a":4}])"},
  };
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(json::write(amf3::decode(hex(bytes))), expected);
}

TEST(Amf3, RowsThatShareTheirKeysStayIndependent) {
  // The third row has the keys of the first two in another order, and the comparison as text
  // requires that order to survive.
  const auto text = R"([{"a":1,"b":{"a":5}},{"a":2,"b":{"c":6}},{"b":3,"a":4}])";
  const Value rows = amf3::decode(amf3::encode(json::parse(text)));
  EXPECT_EQ(json::write(rows), text);
  // Rows with equal keys may share their layout in the encoded bytes, but removing a key from one
  // must not touch its neighbour.
  rows[0].map().erase("a");
  EXPECT_EQ(rows[1]["a"], Value(2));
}

TEST(Amf3, RefusesDamagedAndUnboundedInput) {
  // Among these are empty input, an unknown type, a reference to a string that was never read (06
  // 02) and lengths far beyond the data (06 ff ff ff ff).
  for (const char* bytes : {"", "12 01", "06 02", "06 ff ff ff ff", "09 ff ff ff ff 01", "09 03 01 09 00", "0a 07 01",
                            "0a 05", "0c 09 00", "0a ff ff ff f3 01"}) {
    EXPECT_THROW(amf3::decode(hex(bytes)), CodecError) << bytes;
  }
  std::string deep;
  // Each three bytes open a list with one element, so 300,000 bytes nest 100,000 deep. A depth
  // limit has to stop this before the call stack runs out.
  for (int i = 0; i < 100000; ++i) deep += "090301";
  EXPECT_THROW(amf3::decode(hex(deep)), CodecError);

  // Flat as bytes, but each list refers to the one before it.
  ValueList chain{ValueList{}};
  for (int i = 0; i < 2 * kMaxNesting; ++i) chain.emplace_back(ValueList{chain.back()});
  EXPECT_THROW(amf3::decode(amf3::encode(chain)), CodecError);

  const Value loop = ValueList{};
  loop.list().push_back(loop);
  EXPECT_THROW(amf3::encode(loop), CodecError);
  // The list holds itself and would never be released; emptying it breaks the cycle.
  loop.list().clear();
}

}  // namespace
}  // namespace rt
