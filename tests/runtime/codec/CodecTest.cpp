#include <gmock/gmock.h>

#include "runtime/codec/Charset.h"
#include "runtime/codec/Compression.h"
#include "runtime/codec/Digest.h"
#include "runtime/codec/ImageCodec.h"
#include "runtime/codec/Json.h"
#include "runtime/codec/Url.h"
#include "runtime/codec/Xml.h"
#include "support/Hex.h"

namespace rt {
namespace {

using kesra::test::hex;

// The view does not own its bytes, so they must outlive it. A temporary argument lasts just to the
// end of the full expression.
ByteView firstHalf(const Bytes& bytes) { return ByteView(bytes).first(bytes.size() / 2); }

TEST(Compression, UnpacksWithinItsBoundAndRefusesCutData) {
  const Bytes plain(100000, 7);
  // Pairing the packed data with its unpacking function puts both formats through the same checks.
  // The bound is inclusive: exactly 100000 bytes pass, and a bound of 99999 is refused.
  for (const auto& [packed, unpack] :
       {std::pair{zlib::deflate(plain), &zlib::inflate}, {lzma::compress(plain), &lzma::decompress}}) {
    EXPECT_EQ(unpack(packed, plain.size()), plain);
    EXPECT_THROW(unpack(packed, plain.size() - 1), CodecError);
    EXPECT_THROW(unpack(firstHalf(packed), plain.size()), CodecError);
    EXPECT_THROW(unpack({}, plain.size()), CodecError);
  }
  // The last four bytes are the Adler-32 checksum of "a": 1 + 97 = 98, or 0x62, in both halves.
  EXPECT_EQ(zlib::inflate(hex("78 9c 4b 04 00 00 62 00 62")), toBytes("a"));
}

TEST(Digest, GivesTheKnownCheckValues) {
  EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(crc32(asBytes("123456789")), 0xCBF43926);
  // The same nine digits give a different value here, so the two functions cannot stand in for
  // each other.
  EXPECT_EQ(bareCrc32(asBytes("123456789")), 0x2DFD2D88u);
}

TEST(Charset, ConvertsAndStandsInForWhatItCannot) {
  // The emoji takes four bytes in UTF-8 but is replaced by a single question mark, 3f.
  EXPECT_EQ(charset::encode("a中😀", "gb2312"), hex("61 d6 d0 3f"));
  // UTF-16 is written with the low byte first and without a byte order mark: U+4E2D becomes 2d 4e.
  EXPECT_EQ(charset::encode("a中", "UTF-16"), hex("61 00 2d 4e"));
  EXPECT_EQ(charset::decode(hex("e9"), "iso-8859-1"), "é");
  // 00 d8 is half of a surrogate pair without its partner, and 62 is half a unit at the end. Each
  // becomes one replacement character, and the "a" between them survives.
  EXPECT_EQ(charset::decode(hex("00 d8 61 00 62"), "utf-16"), "\uFFFDa\uFFFD");
  EXPECT_EQ(charset::decodeDocument(hex("ef bb bf 61")), "a");
  // For a document the byte order mark decides the encoding and is not part of the text; fe ff
  // means the high byte comes first.
  EXPECT_EQ(charset::decodeDocument(hex("fe ff 4e 2d")), "中");
  EXPECT_THROW(charset::encode("a", "no such set"), CodecError);
}

TEST(Url, EncodesFormsAndKnowsWebAddresses) {
  const url::Fields fields{{"a b", "中&="}, {"empty", ""}};
  EXPECT_EQ(url::encodeForm(fields), "a%20b=%E4%B8%AD%26%3D&empty=");
  // Reading accepts more than writing produces: a plus sign for a space, small hex digits, an
  // empty pair between two ampersands, and a name without an equals sign, which gets an empty
  // value.
  EXPECT_EQ(url::decodeForm("a+b=%E4%B8%AD%26%3d&&empty"), fields);
  // Escapes that are incomplete or not hexadecimal stay as they are.
  EXPECT_EQ(url::decode("%zz%4"), "%zz%4");
  EXPECT_TRUE(url::isWeb("HTTPS://host/a?b"));
  // An address needs a web scheme and a host, and may not contain a leading space or a line break.
  for (const char* address : {"file:///etc/passwd", "http://", "http:///a", " http://a", "http://a\nb"}) {
    EXPECT_FALSE(url::isWeb(address)) << address;
  }
}

TEST(ImageCodec, KeepsChannelsAndPremultipliedAlpha) {
  // PNG stores straight colour, so premultiplied values are converted on the way out and back. Red
  // 0x40 at alpha 0x80 is stored as 0x80 and has to return as 0x40 exactly.
  const Pixels source{2, 2, {0xFF102030, 0x80400020, 0, 0xFFFFFFFF}};
  EXPECT_EQ(decodeImage(encodePng(source)).argb, source.argb);
  // A composed frame without alpha is written as it shows over black, not brightened back by its coverage.
  EXPECT_THAT(decodeImage(encodePng({1, 1, {0x643A3423}, false})).argb, testing::ElementsAre(0xFF3A3423));

  // One pixel of straight red at half alpha.
  const Bytes halfRed =
      hex("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489"
          "0000000d49444154789c63f8cfc0d00000048101802c55ceb00000000049454e44ae426082");
  // The file holds red 255 at alpha 0x80; multiplied by the alpha, red becomes 0x80.
  EXPECT_THAT(decodeImage(halfRed).argb, testing::ElementsAre(0x80800000));

  // JPEG works in blocks of 8 pixels, and 17 by 9 leaves partial blocks at the edges. The last
  // pixel, checked below, lies in one. The format loses detail, hence the tolerance of 3 per
  // channel.
  const Pixels photo = decodeImage(encodeJpeg({17, 9, std::vector<std::uint32_t>(17 * 9, 0xFFC08040)}));
  EXPECT_EQ(photo.width, 17);
  EXPECT_FALSE(photo.hasAlpha);
  for (const int shift : {24, 16, 8, 0}) EXPECT_NEAR(photo.argb.back() >> shift & 255, 0xFFC08040 >> shift & 255, 3);
}

TEST(ImageCodec, RefusesCutAndOversizedFiles) {
  const Pixels source{64, 64, std::vector<std::uint32_t>(64 * 64, 0xFF336699)};
  Bytes jpeg = encodeJpeg(source);
  // The header is intact and most of the picture is there, but an incomplete image must still be
  // refused, not filled in.
  jpeg.resize(jpeg.size() - 20);
  EXPECT_THROW(decodeImage(jpeg), CodecError);
  EXPECT_THROW(decodeImage(firstHalf(encodePng(source))), CodecError);
  EXPECT_THROW(decodeImage(asBytes("GIF89a")), CodecError);
  // One pixel beyond the longest side allowed. With a height of 1 the image is small in area, so
  // the limit on the side has to catch it.
  EXPECT_THROW(decodeImage(encodePng({kMaxImageSide + 1, 1, std::vector<std::uint32_t>(kMaxImageSide + 1)})),
               CodecError);
}

TEST(Json, KeepsMemberOrderAndRefusesJunk) {
  const auto text = R"({"z":[1,2.5,null,true],"a":{"名":"x\"\n"},"e":[]})";
  EXPECT_EQ(json::write(json::parse(text)), text);
  // The second argument is the number of spaces per level, so the innermost value is indented by
  // two.
  EXPECT_EQ(json::write(json::parse(R"({"a":[1]})"), 1), "{\n \"a\": [\n  1\n ]\n}");
  for (const std::string& junk :
       {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(100000, '[')}) {
    EXPECT_THROW(json::parse(junk), CodecError);
  }
  // Well formed and flat, so only a limit on the number of values can refuse it.
  std::string wide = "[0";
  for (int i = 0; i < 250'000; ++i) wide += ",0";
  EXPECT_THROW(json::parse(wide + "]"), CodecError);
}

