/*
 * Drives resource requests from sending to answer and checks what the loading display is told,
 * what is fetched and what each file turns into. The fixture puts its own function in place of the
 * proxy's loading function, so progress actions and request answers land in one list, story, whose
 * order the tests compare. Files come from the test server through put or from the package through
 * ship. Requests to the server need settle() before their results can be checked, while packaged
 * files are answered inside the call that asks for them.
 */
#include "ResTest.h"
#include "engine/textures/TextureAtlas.h"
#include "res/container/BaseFileInfoVO.h"
#include "res/icon/ResVOManager.h"
#include "res/loading/ResProxy.h"
#include "res/queue/BasicXMLLoader.h"
#include "res/queue/Queup.h"
#include "res/request/ActionVO.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/mvc/Facade.h"

namespace kesra::test {
namespace {

class QueueTest : public ResTest {
 public:
  // The base constructor has already registered the ResProxy by the time this body runs, so the
  // lookup finds it.
  QueueTest() { rt::facade().retrieveProxy<ResProxy>()->setLoadingFunc({this, &QueueTest::note}); }

  rt::Ref<ResVO> xmlRequest(const std::string& key, const std::vector<std::string>& paths) {
    // The key is captured by value because the answer arrives after this function has returned.
    const auto request = ResVO::createResLoad(key, {this, [this, key] { story.push_back("answer " + key); }});
    request->mFile = true;
    for (const std::string& path : paths) request->addFile(FileType::kXml, path);
    return request;
  }

  std::vector<std::string> story;

