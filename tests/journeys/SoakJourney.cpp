// Long play. KESRA_SOAK_ROUNDS asks for more rounds than the few that CI plays.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>

#include "Places.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/text/TextField.h"
#include "modules/broadcast/view/BroadCastMediator.h"
#include "modules/broadcast/view/BroadCastPanel.h"
#include "modules/broadcast/view/BroadCastWin.h"
#include "modules/fight/model/FightNote.h"
#include "res/icon/QelModuleMediator.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/tween/Tween.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Town.h"
#include "support/Memory.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monsters.h"
#include "world/screen/BtnStateVO.h"

namespace kesra::test {
namespace {

class SoakJourney : public BothBuildsJourney {
 protected:
  static constexpr int kWarmUpRounds = 2;
  /// Since the warm-up, however many rounds follow: the font libraries' own caches fill slowly.
  static constexpr double kAllowedGrowth = 2 * kMegabyte;
  /// The strollers wear this many titles, each shown by a picture of its own.
  static constexpr int kTitles = 3;

  static int rounds() {
    const char* asked = std::getenv("KESRA_SOAK_ROUNDS");
    return std::max(asked ? std::atoi(asked) : 0, kWarmUpRounds + 2);
  }

  void enterTown() {
    server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Town>().isLively = false; });
    player.logIn(GetParam());
    BtnStateVO::setHIDEBTNSATE(1);
    rt::facade().observe(fight::FightNote::PLAYBACK_END, {this, &SoakJourney::onFightEnd});
    rt::every(1s, {this, &SoakJourney::onBeat});
  }

  void playRound() {
    isPushing_ = true;
    auto& character = server.player().state<sandbox::Character>();
    character.vigour = 100;
    // Left alone, the rewards would fill the bag, which is growth but no leak.
    for (auto& stack : character.bag) stack.count = 1;
    player.wait(3s);
    playStage();
    playChallenge();
    comeToRest();
  }

  /// The census without the icon buffer, which is held to its own bound instead, and without the pixels of texts.
  ///
  /// The challenge window empties the buffer when it closes. A stroller who was still coming in then asks for the
  /// picture of his title in the turns after, and it stays buffered until the next close. Whether that happens depends
  /// on the beat at which the window closed: one run first met it in round 186, as a bitmap more than after warm-up.
  rt::Census restingCensus() {
    const std::vector<std::string> buffered = rt::facade().retrieveMediator<QelModuleMediator>()->bufferedUrls();
    EXPECT_LE(buffered.size(), std::size_t{kTitles}) << fmt::format("{}", fmt::join(buffered, ", "));
    for (const std::string& url : buffered) EXPECT_TRUE(url.starts_with("images/chenghao/")) << url;
    rt::Census counted = census();
    counted["rt::Bitmap"] -= static_cast<int>(buffered.size());
    // A text box keeps its text as pixels from its first drawing after a change until the next change, at most one
    // set for each text box, and those stay counted. In the mouse build the tip window and the menu's cooldown lines,
    // whose countdowns end in round 7, hold pixels from then on that they did not hold after the warm-up.
    counted.erase("rt::TextPixels");
    return counted;
  }

 private:
  void playStage() {
    player.click("worldmap");
    const auto volcano = [this] { return player.waitFor("wmapline").cast<rt::Container>()->getChildByName("2004"); };
    player.click(volcano());
    player.click("storyMode.enter");
    player.click("goFight.0");
    for (int monster = 0; monster < 2; ++monster) {
      player.waitUntil("a monster", [] {
        return rt::stage()->mouseChildren() && !SceneUtils::sceneRole()->getAllMonster().empty();
      });
      walkIntoFight();
      watchFight();
    }
    player.waitFor("stageclear.box");
    player.wait(2600ms);
    player.click("stageclear.box");
    player.waitFor("goFight");
    player.wait(1200ms);
    player.click("gb");
    player.waitUntilGone("wmapline");
    player.wait(3s);
  }

  void playChallenge() {
    if (isTouch()) scrollToChallenge();
    player.click("tiaoZhanBtnSp.tiaoZhanBtn");
    player.waitFor("neiRong.firstKill.lookFight");
    player.wait(1500ms);
    player.click("tiaozhan.0");
    player.click("firstKill.lookFight");
    watchFight();
    player.waitFor("neiRong.firstKill.lookFight");
    player.wait(1500ms);
    player.click("close");
  }

