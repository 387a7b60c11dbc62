/*
 * Plays short plots, put together as XML text, on one ScriptPlotWin and checks which flags come
 * out and when. A plot starts as an event on the shared EventHelper; the runner then works through
 * its nodes and answers through two channels that the fixture records: the setFEPflag callback and
 * the completion event. The nexttype of a node decides how the plot goes on: 1 waits for the
 * player, 2 waits for what has been started, 3 goes straight on beside it. A setflag node mostly
 * stands last, so its flag shows that the plot got that far.
 */
#include <cstdint>
#include <vector>

#include "data/model/ClientConfigVO.h"
#include "data/model/ModelLocator.h"
#include "data/model/event/EventHelper.h"
#include "data/model/role/BitArray.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "modules/script/view/ScriptPlotWin.h"
#include "runtime/codec/Xml.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "support/driver/ContentTest.h"
#include "support/driver/StageSearch.h"
#include "ui/story/PlotHelper.h"
#include "ui/story/ScriptEvent.h"

namespace kesra::test {
namespace {

using script::ScriptPlotWin;

/// The plot runner alone, on the sandbox's layout, playing plots written here.
class PlotRunner : public ContentTest {
 protected:
  // Role data must be in the locator before a plot runs, since setflag nodes write into it. The
  // callbacks are hooked up before the layout is requested, and the wait at the end lets the tests
  // look up widgets straight away.
  PlotRunner() {
    loadContent(Scenario::Veteran);
    const auto character = rt::make<CMD_MSG_ROLE_DATA>();
    // Sixty-four zero bytes, so a flag found set later was set by the plot under test.
    character->flagBit = rt::make<BitArray>(rt::Bytes(64, 0));
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, character, true);
    root->addChild(runner);
    runner->setFEPflag = {this, [this](int flag) { reported.push_back(flag); }};
    runner->on(ScriptEvent::SCRIPT_COMPLETE_EVENT, {this, [this](ScriptEvent& done) { ended.push_back(done.flag); }});
    runner->requestLayout(ScriptPlotWin::kLayout, ScriptPlotWin::kModule);
    player.waitUntil("the runner", [this] { return runner->isInit(); });
  }

  // Nodes that complete at once are run inside the dispatch itself, so a test may check their
  // results right after this returns, without letting a frame pass.
  void play(const std::string& nodes) {
    ScriptEvent start(ScriptEvent::START_PLOT_EVENT);
    start.plotScript = rt::Xml::parse("<plot>" + nodes + "</plot>");
    EventHelper::getInstance()->dispatch(start);
  }

  // The text in more goes into the tag unescaped, so the caller writes whole attributes with their
  // quotes: setflag, 2 and Flagid="9" give <node cmd="setflag" nexttype="2" Flagid="9"/>.
  static std::string node(const std::string& cmd, const std::string& next, const std::string& more = "") {
    return "<node cmd=\"" + cmd + "\" nexttype=\"" + next + "\" " + more + "/>";
  }

