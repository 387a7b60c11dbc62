/*
 * Checks how the app brings its files up to date: the server's table is compared with the local
 * one, the player confirms a dialog, and what is missing is downloaded and recorded. fetchTable()
 * has to come before a comparison that is to see the server's rows, and answerDialog() lets the
 * downloads it releases run to their end. Callbacks and network notices add to one shared story,
 * so their order can be checked along with their number. Files tied to level ranges wait for the
 * comparison as well.
 */
#include "ResTest.h"
#include "res/request/FileInfoVO.h"
#include "res/version/FileVersionManager.h"
#include "res/version/LevelFileManager.h"
#include "res/version/LoadConfigDatHelper.h"
#include "res/version/NetWorkStatusWatcher.h"
#include "runtime/display/Stage.h"
#include "runtime/host/ChannelStandIn.h"
#include "runtime/text/TextBox.h"

namespace kesra::test {
namespace {

class FileSyncTest : public ResTest, public INetWatcher {
 public:
  FileSyncTest() {
    installLoadingArt();
    NetWorkStatusWatcher::getInstance()->start(nativeAnswers);
  }

  static rt::Value row(const char* path, int level, const char* version = "1") {
    return rt::ValueMap{{"Path", path}, {"LoadLv", level}, {"Version", version}, {"URL_Type", 2}, {"ScreenSize", 2}};
  }
  // Builds the encoded table that package and server both deliver. Rows are keyed by path, so of
  // two rows with one path the later counts.
  static std::string tableOf(const rt::ValueList& rows, const char* appVersion = "1.0") {
    rt::ValueMap sheet;
    for (const rt::Value& file : rows) sheet.set(file["Path"].text(), file);
    const rt::ValueMap appRow{{"AppVersion", appVersion}, {"URL", "https://example.com/app"}};
    const rt::ValueMap table{{LoadingControl::kFiles, sheet},
                             {LoadingControl::kAppVersion, rt::ValueMap{{"1", appRow}}}};
    return std::string(rt::asText(LoadConfigDatHelper::encode(table)));
  }
  // Reads the status file itself rather than the manager's memory, so it shows what a next start
  // would find. The path is asked for at each call because it differs between the builds.
  static std::string heldVersionOf(const char* path) {
    const rt::Value status =
        LoadConfigDatHelper::decode(rt::Storage::app().read(FileVersionManager::localStatusPath()));
    return rt::toText(status[LoadingControl::kFiles][path]["Version"]);
  }

  void fetchTable() {
    versions->initCurrentLocalVer();
    versions->checkLoadConfigDat("v2",
                                 {this, [this](const rt::Value& table) { story.push_back(table ? "table" : "none"); }});
    settle();
  }
  void answerDialog(bool confirmed) {
    host.answerDialog(confirmed);
    settle();
  }
  void setNetwork(int level) { nativeAnswers->dispatch(rt::DataEvent("net_state", level)); }
  void pause() override { story.push_back("pause"); }
  void action(int level) override { story.push_back("action " + rt::toText(level)); }

