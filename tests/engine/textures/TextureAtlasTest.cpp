/*
 * Cuts textures from small sheets, several of them with numbered pixels, so that a colour read
 * back tells which region a texture came from. The XML gives the regions, their trim and offset,
 * and nodes that name runs of frames; clips are made from these by index or by node name. An atlas
 * given a library instead of a sheet plays the library's symbols through the same clip calls.
 * Ownership is checked too: which bitmaps are released, and that a clip works on when its atlas is
 * gone.
 */
#include "engine/textures/TextureAtlas.h"

#include "engine/EngineTest.h"
#include "engine/display/MovieClip.h"
#include "runtime/art/ArtFile.h"
#include "runtime/art/ArtLibrary.h"

namespace kesra {
namespace {

class TextureAtlasTest : public EngineTest {
 protected:
  /// Over a sheet of one row, whose pixel n has the colour n + 1.
  static rt::Ref<TextureAtlas> atlasOf(std::string_view xml) {
    return TextureAtlas::fromFile(Texture::fromBitmapData(strip({1, 2, 3, 4, 5, 6})), rt::Xml::parse(xml));
  }

  static std::vector<int> colorsOf(const TextureList& textures) {
    std::vector<int> colors;
    // A missing texture reads as 0, which no pixel of the numbered sheet uses, as their colours
    // start at 1.
    for (const auto& texture : textures) colors.push_back(texture ? texture->bitmapData()->getPixel(0, 0) : 0);
    return colors;
  }