  /// The column of daily buttons stays as the last round left it.
  void scrollToChallenge() {
    if (!player.sees("threeButtonView")) player.click("riChangLei");
    player.wait(1s);
    for (int pull = 0; pull < 12; ++pull) {
      const auto button = player.find("tiaoZhanBtnSp.tiaoZhanBtn");
      if (button && search::openPointOf(button)) return;
      const rt::Point column = search::middleOf(player.waitFor("threeButtonView.bg"));
      const bool isAbove = button && search::middleOf(button).y < column.y;
      player.dragFrom(column, {column.x, column.y + (isAbove ? 80 : -80)});
      player.wait(2s);
    }
  }

  void walkIntoFight() {
    // The player taps no further ahead than the monster.
    const double monster = SceneUtils::sceneRole()->getAllMonster().front()->x();
    for (int taps = 0; taps < 20 && !SceneUtils::gameSceneInstance()->isFightState; ++taps) {
      const double ahead = std::min(SceneUtils::currentPlayer()->x() + 200, monster);
      player.clickAt(groundAt(ahead, SceneUtils::currentPlayer()->y()));
      player.wait(700ms);
    }
  }

  void watchFight() {
    player.waitUntil(
        "the fight's end", [this] { return std::exchange(hasFightEnded_, false); }, 90s);
    player.wait(3s);
    player.clickAt({60, 200});
    player.waitUntil("the scene again", [] { return !SceneUtils::gameSceneInstance()->isFightState; });
  }

  /// Every round ends in the same empty town, and without the records that the test's surroundings keep.
  void comeToRest() {
    isPushing_ = false;
    pushStrollers(server.player(), {});
    player.wait(15s);
    // The broadcast bar grows, scrolls and shrinks by tweens, which the census would count as they run: it is taken
    // while a note stands still on the bar, or the bar is gone.
    const auto bar = rt::facade()
                         .retrieveMediator(broadcast::BroadCastMediator::NAME)
                         ->viewComponent()
                         .cast<broadcast::BroadCastPanel>()
                         ->win();
    player.waitUntil(
        "the broadcast bar standing still",
        [&] { return !rt::isTweening(bar->bar()) && !rt::isTweening(bar->noticeText()); }, 60s);
    server.forgetRequests();
    host.logLines.clear();
  }

  /// Draws, so that the pixel caches fill, and pushes news that was never the same before.
  void onBeat() {
    rt::stage()->render();
    if (!isPushing_) return;
    ++beat_;
    std::vector<sandbox::Stroller> strollers;
    for (int id = beat_; id < beat_ + 6; ++id) {
      strollers.push_back({.id = id,
                           .name = fmt::format("水手{}", id),
                           .look = 1001 + id % 6,
                           .rank = 1 + id % 10,
                           .title = 1 + id % kTitles,
                           .x = 200 + (id * 137 + beat_ * 61) % 900,
                           .y = 820 + id * 53 % 190});
    }
    pushStrollers(server.player(), strollers);

    constexpr int kRewardPush = 30037, kEventPush = 30040, kSilverReward = 1;
    const std::int64_t silver = server.player().state<sandbox::Character>().silver += beat_;
    server.push(kRewardPush, sandbox::Player::head().u32(0, 1, kSilverReward, beat_).u64(silver));
    server.push(kEventPush, Body().u32(0, sandbox::Events::kOpen));
    server.push(kEventPush, Body().u32(0, sandbox::Events::kClosed));
  }

  void onFightEnd(const rt::Notification&) { hasFightEnded_ = true; }

  int beat_ = 0;
  bool isPushing_ = false;
  bool hasFightEnded_ = false;
};

PLAY_IN_BOTH_BUILDS(SoakJourney);

TEST_P(SoakJourney, NothingGrowsFromRoundToRound) {
  enterTown();
  for (int round = 1; round <= kWarmUpRounds; ++round) playRound();
  rt::Census warm = restingCensus();
  const double warmBytes = double(allocatedBytes());

  for (int round = kWarmUpRounds + 1; round <= rounds() && !HasFailure(); ++round) {
    playRound();
    for (const auto& [type, count] : restingCensus()) EXPECT_LE(count, warm[type]) << type << " in round " << round;
    // The census misses what is no object: texts, pixels and the entries of containers.
    EXPECT_LE(double(allocatedBytes()) - warmBytes, kAllowedGrowth) << "round " << round;
    fmt::print("round {}: {:.1f} MB resident, {:.2f} MB allocated\n", round, residentBytes() / kMegabyte,
               allocatedBytes() / kMegabyte);
  }
}

}  // namespace
}  // namespace kesra::test
