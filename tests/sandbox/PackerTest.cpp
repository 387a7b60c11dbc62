/*
 * Packs small content folders and reads the result back through the client's own decoders, so that
 * writer and reader are checked against each other. A test writes manifests, sheets, drawings or
 * layouts into a temporary folder, calls pack, and then opens tables, bundles, libraries or the
 * lettering table from the output. The output has a package part and a server part, and the server
 * part may hold separate copies for the mouse build. Later packs in a test reuse the same output,
 * which is how the tests on changed content work. The tests at the end read the real content
 * folder instead and look for sources that contradict each other.
 */
#include "sandbox/packer/Packer.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>

#include "res/container/BaseFileInfoVO.h"
#include "res/version/LoadConfigDatHelper.h"
#include "runtime/art/ArtClip.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/codec/Compression.h"
#include "runtime/codec/Xml.h"
#include "sandbox/common/Sources.h"
#include "sandbox/server/Folders.h"
#include "support/AppTest.h"
#include "support/layout/LayoutCheck.h"

namespace kesra::test {
namespace {

using testing::HasSubstr;

class PackerTest : public AppTest {
 protected:
  PackerTest() {
    // All tests start from two loading groups and one drawing. The dot is 20 by 20 unless told
    // otherwise, with a square of 5 at x = 4 + i, y = 6, where i varies from frame to frame. The
    // sizes, offsets and trimmed frames expected below come from these numbers.
    content.write("base/sheets/LoadingControl_LoadingGroups.csv", "Group_Id\n1\n2\n");
    content.write(
        "base/art/dot.svg",
        R"(<svg w="20" h="20" color="#f00"><rect x="{{4 + i}}" y="6" width="5" height="5" fill="{{color}}"/></svg>)");
  }

  sandbox::PackReport pack() { return sandbox::pack(content.path(), output.path()); }
  // Reads only from the package. Files that go to the asset server lie under /server, and the
  // tests open those by their own paths.
  rt::Bytes packed(const std::string& path) {
    return rt::toBytes(sandbox::readFile(output.path() + "/package/assets/" + path));
  }

  TempFolder content, output;
};

TEST_F(PackerTest, RowsOfSeveralFeaturesMakeOneIndexedSheet) {
  // The starred columns form the key, so this row is 2_1. The quotes keep the comma in the name,
  // and 007 stays text because as a number it would lose its zeros.
  content.write("a/sheets/Shop.csv", "*Kind,*Level,Name,Code\n2,1,\"Rum, dark\",007\n");
  content.write("b/sheets/Shop.csv", "*Kind,*Level,Price\n2,1,1.5\n2,2,30\n");
  EXPECT_THAT(pack().warnings, testing::IsEmpty());

  const rt::Value tables = LoadConfigDatHelper::decode(packed("xml/tables.dat"));
  const rt::ValueMap rum{{"Kind", 2}, {"Level", 1}, {"Name", "Rum, dark"}, {"Code", "007"}, {"Price", 1.5}};
  EXPECT_TRUE(rt::deepEqual(tables["Shop"]["2_1"], rum));
  // The field table lists the rows for one value of one key column: both rows have Kind 2, but
  // only 2_2 has Level 2. An entry is the very row of the main table and not an equal copy, which
  // the identities show.
  EXPECT_EQ(tables["Shop_field"]["Kind_2"].size(), 2u);
  EXPECT_EQ(tables["Shop_field"]["Level_2"][0].identity(), tables["Shop"]["2_2"].identity());

  // Row 2_2 already has the price 30 from another feature. Two features may both add cells to a
  // row, but a different value for the same cell is reported with the file and line that brought
  // it.
  content.write("c/sheets/Shop.csv", "*Kind,*Level,Price\n2,2,31\n");
  EXPECT_THAT(pack().warnings, testing::ElementsAre(HasSubstr("c/sheets/Shop.csv:2: warning: Price")));
}

TEST_F(PackerTest, TheLargeScreenGetsDoubledArtAndItsOwnCells) {
  content.write("a/manifest.txt", "atlas hero dot offsetY=-20 @doubled\n");
  content.write("a/sheets/Look.csv", "ID,Name,Height\n1,Anne,155\n");
  // The sheet in the large folder needs only the key and the cells that differ. On 1920x1080 the
  // height becomes 310 while the name still comes from the common sheet; on 960x640 the row is
  // untouched.
  content.write("a/large/Look.csv", "ID,Height\n1,310\n");
  EXPECT_THAT(pack().warnings, testing::IsEmpty());

  EXPECT_EQ(packed("screensize/800x480/hero.png.dat"), packed("screensize/1250x650/hero.png.dat"));
  EXPECT_NE(packed("screensize/1920x1080/hero.png.dat"), packed("screensize/1250x650/hero.png.dat"));
  for (const auto& [screen, height] : {std::pair<std::string, int>{"960x640", 155}, {"1920x1080", 310}}) {
    const rt::Value tables = LoadConfigDatHelper::decode(packed("screensize/" + screen + "/xml/tables.dat"));
    EXPECT_TRUE(rt::deepEqual(tables["Look"]["1"], rt::ValueMap{{"ID", 1}, {"Name", "Anne"}, {"Height", height}}));
  }
}

// A figure, and what is drawn around it, is drawn at two and a quarter times its size on the large screen and at
// three quarters on the screens lower than 600, which share one copy.
TEST_F(PackerTest, FiguresHaveOneSizeForTheLowScreensAndAnotherForTheLargeOne) {
  content.write("a/manifest.txt", "clip hero dot actions=wait:2 offsetX=-10 offsetY=-20 @figure\n");
  EXPECT_THAT(pack().warnings, testing::IsEmpty());

  // The dot is 20 wide: three quarters of that are 15 and two and a quarter times it are 45. The
  // offset must follow by the same factor, from -20 to -15 and -45, or the figure would stand off
  // its place.
  for (const auto& [screen, width, offsetY] : {std::tuple<std::string, int, int>{"800x480", 15, -15},
                                               {"960x540", 15, -15},
                                               {"960x640", 20, -20},
                                               {"1250x650", 20, -20},
                                               {"1920x1080", 45, -45}}) {
    // A clip's bundle holds a list of files, and the first one's bytes are the deflated XML with
    // the atlas.
    const auto bundle =
        BaseFileInfoVO::parse(packed("screensize/" + screen + "/hero.valtek.dat")).cast<ValtekGroupFileInfoVO>();
    const rt::Xml xml = rt::Xml::parse(rt::zlib::inflate(bundle->fileList.at(0).cast<ValtekFileInfoVO>()->fileBa));
    const rt::Xml atlas = xml.child("TextureAtlas");
    EXPECT_EQ(atlas.integer("offsetY"), offsetY) << screen;
    EXPECT_EQ(atlas.children().at(0).integer("frameWidth"), width) << screen;
  }
}

// A sheet that follows a layout's places is written for each size, and its cells come before the large screen's.
TEST_F(PackerTest, EachScreenGetsTheCellsWrittenForItsSize) {
  content.write("a/sheets/Look.csv", "ID,Name,Height\n1,Anne,155\n");
  content.write("a/large/Look.csv", "ID,Height\n1,310\n");
  // The line with # makes no row, but the let in it is still carried out for each size. With W =
  // 800 half is 400, so the mark reads 400,480. The quotes are needed because the cell itself
  // holds a comma.
  content.write("a/screens/Look.csv", "# {{let half = W / 2}}\nID,Mark\n1,\"{{half}},{{H}}\"\n");
  EXPECT_THAT(pack().warnings, testing::IsEmpty());

  for (const auto& [screen, mark, height] : {std::tuple<std::string, std::string, int>{"800x480", "400,480", 155},
                                             {"1250x650", "625,650", 155},
                                             {"1920x1080", "960,1080", 310}}) {
    const rt::Value tables = LoadConfigDatHelper::decode(packed("screensize/" + screen + "/xml/tables.dat"));
    const rt::Value row = tables["Look"]["1"];
    EXPECT_EQ(rt::toText(row["Mark"]), mark) << screen;
    EXPECT_EQ(rt::toText(row["Name"]), "Anne") << screen;
    EXPECT_EQ(rt::toInt(row["Height"]), height) << screen;
  }
}

// The sheets written for each size see the names that the lets.txt of their folder binds, at each size.
TEST_F(PackerTest, TheSheetsOfAScreensFolderShareTheNamesOfItsLets) {
  // wide is true only above 1000. So on 800x480 the spot starts with 0, and on 1920x1080 with
  // more, which is 960 + 1 = 961; the sheet's own let builds on the shared one.
  content.write("a/screens/lets.txt", "# Half the screen.\n{{let half = W / 2}}{{let wide = W > 1000}}\n");
  content.write("a/screens/Look.csv", "ID,Mark\n1,{{half}}\n");
  content.write("a/screens/Place.csv", "# {{let more = half + 1}}\nID,Spot\n1,\"{{wide ? more : 0}},{{H}}\"\n");
  EXPECT_THAT(pack().warnings, testing::IsEmpty());
  for (const auto& [screen, mark, spot] :
       {std::tuple<std::string, int, std::string>{"800x480", 400, "0,480"}, {"1920x1080", 960, "961,1080"}}) {
    const rt::Value tables = LoadConfigDatHelper::decode(packed("screensize/" + screen + "/xml/tables.dat"));
    EXPECT_EQ(rt::toInt(tables["Look"]["1"]["Mark"]), mark) << screen;
    EXPECT_EQ(rt::toText(tables["Place"]["1"]["Spot"]), spot) << screen;
    EXPECT_TRUE(tables["lets"].isNone()) << "the lets make no sheet";
  }
}

// A sheet that speaks of {{mouse}} gives the mouse build its own table file, at the sizes where its cells differ; the
// package then holds none, since the mouse build would take it, and the other builds take theirs from the asset server.
TEST_F(PackerTest, ASheetOfEachBuildsOwnGivesTheMouseBuildItsOwnTablesAtTheSizesWhereTheyDiffer) {
  content.write("a/sheets/Look.csv", "ID,Name\n1,Anne\n");
  // The cell is 9 only for the mouse build on screens lower than 600. At 1250x650 both builds
  // would get 0, and no second file is written there.
  content.write("a/screens/Look.csv", "ID,Mark\n1,\"{{mouse && H < 600 ? 9 : 0}}\"\n");
  EXPECT_THAT(pack().warnings, testing::IsEmpty());

  const auto rowAt = [&](const std::string& root, const std::string& screen) {
    const std::string path = output.path() + root + "/screensize/" + screen + "/xml/tables.dat";
    return LoadConfigDatHelper::decode(rt::toBytes(sandbox::readFile(path)))["Look"]["1"];
  };
  for (const std::string screen : {"800x480", "960x540"}) {
    EXPECT_EQ(rt::toText(rowAt("/server/assets", screen)["Mark"]), "0") << screen;
    EXPECT_EQ(rt::toText(rowAt("/server/mouse/assets", screen)["Mark"]), "9") << screen;
    // The mouse build's file is a whole table and not just the cells that differ, since that build
    // reads it in place of the common one.
    EXPECT_EQ(rt::toText(rowAt("/server/mouse/assets", screen)["Name"]), "Anne") << screen;
  }
  const auto exists = [&](const std::string& path) { return std::filesystem::exists(output.path() + path); };
  EXPECT_FALSE(exists("/server/mouse/assets/screensize/1250x650/xml/tables.dat")) << "everyone's copy serves";
  EXPECT_FALSE(exists("/package/assets/screensize/800x480/xml/tables.dat")) << "the mouse build would take it";
  const rt::Value list = LoadConfigDatHelper::decode(packed("xml/loadConfig.dat"));
  EXPECT_EQ(rt::toInt(list["LoadingControl_LoadingFiles"]["xml/tables.dat"]["URL_Type"]), 2) << "from the server";
}

TEST_F(PackerTest, OnlyWhatChangedIsMadeAgain) {
  content.write("a/manifest.txt", "for n in 1..3: image i/{{n}}.png dot\nimage far.png dot @remote @group=2 # why\n");
  pack();
  // Nothing changed between the two packs, so the second must not write a single file, not even
  // the tables.
  EXPECT_EQ(pack().filesWritten, 0);
  const rt::Value table = LoadConfigDatHelper::decode(packed("xml/loadConfig.dat"));
  // The group's cell is a list of file IDs with a comma after each, and the file put into group 2
  // by its option comes first.
  EXPECT_THAT(rt::toText(table["LoadingControl_LoadingGroups"]["2"]["Resource_ID"]),
              testing::StartsWith(rt::toText(table["LoadingControl_LoadingFiles"]["far.png.dat"]["ID"]) + ","));

  // The drawing's own width is 20, so writing it out changes nothing for the other images; only
  // the one for n = 2 gets a new picture. Dropping the remark at the end of the second line must
  // not count as a change either.
  content.write("a/manifest.txt",
                "for n in 1..3: image i/{{n}}.png dot w={{n == 2 ? 9 : 20}}\nimage far.png dot @remote @group=2\n");
  EXPECT_EQ(pack().filesWritten, 1);

  EXPECT_TRUE(std::filesystem::exists(output.path() + "/server/assets/far.png.dat"));
  // An empty manifest makes no files, and what earlier packs left on the server must go. Otherwise
  // the asset server would keep handing out images that the content no longer names.
  content.write("a/manifest.txt", "");
  pack();
  EXPECT_THAT(sandbox::filesUnder(output.path() + "/server"), testing::IsEmpty());
}

TEST_F(PackerTest, ASheetSavedWhileTheContentIsPackedIsPackedNextTime) {
  const auto priceOfRum = [&] {
    return rt::toInt(LoadConfigDatHelper::decode(packed("xml/tables.dat"))["Shop"]["1"]["Price"]);
  };
  content.write("a/sheets/Shop.csv", "ID,Price\n1,10\n");
  // The callback saves the sheet after the packer has read it, so this pack still holds the price
  // 10. The next one must notice the difference. Had the first pack noted the sheet's state at its
  // end rather than as it was read, the second would find nothing to do and 10 would stay.
  sandbox::pack(content.path(), output.path(), [&] { content.write("a/sheets/Shop.csv", "ID,Price\n1,12\n"); });
  EXPECT_EQ(priceOfRum(), 10);
  EXPECT_GT(pack().filesWritten, 0);
  EXPECT_EQ(priceOfRum(), 12);
}

TEST_F(PackerTest, TheMouseBuildsOwnCopyStandsBesideTheOthersOnTheAssetServer) {
  // Two lines make the same target, one for the common build and one for the mouse build. The
  // opposite offsets tell which copy was read.
  content.write("a/manifest.txt", "clip glow dot offsetX=9 @remote\nclip glow dot offsetX=-9 @mouse\n");
  EXPECT_THAT(pack().warnings, testing::IsEmpty());

  const auto offsetOf = [&](const std::string& path) {
    const rt::Bytes bytes = rt::toBytes(sandbox::readFile(output.path() + "/" + path));
    const auto bundle = BaseFileInfoVO::parse(bytes).cast<ValtekGroupFileInfoVO>();
    const rt::Xml xml = rt::Xml::parse(rt::zlib::inflate(bundle->fileList.at(0).cast<ValtekFileInfoVO>()->fileBa));
    // The atlas may be a child of the document or the document itself, so both forms are read.
    return (xml.child("TextureAtlas") ? xml.child("TextureAtlas") : xml).integer("offsetX");
  };
  EXPECT_EQ(offsetOf("server/assets/glow.valtek.dat"), 9);
  EXPECT_EQ(offsetOf("server/mouse/assets/glow.valtek.dat"), -9);
  const rt::Value files = LoadConfigDatHelper::decode(packed("xml/loadConfig.dat"))["LoadingControl_LoadingFiles"];
  EXPECT_EQ(rt::toInt(files["glow.valtek.dat"]["URL_Type"]), 2) << "both builds fetch it";
}

TEST_F(PackerTest, ALayoutOfEachBuildsOwnGivesTheMouseBuildItsOwnIndexAtTheSizesWhereTheyDiffer) {
  // The condition on W makes the builds differ at 800x480 alone, so only there is a second index
  // expected. Module n says nothing of screens or builds and serves as the part that both share.
  content.write("a/layouts/L.xml", R"(<layout module="m" screens="1" builds="1">
    <image key="tip" art="dot" x="{{mouse && W == 800 ? 9 : 0}}"/></layout>
    <layout module="n"><image key="bg" art="dot"/></layout>)");
  EXPECT_THAT(pack().warnings, testing::IsEmpty());

  const auto indexAt = [&](const std::string& root, const std::string& screen) {
    const rt::Bytes bytes =
        rt::toBytes(sandbox::readFile(output.path() + root + "/screensize/" + screen + "/xml/modules.xml.dat"));
    return rt::Xml::parse(BaseFileInfoVO::parse(bytes).cast<ValtekFileInfoVO>()->unpackedPayload());
  };
  const auto tipX = [](const rt::Xml& index) {
    return index.childWhere("element", "module", "m").child("rec").childWhere("image", "key", "tip").integer("x");
  };
  EXPECT_EQ(tipX(indexAt("/server/assets", "800x480")), 0);
  EXPECT_EQ(tipX(indexAt("/server/mouse/assets", "800x480")), 9);
  // The mouse build reads its own index in place of the common one, so that index must also hold
  // the modules that do not differ.
  EXPECT_TRUE(indexAt("/server/mouse/assets", "800x480").childWhere("element", "module", "n")) << "served to both";
  const auto exists = [&](const std::string& path) { return std::filesystem::exists(output.path() + path); };
  EXPECT_FALSE(exists("/server/mouse/assets/screensize/960x640/xml/modules.xml.dat")) << "everyone's copy serves";
  EXPECT_FALSE(exists("/package/assets/screensize/800x480/xml/modules.xml.dat")) << "the mouse build would take it";
  // Each build draws the window from its own file: the touch builds from the atlas, the mouse build from the bundle.
  EXPECT_TRUE(exists("/package/assets/screensize/800x480/images/valtekui/m.png.dat"));
  EXPECT_TRUE(exists("/server/assets/screensize/800x480/images/valtekui/m.qdat.dat"));
}

// The tests read the captions that layouts draw as pictures of lettering from a table beside the packed content: each
// picture's key, size, caption and colour, one line for each of a label's alternatives.
TEST_F(PackerTest, ThePicturesOfLetteringThatLayoutsShowAreListedBesideThePackedContent) {
  // A label of the test's own, with the default size 40 by 20. The title keeps that size in the
  // table, while the state's w=60 replaces the width.
  content.write("a/art/label.svg",
                R"(<svg caption="" color="#fff3d0" w="40" h="20"><text fill="{{color}}">{{caption}}</text></svg>)");
  content.write("a/layouts/L.xml", R"(<layout module="m">
    <image key="title" art="label caption=启航 color=#ffd75e"/>
    <image key="state" art="label caption=已完成|未完成 color=#5a3413 w=60"/>
    <image key="bg" art="dot"/></layout>)");
  EXPECT_THAT(pack().warnings, testing::IsEmpty());

  const std::string table = sandbox::readFile(output.path() + "/lettering.tsv");
  EXPECT_THAT(table, HasSubstr("title\t40\t20\t启航\t#ffd75e\n"));
  EXPECT_THAT(table, HasSubstr("state\t60\t20\t已完成\t#5a3413\n"));
  EXPECT_THAT(table, HasSubstr("state\t60\t20\t未完成\t#5a3413\n"));
  // The dot has no caption, so its image has no line in the table.
  EXPECT_THAT(table, testing::Not(HasSubstr("bg\t")));
  // The table has three lines but two keys: the state's two captions count as one picture.
  EXPECT_EQ(layout::knowLettering(table), 2u) << "the two captions of one picture are known together";
}

// A caption that a drawing draws into its picture, as a button draws its own, is listed with its box in the picture
// and the colours of its fill and outline, wherever it is drawn, through drawings within drawings.
TEST_F(PackerTest, TheLetteringThatAPictureDrawsIntoItselfIsListedWithItsPlace) {
  content.write(
      "a/art/label.svg",
      R"(<svg caption="" color="#fff3d0" outline="#3a1d0b" w="40" h="20"><text fill="{{color}}">{{caption}}</text></svg>)");
  // The caption is handed down through the parentheses, from the button to the face and from the
  // face to the label. The face also sets the fill colour, while the outline is the label's own
  // default.
  content.write("a/art/face.svg",
                R"(<svg caption="" w="50" h="24">{{draw label x=5 y=2 w=40 caption=(caption) color=#ffe08a}}</svg>)");
  content.write(
      "a/art/button.svg",
      R"(<svg caption="" w="60" h="30"><rect width="60" height="30"/>{{draw face x=4 y=3 caption=(caption)}}</svg>)");
  content.write(
      "a/layouts/L.xml",
      R"(<layout module="m"><image key="ok" art="button caption=确定"/><image key="bare" art="button"/></layout>)");
  EXPECT_THAT(pack().warnings, testing::IsEmpty());

  const std::string table = sandbox::readFile(output.path() + "/lettering.tsv");
  // The places add up through the nesting: the face lies at 4,3 in the button and the label at 5,2
  // in the face, which gives 9,5. The last two numbers are the label's size, and the outline's
  // colour ends the line.
  EXPECT_THAT(table, HasSubstr("ok\t60\t30\t确定\t#ffe08a\t9\t5\t40\t20\t#"));
  EXPECT_THAT(table, HasSubstr("\t#3a1d0b\n"));
  EXPECT_THAT(table, testing::Not(HasSubstr("bare\t"))) << "a picture without a caption draws no lettering";
}

// Only a caption that a transform around it turns, skews or moves stands elsewhere than its box says: it alone is left
// out, and a plain caption beside a turned path is listed.
TEST_F(PackerTest, OnlyTheLetteringThatATransformMovesIsLeftOut) {
  content.write(
      "a/art/label.svg",
      R"(<svg caption="" color="#fff3d0" outline="" w="40" h="20"><text fill="{{color}}">{{caption}}</text></svg>)");
  // The raw string needs its own delimiter, because a transform such as rotate(45) is followed by
  // a quote, and that pair would end a plain one. The first label comes after the turned group is
  // closed. The others in groups test a turn, a skew inside a plain group, and a matrix that only
  // moves by 5,5, with a plain group between it and its label.
  content.write("a/art/rose.svg", R"svg(<svg w="80" h="80"><g transform="translate(40 40)"><path d="M0 0L9 9"/>
    <g transform="rotate(45)"><path d="M0 0L0 -30"/></g></g>{{draw label x=20 y=0 caption=北}}
    <g transform="rotate(30)">{{draw label x=20 y=30 caption=转}}</g>
    <g><g transform="skewX(10)"><path d="M0 0"/>{{draw label x=20 y=50 caption=斜}}</g></g>
    <g transform="matrix(1 0 0 1 5 5)"><g>{{draw label x=0 y=60 caption=移}}</g></g>
    {{draw label x=0 y=40 caption=南}}</svg>)svg");
  content.write("a/layouts/L.xml", R"(<layout module="m"><image key="rose" art="rose"/></layout>)");
  EXPECT_THAT(pack().warnings, testing::IsEmpty());

  const std::string table = sandbox::readFile(output.path() + "/lettering.tsv");
  // The box is the place and size given in the drawing, 20,0 and 40 by 20, for the turned groups
  // beside the label have no effect on it.
  EXPECT_THAT(table, HasSubstr("rose\t80\t80\t北\t#fff3d0\t20\t0\t40\t20\t"));
  EXPECT_THAT(table, HasSubstr("rose\t80\t80\t南\t#fff3d0\t0\t40\t40\t20\t"));
  for (const char* moved : {"转", "斜", "移"}) EXPECT_THAT(table, testing::Not(HasSubstr(moved))) << moved;
}

TEST_F(PackerTest, PathsAreCompletedAsTheClientCompletesThem) {
  content.write("a/page.xml", "<page/>");
  // Only the first target gets .dat added. The others keep their names, even the last, which ends
  // in .xml as well, so the ending alone does not decide. A dot in a folder's name must not count
  // as an ending.
  const std::pair<const char*, const char*> kPaths[] = {
      {"xml/login.xml", "xml/login.xml.dat"},
      {"xml/names.dat", "xml/names.dat"},
      {"a/b.data/c", "a/b.data/c"},
      {"a/config.xml.bak", "a/config.xml.bak"},
      {"images/scene.art.xml", "images/scene.art.xml"},
  };
  std::string manifest;
  for (const auto& [target, path] : kPaths) manifest += fmt::format("xml {} page.xml\n", target);
  content.write("a/manifest.txt", manifest);
  pack();

  const rt::Value files = LoadConfigDatHelper::decode(packed("xml/loadConfig.dat"))["LoadingControl_LoadingFiles"];
  for (const auto& [target, path] : kPaths) {
    // The path in the table and the file on disk must agree, since the client looks for the file
    // under the path it completes.
    EXPECT_EQ(rt::toText(files[path]["Path"]), path) << target;
    EXPECT_TRUE(std::filesystem::exists(output.path() + "/package/assets/" + path)) << target;
  }
}

TEST_F(PackerTest, ActionsBecomeNodesOverTrimmedFrames) {
  content.write("a/manifest.txt", "clip hero dot actions='wait:2 1002,7:4@3' hold=2 offsetY=-20\n");
  pack();

  const auto bundle = BaseFileInfoVO::parse(packed("hero.valtek.dat")).cast<ValtekGroupFileInfoVO>();
  const rt::Xml xml = rt::Xml::parse(rt::zlib::inflate(bundle->fileList.at(0).cast<ValtekFileInfoVO>()->fileBa));
  const auto frames = xml.child("TextureAtlas").children();
  // The two frames of wait and the four of the second action.
  ASSERT_EQ(frames.size(), 6u);
  EXPECT_EQ(xml.child("TextureAtlas").integer("offsetY"), -20);
  // The frame is cut down to the square, 5 wide, and frameX keeps where it stood: -6 means 6
  // pixels from the left edge of the whole frame. By x = 4 + i that is the drawing for i = 2.
  EXPECT_EQ(std::tuple(frames[4].integer("frameX"), frames[4].integer("width")), std::tuple(-6, 5));
  // The names 1002 and 7 share one run of frames but get a node each. The node for 7 is therefore
  // the third, after those of wait and 1002.
  const rt::Xml alias = xml.child("nodes").children().at(2);
  EXPECT_EQ(std::tuple(alias.integer("key"), alias.integer("from"), alias.integer("to"), alias.integer("blood")),
            std::tuple(7, 3, 7, 3));
}

TEST_F(PackerTest, ALibraryHoldsInnerSymbolsAndOneCopyForEachScreen) {
  content.write("a/manifest.txt", "library art Art.xml\n");
  // The screens attribute makes one symbol for each screen, with the size added to its name, and W
  // has that screen's value inside it. The three colours become the three frames of one clip.
  content.write("a/Art.xml", R"(<library><clip name="Panel" screens="1">
    <clip name="mark" x="{{W / 2}}" stopped="1" art="dot color=#f00|#0f0|#00f"/>
    <button name="ok" art="dot frames=4"/>
  </clip></library>)");
  pack();

  const auto file = BaseFileInfoVO::parse(packed("art" + std::string(rt::ArtLibrary::kExtension)));
  const auto panel = rt::ArtLibrary::load(file.cast<ValtekFileInfoVO>()->fileBa)->instantiate("Panel800x480");
  const auto mark = panel->getChildByName("mark").cast<rt::ArtClip>();
  // Half of 800, which shows that this copy was laid out for its own screen.
  EXPECT_EQ(mark->x(), 400);
  EXPECT_EQ(mark->totalFrames(), 3);
  EXPECT_TRUE(panel->getChildByName("ok"));
}

// A library's pictures carry their image's name when shown, and the table lists the lettering of each by that name, a
// label's alternatives each on its line and a caption that a drawing draws into itself with its place.
TEST_F(PackerTest, TheLetteringOfALibrarysPicturesIsListedByTheNameThatTheyCarry) {
  content.write(
      "a/art/label.svg",
      R"(<svg caption="" color="#fff3d0" outline="#3a1d0b" w="40" h="20"><text fill="{{color}}">{{caption}}</text></svg>)");
  content.write(
      "a/art/button.svg",
      R"(<svg caption="" w="60" h="30"><rect width="60" height="30"/>{{draw label x=4 y=3 caption=(caption)}}</svg>)");
  content.write("a/manifest.txt", "library art Art.xml\n");
  content.write("a/Art.xml", R"(<library><clip name="Panel">
    <clip name="kind" stopped="1" art="label caption=剑士|枪手 color=#ffd23f"/>
    <picture name="ok" art="button caption=确定"/>
  </clip></library>)");
  EXPECT_THAT(pack().warnings, testing::IsEmpty());

  const auto file = BaseFileInfoVO::parse(packed("art" + std::string(rt::ArtLibrary::kExtension)));
  const auto panel = rt::ArtLibrary::load(file.cast<ValtekFileInfoVO>()->fileBa)->instantiate("Panel");
  const auto kind = panel->getChildByName("kind").cast<rt::ArtClip>();
  // The next lines take the clip's first child, so a clip without pictures must stop the test
  // here.
  ASSERT_TRUE(kind && kind->numChildren() > 0);
  // The names are given by the packer, so the test takes them from the loaded pictures and then
  // looks for the same ones in the table.
  const std::string kindImage = kind->getChildAt(0)->key(), okImage = panel->getChildByName("ok")->key();
  ASSERT_FALSE(kindImage.empty());
  ASSERT_FALSE(okImage.empty());

  const std::string table = sandbox::readFile(output.path() + "/lettering.tsv");
  EXPECT_THAT(table, HasSubstr(kindImage + "\t40\t20\t剑士\t#ffd23f\n"));
  // The picture shown is the first alternative. The second has another name, which this test does
  // not know, so its line is looked for from the size onward.
  EXPECT_THAT(table, HasSubstr("\t40\t20\t枪手\t#ffd23f\n"));
  EXPECT_THAT(table, HasSubstr(okImage + "\t60\t30\t确定\t#fff3d0\t"));
}

TEST_F(PackerTest, ABadSourceIsNamedWithItsLine) {
  const struct {
    const char *file, *text, *error;
  } kCases[] = {
      {"manifest.txt", "\nimage a.png blot", "manifest.txt:2: error: there is no drawing blot"},
      {"manifest.txt", "image a.png dot colour=#000", "manifest.txt:1: error: dot has no parameter colour"},
      {"manifest.txt", "image a.png dot @group=9", "manifest.txt:1: error: there is no such group"},
      {"manifest.txt", "image a.png dot\nimage a.png dot w=9 @mouse",
       "manifest.txt:2: error: the other builds' copy of a.png.dat must be @remote"},
      {"sheets/S.csv", "A,B\n1,2\n3", "S.csv:3: error: 1 cells for 2 columns"},
      {"sheets/S.csv", "A\n1\n1", "S.csv:3: error: the key 1 is taken"},
      {"sheets/S.csv", "A,B,A\n1,2,3", "S.csv:1: error: the column A comes twice"},
      {"sheets/S.csv", "*A,B,*\n1,2,3", "S.csv:1: error: a column has no name"},
      {"sheets/S.csv", "*A,*B\n1,2\n\n3,", "S.csv:4: error: the row's key is empty"},
      {"art/x.svg", "<svg>\n{{if 1}}</svg>", "x.svg:2: error: {{end}} is missing"},
      {"layouts/L.xml", "<layout module='m'>{{for n in 1..5}}\n<rec/>{{end}}\n<image n='gone'/></layout>",
       "L.xml:3: error: the public atlas has no texture gone"},
      {"layouts/L.xml", "<layout module='m'>\n<rec x='{{nobody}}'/></layout>", "L.xml:2: error: unknown variable"},
  };
  for (const auto& bad : kCases) {
    content.write(std::string("bad/") + bad.file, bad.text);
    EXPECT_THAT([&] { pack(); }, testing::ThrowsMessage<sandbox::SourceError>(HasSubstr(bad.error)));
    // Each case must fail by its own text. A bad file left behind would raise its error again in
    // the next pack.
    std::filesystem::remove_all(content.path() + "/bad");
  }
}

TEST(Content, NoTwoFeaturesDisagree) { EXPECT_THAT(sandbox::findClashes(sandbox::kContentFolder), testing::IsEmpty()); }

/// Outlined lettering lightens the top of its letters toward white. Dark ink with a lighter outline therefore fades
/// into the outline and the parchment around it, whatever its own colour; such a label is drawn without an outline.
TEST(Content, NoLabelLettersDarkInkInALighterOutline) {
  // Matches only labels that give both colours with six digits each, the fill before the outline.
  // A label that leaves the outline to the drawing's default is not looked at.
  const std::regex label(R"re(art="label [^"]*color=#([0-9a-fA-F]{6})[^"]*outline=#([0-9a-fA-F]{6}))re");
  const auto lightness = [](const std::string& hex) {
    // The contrast with black grows with lightness, so two of these values can be compared to tell
    // the lighter colour.
    return layout::contrast(std::uint32_t(std::stoul(hex, nullptr, 16)), 0);
  };
  std::vector<std::string> faded;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sandbox::kContentFolder)) {
    if (entry.path().extension() != ".xml") continue;
    std::stringstream text;
    text << std::ifstream(entry.path()).rdbuf();
    // The matches point into this string, so it must live as long as the loop; a temporary from
    // text.str() would not.
    const std::string source = text.str();
    for (std::sregex_iterator found(source.begin(), source.end(), label), end; found != end; ++found) {
      if (lightness((*found)[1]) < lightness((*found)[2])) faded.push_back(entry.path().filename().string());
    }
  }
  EXPECT_THAT(faded, testing::IsEmpty());
}

/// The cross-server war's stake window draws a player's main partner as a figure of its own, the match report as the
/// crew's portrait: both show the partner as the crew's figure does, his face and his coat.
TEST(Content, TheCrossServerStakeFiguresLookAsTheCrewsPartners) {
  const auto read = [](const char* file) {
    std::stringstream text;
    text << std::ifstream(std::filesystem::path(sandbox::kContentFolder) / file).rdbuf();
    return text.str();
  };
  const auto looks = [](const std::string& face) {
    std::string found;
    for (const char* key : {"look", "coat"}) {
      std::smatch value;
      // The blank before the key keeps a longer parameter name that ends the same way from
      // matching. The keys are searched in a fixed order, so two figures compare equal even if
      // their parameters are written in a different order.
      if (std::regex_search(face, value, std::regex(std::string(" ") + key + "=([^ ]+)"))) found += value[0].str();
    }
    return found;
  };
  const std::string crew = read("crew/manifest.txt"), war = read("crossserverwar/manifest.txt");
  std::map<std::string, std::string> crewLooks;
  // The face must be bound on the line right before the clip that uses it. The group starts with
  // the blank after the equals sign, which looks() needs to find the first parameter.
  const std::regex partner(R"re(let face =( [^\n]*)\nclip animation/role/Animation(\d+) figure)re");
  for (std::sregex_iterator found(crew.begin(), crew.end(), partner), end; found != end; ++found) {
    crewLooks[(*found)[2]] = looks((*found)[1]);
  }
  const std::regex stake(R"re(images/personal/cRole(\d+)\.jpg figure( [^\n]*))re");
  int seen = 0;
  for (std::sregex_iterator found(war.begin(), war.end(), stake), end; found != end; ++found, ++seen) {
    // Asked first, because the lookup below would add an empty entry for an unknown partner and
    // then report a difference in looks instead.
    ASSERT_TRUE(crewLooks.contains((*found)[1])) << (*found)[1];
    EXPECT_EQ(looks((*found)[2]), crewLooks[(*found)[1]]) << (*found)[1];
  }
  // If the manifest's lines stopped matching the pattern, the loop would run zero times and check
  // nothing; the count makes that fail.
  EXPECT_EQ(seen, 6);
}

/// The mouse build folds its chat box to the maximise button for a fight and stands it in a corner on its own, as the
/// touch builds stand their small chat button: there it reads as the chat's only by the chat's glyph, which the two
/// builds' buttons share, and not as one of the arrows or the head's rise medal beside it.
TEST(Content, TheChatsMaximiseButtonCarriesTheChatsGlyphInEveryBuild) {
  std::stringstream text;
  text << std::ifstream(std::filesystem::path(sandbox::kContentFolder) / "chat/layouts/Chat.xml").rdbuf();
  const std::string source = text.str();
  const auto glyphOf = [&](const std::string& key) {
    std::smatch found;
    const std::regex button("<btn key=\"" + key + "\" art=\"medal [^\"]*glyph=([a-z]+)");
    // A button that is not found, or not drawn as a medal with a glyph, gives none. Two such
    // buttons would compare equal, so the maximise button is first held to the name chat.
    return std::regex_search(source, found, button) ? found[1].str() : std::string("none");
  };
  EXPECT_EQ(glyphOf("maxchat"), "chat");
  EXPECT_EQ(glyphOf("maxbtn"), glyphOf("maxchat"));
}

}  // namespace
}  // namespace kesra::test
