#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Guild.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

using sandbox::GuildWorld;
using sandbox::Player;

/// A chief of 海狼帮 while the guild battle takes sign-ups.
class GuildBattleJourney : public BothBuildsJourney {
 protected:
  GuildBattleJourney() {
    server.prepare([](Player& p) {
      p.state<sandbox::Character>().guildId = GuildWorld::kOwnGuild;
      p.state<sandbox::Character>().guildName = "海狼帮";
      p.state<GuildWorld>().post = GuildWorld::kChief;
      p.state<sandbox::Events>().guildBattle = 1;
    });
  }
  void openEncounterTab() {
    if (isTouch() && !player.sees("guildSp.guild")) {
      player.dragFrom({1000, 615}, {700, 615});
      player.wait(1s);
    }
    player.click("guildSp.guild");
    player.waitFor("joinguild.labenButten.encounterwar");
    player.wait(500ms);
    player.click("joinguild.labenButten.encounterwar");
    player.wait(800ms);
  }
  /// The war moves on, as the server's clock would move it.
  void nextPhase() {
    server.player().announce("guildBattleNext");
    player.wait(800ms);
  }
};

TEST_P(GuildBattleJourney, SignsUpWatchesTheTurnsAndLeaves) {
  player.logIn(GetParam());
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  const int stateAsked = server.countReceived(10222);
  openEncounterTab();
  EXPECT_GT(server.countReceived(10222), stateAsked);
  player.click("joinguild.encounterWar.listRanking.bigRedBtn");
  player.wait(800ms);
  EXPECT_EQ(server.countReceived(10225), 1);
  screenshot("guildbattle-signup");

  nextPhase();
  nextPhase();
  player.click("joinguild.encounterWar.battleFighting.bigRedBtn");
  player.waitFor("bossWin.collTime.getOut");
  player.wait(500ms);
  EXPECT_GE(server.countReceived(10227), 1);
  EXPECT_GE(server.countReceived(10226), 1);
  player.waitForText("公会遭遇战活动");
  player.wait(2200ms);
  screenshot("guildbattle-duel");
  player.wait(4s);
  player.waitForText("剩余HP:");
  screenshot("guildbattle-turn");

  player.click("bossWin.collTime.getOut");
  player.wait(1500ms);
  EXPECT_FALSE(player.sees("bossWin.collTime.getOut"));
}

PLAY_IN_BOTH_BUILDS(GuildBattleJourney);

}  // namespace
}  // namespace kesra::test
