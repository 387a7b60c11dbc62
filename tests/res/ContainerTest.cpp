/*
 * Tests the container format from its bytes to the finished content. First the parser turns bytes
 * into a tree of records and refuses lengths that do not fit; then the decoder fills in each
 * record's content, as bitmap, XML or atlas, and answers through a callback. That answer can come
 * during load or only once settle has run, depending on how the picture is stored, and it has to
 * come once either way. The last test covers the separate converter for the pictures of layouts.
 */
#include "ResTest.h"
#include "engine/textures/TextureAtlas.h"
#include "res/container/BaseFileInfoVO.h"
#include "res/container/ConverByteArrayToFileContent.h"
#include "res/container/ConvertToBitmapUtil.h"
#include "runtime/codec/Compression.h"

namespace kesra::test {
namespace {

std::string lzmaPacked(std::string_view plain) {
  return std::string(rt::asText(rt::lzma::compress(rt::toBytes(plain))));
}

class ContainerTest : public ResTest {
 public:
  static rt::Ref<BaseFileInfoVO> parse(std::string_view file) { return BaseFileInfoVO::parse(rt::toBytes(file)); }

  // Resets the count before load, because load may answer before it returns. The caller has to
  // look at answers both before and after settle to tell the two ways apart.
  rt::Ref<ConverByteArrayToFileContent> startDecoding(std::string_view file) {
    const auto decoder = rt::make<ConverByteArrayToFileContent>();
    decoder->setFileHeadInfo(parse(file));
    decoder->setCallback({this, [this] { ++answers; }});
    answers = 0;
    decoder->load();
    return decoder;
  }

