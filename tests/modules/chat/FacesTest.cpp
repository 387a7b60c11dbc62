/*
 * Checks how codes such as 《01》 are cut out of a chat line and turned into clips, each with the
 * index where it belongs in the shown line. The fixture gives the shared SmiliesData instance a
 * drawn atlas and marks it as initialised, so the scans take their clips from there. The last test
 * covers the conversion between clip names and codes, which depends on the platform set at the
 * time of the call.
 */
#include <gmock/gmock.h>

#include "data/model/ClientConfigVO.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "modules/chat/model/SmiliesData.h"
#include "runtime/codec/Xml.h"
#include "support/DisplayTest.h"

namespace kesra::chat {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// A face atlas of fifteen one-frame nodes, face n in colour n + 1.
rt::Ref<TextureAtlas> faceAtlas() {
  auto sheet = rt::make<rt::Bitmap>(15 * 8, 8);
  std::string xml = "<root><TextureAtlas>";
  std::string nodes = "<nodes>";
  for (int n = 0; n < 15; ++n) {
    // The high byte keeps each cell opaque, and n + 1 gives each face its own colour.
    sheet->fillRect({n * 8.0, 0, 8, 8}, 0xFF000000u | static_cast<std::uint32_t>(n + 1));
    xml += fmt::format(R"(<SubTexture name="f{}" x="{}" width="8" height="8"/>)", n, n * 8);
    // Keys count from 00 but frames from 1, so expression05 is frame 6 alone.
    nodes += fmt::format(R"(<node key="expression{:02}" from="{}" to="{}"/>)", n, n + 1, n + 1);
  }
  return TextureAtlas::fromFile(Texture::fromBitmapData(sheet),
                                rt::Xml::parse(xml + "</TextureAtlas>" + nodes + "</nodes></root>"));
}

class FacesTest : public rt::DisplayTest {
 protected:
  FacesTest() {
    faces->textureAtlas = faceAtlas();
    faces->smiliesIsInit = true;
  }
  /// Index and code of each face.
  static std::vector<std::pair<int, std::string>> placesOf(const SmiliesResult& result) {
    std::vector<std::pair<int, std::string>> places;
    for (const auto& face : result.smilies) places.emplace_back(face.index, face.data);
    return places;
  }

  const rt::Ref<SmiliesData> faces = SmiliesData::getInstance();
};

TEST_F(FacesTest, EachFaceStandsWhereItsCodeStoodInTheShownLine) {
  // Tag, a name of three, ": ", then "ab《01》cd《02》".
  const auto scan = faces->getSmiliesString("ab《01》cd《02》", 3);
  // The index is four for the tag, three for the name, two for the separator and two for ab, which
  // makes 11. The first code takes no room, so cd moves the second face just to 13.
  EXPECT_EQ(scan.changeStr, "abcd");
  EXPECT_THAT(placesOf(scan), ElementsAre(Pair(11, "《01》"), Pair(13, "《02》")));

  const auto codesOnly = faces->getSmiliesString("《03》《01》《03》", 2);
  EXPECT_EQ(codesOnly.changeStr, "");
  // With no text between them the three faces share index 4 + 2 + 2 = 8, and their order in the
  // list is that of the line.
  EXPECT_THAT(placesOf(codesOnly), ElementsAre(Pair(8, "《03》"), Pair(8, "《01》"), Pair(8, "《03》")));
  // A repeated code needs a clip of its own, since one display object cannot stand in two places.
  EXPECT_NE(codesOnly.smilies[0].src, codesOnly.smilies[2].src);

  const auto plain = faces->getSmiliesString("no faces <here>", 4);
  EXPECT_EQ(plain.changeStr, "no faces <here>");
  EXPECT_TRUE(plain.smilies.empty());
}

TEST_F(FacesTest, CodesWithoutAFaceGoFromTheTextAndLeaveTheOthersInPlace) {
  const auto scan = faces->getSmiliesString("a《20》b《15》c《39》", 0);
  // The codes 20 and 39 vanish without a clip and count for nothing: face 15 lands at 4 + 0 + 2 +
  // 2 = 8.
  EXPECT_EQ(scan.changeStr, "abc");
  // Face 15 is drawn as face 00, and keeps its own code.
  ASSERT_THAT(placesOf(scan), ElementsAre(Pair(8, "《15》")));
  EXPECT_EQ(scan.smilies[0].src->data(), rt::Value("expression00"));
  EXPECT_FALSE(faces->getSmiliesStrings("《16》"));
}

TEST_F(FacesTest, ClipNamesAndCodesFollowTheBuild) {
  EXPECT_EQ(SmiliesData::setSmiliesString("expression05"), "《05》");
  // The code follows the number in the name, even for 15, which is drawn with the clip of 00.
  EXPECT_EQ(SmiliesData::setSmiliesString("expression15"), "《15》");
  EXPECT_EQ(SmiliesData::setSmiliesString(""), "");
  EXPECT_EQ(SmiliesData::clipNameOf("《14》"), "expression14");

  // On the web the clip names carry a prefix, while the codes stay the same, so a line does not
  // depend on the sender's build.
  clientConfig()->platform = Platform::kWeb;
  EXPECT_EQ(SmiliesData::clipNameOf("《07》"), "valtek_expression07");
  EXPECT_EQ(SmiliesData::setSmiliesString("valtek_expression07"), "《07》");
  EXPECT_EQ(faces->getSmiliesStrings("《07》")->data(), rt::Value("valtek_expression07"));
}

}  // namespace
}  // namespace kesra::chat
