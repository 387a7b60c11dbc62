/*
 * Plays the way from the server list into the town, and what the server may send during it or
 * afterwards. Most tests script the server first, by replacing its next reply to one request or by
 * changing the player's state, then launch or push and watch the requests, the models and the
 * dialogs that follow. Refusals and losses before the town are checked in the host's own dialogs,
 * later ones in the game's. A replaced reply must be set before the step that asks for it, and
 * tests that try several cases restart the client between them.
 */
#include <fmt/format.h>

#include "data/model/ModelLocator.h"
#include "data/model/connect/CMD_MSG_Account.h"
#include "data/model/equip/EquipData.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/menu/EatVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/GetIdentityVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/utils/ValtekDebug.h"
#include "runtime/display/InputEvents.h"
#include "sandbox/server/features/Capture.h"
#include "sandbox/server/features/Character.h"
#include "support/driver/BothBuildsJourney.h"
#include "ui/win/AlertBox.h"
#include "world/screen/ScenePanel.h"

namespace kesra::test {
namespace {

using sandbox::Character;
using sandbox::Player;

// Runs in one build, as its tests look at requests and models more than at the layout;
// ConnectionJourney below covers both builds.
class GameLoginJourney : public Journey {
 protected:
  /// Those of `ids` that the server has received, in order.
  std::vector<int> requestsAmong(std::initializer_list<int> ids) const {
    // Order and repeats are those of arrival, whatever the order of `ids`. With 10009, 10005,
    // 10010, 10009 received, asking for {10010, 10009} gives 10009, 10010, 10009, so a request
    // sent twice fails an ElementsAre check.
    std::vector<int> found;
    for (const auto& request : server.requests()) {
      if (std::ranges::count(ids, request.id)) found.push_back(request.id);
    }
    return found;
  }

