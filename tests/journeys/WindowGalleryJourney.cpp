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
#include "runtime/display/Container.h"
#include "sandbox/server/Folders.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"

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
constexpr std::array kScreens{rt::Size{1250, 650}, rt::Size{1920, 1080}};

bool in(Builds builds, bool touch) { return builds == Builds::Both || (builds == Builds::Touch) == touch; }
bool isLarge(rt::Size screen) { return screen.width > 1600; }

std::string buildName(Scenario build) { return build == Scenario::Veteran ? "touch" : "mouse"; }
std::string sizeName(rt::Size screen) { return fmt::format("{}x{}", screen.width, screen.height); }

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
      const bool touch = n < kScreens.size(), large = isLarge(kScreens[n % kScreens.size()]);
      if (shots[column].contains(shot)) {
        rows += fmt::format("<td><a href=\"{0}/{1}.png\"><img src=\"{0}/{1}.png\"></a></td>", column, shot);
      } else if (!in(window.builds, touch)) {
        rows += "<td>not in this build</td>";
      } else if (large && !window.gap.why.empty() && in(window.gap.builds, touch)) {
        rows += fmt::format("<td>not reached: {}</td>", window.gap.why);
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
    const bool gap = !window.gap.why.empty() && isLarge(GetParam().screen) && in(window.gap.builds, touch());
    return in(window.builds, touch()) && !gap;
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
      player.logIn(GetParam().build, GetParam().screen);
    }
    window.open(player, touch());
    settle();
    // Windows fade and slide in, and their pictures come after them.
    player.wait(1500ms);
    const std::string name(window.name);
    player.screenshotAt(pathOf(name));
    int tab = 0;
    for (const auto& button : tabsOf(window)) {
      player.click(button);
      player.wait(1s);
      player.screenshotAt(pathOf(fmt::format("{}-{}", name, ++tab)));
    }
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
