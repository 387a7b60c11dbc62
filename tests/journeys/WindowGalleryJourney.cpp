#include <fmt/format.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "gallery/GalleryWindows.h"
#include "journeys/BroadcastPlate.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "sandbox/server/Folders.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"
#include "support/layout/LayoutCheck.h"
#include "ui/custom/BaseWin.h"

namespace kesra::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using gallery::Builds;
using gallery::Window;

struct Setting {
  Scenario build;
  rt::Size screen;
  std::size_t group;
};

constexpr std::array kBuilds{Scenario::Veteran, Scenario::MouseVeteran};
// Every design size that the start-up chooses, in both builds. Under the sanitizers, which run the suite some four
// times slower, the two sizes on which the windows are laid out by hand stand for them.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::array kScreens{rt::Size{1250, 650}, rt::Size{1920, 1080}};
#else
constexpr std::array kScreens{rt::Size{800, 480},  rt::Size{960, 540},  rt::Size{960, 640},  rt::Size{1024, 768},
                              rt::Size{1136, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}};
#endif

bool in(Builds builds, bool touch) { return builds == Builds::Both || (builds == Builds::Touch) == touch; }
bool isLarge(rt::Size screen) { return screen.width > 1600; }

std::string buildName(Scenario build) { return build == Scenario::Veteran ? "touch" : "mouse"; }
std::string sizeName(rt::Size screen) { return fmt::format("{}x{}", screen.width, screen.height); }

/// Whether the window cannot be reached yet in this build at this size, and why.
std::string_view gapOf(const Window& window, bool touch, rt::Size screen) {
  if (!window.gap.why.empty() && isLarge(screen) && in(window.gap.builds, touch)) return window.gap.why;
  for (const gallery::SizeGap& gap : gallery::sizeGaps()) {
    if (gap.window != window.name || !in(gap.builds, touch)) continue;
    for (const auto name : std::views::split(gap.screens, ' ')) {
      if (std::string_view(name.begin(), name.end()) == sizeName(screen)) return gap.why;
    }
  }
  return {};
}

/// build/gallery, beside the presets' folders.
fs::path galleryFolder() { return (fs::path(sandbox::kPackedFolder) / "../../gallery").lexically_normal(); }

std::vector<Setting> settings() {
  std::vector<Setting> all;
  for (const Scenario build : kBuilds) {
    for (const rt::Size screen : kScreens) {
      for (std::size_t group = 0; group < gallery::groups().size(); ++group) all.push_back({build, screen, group});
    }
  }
  return all;
}

