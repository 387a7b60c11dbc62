#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "SeededJourney.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "sandbox/server/Folders.h"
#include "support/driver/StageSearch.h"

namespace kesra::test {
namespace {

/// Clicks, drags and presses the back key at random while the server stalls. Every third seed also loses files, and
/// every seventh begins with a new account.
class MonkeyJourney : public SeededJourney {
 protected:
  /// Seeds from here on begin in the places that only the town's tour reaches, in both builds each.
  static constexpr int kLaterSeeds = 1016;

  bool losesFiles() const { return GetParam() % 3 == 0; }

  Place start() const {
    constexpr Place kLater[] = {Place::Blessing, Place::Jump, Place::Gold};
    return GetParam() >= kLaterSeeds ? kLater[(GetParam() - kLaterSeeds) % std::size(kLater)] : place();
  }

  void arrive() {
    if (GetParam() % 7 == 0) {
      player.logIn(Scenario::NewAccount);
      if (losesFiles()) loseFiles();
      return;
    }
    logIn();
    if (!losesFiles()) return goTo(start());
    loseFiles();
    try {
      goTo(start());
    } catch (const rt::Error&) {
      // The way there needed one of the lost files.
    }
  }

  /// A window whose layout or art is lost shows what it has, its texts on whatever lies behind: how it looks then is no
  /// finding, and the layout check leaves it alone.
  void loseFiles() {
    player.checksLayout = false;
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    for (const char* side : {"/package/assets", "/server/assets"}) {
      const fs::path root = sandbox::kPackedFolder + std::string(side);
      for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".dat")
          paths.push_back(entry.path().lexically_relative(root).replace_extension());
      }
    }
    std::ranges::sort(paths);
    const int oneIn = 2 + roll(10);
    for (const std::string& path : paths) {
      if (roll(oneIn) == 0) server.failFile(path);
    }
  }

  rt::Point anywhere() {
    const rt::Size screen = rt::stage()->size();
    return {double(roll(screen.width)), double(roll(screen.height))};
  }

  /// On something that answers to the pointer, if one is soon found: most of the screen is ground.
  rt::Point somewhereLively() {
    search::Nodes nodes = search::shownFrom(rt::stage());
    std::erase_if(nodes,
                  [](const auto& node) { return !node->hasListener(rt::Click) && !node->hasListener(rt::Press); });
    for (int tries = 0; tries < 10 && !nodes.empty(); ++tries) {
      const rt::Ref<rt::Node> node = oneOf(nodes);
      const rt::Point middle = search::middleOf(node);
      if (rt::stage()->pointerTargetAt(middle)->isWithin(*node)) return middle;
    }
    return anywhere();
  }

  /// Says what it did.
  std::string act() {
    const rt::Point point = roll(4) ? somewhereLively() : anywhere();
    const std::string target = search::pathOf(rt::stage()->pointerTargetAt(point));
    switch (roll(20)) {
      case 0:
        player.pressKey(rt::key::Back);
        return "the back key";
      case 1:
        server.stallFor(roll(4000));
        return "a stall";
      case 2:
      case 3:
        player.wait(rt::Millis(roll(2000)));
        return "a wait";
      case 4:
      case 5:
        player.dragFrom(point, anywhere());
        return "a drag from " + target;
      case 6:
        rt::stage()->pointerMove(point);
        rt::stage()->pointerWheel(point, roll(7) - 3);
        player.wait(rt::Millis(roll(600)));
        return "the wheel over " + target;
      case 7:
        player.clickAt(point);
        player.clickAt(point);
        return "two clicks on " + target;
      default:
        player.clickAt(point);
        return "a click on " + target;
    }
  }

  /// What is missing because files were taken away is no finding.
  void expectNoFindings(const std::string& after) {
    settle();
    for (const rt::Fault& fault : rt::takeFaults()) {
      if (losesFiles() && fault.kind != "error" && fault.kind != "answer") continue;
      ADD_FAILURE() << fault.kind << ": " << fault.detail << "\n  after " << after;
    }
  }
};

TEST_P(MonkeyJourney, NoErrorEscapes) {
  constexpr int kStepsBetweenDrawings = 25;
  arrive();
  expectNoFindings("the way there");
  for (int step = 1; step <= steps(100) && !HasFailure() && !host.hasQuit; ++step) {
    const std::string deed = fmt::format("step {}, {}", step, act());
    rt::log(deed);
    while (!host.dialogs.empty()) host.answerDialog(false);
    if (step % kStepsBetweenDrawings == 0) rt::stage()->render();
    expectNoFindings(deed);
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyJourney, SeededJourney::seeds(), testing::PrintToStringParamName());
// Seeds that once found a fault. Pictures were lost for the stage list (12), for the player's head (42), and for the
// public atlas of a newcomer who has just made a character (231). The formation's carried partner was dragged below
// the window with the pointer (37), a fourth shell's count ran past the inlay list's view (71), the blessing
// played a light whose clip was lost (174), and the guild window, opened while the server stalled, showed the views
// of all its tabs over each other (197, 1049).
INSTANTIATE_TEST_SUITE_P(PastFinding, MonkeyJourney, testing::Values(12, 37, 42, 71, 174, 197, 231, 1049),
                         testing::PrintToStringParamName());
// The blessing, the jump game and the gold draw.
INSTANTIATE_TEST_SUITE_P(LaterPlace, MonkeyJourney, testing::Range(1016, 1022), testing::PrintToStringParamName());

}  // namespace
}  // namespace kesra::test
