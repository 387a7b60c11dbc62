// From the launch to the game-server login.

#include <fmt/format.h>

#include <fstream>

#include "res/loading/StatusBarManager.h"
#include "res/request/FileInfoVO.h"
#include "runtime/core/Error.h"
#include "runtime/core/Text.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/host/NativeDialog.h"
#include "runtime/io/Http.h"
#include "runtime/io/Storage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/Settings.h"
#include "shell/version/VersionXMLParse.h"
#include "support/LoopbackPeer.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"

namespace kesra::test {

using testing::EndsWith;
using testing::HasSubstr;

// Runs the client from launch to the game-server login against a sandbox server and checks what it
// asked for, showed and stored. The tests script the web answers first, then launch, since the
// client starts asking at once. A replaced answer holds until it is replaced again or restored,
// and the host's dialogs, quit flag and browsed addresses gather in one shared object, so tests
// reset or drain them between steps. Files in app storage carry over a restart, which the patch
// and last-server tests rely on, and a launch after another needs a restart between them.
class StartupJourney : public Journey {
 protected:
  // The wait ends at whichever dialog opens first, whatever it says; only the text check after it
  // tells a wrong dialog from the right one. The dialog is answered even if that check fails, so
  // the test goes on.
  void answer(std::string_view question, bool goOn) {
    player.waitUntil(std::string(question), [&] { return !host.dialogs.empty(); });
    EXPECT_THAT(host.dialogs.front().text, HasSubstr(question));
    host.answerDialog(goOn);
    settle();
  }

  // The empty fileVersion list means that no patch is offered along with the app version. The
  // doubled braces are fmt's way to write single ones in the JSON.
  void offerApp(std::string_view appVersion, std::string_view downUrl = "https://market.example/kesra") {
    server.web().replaceAnswer(
        "getPlatResource",
        fmt::format(R"([{{"appVersion":"{}","downUrl":"{}","fileVersion":[]}}])", appVersion, downUrl));
  }