  rt::Ref<FileVersionManager> versions = FileVersionManager::getInstance();
  rt::Ref<rt::EventTarget> nativeAnswers = rt::make<rt::EventTarget>();
  std::vector<std::string> story;
};

TEST_F(FileSyncTest, ThePackagesTableSeedsTheStorageOnce) {
  const auto helper = LoadConfigDatHelper::getInstance();
  EXPECT_THROW(helper->init(), rt::Error);
  // The second round ships another table, but the storage already holds one and keeps it.
  for (const char* shipped : {"first", "second"}) {
    ship("xml/loadConfig.dat", shipped);
    helper->init();
    EXPECT_EQ(rt::asText(helper->readConfigDat()), "first");
  }
  // A range includes both ends, so [7-7] gives 7; the reversed [9-3] gives nothing, and x passes
  // through unchanged.
  EXPECT_THAT(LoadingLvVO::getFileIdList("1,[3-5],[7-7],[9-3],x"), ElementsAre("1", "3", "4", "5", "7", "x"));
  // Over two thousand million ids are refused with an error instead of being listed.
  EXPECT_THROW(LoadingLvVO::getFileIdList("[0-2147483647]"), rt::RangeError);
}

TEST_F(FileSyncTest, FetchesWhatTheLevelLacksAndRecordsOnlyWhatArrived) {
  ship("xml/loadConfig.dat", tableOf({row("changed.dat", 99), row("gone.dat", 1), row("here.dat", 1)}));
  storage.write("assets/here.dat", "old");
  // The junk answer makes the table be requested twice. At level 5, changed.dat is due despite its
  // level 99, as the local table holds it in an older version; later.dat, unknown there, is not.
  // here.dat and gone.dat have equal rows, but here.dat lies in storage and is left alone. The
  // path that leaves the folder is not requested at all.
  server.put("xml/loadConfig.dat",
             {"junk", tableOf({row("changed.dat", 99, "2"), row("gone.dat", 1, "2"), row("here.dat", 1, "2"),
                               row("new.dat", 5), row("later.dat", 6), row("../escape.dat", 1)})});
  for (const char* path : {"changed.dat", "new.dat"}) server.put(path, {"bytes"});
  expectFault("gone.dat");
  expectFault("escape.dat");
  fetchTable();
  versions->compareServerWithLocal(5, {this, [this] { story.push_back("synced"); }});
  EXPECT_EQ(host.dialogs.at(0).confirmLabel, "同步");
  answerDialog(true);

  EXPECT_THAT(story, ElementsAre("table", "synced"));
  EXPECT_THAT(server.requests(),
              ElementsAre("xml/loadConfig.dat", "xml/loadConfig.dat", "changed.dat", "gone.dat", "new.dat"));
  EXPECT_THAT(rt::Storage::app().list("assets"), ElementsAre("changed.dat", "here.dat", "new.dat"));
  // changed.dat is recorded as 2 and new.dat as 1, the version it is listed with. gone.dat did not
  // arrive and keeps its old 1, so it still counts as missing.
  EXPECT_EQ(heldVersionOf("changed.dat") + heldVersionOf("gone.dat") + heldVersionOf("new.dat"), "211");
  EXPECT_EQ(rt::stage()->numChildren(), 0);

  // gone.dat is still lacking, so there is something to ask about again; declining the sync quits
  // the app.
  versions->compareServerWithLocal(5, {});
  answerDialog(false);
  EXPECT_TRUE(host.hasQuit);
}

// One install can play servers of both deployments: each build records what it holds itself, so that what one has
// fetched does not pass for the other's.
TEST_F(FileSyncTest, EachBuildKeepsItsOwnStatusOfWhatItHolds) {
  ship("xml/loadConfig.dat", tableOf({row("changed.dat", 99)}));
  server.put("xml/loadConfig.dat", {tableOf({row("changed.dat", 99, "2")})});
  server.put("changed.dat", {"touch", "web"});
  for (const int platform : {Platform::kAndroid, Platform::kWeb}) {
    clientConfig()->platform = platform;
    // Reads the local versions again for the build just set. If the status were shared, the second
    // round would find version 2 recorded and leave out its download.
    fetchTable();
    versions->compareServerWithLocal(5, {this, [this] { story.push_back("synced"); }});
    answerDialog(true);
    EXPECT_EQ(heldVersionOf("changed.dat"), "2") << platform;
  }
  EXPECT_THAT(story, ElementsAre("table", "synced", "table", "synced"));
  EXPECT_EQ(rt::Storage::app().readText("assets/changed.dat"), "touch");
  EXPECT_EQ(rt::Storage::app().readText(std::string(FileInfoVO::kWebStorageFolder) + "assets/changed.dat"), "web");
}

TEST_F(FileSyncTest, AnUnreachableTableIsGivenUpAndAnOldAppIsSentToTheDownloadPage) {
  ship("xml/loadConfig.dat", tableOf({}));
  EXPECT_THROW(versions->checkLoadConfigDat("assets/xml", {}), rt::Error);
  expectFault("loadConfig.dat");
  fetchTable();
  EXPECT_EQ(server.requests().size(), 4u);

  server.put("xml/loadConfig.dat", {tableOf({}, "2.0")});
  fetchTable();
  // The table that calls for app version 2.0 is not passed to the callback, so the story still
  // holds just the "none" of the four failed requests.
  EXPECT_THAT(story, ElementsAre("none"));
  const auto alert = rt::stage()->children().back().cast<rt::Container>();
  EXPECT_EQ(alert->getChildByName("verTxt").cast<rt::TextBox>()->text(), "v2.0");
  const rt::Point button = alert->getChildByName("ConfirmBtn")->globalBounds().center();
  rt::stage()->pointerPress(button);
  rt::stage()->pointerRelease(button);
  EXPECT_THAT(host.browsed, ElementsAre("https://example.com/app"));
  EXPECT_TRUE(host.hasQuit);
}

TEST_F(FileSyncTest, LevelRangesLoadAfterTheComparisonAndWaitOutANetworkChange) {
  rt::ValueMap index;
  for (const std::string id : {"1", "2", "3", "4"}) {
    server.put(id + ".dat", {"bytes"});
    index.set("ID_" + id, rt::ValueList{row((id + ".dat").c_str(), 0)});
  }
  const auto range = [](const char* levels, const char* ids) {
    return rt::ValueMap{{"Lv", levels}, {"Resource_ID", ids}};
  };
  const auto levels = LevelFileManager::getInstance();
  // Both ends of a range count, so level 10 lies in a and b but not in c. That asks for 1, 2, 99,
  // 2 and 3: 99 is not in the index and drops out, and 2 is fetched once although two ranges name
  // it and the level is reported twice.
  levels->initLevelFileConfig(
      rt::ValueMap{{"a", range("1,10", "[1-2],99")}, {"b", range("10,20", "2,3")}, {"c", range("11,20", "4")}});
  levels->setFilesObjDic(index);
  levels->userLevelChange(10);
  levels->userLevelChange(10);
  settle();
  EXPECT_THAT(server.requests(), IsEmpty());

  versions->compareServerWithLocal(10, {});
  // The change comes while 1.dat is on its way. That file may finish, but 2.dat and 3.dat wait
  // until the dialog is confirmed.
  setNetwork(2);
  settle();
  EXPECT_THAT(server.requests(), ElementsAre("1.dat"));
  answerDialog(true);
  EXPECT_THAT(server.requests(), ElementsAre("1.dat", "2.dat", "3.dat"));
  EXPECT_FALSE(host.hasQuit);
}

TEST_F(FileSyncTest, OneNetworkDialogAtATimeWhichOnlyItsOwnButtonsAnswer) {
  NetWorkStatusWatcher::getInstance()->add(this);
  setNetwork(0);
  setNetwork(-1);
  EXPECT_EQ(host.dialogs.size(), 1u);
  // An answer from elsewhere on the same channel must not pass for a press of the dialog's button.
  rt::instance<rt::ChannelStandIn>().raise("GET_ORBEL_SDK_INFO_PAY", "0");
  settle();
  EXPECT_FALSE(host.hasQuit);
  answerDialog(true);
  EXPECT_THAT(story, ElementsAre("pause", "pause", "action 1"));
  EXPECT_TRUE(host.hasQuit) << "there is no network to go on with";
}

}  // namespace
}  // namespace kesra::test
