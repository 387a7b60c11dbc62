#include <filesystem>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/FZObj.h"
#include "engine/display/Graph.h"
#include "engine/display/Sprite.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/SwapNoteStr.h"
#include "res/container/AtlasSource.h"
#include "res/container/BaseFileInfoVO.h"
#include "res/preload/PreloadVO.h"
#include "res/request/ResVO.h"
#include "res/shared/ObjectResourceVO.h"
#include "res/shared/ResourceVO.h"
#include "res/version/LoadConfigDatHelper.h"
#include "res/version/LoadFilesVO.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/codec/Xml.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Storage.h"
#include "runtime/mvc/Facade.h"
#include "shell/Wiring.h"
#include "shell/game/GameCommand.h"
#include "shell/game/GameType.h"
#include "support/ResourceFiles.h"
#include "support/driver/SandboxTest.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;

/// The shell without the channel login before it, so with the packaged configuration and no channel user.
class GameShellTest : public SandboxTest {
 protected:
  GameShellTest() {
    wireClient();
    rt::facade().registerCommand<game::GameCommand>(game::GameCommand::GAME_INIT_CMD);
    const auto art = BaseFileInfoVO::parse(rt::Storage::package().read("assets/startup.art"));
    rt::ArtLibrary::load(art.cast<ValtekFileInfoVO>()->unpackedPayload())->install();
    FZObj::getInstance()->init(rt::stage());
    FZObj::getInstance()->viewPort = {0, 0, 1250, 650};
    FZObj::getInstance()->initAnimationHandler(root);
    rt::stage()->addChild(root);
  }

  void startShell() { rt::sendNotification(game::GameCommand::GAME_INIT_CMD, root); }

  void record(std::string_view name) {
    rt::facade().observe(name, {this, [this](const rt::Notification& note) { heard.push_back(note); }});
  }

  /// The package's version-control table, handed in as a host would, for a test to change.
  static rt::Value handInTable() {
    return resources()->LOAD_CONFIG_DATA =
               LoadConfigDatHelper::decode(rt::Storage::package().read(std::string(LoadConfigDatHelper::kPath)));
  }

  const rt::Ref<Graph> root = rt::make<Graph>();
  std::vector<rt::Notification> heard;
};

TEST_F(GameShellTest, WithoutAChannelUserADeveloperLogsInByHand) {
  ValtekDebug::setIsDebug(true);
  host.setLaunchParameter("devAccount", "dev");
  server.replaceNextReply(10004, [](sandbox::Player& visitor, sandbox::Request&) { visitor.push(30007); });
  startShell();
  player.type("mimasr", "wrong");
  player.click("enter");
  player.waitUntil("the refusal", [&] { return logged("帐号错误"); });
  player.screenshot("developer-login");

  player.type("mimasr", "hunter2");
  player.pressKey(rt::key::Enter);
  player.waitUntilGone("mimasr");
  EXPECT_EQ(server.received(10004),
            Body().text(32, "dev").text(32, "hunter2").text(32, "hunter2").u32(sandbox::Player::kSerial, 1));
  EXPECT_FALSE(logged("hunter2"));

  player.pressKey(rt::key::Enter);
  player.wait(100ms);
  EXPECT_EQ(server.countReceived(10004), 2);
}

TEST_F(GameShellTest, AStepRunsItsGroupsUpToTheFirstGap) {
  rt::ValueMap& groups = handInTable()[LoadingControl::kGroups].map();
  const auto add = [&groups](int place, const char* name, const rt::Value& files) {
    groups.set(name, rt::ValueMap{{"Group_Type", 1},
                                  {"Group_Quene", place},
                                  {"Group_Name", name},
                                  {"Resource_ID", files},
                                  {"OffsetXY", "1250*650,1,2;960*640,3,4;1250*650,30,40"}});
  };
  const rt::Value pictures = groups.get("2")["Resource_ID"];
  add(5, "beyond the gap", pictures);
  add(3, "third", pictures);
  add(2, "no such files", "[9001-9003]");

  std::vector<std::string> titles;
  std::optional<rt::Point> lastPoint;
  rt::facade().observe("group_files_back", {this, [&](const rt::Notification& note) {
                                              titles.push_back(note.body.cast<ResVO>()->title);
                                              lastPoint = note.body.cast<ResVO>()->point;
                                            }});
  startShell();
  player.waitFor("enter");
  EXPECT_THAT(titles, ElementsAre("基础数据", "third"));
  EXPECT_EQ(lastPoint, rt::Point(30, 40));
}

TEST_F(GameShellTest, TheSecondStepRunsOnceHoweverOftenItIsAskedFor) {
  startShell();
  player.waitFor("enter");
  record(game::GameType::GET_THE_MUST_RES_READY);
  rt::sendNotification(game::GameType::GET_THE_MUST_RES);
  rt::sendNotification(game::GameType::GET_THE_MUST_RES);
  player.wait(1s);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_TRUE(resources()->PUBLIC_TEXTUREATLAS);

  rt::sendNotification(game::GameType::GET_THE_MUST_RES);
  EXPECT_EQ(heard.size(), 2u);
}

