/*
 * Tests how animation bundles and icons are fetched, shared, played and let go, with files from
 * the test server. Requests run asynchronously: a test asks, lets settle finish the work, and then
 * compares the callbacks' notes with the expected order. The length of the juggler and the census
 * of live objects show whether clips and bitmaps are really given up. The registry and the icon
 * buffer stand behind several requests at once, so most checks are about who shares an object and
 * who still holds it.
 */
#include "ResTest.h"
#include "engine/display/MovieClip.h"
#include "res/animation/AnimationManager.h"
#include "res/animation/GameResXMLManager.h"
#include "res/icon/IconHelper.h"
#include "res/icon/QelModuleInitCommand.h"
#include "res/icon/QelModuleMediator.h"
#include "runtime/display/Picture.h"
#include "runtime/mvc/Facade.h"

namespace kesra::test {
namespace {

class AnimationTest : public ResTest {
 public:
  AnimationTest() {
    ship("animation/com.quorin.swc.CARD48.valtek", files::bundle(2));
    rt::facade().registerCommand<QelModuleInitCommand>(QelModuleInitCommand::NAME);
    rt::sendNotification(QelModuleInitCommand::NAME);
  }

  // Notes "loaded" when the key's turn is over, also when its files failed. An unregistered key
  // gives null.
  rt::Ref<MovieClipLoader> playerOf(const std::string& key) {
    return registry->getMovieClipPlayer(key, {this, [this, key] { story.push_back("loaded " + key); }});
  }
  MovieClipLoader::Function tell(std::string line) {
    return {this, [this, line] { story.push_back(line); }};
  }
  // Clips that are still being advanced; one left here after a release would go on running.
  static int clipsOnTheClock() { return FZObj::getInstance()->mJuggler->length(); }

