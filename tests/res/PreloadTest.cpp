/*
 * Checks how pictures, figures and libraries are loaded into containers on the screen. A record
 * names a container, a path and a type; NetHelper shows a wait sign, shares one download among
 * records of the same path and puts the result into each container that still wants it. While a
 * file loads, its slot may be emptied, refilled or given to another item, so the tests change the
 * container between submit() and settle(). The wait signs and the juggler must be back at zero
 * afterwards, or a clip would go on running unseen.
 */
#include "ResTest.h"
#include "data/model/equip/EquipVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/tips/TipDataVO.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "res/preload/NetHelper.h"
#include "res/preload/PreloadVO.h"
#include "res/preload/SWFNetLoader.h"
#include "res/preload/SceneLoaderManager.h"
#include "res/util/DisplayUtil.h"
#include "runtime/art/ArtClip.h"

namespace kesra::test {
namespace {

class PreloadTest : public ResTest {
 public:
  PreloadTest() {
    ship("wait", files::bundle(2));
    resources()->PRETT_1 = load(FileType::kBundle, "wait")->atlas();
    resources()->DEFAULT_PLAYER_BITMAP = rt::make<rt::Bitmap>(20, 50);
  }

  /// A record for a new container; its answer is noted under `label`, with a "!" when it has no content.
  rt::Ref<PreloadVO> record(const std::string& path, int type, const std::string& label) {
    const auto note = [this, label](const rt::Ref<PreloadVO>& answer) {
      story.push_back(label + (answer->component || answer->commc ? "" : "!"));
    };
    // Puts a new container under the label, even if there was one. A test that wants a second
    // record for the same container has to call createVO itself.
    return PreloadVO::createVO(containers[label] = rt::make<Graph>(), path, type, {this, note});
  }
  static void submit(const rt::Ref<PreloadVO>& record) { NetHelper::getInstance()->loadPersonalAnimation(record); }