  int answers = 0;
};

TEST_F(ContainerTest, ReadsNestedGroupsAndTakesAnythingWithoutTheMagicRaw) {
  // The numbers 1, 2 and 3 land in isCompress, compressType and groupType, in that order. "VALTEK"
  // is merely the start of the magic, so that entry comes through as raw bytes.
  const std::string inner = files::group(9, {files::single(7, "abc", {1, 2, 3}, "名"), "VALTEK"});
  const auto outer = parse(files::group(8, {inner, files::group(9, {})}, "all")).cast<ValtekGroupFileInfoVO>();
  EXPECT_EQ(outer->fileName, "all");
  ASSERT_EQ(outer->fileNum, 2);
  const auto entries = outer->fileList[0].cast<ValtekGroupFileInfoVO>()->fileList;
  const auto single = entries.at(0).cast<ValtekFileInfoVO>();
  EXPECT_EQ(std::tuple(single->fileType, single->isCompress, single->compressType, single->groupType, single->fileName),
            std::tuple(7, 1, 2, 3, "名"));
  EXPECT_EQ(rt::asText(single->fileBa), "abc");
  EXPECT_EQ(rt::asText(entries.at(1)->fileContent.bytes()), "VALTEK");
  EXPECT_THAT(infoTexts, IsEmpty());
}

TEST_F(ContainerTest, RefusesEveryLengthThatLies) {
  const std::string good = files::group(8, {files::single(7, "abc")});
  // Overwrites bytes without changing the file's length, so the patched field is the one thing
  // that lies. The offsets count on an outer group without a name: length of the name at 21 in two
  // bytes, then kind at 23, number of entries at 27 and length of the first entry at 31, in four
  // bytes each.
  const auto patched = [&](std::size_t at, const std::string& bytes) {
    return std::string(good).replace(at, bytes.size(), bytes);
  };
  const std::pair<const char*, std::string> cases[] = {
      {"one byte short", good.substr(0, good.size() - 1)},
      {"one byte long", good + "x"},
      {"only the magic", "VALTEKPAK"},
      {"name past the end", patched(21, "\x7F\x7F")},
      {"neither single nor group", patched(23, files::u32(3))},
      {"more entries than bytes", patched(27, files::u32(0xFFFFFFFF))},
      {"entry past the end", patched(31, files::u32(0xFFFFFFF0))},
  };
  for (const auto& [what, file] : cases) {
    // The texts pile up across parses; clearing them shows that each refusal is reported exactly
    // once.
    infoTexts.clear();
    EXPECT_FALSE(parse(file)) << what;
    EXPECT_THAT(infoTexts, ElementsAre("文件格式不正确")) << what;
  }
}

TEST_F(ContainerTest, DecodesEachFormOfImageAndOnlyRawPixelsAtOnce) {
  const std::string png = files::png(3, 2, 0x123456), raw = files::rawPixels(3, 2, 0x123456);
  // Width, height and a zero byte for "no alpha", then five empty pixels and the last one, at 2,1.
  // Its top byte is 0, yet it must come out opaque, as 0xFF123456.
  const std::string withoutAlpha = files::u32(3) + files::u32(2) + '\0' + std::string(20, '\0') + files::u32(0x123456);
  // With isCompress 1, the compressType says zlib (1), LZMA (2) or nothing (0), and groupType 2
  // stands for raw pixels. Raw pixels are answered within load; encoded images need the settle.
  const std::tuple<const char*, std::string, bool> cases[] = {
      {"encoded", files::single(4, png, {2, 1, 0}), false},
      {"encoded, zlib", files::single(3, files::deflated(png), {1, 1, 0}), false},
      {"raw, LZMA", files::single(4, lzmaPacked(raw), {1, 2, 2}), true},
      {"raw, plain, no alpha", files::single(4, withoutAlpha, {1, 0, 2}), true},
  };
  for (const auto& [what, file, isAtOnce] : cases) {
    const auto decoder = startDecoding(file);
    EXPECT_EQ(answers, isAtOnce) << what;
    settle();
    EXPECT_EQ(answers, 1) << what;
    EXPECT_EQ(decoder->fileInfo()->fileContent.cast<rt::Bitmap>()->getPixel32(2, 1), 0xFF123456) << what;
  }
}

TEST_F(ContainerTest, PicturesArriveInTheOrderStartedAndABadOneHoldsUpNone) {
  // The first takes longest to decode.
  const std::string files[] = {
      files::single(4, files::png(900, 600), {2, 1, 0}),
      files::single(4, "junk", {2, 1, 0}),
      files::group(8, {files::single(4, files::png(5, 2), {2, 1, 0}), files::xml("<after/>")}),
      files::single(3, files::deflated(files::png(7, 2)), {1, 1, 0}),
  };
  std::vector<std::string> answered;
  std::vector<rt::Ref<ConverByteArrayToFileContent>> decoders;
  for (const std::string& file : files) {
    decoders.push_back(rt::make<ConverByteArrayToFileContent>());
    decoders.back()->setFileHeadInfo(parse(file));
    decoders.back()->setCallback({this, [&](const rt::Ref<ConverByteArrayToFileContent>& decoder) {
                                    rt::Ref<BaseFileInfoVO> record = decoder->fileInfo();
                                    if (const auto group = record.as<ValtekGroupFileInfoVO>()) {
                                      EXPECT_EQ(rt::Xml::from(group->fileList.at(1)->fileContent).name(), "after");
                                      record = group->fileList.at(0);
                                    }
                                    const auto bitmap = record->fileContent.as<rt::Bitmap>();
                                    answered.push_back(bitmap ? std::to_string(bitmap->width()) : "failed");
                                  }});
    decoders.back()->load();
  }
  // Encoded pictures are never answered inside load, so the order seen below is that of the
  // decoder's deliveries.
  EXPECT_THAT(answered, IsEmpty());
  settle();
  // The big picture still comes first although the small ones are ready sooner, and the bad one
  // answers in its own place instead of blocking those behind it.
  EXPECT_THAT(answered, ElementsAre("900", "failed", "5", "7"));
  EXPECT_TRUE(decoders[1]->hasFailed());
}

TEST_F(ContainerTest, BuildsNestedAtlasesLeavesDataPackedAndGoesOnAfterBadXml) {
  const std::string table = files::deflated("table");
  const auto decoder = startDecoding(files::group(21, {files::xml("<broken"), files::single(7, table, {1, 1, 0}),
                                                       files::bundle(3, R"(<node key="a" from="1" to="3"/>)")}));
  ASSERT_EQ(answers, 1);
  EXPECT_FALSE(decoder->hasFailed());
  const auto group = decoder->fileInfo().cast<ValtekGroupFileInfoVO>();
  // The broken XML leaves the group without an atlas, but neither fails the decoder nor stops the
  // entries after it.
  EXPECT_TRUE(group->fileContent.isNone());
  EXPECT_TRUE(group->fileList[0]->fileContent.isNone());
  // Plain data stays as it was packed, although its record is marked as compressed; unpacking is
  // left to whoever reads it.
  EXPECT_EQ(rt::asText(group->fileList[1]->fileContent.bytes()), table);
  EXPECT_TRUE(group->fileList[2]->fileContent.cast<TextureAtlas>()->findNode("a"));
}

TEST_F(ContainerTest, AnswersOnceWithAFailureForWhatCannotBeDecoded) {
  // Two hundred groups, one inside the other, are more than the decoder follows; it has to answer
  // with a failure like the other cases.
  std::string deep = files::single(7, "");
  for (int i = 0; i < 200; ++i) deep = files::group(8, {deep});
  // Sixteen pixels need 64 bytes, so a file cut to 40 is short. In the absurd size, width times
  // height times four exceeds even 64 bits, so a size check on the wrapped product could pass. The
  // incomplete atlas sits one group deeper and still fails the whole.
  const std::pair<const char*, std::string> cases[] = {
      {"no image", files::single(4, "junk", {2, 0, 0})},
      {"unknown image form", files::single(4, files::png(1, 1), {3, 0, 0})},
      {"no zlib stream", files::single(5, "<a/>", {0, 1, 0})},
      {"too few pixels", files::single(4, files::rawPixels(4, 4).substr(0, 40), {1, 0, 2})},
      {"absurd size", files::single(4, files::u32(0xFFFFFFFF) + files::u32(0xFFFFFFFF) + '\1', {1, 0, 2})},
      {"no library", files::single(1, "junk")},
      {"atlas without image", files::group(8, {files::group(21, {files::xml("<a/>")})})},
      {"nested without end", deep},
  };
  for (const auto& [what, file] : cases) {
    const auto decoder = startDecoding(file);
    settle();
    EXPECT_EQ(answers, 1) << what;
    EXPECT_TRUE(decoder->hasFailed()) << what;
  }
}

TEST_F(ContainerTest, ConvertsBothFormsOfALayoutsPicture) {
  // Nine bytes, the two-byte length 1 and the name "n" come before the pixels. The explicit 12 is
  // needed because the text holds a zero byte, at which the string would otherwise end.
  const std::string packed = lzmaPacked(std::string("123456789\0\1n", 12) + files::rawPixels(5, 2));
  // After 0x0B or 0x0C comes an LZMA stream; after 0x0D the encoded image starts behind nine
  // bytes, the marker included.
  const std::pair<std::string, int> cases[] = {
      {'\x0B' + packed, 5}, {'\x0C' + packed, 5}, {"\x0Dninebyte" + files::png(7, 2), 7}, {"\x0Bjunk", 0}, {"", 0}};
  for (const auto& [bytes, width] : cases) {
    // Stays -1 if no answer comes, which differs from the 0 that stands for an answer without a
    // bitmap.
    int answered = -1;
    const auto converter = rt::make<ConvertToBitmapUtil>();
    converter->setCallBack({this, [&](const rt::Ref<rt::Bitmap>& bitmap) { answered = bitmap ? bitmap->width() : 0; }});
    converter->load(rt::toBytes(bytes));
    settle();
    EXPECT_EQ(answered, width);
  }
}

}  // namespace
}  // namespace kesra::test
