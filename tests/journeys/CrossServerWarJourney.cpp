#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "runtime/display/Container.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "support/driver/BothBuildsJourney.h"

#include "FoldedMenu.h"

namespace kesra::test {
namespace {

using sandbox::Body;
using sandbox::Player;

constexpr int kWarState = 10318, kSignUp = 10320, kUpload = 10322, kBracketPlayers = 10323, kResults = 10325;
constexpr int kStagePush = 30256;
constexpr std::int64_t kCrossServerSilver = 500'000;
constexpr int kCrossServerLevel = 60, kCrossServerFlag = 28;

class CrossServerWarJourney : public BothBuildsJourney {
 protected:
  void enterAtStage(int stage) {
    server.prepare([stage](Player& peer) {
      peer.state<sandbox::Events>().crossServerStage = stage;
      auto& own = peer.state<sandbox::Character>();
      own.silver = kCrossServerSilver;
      own.level = kCrossServerLevel;
      own.flags.insert(kCrossServerFlag);
    });
    player.logIn(GetParam());
    if (!isTouch() && player.sees("minbtn")) player.click("minbtn");
    clickInSecondBar(player, isTouch(), "CrossServerbtnSp.CrossServerbtn", "riChangLei", "evydaytaskSp.evydaytask");
    player.waitForRequest(kWarState);
  }

  /// The ids of the requests after the given count, in order.
  std::vector<int> requestsSince(std::size_t count) const {
    std::vector<int> ids;
    const auto& all = server.requests();
    for (std::size_t n = count; n < all.size(); ++n) ids.push_back(all[n].id);
    return ids;
  }

  void pushStage(int stage) {
    server.player().state<sandbox::Events>().crossServerStage = stage;
    server.push(kStagePush, Body().u32(0, stage).u64(5'400'000));
  }
};

TEST_P(CrossServerWarJourney, SignUpUploadAndTheHeatsOpenTheBracket) {
  enterAtStage(1);
  player.waitFor("Rule.baoming");
  EXPECT_FALSE(player.sees("Rule.shangchuan"));
  screenshot("crossserver-entry");

  player.click("Rule.baoming");
  player.waitForRequest(kSignUp);
  player.waitForText("成功");
  player.waitUntil("the fee is paid", [] { return role()->silver() == kCrossServerSilver - 10'000; });
  player.waitFor("Rule.shangchuan");
  player.waitFor("Rule.cansai");
  EXPECT_FALSE(player.sees("Rule.baoming"));

  player.click("Rule.shangchuan");
  player.waitForRequest(kUpload);

  const std::size_t before = server.requests().size();
  pushStage(3);
  player.waitFor("Mid.wenzi1.NextTime");
  player.waitForRequest(kResults);
  const auto ids = requestsSince(before);
  const std::vector<int> wanted{kWarState, kBracketPlayers, kWarState, kResults};
  std::vector<int> asked;
  for (const int id : ids) {
    if (id == kWarState || id == kBracketPlayers || id == kResults) asked.push_back(id);
  }
  EXPECT_EQ(asked, wanted);
  EXPECT_FALSE(player.sees("Rule.baoming"));
  EXPECT_EQ(role()->sceneID, 13);
  player.waitUntil("the names are placed", [&] { return !player.textOf("Left.PlayNameRec.3.PlayName").empty(); });
  EXPECT_EQ(player.textOf("Left.PlayNameRec.3.PlayName"), "金沙湾.s4.黑潮") << "sent with its prefix, kept once";
  EXPECT_EQ(player.textOf("Left.PlayNameRec.0.PlayName"), "金沙湾.s1.海鸥");
  screenshot("crossserver-bracket-heats");
}

}  // namespace

PLAY_IN_BOTH_BUILDS(CrossServerWarJourney);

}  // namespace kesra::test