  std::string stored(std::string_view path) const { return rt::Storage::app().readText(path); }
};

TEST_F(StartupJourney, TheTitleScreenLeadsThroughTheSignToTheGameServer) {
  // The name mixes an ampersand, a space and Chinese letters so that the login request below
  // proves the escaping: a raw & would end the user_id value early. It must arrive as %26, the
  // space as %20 and 船 as its UTF-8 bytes %E8%88%B9.
  host.setLaunchParameter("account", "a&b 船长");
  player.launch();
  player.waitFor("pressStart");
  player.screenshot("title");
  player.openServerList();
  player.screenshot("server-list");
  EXPECT_THAT(player.textOf("recommended"), HasSubstr("初航港"));
  player.pickServer(Scenario::Veteran);

  const auto requests = server.web().requests();
  EXPECT_THAT(requests.at(0), EndsWith("getPlatResource?platId=33"));
  EXPECT_THAT(requests.at(1), EndsWith("getServerlist?platId=33"));
  EXPECT_EQ(requests.at(2), "/assets/xml/33/2/config.xml?versions=1");
  // The pattern has to match the whole request. Its first dot stands for the question mark, which
  // is an operator in a regex. The time and the signature change from run to run, so only their
  // shape is checked: 13 digits and 32 lower-case hex digits.
  EXPECT_THAT(requests.at(3), testing::MatchesRegex("/ServerList/login.user_id=a%26b%20%E8%88%B9%E9%95%BF&agent=33&"
                                                    "is_adult=1&server_id=2&pid=33&time=[0-9]{13}&sign=[0-9a-f]{32}"));
  EXPECT_FALSE(player.sees("loginStatus"));
  EXPECT_FALSE(player.sees("lastBtn"));
  EXPECT_FALSE(logged("stand-in")) << "the access token";
  EXPECT_FALSE(logged(sandbox::settings::kSignKey));
}

// The app starts one client in its life, so a second login in one test restarts the app first: a second client on
// the running one would wait for its server list without end.
TEST_F(StartupJourney, ASecondLoginNeedsAFreshApp) {
  player.logIn();
  EXPECT_THROW(player.launch(), rt::Error);
  restart();
  player.logIn();
  EXPECT_TRUE(rt::facade().hasCommand("npcdialog_init_cmd"));
}

TEST_F(StartupJourney, ACutScrambleTableEndsInTheLoadingFailure) {
  // Replaces the table in the package with four bytes, far short of the 256 words that the
  // expected fault names.
  std::ofstream(package.path() + "/assets/scramble.dat", std::ios::binary | std::ios::trunc) << "four";
  expectFault("must hold 256 words");
  player.launch();
  player.openServerList();
  player.clickText(sandbox::serverName(Scenario::Veteran));
  player.waitUntil("the dialog", [&] { return !host.dialogs.empty(); });
  EXPECT_THAT(host.dialogs.front().text, HasSubstr("assets/scramble.dat is damaged"));
  player.screenshot("loading-failure");
  // The loading failure has to stop the client before it opens a connection to the game server.
  EXPECT_EQ(server.traffic().connectionsOpened, 0);
}

TEST_F(StartupJourney, TwoPatchesAreAppliedAndNotAskedForAgain) {
  // Both patches carry a.txt, so "new" at the end proves that v3 was applied after v2, while
  // b.txt, which only v2 holds, proves that v2 was not skipped.
  server.web().offerPatch("v2", {{"assets/notes/a.txt", "old"}, {"assets/notes/b.txt", "kept"}});
  server.web().offerPatch("v3", {{"assets/notes/a.txt", "new"}});
  player.launch();
  player.screenshot("version-check");
  answer("发现游戏资源有更新", false);
  // Reads the quit flag and clears it in one step, so that a later check cannot see this quit
  // again.
  EXPECT_TRUE(std::exchange(host.hasQuit, false));
  EXPECT_FALSE(rt::Storage::app().exists("assets"));

  restart();
  player.launch();
  answer("发现游戏资源有更新", true);
  player.waitFor("pressStart");
  EXPECT_EQ(stored("assets/notes/a.txt"), "new");
  EXPECT_EQ(stored("assets/notes/b.txt"), "kept");

  restart();
  player.launch();
  // Waiting for the prompt first gives the check below its meaning: before the version check is
  // over, an empty dialog list would prove nothing.
  player.waitFor("pressStart");
  EXPECT_TRUE(host.dialogs.empty());
}

TEST_F(StartupJourney, ABadArchiveWritesNothingAndTheUpdateResumesThere) {
  server.web().offerPatch("v2", {{"assets/first.txt", "1"}});
  // The second path climbs one level above its root: "other/.." cancels out and one ".." is left.
  // The first entry is harmless, yet it must not be written either, so an archive has to be
  // checked whole before its first file is stored.
  server.web().offerPatch("v3", {{"assets/second.txt", "2"}, {"other/../../escaped.txt", "3"}});
  player.launch();
  answer("发现游戏资源有更新", true);
  answer("无法完成资源更新", false);
  EXPECT_TRUE(std::exchange(host.hasQuit, false));
  EXPECT_FALSE(rt::Storage::app().exists("assets/second.txt"));
  // The stored version moves on with each patch applied, here to v2, and that is where the next
  // launch resumes.
  EXPECT_THAT(stored("assets/version.xml"), HasSubstr(R"(fileVersion="v2")"));

  restart();
  // With no answer for v2 any more, the update can only finish if that patch is not fetched again;
  // the count 1/1 below shows the same.
  server.web().replaceAnswer("v2.qzip", std::nullopt);
  server.web().replaceAnswer("v3.qzip", std::nullopt);
  player.launch();
  answer("发现游戏资源有更新", true);
  player.waitForText("文件同步中( 1/1 )，请稍候……");
  // The new answer must be in place before the dialog is accepted, because accepting it asks for
  // the archive again.
  server.web().replaceAnswer("v3.qzip", "");
  answer("无法完成资源更新", true);
  player.waitFor("pressStart");
  EXPECT_THAT(stored("assets/version.xml"), HasSubstr(R"(fileVersion="v3")"));
}

TEST_F(StartupJourney, ASilentVersionServiceIsAskedAgainAfterThirtySeconds) {
  // The first request goes to a port that takes it and never answers, the second to the sandbox.
  rt::http::setLockstep(false);  // A turn must not wait for this service.
  const LoopbackPeer silent;
  const auto versionFile = version::VersionXMLParse::getInstance();
  const rt::Xml info = versionFile->shipped();
  // The address is changed on a copy, as the shipped one is read from info again below to point
  // the client back at the sandbox.
  storage.write(
      "assets/version.xml",
      info.copy().setAttr("versionUrl", fmt::format("http://127.0.0.1:{}/?platId", silent.port())).toString());
  startClient();
  // This must follow the client's start: the first request has then gone to the silent port, and
  // only the repeat uses the restored address.
  versionFile->getXML().setAttr("versionUrl", info.attr("versionUrl"));

  // The time-out runs on the host's clock, so nothing really waits: at 29,900 ms the sandbox must
  // not have been asked, and 100 ms later, at 30,000, the request is repeated.
  host.nowMs += 29'900;
  app->turn();
  EXPECT_THAT(server.web().requests(), testing::IsEmpty());
  host.nowMs += 100;
  app->turn();
  player.waitFor("pressStart");
}

TEST_F(StartupJourney, AnOutdatedAppIsSentToTheMarketIfThatIsAWebAddress) {
  for (const char* address : {"file:///etc/passwd", "https://market.example/kesra"}) {
    offerApp("v9", address);
    player.launch();
    answer("发现新版本，需本到应用市场更新", true);
    EXPECT_TRUE(std::exchange(host.hasQuit, false));
    restart();
  }
  // The list covers both rounds of the loop: the file address made the app quit as well, but was
  // not opened.
  EXPECT_THAT(host.browsed, testing::ElementsAre("https://market.example/kesra"));
}

TEST_F(StartupJourney, AnUpdatedAppDropsThePatchesOfItsPredecessor) {
  std::string outdated = rt::Storage::package().readText("assets/version.xml");
  // 12 is the length of the searched text, appVersion and its equals sign and quote, so the
  // insertion lands at the start of the value and makes it differ from the package's.
  outdated.insert(outdated.find("appVersion=\"") + 12, "before-");
  storage.write("assets/version.xml", outdated);
  storage.write("assets/PlatConfig.xml", R"(<info sign_key="outdated"/>)");
  storage.write("assets/xml/loadConfig.dat", "outdated");
  storage.write("assets/images/downloaded.dat", "hides nothing");
  const std::string downloadedForTheWebPage = std::string(FileInfoVO::kWebStorageFolder) + "assets/xml/loadConfig.dat";
  storage.write(downloadedForTheWebPage, "outdated");
  player.logIn(Scenario::Veteran);
  // The clean-up is selective: the stored version file and the web page's copy of the
  // configuration go, while the downloaded picture stays.
  EXPECT_FALSE(rt::Storage::app().exists("assets/version.xml"));
  EXPECT_FALSE(rt::Storage::app().exists(downloadedForTheWebPage));
  EXPECT_EQ(stored("assets/images/downloaded.dat"), "hides nothing");
}

TEST_F(StartupJourney, TheLastServerIsRemembered) {
  player.launch();
  player.openServerList();
  // Before the first login the slot holds a single space, and a click on it must not start a
  // login.
  EXPECT_EQ(player.textOf("lastBtn"), " ");
  player.click("lastBtn");
  EXPECT_FALSE(player.sees("loginStatus"));
  player.pickServer(Scenario::Veteran);

  restart();
  player.launch({800, 480});
  player.openServerList();
  EXPECT_EQ(player.textOf("lastBtn"), "老船长湾");
  player.screenshot("server-list-small");
  player.click("lastBtn");
  // The server's count runs on across the restart, so the first login made it 1 and the click on
  // the remembered server makes it 2.
  player.waitUntil("the second login", [&] { return server.countReceived(10004) == 2; });
}

TEST_F(StartupJourney, TheLargeScreenDrawsTheServerListLarger) {
  player.launch({1920, 1080});
  player.openServerList();
  // How tall the letters of an entry's name stand on the stage.
  const auto lettersOf = [](const rt::Ref<rt::Node>& entry) {
    for (const auto& shown : search::shownFrom(entry)) {
      const auto name = shown.as<rt::TextBox>();
      if (!name || rt::text::trimmed(name->text()).empty() || name->height() <= 0) continue;
      // Scales the font size by how much the box is stretched on the stage: size 20 in a box 30
      // high that shows 48 high gives 32. Boxes without height are skipped above, as they would
      // divide by zero.
      return name->getTextFormat(0, 1).size.value_or(0) * name->globalBounds().height / name->height();
    }
    return 0.0;
  };
  // The window is 760 by 460 on the small screens, and 1.6 times as large in the middle of this one.
  const rt::Rect frame{960 - 608, 540 - 368, 1216, 736};
  const rt::Rect area = player.find("listContainer")->globalBounds();
  EXPECT_GE(area.width, 1000) << "the list area";
  const rt::Rect last = player.find("lastBtn")->globalBounds();
  EXPECT_GE(last.width, 320) << "the last-server slot";
  const auto recommended = player.find("recommended");
  EXPECT_NEAR(recommended->globalBounds().width, last.width, 2) << "the recommended entry";
  // The frame spans 352 to 1568 across and 172 to 908 down.
  for (const rt::Rect& part : {area, last, recommended->globalBounds()}) EXPECT_TRUE(frame.contains(part));
  EXPECT_GE(lettersOf(recommended), 30);
  const auto& entries = player.find("scrollContainer").cast<rt::Container>()->children();
  // Stops the test here on a wrong count, since the loop below would check nothing in an empty
  // list.
  ASSERT_EQ(entries.size(), sandbox::kScenarios.size());
  for (const auto& entry : entries) {
    const rt::Rect box = entry->globalBounds();
    EXPECT_NEAR(box.width, last.width, 2);
    EXPECT_TRUE(area.contains(box)) << "an entry inside the list";
    EXPECT_GE(lettersOf(entry), 30);
  }
  player.screenshot("server-list-large");
  player.pickServer(Scenario::Veteran);
}

TEST_F(StartupJourney, TheLargeScreenLettersTheStatusLineLargerInTheMiddle) {
  player.logIn(Scenario::Veteran, {1920, 1080});
  // The strip keeps the glyphs of its last line, "正在进入游戏中  请稍侯...", once it has faded.
  const auto strip = StatusBarManager::getInstance()->getChildAt(0).cast<rt::Container>();
  const auto glyphs = strip->children().back().cast<rt::Container>();
  // Must come before front(), which is undefined on an empty list.
  ASSERT_GT(glyphs->numChildren(), 0);
  const auto glyph = glyphs->children().front().cast<rt::TextBox>();
  EXPECT_EQ(glyph->text(), "正");
  EXPECT_GE(glyph->getTextFormat(0, 1).size.value_or(0) * glyph->globalBounds().height / glyph->height(), 36);
  const rt::Rect plate = strip->globalBounds();
  EXPECT_GE(plate.width, 700);
  EXPECT_NEAR(plate.x + plate.width / 2, 960, 2) << "the strip stands in the middle of the screen";
}

TEST_F(StartupJourney, ALongListIsSortedByNumberAndScrolls) {
  std::vector<std::string> servers;
  for (int id = 1; id <= 20; ++id) {
    // The status runs through 1 to 5, as 1 + id % 5 gives 5 for id 4 and 1 for id 5. The ids are
    // sent in rising order, so the falling order on the screen is the client's own sorting.
    servers.push_back(fmt::format(R"({{"serverId":{0},"serverName":"第{0}海域","status":{1},"platId":33,"url":"{2}"}})",
                                  id, 1 + id % 5, server.web().origin()));
  }
  server.web().replaceAnswer("getServerlist", fmt::format("[{}]", fmt::join(servers, ",")));
  player.launch({1024, 768});
  player.openServerList();
  EXPECT_THAT(player.textOf("scrollContainer"), testing::StartsWith("第20海域\n第19海域"));
  player.screenshot("server-list-long");

  // Each pull moves the finger 180 pixels up, to bring the low numbers at the list's end into
  // sight.
  for (int pull = 0; pull < 3; ++pull) player.dragFrom({512, 540}, {512, 360});
  player.wait(2s);
  EXPECT_FALSE(player.sees("loginStatus")) << "a drag is no pick";
  player.clickText("第2海域");
  player.waitForRequest(10004);
}

TEST_F(StartupJourney, AfterEveryDeadServiceThePlayerCanTryAgain) {
  server.web().replaceAnswer("getPlatResource", std::nullopt);
  player.launch();
  server.web().replaceAnswer("getPlatResource", "<html>");
  answer("无法获取版本信息", true);
  // Each answer is swapped while the dialog is still open, so the retry that accepting starts
  // meets the new one: first silence, then a page that is no JSON, then the real answer.
  server.web().restoreAnswers();
  answer("无法获取版本信息", true);

  server.web().replaceAnswer("getServerlist", std::nullopt);
  player.click("pressStart");
  player.waitForText("读取服务器列表出错");
  server.web().restoreAnswers();
  player.openServerList();

  // One row for each way a login step can fail: a missing answer is a dead service, a text is a
  // reply the client cannot use. The flag marks the failure that opens a dialog instead of a
  // passing message.
  const struct {
    std::string service;
    std::optional<std::string> answer;
    std::string text;
    bool staysUntilAnswered = false;
  } failures[] = {
      {"config.xml", std::nullopt, "获取CONFIG IOErrorEvent！"},
      {"config.xml", "<config", "获取CONFIG出错！", true},
      {"/login", "3", "获取登陆信息出错"},
      {"/login", std::nullopt, "获取登陆信息出错"},
  };
  for (const auto& failure : failures) {
    server.web().replaceAnswer(failure.service, failure.answer);
    player.clickText("初航港");
    if (failure.staysUntilAnswered) {
      player.waitUntil(failure.text, [&] { return !host.dialogs.empty(); });
      EXPECT_EQ(host.dialogs.front().text, failure.text);
      host.answerDialog(true);
    } else {
      player.waitForText(failure.text);
    }
    // The status has to clear before the next row clicks a server again, and the answers are
    // restored so that each row breaks one service only.
    player.waitUntilGone("loginStatus", 1100ms);
    server.web().restoreAnswers();
  }
  EXPECT_FALSE(player.sees("pressStart"));
  player.pickServer(Scenario::Veteran);
}

TEST_F(StartupJourney, ADeadGameServerIsReportedInBothBuilds) {
  const LoopbackPeer dead(LoopbackPeer::State::Down);
  for (const Scenario scenario : {Scenario::Veteran, Scenario::MouseVeteran}) {
    // The client learns the game server's port from this file, so the web services stay up and
    // only the game connection fails.
    server.web().replaceAnswer("config.xml",
                               sandbox::settings::configXml(server.web().origin(), scenario, dead.port()));
    player.launch();
    player.openServerList();
    player.clickText(sandbox::serverName(scenario));
    player.waitForText("无法连接服务器..");
    host.dialogs.clear();
    restart();
  }
}

TEST_F(StartupJourney, ACancelledChannelLoginBringsThePromptBack) {
  // An empty account makes the channel login fail. Setting a name afterwards is enough to go on,
  // without a restart.
  host.setLaunchParameter("account", "");
  player.launch();
  player.click("pressStart");
  player.waitForText("登陆失败");
  player.waitFor("pressStart");
  host.setLaunchParameter("account", "captain");
  player.openServerList();
}

TEST_F(StartupJourney, TheBackKeyAsksBeforeQuittingAndTypedWordsShowTheMonitor) {
  player.launch();
  player.waitFor("pressStart");
  player.pressKey(rt::key::Back);
  answer("您确定要退出Kesra?", false);
  EXPECT_FALSE(host.hasQuit);

  // The X in front shows that a stray key does not spoil the word. After the P it is still one
  // letter short, so the monitor may only appear with the S that follows.
  for (const char key : std::string_view("XSHOWFP")) player.pressKey(key);
  EXPECT_FALSE(logged("disCount:"));
  player.pressKey('S');
  EXPECT_TRUE(logged("disCount:"));

  player.pressKey(rt::key::Back);
  answer("您确定要退出Kesra?", true);
  EXPECT_TRUE(host.hasQuit);
}

TEST_F(StartupJourney, AFileCheckingBuildStopsBeforeAGameWithoutTables) {
  std::string config = server.configXml(Scenario::Veteran);
  const std::string off = R"(<checkfile><item lable="android">0</item></checkfile>)";
  // If the configuration no longer held the searched text, find would give npos and replace would
  // throw, so the test cannot pass on an unchanged file.
  config.replace(config.find(off), off.size(), R"(<checkfile><item lable="android">1</item></checkfile>)");
  server.web().replaceAnswer("config.xml", config);
  player.launch();
  player.openServerList();
  player.clickText(sandbox::serverName(Scenario::Veteran));
  player.waitUntil("the failure", [&] { return logged("checkfile 1: no file check to load the groups"); });
  player.wait(1s);
  player.screenshot("file-check");
  player.wait(5s);
  // A count of zero means something only after the waits above, which give a wrong login time to
  // arrive.
  EXPECT_EQ(server.countReceived(10004), 0) << "a game without its tables is not entered";
}

}  // namespace kesra::test