TEST(Xml, ReadsAttributesTextAndLinesAndTakesAbsenceAsEmpty) {
  const Xml root = Xml::parse(asBytes(
      "\xEF\xBB\xBF<?xml version='1.0'?>\n<root>\n <!-- note -->\n <item id='0x1F' on='1' x='-2.7'> a &amp; b </item>\n"
      " <group><item id='two'><![CDATA[ <b> ]]></item></group>\n</root>"));
  const Xml item = root.child("item");
  EXPECT_EQ(item.integer("id"), 31);
  // Fractions are cut towards zero, so -2.7 gives -2, not -3.
  EXPECT_EQ(item.integer("x"), -2);
  EXPECT_TRUE(item.flag("on"));
  EXPECT_EQ(item.text(), "a & b");
  EXPECT_EQ(item.line(), 4);
  EXPECT_EQ(root.children("item").size(), 1u);
  // Blanks around ordinary text are dropped, as for the first item, but those inside CDATA are
  // kept.
  EXPECT_EQ(root.descendants("item").at(1).text(), " <b> ");
  EXPECT_EQ(root.child("group").childWhere("item", "id", "two").parent().name(), "group");
  // A missing child can be asked for further children and attributes, and the default comes back
  // at the end of the chain.
  EXPECT_EQ(root.child("no").child("such").integer("x", 9), 9);
  EXPECT_EQ(Xml::from(item.toValue()), item);
}

TEST(Xml, EditsAreSharedButNotWithCopies) {
  const Xml root = Xml::parse("<a><b/><c>t</c></a>");
  const Xml copy = root.copy();
  // Appending an element that already has a parent moves it: c leaves the root and ends up inside
  // b. The copy taken before shows neither change.
  root.child("b").setAttr("q", "\"<\n").append(root.child("c"));
  EXPECT_EQ(root.toString(), "<a>\n  <b q=\"&quot;&lt;&#10;\">\n    <c>t</c>\n  </b>\n</a>");
  EXPECT_EQ(copy.toString(), "<a>\n  <b/>\n  <c>t</c>\n</a>");
  // An element cannot go beneath its own descendant, which would close the tree into a ring.
  EXPECT_THROW(root.child("b").append(root), Error);
  // Reading from a missing element is tolerated, but an edit would be lost silently, so it throws.
  EXPECT_THROW(root.child("none").setText("x"), NullError);
}

TEST(Xml, RefusesBrokenAndBottomlessDocuments) {
  // The b left open stands on the third line, and the message has to name it.
  EXPECT_THAT([] { Xml::parse("<a>\n\n<b></a>"); }, testing::ThrowsMessage<CodecError>(testing::HasSubstr("line 3")));
  EXPECT_THROW(Xml::parse(""), CodecError);
  std::string deep;
  for (const char* tag : {"<a>", "</a>"}) {
    for (int i = 0; i < 100000; ++i) deep += tag;
  }
  EXPECT_THROW(Xml::parse(deep), CodecError);
  std::string wide = "<a>";
  // Correctly closed and only two levels deep, so a limit on the number of elements has to stop
  // it.
  for (int i = 0; i < 2'000'000; ++i) wide += "<b/>";
  EXPECT_THROW(Xml::parse(wide + "</a>"), CodecError);
}

}  // namespace
}  // namespace rt