  rt::Ref<GameResXMLManager> registry = GameResXMLManager::instance();
  std::vector<std::string> story;
};

TEST_F(AnimationTest, RequestsForOneBundleShareItsFetchAndAllHearOfAFailure) {
  server.put("ship.valtek.dat", {files::bundle(2)});
  ship("plain.valtek", files::image(2, 2));
  std::vector<AnimationFileVO> answers;
  const auto ask = [&](const char* path, int type) {
    const auto copy = [&](const rt::Ref<AnimationFileVO>& answer) { answers.push_back(*answer); };
    AnimationManager::getInstance()->loadAnimationRes(AnimationFileVO::createAFV(path, type, {this, copy}));
  };
  // Types 2, 1 and 2 ask for the same path while the first fetch is under way, so one request has
  // to serve three answers.
  for (const int type : {2, 1, 2}) ask("ship", type);
  settle();
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(server.requests().size(), 1u);
  // Both requests of type 2 get the very same atlas and no bitmap, while type 1 gets the bitmap
  // and the XML and no atlas.
  EXPECT_TRUE(answers[0].textureAtlas && answers[0].textureAtlas == answers[2].textureAtlas && !answers[0].bitmap);
  EXPECT_TRUE(answers[1].bitmap && answers[1].xml && !answers[1].textureAtlas);

  // Nothing is served for "gone", and "plain" arrives but is an image instead of a bundle. Both
  // must still answer each of their requests, with no XML in the answer.
  expectFault("gone");
  expectFault("plain");
  for (const char* path : {"gone", "gone", "plain"}) ask(path, 2);
  settle();
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_FALSE(answers[3].xml || answers[4].xml || answers[5].xml);
}

TEST_F(AnimationTest, KeysLoadInTurnShareFilesAndOutliveAFailure) {
  server.put("boom.valtek.dat", {files::bundle(4)});
  ship("shadow.png", files::encodedImage(6, 3));
  registry->registerXMLAndResURL("gone", "gone.xml", "gone.png");
  registry->registerXMLAndResURL("boom", "boom.xml", "boom.png");
  // The first registration of a key stands. No other.valtek is served, so if this one took over,
  // boom would have no texture to share with twin.
  registry->registerXMLAndResURL("boom", "other.xml", "other.png");
  registry->registerXMLAndResURL("twin", "boom.xml", "boom.png");
  registry->registerXMLAndResURL("shadow", "", "shadow.png");
  expectFault("gone");
  std::vector<rt::Ref<MovieClipLoader>> players;
  for (const char* key : {"gone", "boom", "shadow", "boom", "twin"}) players.push_back(playerOf(key));
  EXPECT_FALSE(playerOf("unknown"));
  settle();
  // The keys load one after another, and both players of boom hear of it together, before shadow,
  // although the second was asked for later. "unknown" never reports.
  EXPECT_THAT(story, ElementsAre("loaded gone", "loaded boom", "loaded boom", "loaded shadow", "loaded twin"));
  EXPECT_EQ(players[2]->width(), 6);
  EXPECT_EQ(registry->getResourceByKey("twin")->texture, registry->getResourceByKey("boom")->texture);
  // Five players but three clips: the two of boom and the one of twin. The failed key and the
  // single picture put nothing on the clock.
  EXPECT_EQ(clipsOnTheClock(), 3);

  // A player marked for recycling is handed out again for its key instead of a new one.
  players[1]->m_bRecycle = true;
  EXPECT_EQ(playerOf("boom"), players[1]);
  // Release stops the running clips and forgets the registered keys. After that the vector holds
  // the last references to the players, so clearing it must bring their count to zero.
  registry->release();
  EXPECT_EQ(clipsOnTheClock(), 0);
  EXPECT_FALSE(playerOf("boom"));
  players.clear();
  EXPECT_EQ(census().count("kesra::MovieClipLoader"), 0u);
}

TEST_F(AnimationTest, APlayerRunsEveryPassedFrameAndReportsTheEndTwiceALoop) {
  // The end of a node is exclusive: "slash" from 3 to 13 covers ten frames, numbered 0 to 9 in its
  // own clip, and "wait" has two.
  ship("hero.valtek", files::bundle(12, R"(<node key="wait" from="1" to="3"/>
                                           <node key="slash" from="3" to="13" blood="3,0,7"/>)"));
  registry->registerXMLAndResURL("hero", "hero.xml", "hero.png", "", true);
  const auto player = registry->getMovieClipPlayer("hero");
  EXPECT_EQ(player->getBloodNum("slash"), 3);
  player->m_OnBloodFun = tell("hit");
  player->addMovFrameScript("slash", 0, tell("first"));
  player->setMovEndCallBack("slash", tell("end"));
  ASSERT_TRUE(player->setCurrPlayingMov("slash", 0, false));
  // The frame number is noted before the tick, so whatever follows it in the story was set off
  // from that frame. Frame 7 brings two hits; the end is told at the last frame, 9, and again at
  // 0, after that frame's script.
  for (const int frame : {1, 7, 9, 0}) {
    player->getMovieClip("slash").cast<MovieClip>()->gotoAndStop(frame);
    story.push_back(rt::toText(frame));
    frames();
  }
  EXPECT_THAT(story, ElementsAre("1", "7", "hit", "hit", "9", "end", "0", "first", "end"));

  story.clear();
  // A missing node still has its end callback called, so code that waits for the end does not
  // hang. The refused switch also takes the old clip off the player.
  player->setMovEndCallBack("absent", tell("no such node"));
  EXPECT_FALSE(player->setCurrPlayingMov("absent"));
  EXPECT_EQ(player->numChildren(), 0);
  // The player is released from within its own tick, when the two frames of "wait" are over, and
  // has to get through the remaining ticks without a clip.
  player->setMovEndCallBack("wait", {player, &MovieClipLoader::release});
  player->setCurrPlayingMov("wait");
  frames(5);
  EXPECT_THAT(story, ElementsAre("no such node"));
  EXPECT_TRUE(player->bRelease());
  EXPECT_EQ(clipsOnTheClock(), 0);
}

TEST_F(AnimationTest, AnIconReplacesItsWaitClipAboveTheWidget) {
  server.put("head.png.dat", {files::encodedImage(10, 10)});
  const auto window = rt::make<rt::Container>();
  const auto slot = rt::make<rt::Picture>(rt::make<rt::Bitmap>(40, 40));
  const auto holder = rt::make<rt::Container>();
  slot->setPosition(100, 0);
  window->addChild(slot);
  window->addChild(holder);
  int placed = 0;
  const IconRequest::Placed count{this, [&] { ++placed; }};

  expectFault("gone.png");
  IconHelper::setIcon("gone.png", holder, count, 1, true, false);
  IconHelper::setIcon("head.png", slot, count, 2);
  // Asked twice for the same widget, the icon is placed and counted once. The missing picture for
  // the other widget never counts.
  IconHelper::setIcon("head.png", slot, count, 2);
  EXPECT_TRUE(window->getChildAt(1).is<MovieClip>());
  settle();
  EXPECT_EQ(placed, 1);
  // The 10 by 10 icon at scale 2 is 20 wide and is centred on the 40 wide slot at x 100: 100 + (40
  // - 20) / 2 = 110. It sits in the window right above the slot, at the index that the wait clip
  // had.
  EXPECT_EQ(window->getChildAt(1)->getBounds(window), (rt::Rect{110, 10, 20, 20}));
  EXPECT_EQ(clipsOnTheClock(), 0);

  // With the fifth argument set, the icon becomes a child of the widget itself. The picture is
  // already loaded, so it is there without a settle and shares its bitmap with the first icon.
  IconHelper::setIcon("head.png", holder, count, 1, true);
  EXPECT_EQ(holder->getChildAt(0).cast<rt::Picture>()->bitmap(), window->getChildAt(1).cast<rt::Picture>()->bitmap());
  IconHelper::setIcon("", slot);
  EXPECT_EQ(window->numChildren(), 2);
}

TEST_F(AnimationTest, TheIconBufferKeepsEveryLoadedPictureUntilItIsEmptied) {
  server.put("head.png.dat", {files::encodedImage(10, 10)});
  server.put("title.png.dat", {files::encodedImage(8, 4)});
  const auto window = rt::make<rt::Container>();
  const auto slot = rt::make<rt::Container>();
  window->addChild(slot);
  const auto icons = [] { return rt::facade().retrieveMediator<QelModuleMediator>()->bufferedUrls(); };
  const int bitmapsBefore = census()["rt::Bitmap"];

  IconHelper::setIcon("head.png", slot);
  // A widget that has left its parent gets nothing placed, but its picture still comes into the buffer.
  IconHelper::setIcon("title.png", rt::make<rt::Container>());
  settle();
  EXPECT_THAT(icons(), ElementsAre("head.png", "title.png"));
  EXPECT_EQ(census()["rt::Bitmap"], bitmapsBefore + 2);

  IconHelper::clearAllBuffer();
  // Emptying the buffer frees the title, which nobody shows, but not the head, whose picture in
  // the window still holds its bitmap.
  settle();
  EXPECT_THAT(icons(), IsEmpty());
  EXPECT_EQ(census()["rt::Bitmap"], bitmapsBefore + 1) << "the picture shown stays";
  IconHelper::setIcon("", slot);
  settle();
  EXPECT_EQ(census()["rt::Bitmap"], bitmapsBefore);
}

}  // namespace
}  // namespace kesra::test
