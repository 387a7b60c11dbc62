/*
 * Pins the byte layout that messages are built from, starting with the stream's numbers and
 * positions, then text fields, then whole records. A record names its fields once, in fields(),
 * and the same list serves for reading and writing. Reads that run out of bytes must throw
 * EndOfDataError, whether the body was cut or a count promises too much.
 */
#include <gmock/gmock.h>

#include <map>

#include "mdata/Utilities.h"
#include "mdata/WireMessage.h"
#include "runtime/core/Property.h"
#include "support/Hex.h"

namespace kesra {
namespace {

using test::hex;

TEST(DataStream, LongsAreTwoHalvesLowFirst) {
  DataStream stream;
  // Only the low half of a negative number survives here: -1 is written with a high half of 0,
  // while reading does honour a high half of all ones.
  for (const double number : {4294967296.0, 5.0, -1.0}) stream.putLong(number);
  EXPECT_EQ(stream.bytes(), hex("00000000 01000000  05000000 00000000  ffffffff 00000000"));
  DataStream signedOnes(hex("ffffffff ffffffff  05000000 01000000"));
  EXPECT_EQ(signedOnes.getLong(), -1);
  EXPECT_EQ(signedOnes.getLong(), 4294967301);
}

TEST(DataStream, OverwritesInsideGrowsAtTheEndAndNeverReadsShort) {
  DataStream stream(hex("01 02 03"));
  stream.Advance(2);
  stream.PositionSave();
  stream.writeShort(-2);
  // The stream copies its own first two bytes to its end, so source and target are the same
  // buffer.
  stream.Put(stream, 2);
  EXPECT_EQ(stream.bytes(), hex("01 02 fe ff 01 02"));
  stream.PositionRestore();
  // Only 4 of the 8 bytes are there. The failed read must leave the position alone, since the next
  // line reads the short from the same place.
  EXPECT_THROW(stream.getLong(), EndOfDataError);
  EXPECT_EQ(stream.readShort(), -2);
  stream.Postpone(5);
  EXPECT_THROW(stream.readByte(), EndOfDataError);
}

TEST(Utilities, TextFieldsAreCutPaddedAndConsumedWhole) {
  const std::pair<std::uint32_t, const char*> widths[] = {
      {4, "6100 2d4e 0000 0000"}, {1, "6100"}, {0, ""}, {Utilities::kNoWidth, "6100 2d4e"}};
  for (const auto& [width, bytes] : widths) {
    DataStream stream;
    Utilities::StringToUnicode(stream, "a中", width);
    EXPECT_EQ(stream.bytes(), hex(bytes));
  }
  DataStream stream(hex("6100 0000 6200  3dd8 00de  ff"));
  // The text ends at the zero unit, but all three units are consumed, including the 62 00 behind
  // it.
  EXPECT_EQ(Utilities::UnicodeToString(stream, 3), "a");
  EXPECT_THROW(Utilities::UnicodeToString(stream, 3), EndOfDataError);
  // The failed read above took nothing. Without a width the rest is read in whole units, a
  // surrogate pair here, and the odd last byte is ignored.
  EXPECT_EQ(Utilities::UnicodeToString(stream), "😀");
}

struct Crewman : rt::Object {
  rt::Property<int> level;
  rt::Property<std::string> name;
  void fields(auto& io) { io(level, wire::text<2>(name)); }
};

struct Manifest : wire::Record<Manifest> {
  int result = 0, page = 0, slotCount = 0, mottoSize = 0, tail = 0;
  bool open = false;
  rt::Property<double> silver;
  std::string ip, line, motto;
  std::array<std::uint8_t, 2> flags{};
  std::vector<rt::Ref<Crewman>> crew;
  std::vector<int> slots;
  std::map<int, double> prices;

  // The order matters when reading: slotCount and mottoSize must be known before the fields that
  // use them. A result other than 0 ends the record early, and tail is read only if bytes are
  // left.
  void fields(auto& io) {
    io(0, wire::skip<2>, result);
    if (result != 0) return;
    io(wire::i16(page), wire::u8(open), wire::i64(silver), wire::latin1<3>(ip), wire::sizedText(line), flags);
    io(slotCount, mottoSize, wire::list<std::uint16_t>(crew), wire::repeat(slots, slotCount, wire::u8));
    io(wire::textOf(motto, mottoSize), wire::map(prices, wire::i64));
    if (io.more()) io(tail);
  }
};

// The text sizes differ in kind: sizedText and mottoSize count bytes, so 2 stands for one
// character, while the name is two units wide whatever it holds.
const char* const kManifestBytes =
    "00000000 0000 00000000  feff 01 fbffffffffffffff 312e00 02000000 2d4e 0708  02000000 02000000"
    "0100 09000000 6100 0000  ff03  6d00  01000000 04000000 0000000001000000";

TEST(Wire, OneFieldListReadsAndWrites) {
  DataStream stream(hex(kManifestBytes));
  Manifest manifest = Manifest::readData(stream);
  EXPECT_EQ(std::tie(manifest.page, manifest.open, manifest.ip, manifest.line, manifest.motto),
            std::tuple(-2, true, "1.", "中", "m"));
  EXPECT_EQ(manifest.silver(), -5);
  EXPECT_EQ(manifest.crew.at(0)->level(), 9);
  EXPECT_EQ(manifest.crew.at(0)->name(), "a");
  EXPECT_THAT(manifest.slots, testing::ElementsAre(255, 3));
  EXPECT_EQ(manifest.prices.at(4), 4294967296);

  manifest.tail = 1;
  EXPECT_EQ(wire::bytes(std::as_const(manifest)), hex(kManifestBytes + std::string("01000000")));
  manifest.result = 3;
  EXPECT_EQ(wire::bytes(manifest), hex("00000000 0000 03000000"));
  // countedText counts units, so "a" is preceded by 1. The third slot does not exist and is
  // written as 0.
  EXPECT_EQ(wire::bytes(wire::text<2>("a"), wire::countedText("a"), wire::repeat(manifest.slots, 3, wire::u8)),
            hex("6100 0000  01000000 6100  ff 03 00"));
}

TEST(Wire, ShortBodiesAndFalseCountsEndInAnError) {
  const rt::Bytes whole = hex(kManifestBytes);
  // The bytes end before the optional tail, so no shorter cut can pass for a complete record.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    DataStream cut(rt::ByteView(whole).first(size));
    EXPECT_THROW(Manifest::readData(cut), EndOfDataError) << size;
  }
  // The count claims 4294967295 entries and four bytes follow it.
  const auto hostile = wire::message(1, 0xFFFFFFFF, 0);
  Manifest into;
  EXPECT_THROW(wire::read(wire::body(hostile), wire::list(into.crew)), EndOfDataError);
  EXPECT_THROW(wire::read(wire::body(hostile), wire::map(into.prices, wire::i64)), EndOfDataError);
  EXPECT_THROW(wire::read(wire::body(hostile), wire::countedText(into.line)), EndOfDataError);
}

}  // namespace
}  // namespace kesra
