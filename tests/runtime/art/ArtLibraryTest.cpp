/*
 * Writes small art files in memory from XML descriptions, loads them and checks pixels, input,
 * lookup by name and refusals. The display tests describe a symbol "main", put it on the stage and
 * read rows of pixels back as letters: W, R, G and B for the colours and a dot for nothing drawn.
 * Descriptions are checked while a file is encoded and damaged bytes while it is loaded, so the
 * two kinds of failure come from different calls.
 */
#include "runtime/art/ArtLibrary.h"

#include "runtime/art/ArtClip.h"
#include "runtime/art/ArtFile.h"
#include "runtime/codec/ImageCodec.h"
#include "runtime/text/TextBox.h"
#include "support/DisplayTest.h"

namespace rt {
namespace {

class ArtLibraryTest : public DisplayTest {
 protected:
  /// A library file with the symbols given and one image, a red pixel named "dot".
  static Bytes fileOf(const std::string& symbols) {
    // The image is encoded as a real PNG, so loading the library runs the image decoder too.
    return ArtFile{Xml::parse("<library>" + symbols + "</library>"), {{"dot", encodePng({1, 1, {0xFFFF0000}})}}}
        .encode();
  }

  static Ref<ArtClip> showMain(const std::string& symbols) {
    // The handle to the library is gone after this line, so the clip has to keep whatever it needs
    // to play on.
    const Ref<ArtClip> clip = ArtLibrary::load(fileOf(symbols))->instantiate("main");
    stage()->addChild(clip);
    return clip;
  }
};

TEST_F(ArtLibraryTest, PartsComeGoAndMoveBeneathWhatCodeAdds) {
  // Between its keys the picture grows by a scale of 0.5 per frame, so its width of 2 shows as 1,
  // 2, 3, 4 and 5 pixels. On frame 3 that gives three red pixels, with the mark covering the first
  // two and the white box the very first: "WGR...". The sixth row is frame 1 again.
  const auto clip = showMain(R"(<clip name="main" frames="5">
      <picture image="dot" w="2"> <key frame="1" scaleX="0.5"/> <key frame="5" scaleX="2.5"/> </picture>
      <box name="mark" from="3" to="4" w="2" h="1" color="0x00FF00"/>
    </clip>)");
  // Added before the mark first appears on frame 3, and still it has to stay above it.
  addBox(clip, {0, 0, 1, 1});
  for (const char* expected : {"W.....", "WR....", "WGR...", "WGRR..", "WRRRR.", "W....."}) {
    EXPECT_EQ(row(0, 0, 6), expected);
    frames();
  }

  // The clip stands on frame 2, where the mark is not shown, yet the part can be reached. The
  // position set by code holds when it appears: on frame 3 it covers pixels 4 and 5.
  clip->part("mark")->setX(4);
  clip->gotoAndStop(3);
  frames();
  EXPECT_EQ(row(0, 0, 6), "WRR.GG");
  // A frame past the end is taken as the last one, 5, so the next frame wraps round to 1.
  clip->gotoAndPlay(99);
  frames();
  EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(ArtLibraryTest, ButtonsAndInputFieldsTakeInput) {
  // The button's frames are its states: 1 at rest in red, 2 under the pointer in green, 3 pressed
  // in blue.
  const auto clip = showMain(R"(
    <clip name="main"> <instance name="form" symbol="form"/> </clip>
    <clip name="form">
      <instance name="ok" symbol="button"/> <text name="amount" y="20" w="80" h="20" input="1"/>
    </clip>
    <button name="button">
      <box w="9" h="9" color="0xFF0000" to="1"/> <box w="9" h="9" color="0x00FF00" from="2" to="2"/>
      <box w="9" h="9" color="0x0000FF" from="3"/>
    </button>)");
  std::string story = row(1, 1, 1);
  // The listener sits on the outer clip, so the click has to bubble up from the button, and the
  // target's name "ok" shows where it began.
  clip->on(Click, {this, [&](Event& event) { story += event.target().cast<Node>()->name(); }});
  stage()->pointerMove({1, 1});
  story += row(1, 1, 1);
  stage()->pointerPress({1, 1});
  story += row(1, 1, 1);
  stage()->pointerRelease({1, 1});
  // Pressing the field gives it the focus, so the text typed next goes there. It also takes the
  // pointer off the button, which is why the last colour read is red again.
  stage()->pointerPress({5, 25});
  stage()->textInput("12");
  EXPECT_EQ(story + row(1, 1, 1), "RGBokR");
  EXPECT_EQ(clip->part<TextBox>("form.amount")->text(), "12");

  // The part exists but is a text box. Asking for it as a clip reports its full path and throws.
  expectFault("form.amount");
  EXPECT_THROW(clip->clip("form.amount"), NullError);
}

TEST_F(ArtLibraryTest, OnlyInstalledLibrariesAreFoundByNameAndTheFirstWins) {
  const auto first = ArtLibrary::load(fileOf("<clip name='a.B' frames='2'/>"));
  EXPECT_THROW(ArtLibrary::makeInstalled("a.B"), Error);
  first->install();
  // Both libraries define "a.B", with 2 and 3 frames, so the frame count shows which was found.
  // "a.C" exists only here, which proves that the search goes on past the first library.
  ArtLibrary::load(fileOf("<clip name='a.B' frames='3'/> <clip name='a.C' frames='4'/>"))->install();
  EXPECT_EQ(ArtLibrary::makeInstalled("a.B")->totalFrames(), 2);
  EXPECT_EQ(ArtLibrary::makeInstalled("a.C")->totalFrames(), 4);
  EXPECT_EQ(ArtLibrary::installedImage("dot")->getPixel(0, 0), kRed);
}

TEST_F(ArtLibraryTest, UnsoundDescriptionsAndDamagedFilesAreRefused) {
  // Each symbol holds the one before it twice, so s20 would unfold into 2^20, or 1,048,576, copies
  // of s0. There is no cycle in it; only a bound on the total size can refuse it.
  std::string doubling = "<clip name='s0'/>";
  for (int level = 0; level < 20; ++level) {
    doubling +=
        fmt::format("<clip name='s{0}'><instance symbol='s{1}'/><instance symbol='s{1}'/></clip>", level + 1, level);
  }
  // In order: a symbol inside itself, an unknown symbol, an unknown image, a number that is none,
  // a start after the clip's only frame, two keys on one frame, too many frames and a name used
  // twice.
  const std::string unsound[] = {"<clip name='a'><instance symbol='a'/></clip>",
                                 "<clip name='a'><instance symbol='b'/></clip>",
                                 "<clip name='a'><picture image='b'/></clip>",
                                 "<clip name='a'><box x='junk'/></clip>",
                                 "<clip name='a'><box from='2'/></clip>",
                                 "<clip name='a' frames='3'><box><key frame='2'/><key frame='2'/></box></clip>",
                                 "<clip name='a' frames='1000000'/>",
                                 "<clip name='a'/><clip name='a'/>",
                                 doubling};
  for (const std::string& symbols : unsound) EXPECT_THROW(fileOf(symbols), CodecError) << symbols;

  const Bytes file = fileOf("<clip name='a'/>");
  // Tries each shorter length from 0 up to one byte less than the whole, so no cut may pass as a
  // smaller but valid file.
  for (std::size_t size = 0; size < file.size(); ++size) {
    EXPECT_THROW(ArtLibrary::load(ByteView(file).first(size)), CodecError) << size;
  }
}

}  // namespace
}  // namespace rt