  std::map<std::string, rt::Ref<Graph>> containers;
  std::vector<std::string> story;
};

TEST_F(PreloadTest, IconsOfOnePathShareADownloadAndTheJoinersHearFirst) {
  server.put("gem.png.dat", {files::encodedImage(6, 6)});
  for (const char* label : {"a", "b", "c"}) submit(record("gem", PreloadVO::kImage, label));
  EXPECT_EQ(waitSigns, 1);
  EXPECT_TRUE(containers["b"]->getChildAt(0).is<MovieClip>());
  settle();
  // a started the download and b and c joined it; the joiners are answered before the one that
  // started.
  EXPECT_THAT(story, ElementsAre("b", "c", "a"));
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(waitSigns, 0);

  ship("coin.jpg", files::image(3, 3));
  // A shipped picture is answered within submit(), so no wait sign appears. It takes the place of
  // the gem already in this container, which is why one child is left.
  submit(PreloadVO::createVO(containers["a"], "coin", PreloadVO::kImage, {}, 1, {}, 24, PreloadVO::kJpg));
  EXPECT_EQ(waitSigns, 0) << "the answer came at once";
  ASSERT_EQ(containers["a"]->numChildren(), 1);
  EXPECT_EQ(containers["a"]->getChildByName("icon")->width(), 3);
}

TEST_F(PreloadTest, AFailedFileIsAnsweredWithoutContentAndLeavesNoSign) {
  expectFault("gone");
  submit(record("gone", PreloadVO::kImage, "icon"));
  submit(record("gone", PreloadVO::kImage, "joiner"));
  submit(record("gone", PreloadVO::kAnimation, "clip"));
  settle();
  EXPECT_THAT(story, testing::UnorderedElementsAre("icon!", "joiner!", "clip!"));
  EXPECT_EQ(waitSigns, 0);
  EXPECT_EQ(containers["icon"]->numChildren() + containers["joiner"]->numChildren(), 0);
  EXPECT_EQ(FZObj::getInstance()->mJuggler->length(), 0);
}

TEST_F(PreloadTest, AnIconIsDroppedWhenItsSlotWentToAnotherItem) {
  // The slot gets its item after submit(), so the picture must not have arrived by then. An
  // encoded one comes later, unlike the files::image pictures, which are answered at once.
  ship("gem.png", files::encodedImage(6, 6));
  for (const int itemInSlot : {7, 8}) {
    const auto icon = record("gem", PreloadVO::kImage, rt::toText(itemInSlot));
    icon->itemId = 7;
    submit(icon);
    const auto goods = rt::make<GoodDataVO>();
    goods->itemID = itemInSlot;
    icon->g->setObj(rt::make<TipDataVO>(TipKind::kGoods, goods));
  }
  // The slot now holds another kind of thing, so the icon is dropped as it is for item 8: no
  // picture and no callback.
  const auto outdated = record("gem", PreloadVO::kImage, "now holds equipment");
  outdated->itemId = 7;
  submit(outdated);
  outdated->g->setObj(rt::make<TipDataVO>(TipKind::kEquipment, rt::make<EquipVO>()));
  settle();
  EXPECT_THAT(story, ElementsAre("7"));
  EXPECT_EQ(containers["8"]->numChildren(), 0);
}

TEST_F(PreloadTest, APictureThatArrivesAfterItsSlotWasEmptiedOrRefilledIsDropped) {
  server.put("gem.png.dat", {files::encodedImage(6, 6)});
  ship("coin.png", files::image(3, 3));
  // All four wait for one gem download, which "emptied" starts. Dropping that record must not cost
  // "kept" its picture.
  for (const char* label : {"emptied", "refilled", "asked again", "kept"}) {
    submit(record("gem", PreloadVO::kImage, label));
  }
  DisplayUtil::clearGraph(containers["emptied"]);
  DisplayUtil::clearGraph(containers["refilled"]);
  // Refilled after emptying it, or asked for another picture while the first still loads.
  for (const char* label : {"refilled", "asked again"}) {
    // Uses the container as it is, since record() would make a new one and the late gem would have
    // nothing to collide with.
    submit(PreloadVO::createVO(containers[label], "coin", PreloadVO::kImage,
                               {this, [this, label] { story.push_back(label + std::string(" coin")); }}));
  }
  EXPECT_THAT(story, ElementsAre("refilled coin", "asked again coin")) << "a shipped picture comes at once";
  settle();
  EXPECT_THAT(story, ElementsAre("refilled coin", "asked again coin", "kept"));
  EXPECT_EQ(containers["emptied"]->numChildren(), 0);
  for (const char* label : {"refilled", "asked again"}) {
    ASSERT_EQ(containers[label]->numChildren(), 1) << label;
    // Width 3 is the coin and 6 the gem, so the width tells which picture is in the slot.
    EXPECT_EQ(containers[label]->getChildByName("icon")->width(), 3) << label;
  }
  EXPECT_EQ(containers["kept"]->getChildByName("icon")->width(), 6);
  EXPECT_EQ(FZObj::getInstance()->mJuggler->length(), 0) << "the wait clips taken out with the slots have stopped";
  EXPECT_EQ(waitSigns, 0);
}

TEST_F(PreloadTest, APlayersFigureReplacesThePlaceholderAndKeepsTwoNodes) {
  server.put("hero.valtek.dat",
             {files::bundle(6, R"(<node key="wait" from="1" to="3"/><node key="move" from="3" to="5"/>
                                                     <node key="win" from="5" to="7"/>)")});
  const auto player = record("hero", PreloadVO::kPlayer, "player");
  player->point = rt::Point{};
  player->g->addChild(rt::make<Graph>());
  const auto npc = record("hero", PreloadVO::kNpc, "npc");
  // The error must neither keep the figures from being placed nor leave a wait sign behind.
  npc->callback = {this, [] { throw rt::Error("broken scene"); }};
  expectFault("broken scene");
  submit(npc);
  submit(player);
  // The placeholder measures 20 by 50 and stands with the middle of its lower edge on the point 0,
  // 0: half its width to the left, its full height up.
  EXPECT_EQ(player->preLoadGraph->position(), (rt::Point{-10, -50}));
  settle();
  EXPECT_THAT(player->g->children(), ElementsAre(player->component));
  EXPECT_THAT(npc->g->children(), ElementsAre(npc->component));
  // A node's end is not part of it, so "wait" from 1 to 3 has 2 frames.
  EXPECT_EQ(player->component.cast<MovieClip>()->totalFrames(), 2);
  // The player's atlas loses "win" while the npc's, made from the same file, keeps it, so the cut
  // must not reach a shared atlas.
  EXPECT_FALSE(player->textureAtlas->findNode("win"));
  EXPECT_TRUE(npc->textureAtlas->findNode("win"));
  EXPECT_EQ(waitSigns, 0);
}

TEST_F(PreloadTest, MapTilesLoadInOrderPastAMissingOneAndStopAtAReset) {
  server.put("t1.png.dat", {files::encodedImage(2, 2)});
  ship("t3.art", library(R"(<clip name="valtek_all"/>)"));
  const auto tiles = SceneLoaderManager::getInstance();
  tiles->load({this, [this] { story.push_back("done"); }});
  tiles->addPreLoad(record("t1", PreloadVO::kImage, "old scene"));
  // Drops the queued t1, whose "old scene" must never be heard, but keeps the callback given to
  // load(). It runs once, after the last tile, and the missing t2 is answered without content
  // rather than stopping the queue.
  tiles->reset();
  expectFault("t2");
  tiles->addPreLoad(record("t1", PreloadVO::kImage, "1"));
  tiles->addPreLoad(record("t2", PreloadVO::kImage, "2"));
  tiles->addPreLoad(record("t3", PreloadVO::kLibrary, "3"));
  settle();
  EXPECT_THAT(story, ElementsAre("1", "2!", "3", "done"));
  EXPECT_TRUE(containers["3"]->getChildAt(0).is<rt::ArtClip>());
  EXPECT_EQ(FZObj::getInstance()->mJuggler->length(), 0);
}

TEST_F(PreloadTest, TheCreationScreenComesFromItsLibrary) {
  ship("good.art", library(R"(<clip name="com.valtek.ks.CreatRole"/>)"));
  ship("bad.art", library(R"(<clip name="Other"/>)"));
  expectFault("CreatRole");
  for (const std::string path : {"good.art", "bad.art"}) {
    const auto request = rt::make<LoadCreateResVO>();
    request->resPath = path;
    // Would note an empty string if it were called without a clip. For bad.art, which lacks the
    // wanted clip, it is not called at all and an error text is shown instead.
    request->callback = {this, [this, path](const rt::Ref<rt::ArtClip>& clip) { story.push_back(clip ? path : ""); }};
    NetHelper::getCreateRoleResource(request);
  }
  settle();
  EXPECT_THAT(story, ElementsAre("good.art"));
  EXPECT_THAT(infoTexts, ElementsAre(testing::StartsWith("error: ")));
}

}  // namespace
}  // namespace kesra::test