/// A file of the loading groups that the game cannot do without, and whether it is loaded after the login.
struct NeededFile {
  const char* path;
  bool isAfterLogin;
};

void PrintTo(const NeededFile& file, std::ostream* out) { *out << file.path; }

class GameShellWithoutAFile : public GameShellTest, public testing::WithParamInterface<NeededFile> {};

TEST_P(GameShellWithoutAFile, SaysSoAndGoesNoFurther) {
  const auto [path, isAfterLogin] = GetParam();
  server.failFile(path);
  expectFault(path);
  record(game::GameType::GET_THE_MUST_RES_READY);
  startShell();
  if (isAfterLogin) {
    player.waitFor("enter");
    rt::sendNotification(game::GameType::GET_THE_MUST_RES);
  }
  player.waitForText(
      "启");  // The status line gives each character of "资源加载失败，请重新启动游戏" a text of its own.
  player.wait(10s);
  EXPECT_TRUE(heard.empty());
  if (!isAfterLogin) {
    EXPECT_EQ(server.traffic().connectionsOpened, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Lost, GameShellWithoutAFile,
                         testing::Values(NeededFile{"xml/tables.dat", false}, NeededFile{"xml/modules.xml", false},
                                         NeededFile{"images/valtekui/Public.png", true}),
                         [](const auto& info) { return std::filesystem::path(info.param.path).stem().string(); });

TEST_F(GameShellTest, MenusThatWereHiddenComeBackOnlyOnAPlainOrder) {
  startShell();
  player.waitFor("enter");
  ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
  record(MainType::SHOW);
  const auto shows = [this](std::string_view order, const rt::Value& body) {
    heard.clear();
    rt::sendNotification(order, body);
    return heard.size();
  };
  EXPECT_EQ(shows(MainType::MENU_ALL_SHOW, 2), 0u);
  EXPECT_GT(shows(MainType::MENU_ALL_SHOW, {}), 1u);
  EXPECT_GT(shows(MainType::MENU_ALL_SHOW, 2), 1u);
  EXPECT_EQ(shows(MainType::MENU_ALL_SHOW, 1), 0u);
  ASSERT_EQ(shows(MainType::MENU_ALL_HIDE, rt::ValueMap{{"chatShow", true}}), 1u);
  EXPECT_EQ(heard[0].type, MainType::CHAT);
  EXPECT_EQ(shows(MainType::MENU_ALL_SHOW, 2), 0u);
}

TEST_F(GameShellTest, AnObjectResourceIsLoadedOnceAndEachRequesterGetsItsOwnPixels) {
  startShell();
  player.waitFor("enter");
  storage.write("assets/crate.xml.dat", files::xml("<crate/>"));
  storage.write("assets/crate.png.dat", files::encodedImage(4, 4));
  resources()->PRETT_2 =
      AtlasSource{rt::Xml::parse(R"(<a><SubTexture name="a" x="0" y="0" width="2" height="2"/></a>)"),
                  rt::make<rt::Bitmap>(2, 2), nullptr}
          .makeAtlas();
  const auto holder = rt::make<Sprite>();
  int answers = 0;
  const auto ask = [&](bool isOnlyXML) {
    const auto request = rt::make<ObjectResourceVO>();
    request->resourcePath = "crate";
    request->isOnlyXML = isOnlyXML;
    request->preShowType = 2;
    request->fatherCom = holder;
    request->callback = {this, [&] { ++answers; }};
    DisplayHelper::getRoleResource(request);
    return request;
  };
  EXPECT_TRUE(ask(true)->xml);
  const auto loaded = ask(false);
  EXPECT_EQ(holder->numChildren(), 1) << "the wait clip";
  settle();
  const auto kept = ask(false);
  EXPECT_EQ(answers, 3);
  EXPECT_EQ(holder->numChildren(), 0);
  EXPECT_TRUE(loaded->bd && kept->bd && loaded->bd != kept->bd);
}

TEST_F(GameShellTest, ACancelledLibraryNeverReachesItsContainer) {
  startShell();
  player.waitFor("enter");
  const auto cancelled = rt::make<Graph>(), wanted = rt::make<Graph>();
  std::vector<rt::Ref<Graph>> answered;
  const auto preload = [&](const rt::Ref<Graph>& container) {
    const PreloadVO::Answer answer{this, [&](const rt::Ref<PreloadVO>& done) { answered.push_back(done->g); }};
    return DisplayHelper::setPreLoad(
        PreloadVO::createVO(container, "images/sampleLibrary", PreloadVO::kLibrary, answer));
  };
  EXPECT_EQ(preload(cancelled), 1);
  EXPECT_EQ(preload(wanted), 2);
  DisplayHelper::removePreLoad(1);
  player.wait(1s);

  EXPECT_THAT(answered, ElementsAre(wanted));
  EXPECT_EQ(cancelled->numChildren(), 0);
  EXPECT_EQ(wanted->numChildren(), 1);
}

}  // namespace
}  // namespace kesra::test