  // Tells the client only what kind of thing changed. The new values have to be in the server's
  // state before this call, because the client fetches them during the pause.
  void pushAccountChange(int type) {
    server.push(30226, Player::head().u32(type, Character::kAccountId, 0, 0));
    player.wait(200ms);
  }
};

TEST_F(GameLoginJourney, TheVeteranArrivesWithAllHisBelongings) {
  player.logIn(Scenario::Veteran);

  EXPECT_EQ(server.received(10004),
            Body().text(32, "player").text(32, "0").text(32, "0").u32(Player::kSerial, /*platform*/ 1));
  // Listed among themselves only: other requests may come in between without failing this.
  EXPECT_THAT(requestsAmong({10004, 10009, 10010, 10013, 10005, 10006}),
              testing::ElementsAre(10004, 10009, 10010, 10013, 10005, 10006));
  EXPECT_THAT(server.received(10010), Words(Player::kCharacterId));
  EXPECT_EQ(server.received(10006), Body().u16(1));

  EXPECT_EQ(role()->roleName(), "怒涛杰克");
  EXPECT_EQ(role()->level(), 80);
  EXPECT_EQ(role()->vipExp(), 5200);
  EXPECT_EQ(ModelLocator::getInstance()->getVO(ModelKey::ACCOUNT_DATA).cast<CMD_MSG_Account>()->serverID,
            int(Scenario::Veteran));
  EXPECT_EQ(GoodsVO::getInstance()->numberById(2001), 12);
  EXPECT_EQ(CompanionData::exItemBaseVOList().size(), 8u);
  EXPECT_EQ(EquipData::backCompanionEquipVO(5002).at(0)->equipItemId, 3001);
  EXPECT_EQ(EatVO::getInstance()->freeNum(), 3);
  EXPECT_EQ(XMLHelper::getRoleIdentity()->identity(), GetIdentityVO::kFree);

  // Child indices are the drawing order, a higher one lying nearer the viewer. Index 12 means that
  // exactly twelve children lie below the windows' layer, so a layer added beneath it changes this
  // number.
  const auto screen = ScenePanel::instance();
  EXPECT_EQ(screen->getChildIndex(screen->popCon), 12)
      << "above the scene's two layers, the chat box, the confirm box and the guide's tips";
  EXPECT_LT(screen->getChildIndex(screen->guideTipCon), screen->getChildIndex(screen->popCon))
      << "the guide's tips wait beneath the windows";
  EXPECT_LT(screen->getChildIndex(screen->chatCon), screen->getChildIndex(AlertBox::instance()))
      << "a window's confirm box is never under the chat box";
  // Once the town is reached, no type named after the login screens may be left in the census.
  for (const auto& [type, count] : census()) EXPECT_THAT(type, testing::Not(testing::HasSubstr("login::Login")));
}

TEST_F(GameLoginJourney, AnAccountChangeFetchesWhatItMadeStale) {
  player.logIn(Scenario::Veteran);
  Character& character = server.player().state<Character>();
  // Kept to compare with later: the refresh must fill this same object and not put a new one in
  // its place.
  const auto record = role();

  character.bag.resize(1);
  // A treasure the server knows nothing of is planted in the client, so only a complete rebuild of
  // the bag can make it vanish.
  GoodsVO::getInstance()->baowuArr.push_back(rt::make<GoodDataVO>());
  pushAccountChange(7);
  EXPECT_EQ(GoodsVO::getInstance()->allgoodsArr.size(), 1u);
  EXPECT_TRUE(GoodsVO::getInstance()->baowuArr.empty()) << "the bag is rebuilt whole, treasures too";

  character.gold = 9999, character.vipLevel = 6;
  pushAccountChange(9);
  EXPECT_EQ(role()->gold(), 9999);
  EXPECT_EQ(role()->VIPlevel(), 6);

  character.silver = 7;
  // Forgetting the earlier requests leaves just those that this last change causes.
  server.forgetRequests();
  pushAccountChange(1);
  EXPECT_EQ(role(), record);
  EXPECT_EQ(role()->silver(), 7);
  // The three other ids are in the filter to show that they are not asked for again.
  EXPECT_THAT(requestsAmong({10009, 10010, 10054, 10166, 10013}), testing::ElementsAre(10009, 10010));
}

TEST_F(GameLoginJourney, TheLobbyIsEnteredByTheLowHalfOfItsNumber) {
  player.logIn(Scenario::Veteran);
  server.forgetRequests();
  // 0x10002 has 1 in its upper sixteen bits and 2 in its lower ones, and the request sent to enter
  // must carry just the 2.
  server.push(30012, Body().u16(1).text(32, "二线").u32(0x10002, 24, 1, 0));
  server.push(30014);
  player.waitForRequest(10006);
  EXPECT_EQ(server.received(10006), Body().u16(2));
}

TEST_F(GameLoginJourney, AConfirmationCutShortAsksForNoLobbies) {
  // The reply ends after two short words. The fault this raises is announced beforehand, as
  // expected by the test.
  server.replaceNextReply(10013, Player::head().u16(1001, 0));
  expectFault("end of data");
  player.launch();
  player.openServerList();
  player.pickServer(Scenario::Veteran);
  player.waitForRequest(10013);
  // That something is not sent can be seen only by giving it time to happen.
  player.wait(1s);
  EXPECT_EQ(server.countReceived(10005), 0);
}

TEST_F(GameLoginJourney, WithoutALobbyToEnterThePlayerIsToldAndLeaves) {
  expectFault("end of data");
  // Two ways to have no lobby: a list that counts none, and one that counts a lobby but ends after
  // the first of the four numbers which a full entry carries in the test above.
  for (const Body& lobbies : {Body().u16(0), Body().u16(1).text(32, "一线").u32(1)}) {
    SCOPED_TRACE(lobbies.size());
    // A replacement serves one reply, so it is set again in each round, before the launch.
    server.replaceNextReply(10005, [&](Player& visitor, sandbox::Request&) {
      visitor.push(30012, lobbies);
      visitor.push(30014);
    });
    player.launch();
    player.openServerList();
    player.pickServer(Scenario::Veteran);
    player.waitUntil("the dialog", [&] { return !host.dialogs.empty(); });
    EXPECT_EQ(host.dialogs.front().title, "进入游戏失败");
    // Without a cancel label the dialog leaves just one answer, and that answer ends the app.
    EXPECT_EQ(host.dialogs.front().cancelLabel, "");
    EXPECT_EQ(server.countReceived(10006), 0);
    host.answerDialog(true);
    player.waitUntil("the end", [&] { return host.hasQuit; });
    // As many connections closed as opened means that the client left none hanging when it quit.
    player.waitUntil("the hang-up",
                     [&] { return server.traffic().connectionsClosed == server.traffic().connectionsOpened; });
    restart();
  }
}

TEST_F(GameLoginJourney, AConnectionLostBeforeTheTownIsToldInTheDevicesDialog) {
  // The connection drops in place of the lobby list, so the login is under way but the town is not
  // yet reached. The same loss in the town is told in the game's own window, as ConnectionJourney
  // checks.
  server.replaceNextReply(10005, [](Player& visitor, sandbox::Request&) { visitor.disconnect(); });
  player.launch();
  player.openServerList();
  player.pickServer(Scenario::Veteran);
  player.waitUntil("the dialog", [&] { return !host.dialogs.empty(); });
  EXPECT_EQ(host.dialogs.front().title, "服务器连接断开");
  EXPECT_EQ(host.dialogs.front().text, "连接中断");
  host.answerDialog(true);
  player.waitUntil("the end", [&] { return host.hasQuit; });
}

TEST_F(GameLoginJourney, ANewStandingInTheCaptureGameIsFetchedIntoTheSameRecord) {
  player.logIn(Scenario::Veteran);
  // Taken before the push: finding the new values through this reference proves that the old
  // record was updated in place.
  const auto identity = XMLHelper::getRoleIdentity();
  // Both the scene and the capture game ask again; both hear the standing that the server keeps.
  auto& standing = server.player().state<sandbox::CaptureStanding>();
  standing.identity = GetIdentityVO::kMaster;
  standing.exp = 40;
  server.push(30223, Player::head());
  player.waitUntil("the new standing", [&] { return identity->identity() == GetIdentityVO::kMaster; });
  EXPECT_EQ(identity->exp(), 40);
}

class ConnectionJourney : public BothBuildsJourney {};
PLAY_IN_BOTH_BUILDS(ConnectionJourney);

TEST_P(ConnectionJourney, AProbeIsAnsweredAndAKickExplained) {
  player.logIn(GetParam());
  // The probe is message 1, and the client has to answer it with message 2 unasked.
  server.push(1);
  player.waitForRequest(2);

  server.push(30003, Player::head());
  player.waitForText("该账号在异处登录 您已被迫下线");
  // Cancelling must not open the browser, which the empty list proves before the second kick.
  player.click("cancelBtn");
  EXPECT_TRUE(host.browsed.empty());

  server.push(30239);
  player.waitForText("该账号被GM踢下线");
  EXPECT_FALSE(player.sees("checkbox"));
  // After five seconds the dialog must still be there, as the click on its button needs it.
  player.wait(5s);
  screenshot("kicked");
  player.click("okBtn");
  // ElementsAre allows exactly one page, so the cancelled dialog before may not have opened one
  // late.
  EXPECT_THAT(host.browsed, testing::ElementsAre(testing::EndsWith("/pages/qrv")));
}

TEST_P(ConnectionJourney, ALostConnectionEndsTheApp) {
  player.logIn(GetParam());
  server.player().disconnect();
  player.waitForText("服务器连接断开");
  player.click("okBtn");
  EXPECT_TRUE(host.hasQuit);
}

TEST_F(GameLoginJourney, ALoginBarredForPlayTimeSaysSo) {
  // The refusal takes the place of the login's answer, so the next request of a normal login,
  // 10009, must never follow.
  server.replaceNextReply(10004, [](Player& visitor, sandbox::Request&) { visitor.push(30220); });
  player.launch();
  player.openServerList();
  player.pickServer(Scenario::Veteran);
  player.waitForText("防沉迷时间内无法登陆");
  EXPECT_EQ(server.countReceived(10009), 0);
}

TEST_F(GameLoginJourney, ARefusedLoginIsToldAndLeavesTheWayAsItWas) {
  // The refusals differ only in their message id and in the text the player is told for it.
  const std::pair<int, std::string_view> refusals[] = {
      {30007, "帐号错误"}, {30008, "服务器 满"},    {30009, "二次登录"},
      {30010, "帐号禁止"}, {30027, "登录人数已满"}, {30029, "帐号未激活"},
  };
  for (const auto& [id, meaning] : refusals) {
    SCOPED_TRACE(id);
    server.forgetRequests();
    server.replaceNextReply(10004, [id](Player& visitor, sandbox::Request&) { visitor.push(id); });
    player.launch();
    player.openServerList();
    // Switched on before the server is picked, so that the refusal is logged; the line for the
    // first one reads "get 30007", two tabs, "帐号错误".
    ValtekDebug::setIsDebug(true);
    player.pickServer(Scenario::Veteran);
    player.waitUntil("the alert", [&] { return !host.dialogs.empty(); });
    EXPECT_EQ(host.dialogs.front().title, "登录失败");
    EXPECT_EQ(host.dialogs.front().text, meaning);
    EXPECT_TRUE(logged(fmt::format("get {}\t\t{}", id, meaning)));
    host.answerDialog(true);
    // Unlike the failure to enter a lobby, a refused login must leave the app running once the
    // alert is answered, and send nothing further.
    player.wait(1s);
    EXPECT_FALSE(host.hasQuit);
    EXPECT_EQ(server.countReceived(10009), 0);
    restart();
  }
}

class WallClockLoginJourney : public Journey {
 protected:
  // Done in the constructor, so the clock is chosen before the test body launches anything.
  WallClockLoginJourney() { runOnWallClock(); }
};

TEST_F(WallClockLoginJourney, AFullServerIsToldWhenItsAnswerComes) {
  // No reply is replaced here: the account name alone makes the server refuse, and the text is the
  // one expected for 30008 above.
  host.setLaunchParameter("account", "crowded");
  player.launch();
  player.openServerList();
  player.clickText(sandbox::serverName(Scenario::Veteran));
  player.waitUntil("the alert", [&] { return !host.dialogs.empty(); });
  EXPECT_EQ(host.dialogs.front().text, "服务器 满");
  host.answerDialog(true);
  EXPECT_FALSE(host.hasQuit);
}

}  // namespace
}  // namespace kesra::test