  // Frames in a node count from 1, and the one named by to is left out: run is b and c, and
  // hitEffect, cut off at the end of the list, is e.
  static constexpr std::string_view kAnimation = R"(
    <root>
      <TextureAtlas offsetX="10" offsetY="-2">
        <SubTexture name="a" x="0" width="1" height="1" frameWidth="8" frameHeight="9"/>
        <SubTexture name="b" x="1" width="1" height="1" frameX="-3" frameY="-4" frameWidth="8" frameHeight="9"/>
        <SubTexture name="c" x="2" width="2" height="1"/>
        <SubTexture name="d" x="4" width="1" height="1"/>
        <SubTexture name="e" x="5" width="1" height="1"/>
      </TextureAtlas>
      <nodes> <node key="run" from="2" to="4" blood="1,2"/> <node key="hitEffect" from="5" to="99"/> </nodes>
    </root>)";
};

TEST_F(TextureAtlasTest, NamesMatchWithCaseAndSortAsTextWithout) {
  const auto atlas = atlasOf(R"(<a>
    <SubTexture name="Run2" x="0" width="1" height="1"/> <SubTexture name="run10" x="1" width="1" height="1"/>
    <SubTexture name="run1" x="2" width="1" height="1"/></a>)");
  // Without case the text order is run1, run10, Run2, so the x offsets 2, 1, 0 give the colours 3,
  // 2, 1. The index below follows the document's order instead.
  EXPECT_THAT(colorsOf(atlas->getTextures()), ElementsAre(3, 2, 1));
  EXPECT_THAT(atlas->getNames("run"), ElementsAre("run1", "run10"));
  EXPECT_EQ(atlas->getTextureByIndex(0), atlas->getTexture("Run2"));
  EXPECT_FALSE(atlas->getTextureByIndex(3));
  EXPECT_FALSE(atlas->getTexture("run2"));
}

TEST_F(TextureAtlasTest, RegionsAreSharedEmptyOrPartlyOutside) {
  const auto atlas = atlasOf(R"(<a>
    <SubTexture name="plain" width="2" height="1"/>
    <SubTexture name="trimmed" width="2" height="1" frameX="-1" frameWidth="4" frameHeight="4"/>
    <SubTexture name="empty" x="junk"/> <SubTexture name="over" x="5" width="2.9" height="1"/></a>)");
  const auto shared = atlas->getTexture("trimmed");
  EXPECT_EQ(shared->frame(), (rt::Rect{-1, 0, 4, 4}));
  // Both names cover the same pixels and get one texture object, so asking for plain takes away
  // the frame that trimmed had set on it. The order of these calls matters.
  EXPECT_EQ(atlas->getTexture("plain"), shared);
  EXPECT_EQ(shared->frame(), rt::Rect{});
  EXPECT_THAT(atlas->getTexture("empty")->bitmapData()->pixels(), ElementsAre(0));
  // The width 2.9 is cut to 2, and the second pixel lies beyond the sheet, so it is clear.
  EXPECT_THAT(atlas->getTexture("over")->bitmapData()->pixels(), ElementsAre(0xFF000006, 0));
}

TEST_F(TextureAtlasTest, AGlowOfEightValuesIsBakedOnceAndSparesTheNeighbours) {
  const auto glowing = [](std::string values) {
    auto sheet = rt::make<rt::Bitmap>(18, 9);
    sheet->fillRect({3, 3, 3, 3}, 0xFFFFFFFF);
    sheet->fillRect({9, 0, 9, 9}, 0xFF0000FF);
    return rt::make<TextureAtlas>(Texture::fromBitmapData(sheet), rt::Xml::parse("<a isflash='1' fv='" + values + R"('>
      <SubTexture name="dot" width="9" height="9"/> <SubTexture name="next" x="9" width="9" height="9"/></a>)"));
  };
  // Seven values are one too few: the pixel beside the dot stays clear.
  EXPECT_EQ(glowing("0xFF0000,1,4,4,2,1,0")->getTexture("dot")->bitmapData()->getPixel32(2, 4), 0u);

  const auto atlas = glowing("0xFF0000,1,4,4,2,1,0,0");
  const auto pixels = atlas->getTexture("dot")->bitmapData();
  EXPECT_EQ(pixels->rect(), (rt::Rect{0, 0, 9, 9}));
  EXPECT_EQ(pixels->getPixel(2, 4), kRed);
  EXPECT_EQ(pixels->getPixel(4, 4), kWhite);
  EXPECT_EQ(atlas->getTexture("dot")->bitmapData(), pixels);
  EXPECT_EQ(atlas->getTexture("next")->bitmapData()->getPixel(0, 4), kBlue);
}

TEST_F(TextureAtlasTest, NodesReleaseWhatTheyDoNotUseAndTheSheetWithIt) {
  const int bitmapsBefore = census()["rt::Bitmap"];
  const auto atlas = atlasOf(kAnimation);
  // b, c and e stay with one bitmap each; a, d and the sheet itself are gone.
  EXPECT_EQ(census()["rt::Bitmap"] - bitmapsBefore, 3);
  EXPECT_THAT(colorsOf(atlas->getTexturesFromAndStart(0, 9)), ElementsAre(0, 2, 3, 0, 6));
  EXPECT_THAT(atlas->findNode("run")->bloodFrame, ElementsAre("1", "2"));

  // The prefix valtek_ may be left out. An empty name and valtek_effect give the three frames that
  // remain, while the unknown fly throws.
  const std::pair<const char*, int> framesByName[] = {
      {"valtek_run", 2}, {"", 3}, {"valtek_effect", 3}, {"hitEffect", 1}};
  for (const auto& [name, frames] : framesByName) EXPECT_EQ(atlas->getMCByNodeName(name)->numFrames(), frames) << name;
  EXPECT_THROW(atlas->getMCByNodeName("fly"), rt::Error);
  EXPECT_TRUE(logged("错误的XML动画节点fly"));
}

TEST_F(TextureAtlasTest, AClipIsPlacedByTrimAndOffsetAndOutlivesTheAtlas) {
  const auto atlas = TextureAtlas::fromFile(Texture::fromBitmapData(strip({1, 2, 3, 4, 5, 6})),
                                            rt::Xml::parse(kAnimation).child("TextureAtlas"));
  const auto clip = atlas->getMC(1, 2);
  atlas->dispose();
  rt::stage()->addChild(clip);
  clip->setY(2);
  EXPECT_EQ(clip->frameHeight(), 9);
  // Frame b lies at 10 + 3 = 13 across and 2 - 2 + 4 = 4 down, from the clip's y, the offset and
  // the trim. Frame c has no trim and so lands at 10, 0.
  EXPECT_EQ(clip->globalBounds(), (rt::Rect{13, 4, 1, 1}));
  EXPECT_EQ(shown(13, 4), 2u);

  clip->gotoAndStop(1);
  EXPECT_EQ(clip->globalBounds(), (rt::Rect{10, 0, 2, 1}));
  EXPECT_EQ(shown(11, 0), 4u);
  EXPECT_EQ(shown(13, 4), 0u);
}

TEST_F(TextureAtlasTest, ANodeSwitchStartsAfreshAndAMissingNodeChangesNothing) {
  const auto clip = atlasOf(kAnimation)->getMCByNodeName("hitEffect");
  clip->setFrameScript(0, [] { ADD_FAILURE() << "the script outlived its node"; });
  clip->setLoop(false);
  clip->pause();
  EXPECT_THROW(clip->updateMCByNodeName("fly"), rt::Error);
  EXPECT_EQ(clip->numFrames(), 1);

  clip->updateMCByNodeName("valtek_run", 10);
  // At 10 frames a second the two frames last 0.2, so 0.25 wraps to 0.05. That takes a clip that
  // plays and loops again, and frame 0 is entered without the old script.
  clip->advanceTime(0.25);
  EXPECT_TRUE(clip->isPlaying());
  EXPECT_EQ(clip->currentFrame(), 0);
  EXPECT_EQ(clip->bitmapData()->getPixel(0, 0), 2u);
}

TEST_F(TextureAtlasTest, InSymbolModeTheClockDrivesTheLibrarysSymbols) {
  const auto library = rt::make<rt::ArtLibrary>(rt::ArtFile{rt::Xml::parse(R"(<library>
      <clip name="valtek_all"> <box w="1" h="1" color="0xFFFFFF"/> </clip>
      <clip name="valtek_run" frames="2">
        <box w="1" h="1" color="0xFF0000" to="1"/> <box w="1" h="1" color="0x00FF00" from="2"/>
      </clip></library>)"),
                                                            {}});
  const auto atlas = rt::make<TextureAtlas>(nullptr, rt::Xml::parse("<a offsetX='2'/>"), library);
  const auto clip = atlas->mc();
  rt::stage()->addChild(clip);
  EXPECT_EQ(row(0, 0, 4), "..W.");

  clip->updateMCByNodeName("run", 10);
  frames();
  EXPECT_EQ(row(0, 0, 4), "..R.");
  clip->advanceTime(0.15);
  EXPECT_EQ(row(0, 0, 4), "..G.");

  EXPECT_THROW(clip->updateMCByNodeName("fly"), rt::Error);
  // Unlike a clip of textures, this one shows nothing after a missing name.
  clip->advanceTime(0.1);
  EXPECT_EQ(row(0, 0, 4), "....");
}

}  // namespace
}  // namespace kesra
