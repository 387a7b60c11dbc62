#include <fmt/format.h>

#include <chrono>
#include <string>
#include <vector>

#include "gallery/GalleryWindows.h"
#include "runtime/core/Text.h"
#include "support/driver/Journey.h"
#include "support/press/PressCheck.h"

namespace kesra::test {
namespace {

using namespace std::chrono_literals;
using gallery::Builds;
using gallery::Window;

struct Setting {
  Scenario build;
  const Window* window;
};

bool in(Builds builds, bool touch) { return builds == Builds::Both || (builds == Builds::Touch) == touch; }

/// Every window of the gallery in each build that shows it, at the gallery's small screen.
std::vector<Setting> settings() {
  std::vector<Setting> all;
  for (const Scenario build : {Scenario::Veteran, Scenario::MouseVeteran}) {
    for (const auto& group : gallery::groups()) {
      for (const Window& window : group.windows) {
        if (in(window.builds, build == Scenario::Veteran)) all.push_back({build, &window});
      }
    }
  }
  return all;
}

/// Opens each window of the gallery by its route and presses everything in it (support/press/PressCheck.h).
class PressCheck : public Journey, public testing::WithParamInterface<Setting> {
 protected:
  static constexpr rt::Size kScreen{1250, 650};

  PressCheck() {
    // The gallery's journeys check the layout of these windows; this one judges the presses alone.
    player.checksEveryMoment = false;
    player.checksLayout = false;
    server.prepare([this](sandbox::Player& peer) {
      if (window().world) window().world(peer);
    });
  }

  const Window& window() const { return *GetParam().window; }
  bool touch() const { return GetParam().build == Scenario::Veteran; }

  void arrive() {
    player.keepActivities = window().greeted;
    window().atLaunch ? player.launch(kScreen) : player.logIn(gallery::accountFor(window(), GetParam().build), kScreen);
  }

  void route() {
    window().open(player, touch());
    settle();
    // Windows fade and slide in, and their pictures come after them.
    player.wait(1500ms);
  }
};

TEST_P(PressCheck, EveryPressAnswers) {
  press::Presser presser(
      *this, [this] { arrive(); }, [this] { route(); });
  press::report(presser.judge());
  RecordProperty("presses", presser.presses);
  RecordProperty("openings", presser.openings);
  RecordProperty("reroutes", presser.reroutes);
}

INSTANTIATE_TEST_SUITE_P(, PressCheck, testing::ValuesIn(settings()), [](const auto& setting) {
  const Setting& shown = setting.param;
  return fmt::format("{}_{}", shown.build == Scenario::Veteran ? "Touch" : "Mouse",
                     rt::text::replaceAll(shown.window->name, "-", "_"));
});

}  // namespace
}  // namespace kesra::test