  const rt::Ref<ScriptPlotWin> runner = rt::make<ScriptPlotWin>();
  // Flags in order of arrival: reported from the setFEPflag callback, ended from the flag carried
  // by each completion event.
  std::vector<int> reported, ended;
};

// The length is the point: a runner that called itself for each instant node could run out of
// stack over 20000 of them. Types 3 and 2 alternate, so both ways of going on are covered.
TEST_F(PlotRunner, ThousandsOfInstantNodesRunToTheEndAtOnce) {
  std::string nodes;
  for (int n = 0; n < 20000; ++n) nodes += node("itemhide", n % 2 ? "2" : "3", "key=\"none\"");
  play(nodes + node("setflag", "2", "Flagid=\"9\""));
  EXPECT_FALSE(runner->isPlaying());
  EXPECT_THAT(ended, testing::ElementsAre(9));
  EXPECT_THAT(reported, testing::ElementsAre(9));
  EXPECT_TRUE(role()->hasFlag(9));
}

// The letterbox has type 3, so the item starts beside it. The item has type 2 and is done at once,
// yet the flag must still wait for the letterbox; a runner that forgot the replaced entry would
// report 5 before the first check.
TEST_F(PlotRunner, ACommandThatWaitsGoesOnOnlyWhenTheEarlierOneHasCompletedToo) {
  // The letterbox takes twelve frames and does not wait; the item completes at once, but takes the letterbox's entry.
  play(node("movieeffect", "3", "onoff=\"1\" upshow=\"1\"") + node("itemhide", "2", "key=\"none\"") +
       node("setflag", "2", "Flagid=\"5\""));
  EXPECT_TRUE(runner->isPlaying());
  EXPECT_TRUE(reported.empty());
  player.wait(1s);
  EXPECT_THAT(reported, testing::ElementsAre(5));
  EXPECT_FALSE(runner->isPlaying());
}

// Each node has type 2 and so waits for completion. If one of these commands never reported itself
// done, the plot would hang there and flag 7 would not be reached within play().
TEST_F(PlotRunner, CommandsThatNothingWouldCompleteGoOnAtOnce) {
  play(node("shipshow", "2") + node("shipmove", "2") + node("shiphide", "2") + node("nosuchcommand", "2") +
       node("msg", "2", "id=\"101\" name=\"999\" highlight=\"l\"") + node("setflag", "2", "Flagid=\"7\""));
  EXPECT_FALSE(runner->isPlaying());
  EXPECT_THAT(ended, testing::ElementsAre(7));
}

// Type 4 and an empty type are no known way on. Such a node is passed over without running its
// command, so flags 3 and 4 are neither reported nor stored, and the plot still reaches 6.
TEST_F(PlotRunner, ANodeWithoutAWayOnIsSkipped) {
  play(node("setflag", "4", "Flagid=\"3\"") + node("setflag", "", "Flagid=\"4\"") +
       node("setflag", "2", "Flagid=\"6\""));
  EXPECT_THAT(reported, testing::ElementsAre(6));
  EXPECT_FALSE(role()->hasFlag(3));
}

TEST_F(PlotRunner, ALineIsTypedThenCompletedByAClickAndTheNextClickGoesOn) {
  play(node("msg", "1", "id=\"101\" name=\"7\" highlight=\"r\"") + node("setflag", "2", "Flagid=\"8\""));
  const auto line = runner->widget<TextField>("infotxt");
  player.wait(100ms);
  EXPECT_NE(rt::text::indexOf(line->text(), "老舵手:"), -1);
  // After 100 ms the speaker's name is there but the later words are not, so the line is still
  // being typed.
  EXPECT_EQ(rt::text::indexOf(line->text(), "找点乐子"), -1);
  // The first click fills in the rest of the line and must not also move the plot on; the second
  // one does that.
  player.clickAt({625, 300});
  EXPECT_NE(rt::text::indexOf(line->text(), "找点乐子"), -1);
  EXPECT_TRUE(runner->isPlaying());
  player.clickAt({625, 300});
  EXPECT_THAT(ended, testing::ElementsAre(8));
}

// The effect would last 5000 ms and has type 1, yet the plot ends within play(). The marker tests
// further down switch to Platform::kWeb, where markers are really drawn.
TEST_F(PlotRunner, TheTouchBuildsSkipTheWorldMapsMarkersAndTheScreenEffectsWithoutWaiting) {
  play(node("charshow", "2", "name=\"1\" comp=\"r\" showpos=\"10,10\"") +
       node("effect", "1", "type=\"2\" lasttime=\"5000\"") +
       node("stagesign", "2", "comp=\"r\" name=\"1\" type=\"1\"") + node("setflag", "2", "Flagid=\"11\""));
  EXPECT_THAT(ended, testing::ElementsAre(11));
}

// An empty plot still sends its completion event, with flag 0, so whoever waits for the end is not
// left hanging. The second start comes while the message waits for a click; its flag 2 must not
// show up.
TEST_F(PlotRunner, APlotWithoutNodesEndsAtOnceAndASecondStartDuringAPlotIsIgnored) {
  play("");
  EXPECT_THAT(ended, testing::ElementsAre(0));
  play(node("msg", "1", "id=\"101\" name=\"7\" highlight=\"r\""));
  play(node("setflag", "2", "Flagid=\"2\""));
  EXPECT_TRUE(runner->isPlaying());
  EXPECT_TRUE(reported.empty());
}

TEST_F(PlotRunner, APlotStartedWhenTheLastOneEndsRunsToo) {
  bool chained = false;
  runner->on(ScriptEvent::SCRIPT_COMPLETE_EVENT, {this, [this, &chained](ScriptEvent&) {
                                                    // exchange returns the old value, so the second plot
                                                    // is started just once; otherwise its own completion
                                                    // would start it again without end.
                                                    if (!std::exchange(chained, true))
                                                      play(node("setflag", "2", "Flagid=\"12\""));
                                                  }});
  play(node("setflag", "2", "Flagid=\"10\""));
  EXPECT_THAT(ended, testing::ElementsAre(10, 12));
  EXPECT_FALSE(runner->isPlaying());
}

// The captain's marker on the chart is the player's own character, drawn with the face of its own type, as the
// speaker of that type would be.
TEST_F(PlotRunner, ThePlayersOwnMarkerShowsTheFaceOfItsType) {
  const int platform = std::exchange(clientConfig()->platform, Platform::kWeb);
  const auto red = rt::make<Sprite>();
  red->addChild(rt::make<Sprite>());
  red->addChild(rt::make<Sprite>());
  // Returns a copy of the pixels of the first image with a bitmap inside the marker's last child,
  // or an empty vector if there is none. The marker is put on the stage and given 500 ms so that
  // the face can load.
  const auto faceOf = [&](const std::string& speaker) -> std::vector<std::uint32_t> {
    const auto marker = runner->createIconComp(red, speaker);
    root->addChild(marker);
    player.wait(500ms);
    const auto holder = marker->getChildAt(marker->numChildren() - 1).cast<rt::Container>();
    for (const auto& piece : search::shownFrom(holder)) {
      const auto image = piece.as<Image>();
      const auto pixels = image && image->texture() ? image->texture()->bitmapData() : nullptr;
      if (pixels) return {pixels->pixels().begin(), pixels->pixels().end()};
    }
    return {};
  };
  for (const int type : {1001, 1002, 1005}) {
    SCOPED_TRACE(type);
    role()->roleType = type;
    // The speaker "{1}" means the player's own character. For type 1002 its face must equal that
    // of speaker "2" and differ from that of "1".
    const auto own = faceOf("{1}");
    ASSERT_FALSE(own.empty()) << "no face on the player's own marker";
    EXPECT_EQ(own, faceOf(std::to_string(type - 1000)));
    // Without this comparison the test would also pass if all markers showed one and the same
    // face.
    EXPECT_NE(own, faceOf(type == 1001 ? "2" : "1")) << "the marker shows another character's face";
  }
  clientConfig()->platform = platform;
}

// The first marker has type 3, so the second starts while it is still arriving. Flag 13 comes only
// once both have completed, which fails if one marker takes the place of the other.
TEST_F(PlotRunner, MarkersShownTogetherAllArriveAndEachCompletes) {
  const int platform = std::exchange(clientConfig()->platform, Platform::kWeb);
  const auto map = rt::make<Sprite>();
  const auto red = rt::make<Sprite>();
  root->addChild(map);
  // A reference, so the assignments below change the shared helper that the runner reads.
  auto& goods = PlotHelper::getInstance()->worldSenceGoods;
  goods.parent = map;
  goods.redComp = red;
  play(node("charshow", "3", "name=\"1\" comp=\"r\" showpos=\"10,10\"") +
       node("charshow", "2", "name=\"2\" comp=\"r\" showpos=\"40,10\"") + node("setflag", "2", "Flagid=\"13\""));
  player.wait(1s);
  EXPECT_TRUE(map->getChildByName("1"));
  EXPECT_TRUE(map->getChildByName("2"));
  EXPECT_THAT(ended, testing::ElementsAre(13));
  // The helper and the client configuration outlive this test, so both get back a neutral or
  // former value.
  goods = {};
  clientConfig()->platform = platform;
}

}  // namespace
}  // namespace kesra::test
