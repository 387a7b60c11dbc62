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

INSTANTIATE_TEST_SUITE_P(, WindowFigureJourney,
                         testing::Values("partners", "aura", "stage-challenge", "inheritance", "cross-server-final",
                                         "partner-recharge"),
                         [](const auto& window) {
                           std::string name(window.param);
                           std::erase(name, '-');
                           return name;
                         });

/// A window whose figures stand at points of its own, and the plate that they stand on.
struct Stand {
  std::string_view window;
  std::string_view plate;
};

/// The figures stand on their plate where they stand on the usual screen, on the screens where the window is drawn
/// smaller: their points follow the window's size. (The large screen has points of its own, where the stage's scene is
/// also wider.)
class FigurePlaceJourney : public Journey, public testing::WithParamInterface<Stand> {
 protected:
  FigurePlaceJourney() : window_(galleryWindow(GetParam().window)) {
    server.prepare([this](sandbox::Player& peer) {
      if (window_.world) window_.world(peer);
    });
  }

  /// The feet of the figures beside the plate, from its left and top, as shares of its width and height; by x.
  std::vector<rt::Point> feetOnThePlate() {
    const auto plate = player.find(GetParam().plate);
    const rt::Rect box = plate->globalBounds();
    std::vector<rt::Point> feet;
    for (const auto& node : search::shownFrom(plate->parent())) {
      if (!node.as<MovieClipLoader>()) continue;
      const rt::Point at = node->localToGlobal({0, 0});
      feet.push_back({(at.x - box.x) / box.width, (at.y - box.y) / box.height});
    }
    std::ranges::sort(feet, {}, &rt::Point::x);
    return feet;
  }

  const gallery::Window& window_;
};

TEST_P(FigurePlaceJourney, TheFiguresStandOnTheirPlateAsOnTheUsualScreen) {
  constexpr rt::Size kScreens[] = {{1250, 650}, {800, 480}, {960, 540}};
  std::vector<std::vector<rt::Point>> feet;
  for (const rt::Size screen : kScreens) {
    if (!feet.empty()) restart();
    player.logIn(Scenario::Veteran, screen);
    window_.open(player, true);
    player.wait(2s);
    feet.push_back(feetOnThePlate());
    ASSERT_FALSE(feet.back().empty()) << "no figure at " << screen.width << "x" << screen.height;
  }
  for (std::size_t n = 1; n < feet.size(); ++n) {
    ASSERT_EQ(feet[n].size(), feet[0].size());
    for (std::size_t k = 0; k < feet[n].size(); ++k) {
      EXPECT_NEAR(feet[n][k].x, feet[0][k].x, 0.1)
          << kScreens[n].width << "x" << kScreens[n].height << ", figure " << k;
      EXPECT_NEAR(feet[n][k].y, feet[0][k].y, 0.1)
          << kScreens[n].width << "x" << kScreens[n].height << ", figure " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, FigurePlaceJourney,
                         testing::Values(Stand{"inheritance", "centre.leftPedestal"},
                                         Stand{"stage-challenge", "neiRong.background"}),
                         [](const auto& stand) {
                           std::string name(stand.param.window);
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace kesra::test