 private:
  // Turns an action into one line of the story. Any type other than show, file start or progress
  // is written as "hide".
  void note(const rt::Ref<ActionVO>& action) {
    std::string line = action->type == ActionVO::kShow ? "show" : "hide";
    if (action->type == ActionVO::kFileStarts)
      line = rt::toText(action->currentNum) + "/" + rt::toText(action->totalNum);
    // A third of the work with no speed text gives "33%"; with byte counts switched on the text
    // follows the sign directly, as in "100%10kb/10kb".
    if (action->type == ActionVO::kProgress) line = rt::toText(action->percent) + "%" + action->speedString;
    // How often a download reports the same progress is up to the network.
    if (story.empty() || story.back() != line) story.push_back(line);
  }
};

// The counter runs forward while the files are taken from the back, so "1/3" stands for c.dat. The
// percentage counts finished files and is cut to a whole number: one of three gives 33, two give
// 66. The request without files is still answered and still ends with "100%" and "hide".
TEST_F(QueueTest, ServesRequestsInTurnAndTheirEntriesLastFirst) {
  for (const std::string name : {"a", "b", "c"}) server.put(name + ".dat", {"<" + name + "/>"});
  const auto first = xmlRequest("first", {"a", "b", "c"});
  first->isNeedShowLoading = true;
  // Both requests travel in one notification, and the second must not be answered before the first
  // has hidden its display.
  rt::sendNotification("res_command", rt::ValueList{first, xmlRequest("empty", {})});
  settle();
  EXPECT_THAT(story, ElementsAre("show", "1/3", "0%", "2/3", "33%", "3/3", "66%", "answer first", "100%", "hide",
                                 "answer empty", "100%", "hide"));
  EXPECT_THAT(server.requests(), ElementsAre("c.dat", "b.dat", "a.dat"));
  EXPECT_EQ(first->fileByKey("a")->xml().name(), "a");
  EXPECT_EQ(first->fileByKey("c")->xml().name(), "c");
}

TEST_F(QueueTest, ShowsEachFilesBytesWhenTheSettingsSaySo) {
  clientConfig()->cer = 1;
  // 10240 bytes are 10 times 1024, which is the "10kb" expected below. Only the final line is
  // checked, since the steps before it depend on the network.
  server.put("big.dat", {std::string(10240, 'x')});
  load(FileType::kData, "big");
  EXPECT_THAT(story, testing::Contains("100%10kb/10kb"));
}

TEST_F(QueueTest, LocalFilesAreAnsweredInsideSendAndAFailingAnswerStopsNothing) {
  ship("a", files::xml("<a/>"));
  // Each packaged file is answered at once, so a queue that started the next file from within the
  // previous answer would nest 3000 deep here.
  const auto outer = xmlRequest("outer", std::vector<std::string>(3000, "a"));
  // With its callback emptied, the request's answer is observed through the notification named
  // after its key, "outer_back".
  outer->back = {};
  rt::facade().observe("outer_back", {this, [this] {
                                        // This request is sent while outer is still being
                                        // answered. The expected story shows it waiting until
                                        // outer has reported "100%" and "hide".
                                        xmlRequest("inner", {"a"})->send();
                                        // Drops the progress lines of the 3000 files, so that the
                                        // comparison starts at the answer.
                                        story = {"answer outer"};
                                        throw rt::Error("broken window");
                                      }});
  // Has to be announced before send(), because the answer, and with it the error, comes inside
  // that call.
  expectFault("broken window");
  outer->send();
  EXPECT_THAT(story, ElementsAre("answer outer", "100%", "hide", "1/1", "answer inner", "100%", "hide"));
}

TEST_F(QueueTest, EachKindOfFileComesBackAsItsContent) {
  ship("picture", files::encodedImage(4, 3));
  ship("atlas", files::bundle(2));
  ship("group", files::group(9, {files::xml("<a/>")}));
  ship("table", files::single(7, "rows"));
  ship("art.art", library(R"(<clip name="Gull"/>)"));
  // A group that holds a layout and an art library comes back as an atlas, whose clip
  // "valtek_wait" is found under "wait".
  ship("symbols", files::group(26, {files::xml("<TextureAtlas/>"), library(R"(<clip name="valtek_wait"/>)")}));
  EXPECT_EQ(load(FileType::kImage, "picture")->image()->width(), 4);
  EXPECT_EQ(load(FileType::kBundle, "atlas")->atlas()->getNames().size(), 2u);
  EXPECT_EQ(load(FileType::kData, "group")->group()->fileNum, 1);
  EXPECT_EQ(rt::asText(load(FileType::kData, "table")->fileData.bytes()), "rows");
  EXPECT_TRUE(load(FileType::kLibrary, "art.art")->library()->hasSymbol("Gull"));
  EXPECT_TRUE(load(FileType::kData, "symbols")->atlas()->getMCByNodeName("wait"));
  // An unknown type reports a fault but is still answered: load() itself checks for exactly one
  // answer, and the file is left without data.
  expectFault("no loader for type 2");
  EXPECT_TRUE(load(2, "table")->fileData.isNone());
}

TEST_F(QueueTest, APausedQueueStartsItsCurrentItemAgain) {
  server.put("a.dat", {"<a/>"});
  const auto queue = rt::make<Queup>();
  const auto loader = rt::make<BasicXMLLoader>("a");
  loader->setLoadFileInfo(FileVO::createSimpleFileVO("a", FileType::kXml));
  queue->addToQue(loader);
  queue->load();
  // Pausing directly after load() leaves the item unfinished. The settle() that follows gives the
  // server time to answer, and that must not count as loaded.
  queue->pause();
  settle();
  EXPECT_FALSE(queue->hasLoaded());
  // There is no settle() after this, so the second start has to finish inside the call. The item
  // is counted once although it was started twice.
  queue->resume();
  EXPECT_TRUE(queue->hasLoaded());
  EXPECT_EQ(queue->currentNum(), 1);
}

// "gem_1" and "gem_2" share the short key "gem". The pictures are 1 and 2 pixels wide, so the
// width tells which one was kept.
TEST_F(QueueTest, AnIconSetKeepsTheFirstPictureUnderEachShortKey) {
  ship("icons/gem_1.png", files::image(1, 1));
  ship("icons/gem_2.png", files::image(2, 2));
  ship("icons/gem_2.xml", "<a/>");
  const auto icons = rt::make<ResVOManager>();
  const auto first = icons->initIconRes({icons, &ResVOManager::getResToDic}, "gem_1", "icons/", "bag");
  const auto second = icons->initIconRes({icons, &ResVOManager::getResToDic}, "gem_2", "icons/", "bag", "clip");
  EXPECT_NE(first->loadKey, second->loadKey);
  // The request made with the extra last argument has the XML as the first entry of its file list.
  EXPECT_TRUE(second->fileList.at(0)->xml());
  EXPECT_EQ(icons->dealwithResvo("gem")->width(), 1);
}

TEST_F(QueueTest, ThePublicAtlasIsBuiltFromTheLayoutIndex) {
  // Without a layout index there is nothing to build from, and the call must throw.
  EXPECT_THROW(ResourceVO::initPublicResource(), rt::Error);
  resources()->ALL_MODULE_XML = rt::Xml::parse(R"(<all><element module="com.quorin.swc.Public">
    <TextureAtlas><SubTexture name="frame" x="0" y="0" width="2" height="2"/></TextureAtlas></element></all>)");
  // If this edit reached the index itself, the text would replace the layout and "frame" could not
  // be found below.
  ResourceVO::getXMLByModName("com.quorin.swc.Public").setText("an edit of a copy");
  resources()->PUBLIC_BD = rt::make<rt::Bitmap>(4, 4);
  ResourceVO::initPublicResource();
  ResourceVO::initAndDipspose();
  EXPECT_TRUE(resources()->PUBLIC_TEXTUREATLAS->getTexture("frame"));
  // The finished atlas has to work without its sources: the bitmap and the XML are let go while
  // the texture stays available.
  EXPECT_FALSE(resources()->PUBLIC_BD || resources()->PUBLIC_XML);
}

}  // namespace
}  // namespace kesra::test