/// The stage's lightness at each point, 0 to 255, as the screen shows it now.
std::vector<double> lightnessAt(const std::vector<rt::Point>& points) {
  rt::stage()->render();
  const rt::Ref<rt::Bitmap> screen = rt::stage()->screen();
  const double ratio = screen->width() / rt::stage()->stageWidth();
  std::vector<double> lightness;
  for (const rt::Point& point : points) {
    const std::uint32_t pixel = screen->getPixel(static_cast<int>(point.x * ratio), static_cast<int>(point.y * ratio));
    lightness.push_back(((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3.0);
  }
  return lightness;
}

/// Each modal window that shows darkens the stage around it by its shade's opacity: the shade is drawn, not only
/// switched on. Judged at points of the stage's rim that neither its content nor a window above it covers.
void expectShadesDrawn(const std::string& shot) {
  struct Shown {
    rt::Ref<BaseWin> win;
    rt::Rect content;
  };
  std::vector<Shown> windows;  // from the bottom up
  for (const auto& node : search::shownFrom(rt::stage())) {
    if (const auto win = node.as<BaseWin>()) windows.push_back({win, win->Graph::getChildAt(1)->globalBounds()});
  }
  const rt::Size stage = rt::stage()->size();
  constexpr double kLit = 48;  // a dark point says little of a shade over it
  for (std::size_t at = 0; at < windows.size(); ++at) {
    const auto& win = windows[at].win;
    if (!win->mode() || win->modeAlpha() <= 0) continue;
    std::vector<rt::Point> rim;
    for (double share = 0; share <= 1; share += 0.125) {
      for (const rt::Point point : {rt::Point{4 + share * (stage.width - 9), 4},
                                    {4 + share * (stage.width - 9), stage.height - 5},
                                    {4, 4 + share * (stage.height - 9)},
                                    {stage.width - 5, 4 + share * (stage.height - 9)}}) {
        const auto covers = [&](const Shown& above) { return above.content.contains(point); };
        if (std::none_of(windows.begin() + at, windows.end(), covers)) rim.push_back(point);
      }
    }
    const auto shade = win->Graph::getChildAt(0);
    shade->setVisible(false);
    const std::vector<double> bare = lightnessAt(rim);
    shade->setVisible(true);
    const std::vector<double> shaded = lightnessAt(rim);
    std::vector<double> ratios;
    for (std::size_t i = 0; i < rim.size(); ++i) {
      if (bare[i] >= kLit) ratios.push_back(shaded[i] / bare[i]);
    }
    // The shade takes the presses that fall on it: nothing under the window can be pressed.
    for (const rt::Point& point : rim) {
      const auto target = rt::stage()->pointerTargetAt(point);
      const auto takes = [&](const Shown& above) { return target && target->isWithin(*above.win); };
      EXPECT_TRUE(std::any_of(windows.begin() + at, windows.end(), takes))
          << shot << ": a press at " << point.x << "," << point.y << " passes the shade of " << rt::typeName(*win)
          << " to " << (target ? search::pathOf(target) : "nothing");
    }
    if (ratios.empty()) continue;
    std::ranges::sort(ratios);
    EXPECT_LT(ratios[ratios.size() / 2], 1 - win->modeAlpha() / 2)
        << shot << ": the shade of " << rt::typeName(*win) << " leaves the stage around it as light as without it";
  }
}

/// The gallery's page: a row for each window and tab, a column for each build and size, of the PNGs there are.
void writeIndex() {
  const fs::path root = galleryFolder();
  std::vector<std::string> columns;
  std::map<std::string, std::set<std::string>> shots;  // by column
  for (const Scenario build : kBuilds) {
    for (const rt::Size screen : kScreens) {
      const std::string column = buildName(build) + "/" + sizeName(screen);
      columns.push_back(column);
      std::error_code none;
      for (const auto& entry : fs::directory_iterator(root / column, none)) {
        if (entry.path().extension() == ".png") shots[column].insert(entry.path().stem().string());
      }
    }
  }
  std::string rows;
  const auto row = [&](const std::string& shot, const Window& window) {
    rows += fmt::format("<tr><th>{}</th>", shot);
    for (std::size_t n = 0; n < columns.size(); ++n) {
      const auto& column = columns[n];
      const bool touch = n < kScreens.size();
      if (shots[column].contains(shot)) {
        rows += fmt::format("<td><a href=\"{0}/{1}.png\"><img src=\"{0}/{1}.png\"></a></td>", column, shot);
      } else if (!in(window.builds, touch)) {
        rows += "<td>not in this build</td>";
      } else if (const auto why = gapOf(window, touch, kScreens[n % kScreens.size()]); !why.empty()) {
        rows += fmt::format("<td>not reached: {}</td>", why);
      } else {
        rows += "<td></td>";
      }
    }
    rows += "</tr>\n";
  };
  for (const auto& group : gallery::groups()) {
    for (const Window& window : group.windows) {
      const std::string name(window.name);
      row(name, window);
      // Its tabs, in order.
      for (int tab = 1; std::ranges::any_of(
               columns, [&](const auto& column) { return shots[column].contains(fmt::format("{}-{}", name, tab)); });
           ++tab) {
        row(fmt::format("{}-{}", name, tab), window);
      }
    }
  }
  std::string head = "<tr><th></th>";
  for (const auto& column : columns) head += fmt::format("<th>{}</th>", column);
  const std::string page = fmt::format(
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Windows</title>\n"
      "<style>body{{font-family:sans-serif}} img{{width:460px}} th{{text-align:left;vertical-align:top}}</style>"
      "</head>\n<body><table>\n{}</tr>\n{}</table></body></html>\n",
      head, rows);
  // Suites run side by side: each writes its own draft, and the last rename wins.
  fs::create_directories(root);
  const fs::path draft = root / fmt::format("index.html.{}", getpid());
  std::ofstream(draft) << page;
  fs::rename(draft, root / "index.html");
}

/// Opens every window and tab that a player can reach from the town, by clicks, and saves each as a PNG in
/// build/gallery/<build>/<size>/, with build/gallery/index.html showing them side by side.
class WindowGalleryJourney : public Journey, public testing::WithParamInterface<Setting> {
 protected:
  WindowGalleryJourney() {
    server.prepare([this](sandbox::Player& peer) {
      if (window_ && window_->world) window_->world(peer);
    });
  }

  bool touch() const { return GetParam().build == Scenario::Veteran; }
  bool shows(const Window& window) const {
    return in(window.builds, touch()) && gapOf(window, touch(), GetParam().screen).empty();
  }
  std::string pathOf(const std::string& shot) const {
    return (galleryFolder() / buildName(GetParam().build) / sizeName(GetParam().screen) / (shot + ".png")).string();
  }

  /// From the login to the window, its screenshot and those of its tabs.
  void show(const Window& window) {
    window_ = &window;
    player.keepActivities = window.greeted;
    if (window.atLaunch) {
      player.launch(GetParam().screen);
    } else {
      player.logIn(gallery::accountFor(window, GetParam().build), GetParam().screen);
    }
    window.open(player, touch());
    settle();
    // Windows fade and slide in, and their pictures come after them.
    player.wait(1500ms);
    const std::string name(window.name);
    shoot(name);
    int tab = 0;
    for (const auto& button : tabsOf(window)) {
      player.click(button);
      player.wait(1s);
      shoot(fmt::format("{}-{}", name, ++tab));
    }
  }

  /// The picture of what shows, judged by the layout check. What still glides or fades in is given a moment more to
  /// stand; a window that something keeps moving for as long as it is open (a seat that pulses, a glow that turns) is
  /// judged as it shows then, since that is how the player sees it. The broadcast strip, which grows for half a second
  /// before each note, is not taken as a bare plate in the middle of its growth.
  void shoot(const std::string& shot) {
    constexpr int kSteps = 20, kGrowthSteps = 10;
    for (int step = 0; step < kSteps && (!layout::windowsAtRest() || PlateBesideItsNote::growing()); ++step) {
      player.wait(100ms);
    }
    // A window that keeps moving may leave the strip's growth under way when its time is up: the strip ends it soon.
    for (int step = 0; step < kGrowthSteps && PlateBesideItsNote::growing(); ++step) player.wait(100ms);
    player.screenshotAt(pathOf(shot));
    EXPECT_FALSE(PlateBesideItsNote::growing())
        << shot << ": the broadcast strip was taken bare, growing before a note";
    if (!layout::windowsAtRest()) player.checkLayout();
    expectShadesDrawn(shot);
  }

  std::vector<rt::Ref<rt::Node>> tabsOf(const Window& window) const {
    if (window.tabs.empty()) return {};
    if (window.tabs.find(' ') != std::string_view::npos) {
      // One key for each tab: the first of its matches that a player can press.
      std::vector<rt::Ref<rt::Node>> tabs;
      for (const auto part : std::views::split(window.tabs, ' ')) {
        for (const auto& match : player.findAll(std::string_view(part.begin(), part.end()))) {
          if (!search::openPointOf(match)) continue;
          tabs.push_back(match);
          break;
        }
      }
      return tabs;
    }
    std::vector<rt::Ref<rt::Node>> tabs = player.findAll(window.tabs);
    // A template of the tab buttons may share their key; a player can press only the ones that show.
    if (tabs.size() > 1) {
      std::erase_if(tabs, [](const rt::Ref<rt::Node>& tab) { return !search::openPointOf(tab); });
      return tabs;
    }
    if (tabs.empty()) return tabs;
    const auto holder = tabs.front();
    tabs.clear();
    for (const auto& node : search::shownFrom(holder)) {
      if (node != holder && (node.as<Button>() || node.as<ToggleButton>())) tabs.push_back(node);
    }
    return tabs;
  }

 private:
  const Window* window_ = nullptr;
};

TEST_P(WindowGalleryJourney, ShowsEachWindow) {
  bool fresh = true;
  for (const Window& window : gallery::groups()[GetParam().group].windows) {
    if (!shows(window)) continue;
    if (!fresh) restart();
    fresh = false;
    try {
      show(window);
    } catch (const std::exception& error) {
      ADD_FAILURE() << window.name << ": " << error.what();
      player.screenshotAt(pathOf(fmt::format("failed-{}", window.name)));
    }
  }
  writeIndex();
}

INSTANTIATE_TEST_SUITE_P(, WindowGalleryJourney, testing::ValuesIn(settings()), [](const auto& setting) {
  const Setting& shown = setting.param;
  return fmt::format("{}_{}_{}", shown.build == Scenario::Veteran ? "Touch" : "Mouse", sizeName(shown.screen),
                     gallery::groups()[shown.group].name);
});

}  // namespace
}  // namespace kesra::test
