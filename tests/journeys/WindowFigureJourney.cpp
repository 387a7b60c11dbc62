#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gallery/GalleryWindows.h"
#include "res/animation/MovieClipLoader.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"
#include "support/layout/LayoutCheck.h"
#include "world/scene/actor/BaseRole.h"

namespace kesra::test {
namespace {

using namespace std::chrono_literals;

const gallery::Window& galleryWindow(std::string_view name) {
  for (const gallery::Group& group : gallery::groups()) {
    for (const gallery::Window& window : group.windows) {
      if (window.name == name) return window;
    }
  }
  throw std::invalid_argument("no window " + std::string(name) + " in the gallery");
}

/// The content draws the figures at a size of their own on each screen, three quarters on the low ones and twice on
/// the large one, while each window is drawn at the size that fits it there; the figures that a window shows stand as
/// tall beside its frame at every size as at 1250x650. Each case is a window of the gallery, opened by its route: the
/// portrait in a window's frame, the walking figures of a stage, the figures on a window's stands, those in a list's
/// cells, and those on a podium.
class WindowFigureJourney : public Journey, public testing::WithParamInterface<std::string_view> {
 protected:
  WindowFigureJourney() : window_(galleryWindow(GetParam())) {
    server.prepare([this](sandbox::Player& peer) {
      if (window_.world) window_.world(peer);
    });
  }

  /// The tallest figure of the windows shown, against the width and the height of the frame of the window that
  /// shows it. A figure is measured without its shadow, which has one size on the usual screens and the large one.
  static rt::Size tallestAgainstItsFrame() {
    rt::Size tallest;
    double height = 0;
    for (const layout::ShownWindow& shown : layout::shownWindows()) {
      if (shown.frame.isEmpty()) continue;
      for (const auto& node : search::shownFrom(shown.win)) {
        rt::Ref<rt::Node> picture = node.as<MovieClipLoader>();
        if (const auto role = node.as<BaseRole>()) picture = role->unitMC.as<rt::Node>();
        if (!picture || picture->globalBounds().height <= height) continue;
        height = picture->globalBounds().height;
        tallest = {height / shown.frame.width, height / shown.frame.height};
      }
    }
    return tallest;
  }

  const gallery::Window& window_;
};

// A window is drawn at one scale along one side of its frame at least: the other may be made narrower or lower to
// fit the screen, as the cross-server final's podium is on a narrow one and the roster's frames are on the large one.
TEST_P(WindowFigureJourney, AFigureFillsItsFrameAtEverySizeAsOnTheUsualScreen) {
  constexpr rt::Size kScreens[] = {{1250, 650}, {800, 480}, {960, 540}, {1920, 1080}};
  std::vector<rt::Size> tallness;
  for (const rt::Size screen : kScreens) {
    if (!tallness.empty()) restart();
    player.logIn(Scenario::Veteran, screen);
    window_.open(player, true);
    // The window slides in and the figures' pictures come after it; walking figures reach their places.
    player.wait(2s);
    tallness.push_back(tallestAgainstItsFrame());
    ASSERT_GT(tallness.back().height, 0) << "no figure shows at " << screen.width << "x" << screen.height;
  }
  const rt::Size usual = tallness[0];
  for (std::size_t n = 1; n < tallness.size(); ++n) {
    const double off =
        std::min(std::abs(tallness[n].width / usual.width - 1), std::abs(tallness[n].height / usual.height - 1));
    EXPECT_LT(off, 0.05) << "at " << kScreens[n].width << "x" << kScreens[n].height << " the figure stands "
                         << tallness[n].height / usual.height << " as tall beside the frame's height, "
                         << tallness[n].width / usual.width << " beside its width, as at 1250x650";
  }
}

// The giver's figure stands on its pedestal where it stands on the usual screen, at every size at which the window is
// drawn: its feet follow the window's size, not only its doubling on the large screen.
class InheritanceFigureJourney : public Journey {};

TEST_F(InheritanceFigureJourney, TheGiverStandsOnHisPedestalAtEverySize) {
  constexpr rt::Size kScreens[] = {{1250, 650}, {800, 480}, {960, 540}, {1920, 1080}};
  std::vector<double> depths;
  for (const rt::Size screen : kScreens) {
    if (!depths.empty()) restart();
    player.logIn(Scenario::Veteran, screen);
    galleryWindow("inheritance").open(player, true);
    player.wait(2s);
    const auto pedestal = player.find("centre.leftPedestal");
    rt::Ref<rt::Node> giver;
    for (const auto& node : search::shownFrom(pedestal->parent())) {
      if (!giver && node.as<MovieClipLoader>()) giver = node;
    }
    ASSERT_TRUE(giver) << "no figure on the giver's stand at " << screen.width << "x" << screen.height;
    const rt::Rect plate = pedestal->globalBounds();
    depths.push_back((giver->localToGlobal({0, 0}).y - plate.y) / plate.height);
  }
  for (std::size_t n = 1; n < depths.size(); ++n) {
    EXPECT_NEAR(depths[n], depths[0], 0.1)
        << "the feet's depth into the pedestal at " << kScreens[n].width << "x" << kScreens[n].height;
  }
}

INSTANTIATE_TEST_SUITE_P(, WindowFigureJourney,
                         testing::Values("partners", "aura", "stage-challenge", "inheritance", "cross-server-final",
                                         "partner-recharge"),
                         [](const auto& window) {
                           std::string name(window.param);
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace kesra::test
