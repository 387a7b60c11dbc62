// What the player meets when something from outside fails: a refused login, a damaged file of the package, art that
// cannot be had. Each must end in a word and a way on, or in a word and the way out; never in a screen that waits.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "FoldedMenu.h"
#include "mdata/MsgID.h"
#include "mdata/WireMessage.h"
#include "runtime/core/Error.h"
#include "sandbox/server/Folders.h"
#include "sandbox/server/Settings.h"
#include "sandbox/server/features/Character.h"
#include "shell/main/MainMessages.h"
#include "support/driver/BothBuildsJourney.h"
#include "ui/overlay/TextComponent.h"
#include "ui/utils/InfoText.h"

namespace kesra::test {
namespace {

using testing::HasSubstr;

std::string contentOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void writeOver(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

class DeadEndJourney : public BothBuildsJourney {
 protected:
  /// Writes `content` over the package's file at `path`, a path below the package's root.
  void damage(const std::string& path, const std::string& content) { writeOver(server.vacate(path), content); }

  /// The dialog of a game that cannot start, naming the damaged file, whose answer ends the game.
  void expectEndNaming(const std::string& path) {
    player.waitUntil("the dialog", [&] { return !host.dialogs.empty(); });
    ASSERT_FALSE(host.dialogs.empty());
    EXPECT_EQ(host.dialogs.front().title, "游戏无法启动");
    EXPECT_THAT(host.dialogs.front().text, HasSubstr(path + " is damaged"));
    host.answerDialog(true);
    player.waitUntil("the end", [&] { return host.hasQuit; });
  }
};

PLAY_IN_BOTH_BUILDS(DeadEndJourney);

// A refusal was told, and then nothing followed: the old connection stayed open and no press did anything. Now its
// answer ends the connection and brings the server list back, and the next pick logs in, after each refusal in turn.
TEST_P(DeadEndJourney, ARefusedLoginLeadsBackToTheServerListAndTheNextPickLogsIn) {
  constexpr std::pair<int, std::string_view> kRefusals[] = {
      {30007, "帐号错误"}, {30008, "服务器 满"},    {30009, "二次登录"},
      {30010, "帐号禁止"}, {30027, "登录人数已满"}, {30029, "帐号未激活"},
  };
  player.launch();
  player.openServerList();
  for (const auto& [id, meaning] : kRefusals) {
    SCOPED_TRACE(id);
    server.replaceNextReply(10004, [id](sandbox::Player& visitor, sandbox::Request&) { visitor.push(id); });
    player.pickServer(GetParam());
    player.waitUntil("the refusal", [&] { return !host.dialogs.empty(); });
    EXPECT_EQ(host.dialogs.front().text, meaning);
    host.answerDialog(true);
    player.waitFor("recommended");
    frames();  // the frame that lays out the list's scroller
    player.waitUntil("the old connection to end",
                     [&] { return server.traffic().connectionsClosed == server.traffic().connectionsOpened; });
  }
  screenshot("server-list-after-refusal");
  player.pickServer(GetParam());
  player.waitForTown();
  EXPECT_EQ(server.countReceived(10009), 1);
  EXPECT_FALSE(host.hasQuit);
}

// A login barred for play time told its floating text and left the title with no prompt and the connection open.
TEST_P(DeadEndJourney, ALoginBarredForPlayTimeLeadsBackToTheServerList) {
  player.launch();
  player.openServerList();
  server.replaceNextReply(10004, [](sandbox::Player& visitor, sandbox::Request&) { visitor.push(30220); });
  player.pickServer(GetParam());
  player.waitForText("防沉迷时间内无法登陆");
  player.waitFor("recommended");
  frames();
  player.waitUntil("the old connection to end",
                   [&] { return server.traffic().connectionsClosed == server.traffic().connectionsOpened; });
  player.pickServer(GetParam());
  player.waitForTown();
}

// The title's pictures are decoded only as they are shown, when nothing can end the start any more: the screen stayed
// black. Any picture of the file, the title's background among them, is checked before the start goes on.
TEST_P(DeadEndJourney, AFlippedBitInAStartupPictureEndsTheStartNamingTheFile) {
  constexpr char kPath[] = "assets/startup.art";
  const std::string original = contentOf(package.path() + "/" + kPath);
  // The background of the title at this size: its picture's name, and where that picture's bytes begin.
  const std::string clip = R"(<clip name="com.valtek.swc.AnimationBD1250x650">)";
  const std::size_t picture = original.find("image=\"", original.find(clip)) + 7;
  const std::string name = original.substr(picture, original.find('"', picture) - picture);
  const std::size_t background = original.find(name, original.rfind("</library>"));
  ASSERT_NE(background, std::string::npos);

  for (const std::size_t place : {background, original.find("IDAT"), original.rfind("IDAT")}) {
    SCOPED_TRACE(place);
    std::string flipped = original;
    flipped.at(flipped.find("IDAT", place) + 8) ^= 0x10;
    damage(kPath, flipped);
    expectFault(std::string(kPath) + " is damaged: the image");
    EXPECT_THROW(player.launch(), rt::Error);
    restart();
  }
}

// Played again, the game would find the file as damaged as before, so the player is told which one and leaves. The
// table file comes from the asset server, the mouse build's from its own folder there.
TEST_P(DeadEndJourney, ADamagedTableFileIsNamedAndTheAnswerEndsTheGame) {
  constexpr std::string_view kTables = "screensize/1250x650/xml/tables.dat";
  const std::string files[] = {"assets/scramble.dat", "assets/xml/loadConfig.dat", "assets/" + std::string(kTables)};
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    const bool served = path.ends_with(kTables);
    const std::string original = served ? "" : contentOf(package.path() + "/" + path);
    if (served) {
      server.web().replaceAnswer(std::string(kTables), "four");
    } else {
      damage(path, "four");
    }
    expectFault(path + " is damaged");
    player.launch();
    player.openServerList();
    player.clickText(sandbox::serverName(GetParam()));
    if (served) {
      // Each build asks its own folder of the asset server.
      EXPECT_TRUE(std::ranges::any_of(server.web().requests(), [&](const std::string& request) {
        return request.starts_with(isTouch() ? "/assets/" : "/mouse/assets/") &&
               request.find(kTables) != std::string::npos;
      }));
    }
    expectEndNaming(path);
    restart();
    if (served) {
      server.web().restoreAnswers();
    } else {
      damage(path, original);
    }
    std::filesystem::remove_all(storage.path() + "/assets");
    std::filesystem::remove_all(storage.path() + "/web");
  }
}

// Character creation goes on without the name file's suggestions, so the game goes on too, and names the file.
TEST_P(DeadEndJourney, ADamagedNameFileIsNamedAndANameCanStillBeTyped) {
  constexpr char kPath[] = "assets/xml/NameConfig.dat";
  damage(kPath, "four");
  expectFault(std::string(kPath) + " is damaged");
  expectFault("CharacterSystem_NameConfig");  // the suggestions' rows
  player.launch();
  player.openServerList();
  player.pickServer(isTouch() ? Scenario::NewAccount : Scenario::MouseNewAccount);
  player.waitForText(std::string(kPath) + " is damaged");
  player.type("playerName", "小水手");
  EXPECT_EQ(player.textOf("playerName"), "小水手");
}

// Built without its art a window showed texts without frames and often no close, and the player was told nothing.
// Now each press is told as a failed loading is, and nothing shows; the damaged copy is gone, and the next game has
// the art.
TEST_P(DeadEndJourney, AWindowWhoseArtCannotBeHadIsToldAndLeavesNothingBehind) {
  const std::string art =
      "screensize/1250x650/images/valtekui/com.quorin.swc.Bag." + std::string(isTouch() ? "png.dat" : "qdat.dat");
  // The touch builds have it in the package, and download it when that copy is damaged; the mouse build downloads it.
  const std::string source =
      isTouch() ? package.path() + "/assets/" + art : std::string(sandbox::kPackedFolder) + "/server/assets/" + art;
  const std::string original = contentOf(source);
  std::string flipped = original;
  flipped.at(flipped.find("IDAT") + 8) ^= 0x10;
  if (isTouch()) damage("assets/" + art, flipped);
  server.web().replaceAnswer(isTouch() ? "com.quorin.swc.Bag.png" : "com.quorin.swc.Bag.qdat", flipped);
  expectFault("com.quorin.swc.Bag");

  player.logIn(GetParam());
  for (int press = 0; press < 2; ++press) {
    clickInMainBar(player, isTouch(), "mybagSp.mybag");
    player.waitForText("资源加载失败，请重新启动游戏");
    if (press == 0) screenshot("bag-without-art");
    player.wait(4s);  // until the text has gone
    EXPECT_FALSE(player.sees("mybag.close_1"));
  }

  if (isTouch()) damage("assets/" + art, original);
  server.web().restoreAnswers();
  restart();
  player.logIn(GetParam());
  clickInMainBar(player, isTouch(), "mybagSp.mybag");
  player.click("mybag.close_1");
}

// After a kick what several handlers send on one event told the player once each, in a pile of copies over the alert.
TEST_P(DeadEndJourney, WhatCannotBeSentIsToldOnceForWhatIsSentTogether) {
  constexpr char kUnsent[] = "服务器链接无效，请重新登录";
  const auto pending = [&] {
    return std::ranges::count_if(DisplayHelper::tipsRootList(),
                                 [&](const auto& tip) { return tip.tc->text().find(kUnsent) != std::string::npos; });
  };
  player.logIn(GetParam());
  server.push(MsgID::GM_KICK);
  player.waitForText("该账号被GM踢下线");
  for (int request = 0; request < 3; ++request) wire::send(main::kProbeAnswer);
  frames();
  EXPECT_EQ(pending(), 1);
  player.wait(4s);
  wire::send(main::kProbeAnswer);
  frames();
  EXPECT_EQ(pending(), 1) << "told again once the text is gone";
  screenshot("unsent-over-kick");
}

}  // namespace
}  // namespace kesra::test
