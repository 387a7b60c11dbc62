/*
 * Checks from which place a file is read and when it is downloaded. Typically a test puts copies
 * into the storage, the package or the server's list of answers, adds rows to the version table,
 * loads through the fixture and tells by the root element which copy came back; the recorded
 * requests show whether the network was used. restart() followed by startPipeline() stands for a
 * new run of the app, which finds again just what lies on disk. The other cases cover path rules,
 * the download gate and cookies.
 */
#include "ResTest.h"
#include "res/container/BaseFileInfoVO.h"
#include "res/fetch/BackStageLoaderManager.h"
#include "res/fetch/FileLoaderManager.h"
#include "res/fetch/ValtekFileLoader.h"
#include "res/storage/Cookie.h"
#include "res/storage/OldWebCopies.h"
#include "res/storage/SharedObjectHelper.h"

namespace kesra::test {
namespace {

class FetchTest : public ResTest {
 public:
  // The key has to carry the extension, since bg.png is looked up as bg.png.dat. Listing a path
  // again replaces its row.
  static void listFile(const std::string& path, rt::ValueMap row) {
    row.set("Path", path);
    if (!resources()->ALL_FILE_VERSION_DIC) resources()->ALL_FILE_VERSION_DIC = rt::ValueMap();
    resources()->ALL_FILE_VERSION_DIC.map().set(path, std::move(row));
  }
  std::string rootOf(std::string_view path) { return load(FileType::kXml, path)->xml().name(); }
  static bool isStored(const std::string& path) { return rt::Storage::app().exists("assets/" + path); }
};

TEST_F(FetchTest, PathRulesFollowTheVersionTable) {
  for (const char* kept : {"a/b.data/c", "a/config.xml.bak", "maps/1.art"}) {
    EXPECT_EQ(FileInfoVO::addExtensionStrToPath(kept), kept);
  }
  // ScreenSize 1 adds the folder screensize/1250x650/, Version 7 becomes ver=7 and Catch 1 becomes
  // c=1.
  listFile("bg.png.dat", {{"Version", "7"}, {"Catch", 1}, {"ScreenSize", 1}, {"Files_Name", "背景"}});
  const auto fileAt = [](const char* path) { return FileVO::createSimpleFileVO(path, FileType::kImage); };
  EXPECT_EQ(fileAt("bg.png")->address(), server.address() + "screensize/1250x650/bg.png.dat?ver=7&c=1");
  EXPECT_EQ(fileAt("bg.png")->fileShowName(), "背景");
  ship("screensize/1250x650/bg.png", "x");
  EXPECT_EQ(fileAt("bg.png")->filePath(), "app:/assets/screensize/1250x650/bg.png.dat");
  storage.write("assets/screensize/1250x650/bg.png.dat", "x");
  EXPECT_EQ(fileAt("bg.png")->filePath(), "app-storage:/assets/screensize/1250x650/bg.png.dat");

  EXPECT_EQ(fileAt("other")->address(), server.address() + "other.dat?ver=1705291200000");
  EXPECT_TRUE(logged("other.dat在版本控制配置里没有找到的"));
  // The row is listed as bg.png.dat and no extension is added here, so the lookup misses and gives
  // the fallback instead of version 7.
  EXPECT_EQ(ResVO::toVersionFilePath("bg.png"), "?ver=1705291200000");
  EXPECT_EQ(FileVO::createFileGraphVO(5, "", "xml/config.xml", true)->filePath(), "assets/xml/config.xml");
}

TEST_F(FetchTest, AFileIsDownloadedOnceAndFoundLocallyAtTheNextStart) {
  listFile("xml/a.xml.dat", {{"Version", "3"}, {"Catch", 1}});
  server.put("xml/a.xml.dat", {files::xml("<first/>"), files::xml("<second/>")});
  EXPECT_EQ(rootOf("xml/a.xml"), "first");
  EXPECT_TRUE(FileLoaderManager::getInstance()->getCacheData("xml/a.xml.dat"));
  restart();
  startPipeline();
  // Another version in the table brings no new download here: the stored copy is taken as it is,
  // and the one request remains that for version 3.
  listFile("xml/a.xml.dat", {{"Version", "4"}});
  EXPECT_EQ(rootOf("xml/a.xml"), "first");
  EXPECT_THAT(server.targets(), ElementsAre("xml/a.xml.dat?ver=3&c=1"));
}

// One install can play servers of both deployments, whose asset servers hold other files under the same path.
TEST_F(FetchTest, EachBuildPlaysTheCopiesItDownloadedAndKeepsThemApartFromTheOthers) {
  server.put("xml/a.xml.dat", {files::xml("<touch/>"), files::xml("<web/>")});
  // Nothing is left in memory after the restart, so a copy comes from the build's own folder or
  // from the server, which hands out its answers in order: touch to the first play, web to the
  // second.
  const auto play = [&](int platform) {
    restart();
    startPipeline();
    clientConfig()->platform = platform;
    listFile("xml/a.xml.dat", {{"Version", "1"}});
    return rootOf("xml/a.xml");
  };
  EXPECT_EQ(play(Platform::kAndroid), "touch");
  EXPECT_EQ(play(Platform::kWeb), "web");
  EXPECT_EQ(play(Platform::kAndroid), "touch");
  EXPECT_EQ(play(Platform::kWeb), "web");
  EXPECT_EQ(server.requests().size(), 2u) << "each copy is downloaded once";
}

// Before the web page's build had a folder of its own it kept its downloads where the touch builds keep theirs. At its
// next start it takes along what its cache holds as its own server sent it, and leaves the touch builds' copies.
TEST_F(FetchTest, TheWebBuildMovesItsOldCopiesOutOfTheTouchBuildsFolder) {
  server.put("xml/touch.xml.dat", {files::xml("<web/>")});
  // Four cases for the move: web.xml equals what the cache holds and goes; touch.xml differs from
  // its entry; alone.xml has no entry; shipped.dat equals its entry, but the package has a file of
  // that name. The last three stay.
  storage.write("assets/xml/web.xml.dat", files::xml("<web/>"));
  storage.write("assets/xml/touch.xml.dat", files::xml("<touch/>"));
  storage.write("assets/xml/alone.xml.dat", files::xml("<touch/>"));
  storage.write("assets/shipped.dat", files::xml("<patched/>"));
  ship("shipped.dat", files::xml("<shipped/>"));
  clientConfig()->platform = Platform::kWeb;
  SharedObjectHelper::openShared();
  for (const char* path : {"xml/web.xml.dat", "xml/touch.xml.dat", "shipped.dat"}) {
    SharedObjectHelper::writeUrlFile(ResVO::SERVER_URL() + path + "?ver=1", rt::toBytes(files::xml("<web/>")));
  }
  // Replaces the entry written in the loop, so that shipped.dat matches its cached bytes and does
  // not stay merely because they differ.
  SharedObjectHelper::writeUrlFile(ResVO::SERVER_URL() + "shipped.dat?ver=1", rt::toBytes(files::xml("<patched/>")));

  moveOldWebCopies();
  EXPECT_FALSE(rt::Storage::app().exists("assets/xml/web.xml.dat"));
  EXPECT_EQ(rt::Storage::app().read("web/assets/xml/web.xml.dat"), rt::toBytes(files::xml("<web/>")));
  for (const char* kept : {"assets/xml/touch.xml.dat", "assets/xml/alone.xml.dat", "assets/shipped.dat"}) {
    EXPECT_TRUE(rt::Storage::app().exists(kept)) << kept;
  }
  EXPECT_EQ(rootOf("xml/web.xml"), "web");
  EXPECT_EQ(rootOf("xml/touch.xml"), "web") << "from the web build's own server";

  // Once is enough: what lies there later is the touch builds'.
  storage.write("assets/xml/web.xml.dat", files::xml("<touch/>"));
  // The cache matches the stored file again, as it did when web.xml was moved; it stays this time
  // because the move has already been made.
  SharedObjectHelper::writeUrlFile(ResVO::SERVER_URL() + "xml/web.xml.dat?ver=1", rt::toBytes(files::xml("<touch/>")));
  moveOldWebCopies();
  EXPECT_TRUE(rt::Storage::app().exists("assets/xml/web.xml.dat"));
  clientConfig()->platform = Platform::kAndroid;
  moveOldWebCopies();
  EXPECT_EQ(rootOf("xml/touch.xml"), "touch");
}

TEST_F(FetchTest, StorageWinsOverThePackageAndADamagedCopyGivesWay) {
  const std::string cut = files::xml("<cut/>").substr(0, 30);
  ship("a.xml", files::xml("<shipped/>"));
  storage.write("assets/a.xml.dat", "<stored/>");
  EXPECT_EQ(rootOf("a.xml"), "stored");
  // A single load finds the copy cut, deletes it from storage and goes on to the package.
  storage.write("assets/a.xml.dat", cut);
  EXPECT_EQ(rootOf("a.xml"), "shipped");
  EXPECT_FALSE(isStored("a.xml.dat"));

  // Storage is empty by now and the package's copy is unreadable too, which leaves the server. Its
  // cut first answer is followed by a second request within the same load; the next load needs
  // none, so the count stays at two.
  ship("a.xml", files::single(5, "no zlib", {0, 1, 0}));
  server.put("a.xml.dat", {cut, files::xml("<served/>")});
  EXPECT_EQ(rootOf("a.xml"), "served");
  EXPECT_EQ(rootOf("a.xml"), "served");
  EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(FetchTest, MissingCutAndCorruptFilesHoldNothingUpAndAreNotKept) {
  FileLoaderManager::getInstance()->setMaxLength(0);
  server.putCut("cut.dat", files::encodedImage(9, 9));
  server.put("short.dat", {files::encodedImage(9, 9).substr(0, 50)});
  server.put("corrupt.dat", {files::single(4, "junk", {2, 0, 0})});
  for (const std::string name : {"missing", "cut", "short", "corrupt"}) {
    expectFault(name);
    EXPECT_TRUE(load(FileType::kImage, name)->fileData.isNone()) << name;
    // One attempt and three repeats, after which the load ends without data.
    EXPECT_EQ(std::ranges::count(server.requests(), name + ".dat"), 4) << name;
    EXPECT_FALSE(isStored(name + ".dat")) << name;
  }
  EXPECT_EQ(std::ranges::count(infoTexts, "missing 文件不存在"), 4);

  expectFault("page.xml");
  // A complete answer that is not XML is not asked for again within the load, or the first rootOf
  // would already give "real". It is not kept either, so the second load gets the next answer.
  server.put("page.xml.dat", {"please log in to this hotspot", "<real/>"});
  EXPECT_EQ(rootOf("page.xml"), "");
  EXPECT_EQ(rootOf("page.xml"), "real");
}

TEST_F(FetchTest, APathCannotLeaveTheAssetFolder) {
  // Lies beside the assets folder, where assets/../secret.dat would lead. The second path starts
  // with an ordinary folder, so looking at the first segment alone would not catch it.
  storage.write("secret.dat", "<secret/>");
  expectFault("secret");
  EXPECT_EQ(rootOf("../secret"), "");
  EXPECT_EQ(rootOf("a/../../secret"), "");
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(rt::Storage::app().exists("secret.dat"));
}

TEST_F(FetchTest, AFileUnderAnotherAssetBaseIsReadByItsAddress) {
  clientConfig()->assetsurl = "extra/";
  package.write("extra/a.xml.dat", "<extra/>");
  listFile("a.xml.dat", {{"Version", "1"}});
  EXPECT_EQ(rootOf("a.xml"), "extra");
}

TEST_F(FetchTest, TheGateBoundsDownloadsAndAWithdrawnFetchPassesItsSlotOn) {
  const auto gate = FileLoaderManager::getInstance();
  std::vector<std::string> arrived;
  std::vector<rt::Ref<ValtekFileLoader>> loaders;
  for (const std::string name : {"a", "b", "c", "d", "e"}) {
    server.put(name + ".dat", {files::encodedImage(2, 2)});
    const auto loader = loaders.emplace_back(rt::make<ValtekFileLoader>());
    loader->fileVO = FileVO::createSimpleFileVO(name, FileType::kImage);
    loader->setCallback({this, [&arrived, name] { arrived.push_back(name); }});
    loader->startLoad();
  }
  EXPECT_EQ(std::pair(gate->loadingLength(), gate->loadLength()), std::pair(2, 3));
  // Disposing a, which is running, lets c move up; disposing d takes it out of the queue. That
  // leaves b and c running and e waiting, hence 2 and 1.
  loaders[0]->dispose();
  loaders[3]->dispose();
  EXPECT_EQ(std::pair(gate->loadingLength(), gate->loadLength()), std::pair(2, 1));
  // From here on the test holds no loader, so b, c and e arrive only if the fetch layer keeps them
  // alive itself.
  loaders.clear();
  settle();
  EXPECT_THAT(arrived, testing::UnorderedElementsAre("b", "c", "e"));
  EXPECT_EQ(census().count("kesra::CoreFileLoader"), 0u);
}

TEST_F(FetchTest, TheWebBuildCachesFilesAndBackgroundBundlesByVersion) {
  server.put("a.xml.dat", {"<first/>", "<second/>"});
  server.put("pack.dat", {files::group(9, {files::single(7, "1", {}, "a"), files::single(7, "2", {}, "b.dat")})});
  expectFault("gone");
  const auto visit = [&](const char* version) {
    restart();
    startPipeline();
    // With the stored files gone, an answer without a request has to come from the shared cache.
    rt::Storage::app().remove(FileInfoVO::kWebStorageFolder);
    clientConfig()->platform = Platform::kWeb;
    SharedObjectHelper::openShared();
    listFile("a.xml.dat", {{"Version", version}});
    listFile("pack.dat", {{"Version", "1"}});
    // An empty path and a missing file come before the real bundle and must not keep it from
    // loading.
    BackStageLoaderManager::getInstance()->init(rt::ValueMap{{"1", rt::ValueMap{{"Path", ""}}},
                                                             {"2", rt::ValueMap{{"Path", "gone"}}},
                                                             {"3", rt::ValueMap{{"Path", "pack"}, {"PrePath", "x/"}}}});
    BackStageLoaderManager::getInstance()->start();
    settle();
    EXPECT_TRUE(FileLoaderManager::getInstance()->getCacheData("x/a.dat"));
    EXPECT_TRUE(FileLoaderManager::getInstance()->getCacheData("x/b.dat"));
    return rootOf("a.xml");
  };
  EXPECT_EQ(visit("1"), "first");
  EXPECT_EQ(visit("1"), "first");
  EXPECT_EQ(visit("2"), "second");
  EXPECT_EQ(std::ranges::count(server.requests(), "pack.dat"), 1);
  // Scheme and query are dropped, so the versions of a file share one name; the host's first dot
  // becomes an underscore and the port a folder.
  EXPECT_EQ(SharedObjectHelper::storeNameOf("http://a.b.c:80/x/y.dat?ver=1"), "/a_b.c/80/x/y.dat");
}

TEST_F(FetchTest, CookiesLastBetweenRunsUntilTheyRunOut) {
  EXPECT_TRUE(Cookie("sound", 1000).put("sound", "true").isNone());
  EXPECT_EQ(Cookie("sound", 1000).put("sound", "false"), rt::Value("true"));
  Cookie("sound", 0).put("brief", 1);
  restart();
  EXPECT_TRUE(Cookie("sound").contains("brief"));
  // 999 hours end "brief", while "sound", put with 1000, is still held. One more hour ends it too,
  // so reading it in between does not extend its life.
  host.startedAtMs += 999 * 3'600'000.0;
  EXPECT_FALSE(Cookie("sound").contains("brief"));
  EXPECT_EQ(Cookie("sound").get("sound"), rt::Value("false"));
  host.startedAtMs += 3'600'000;
  EXPECT_TRUE(Cookie("sound").get("sound").isNone());
}

}  // namespace
}  // namespace kesra::test
