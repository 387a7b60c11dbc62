// The real program, in a real window and in real time.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "runtime/core/Clock.h"
#include "sandbox/server/Server.h"
#include "support/VirtualDisplay.h"

namespace kesra::test {
namespace {

using namespace std::chrono;

std::string programPath() { return std::filesystem::read_symlink("/proc/self/exe").replace_filename("kesra"); }

class Program : public testing::Test {
 protected:
  /// Serves, and clicks the point a few times a second, until `done`. Says whether that came in time.
  bool clickUntil(int x, int y, const std::function<bool()>& done) {
    const auto deadline = steady_clock::now() + 90s;
    for (int turn = 0; !done(); ++turn, std::this_thread::sleep_for(5ms)) {
      if (steady_clock::now() > deadline) return false;
      if (turn % 60 == 0) display.click(x, y);
      server.poll(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    }
    return true;
  }

  bool wasAskedFor(std::string_view part) {
    return std::ranges::any_of(server.web().requests(),
                               [&](const std::string& target) { return target.find(part) != std::string::npos; });
  }

  /// The first is where the character arrives; any other comes of walking.
  std::size_t placesReported() const {
    constexpr int kPositionReport = 10163;
    std::set<decltype(sandbox::Body().words())> places;
    for (const auto& request : server.requests()) {
      if (request.id == kPositionReport) places.insert(request.body.words());
    }
    return places.size();
  }

  TempFolder package, storage;
  sandbox::Server server{package.path()};
  VirtualDisplay display{1250, 650};
};

TEST_F(Program, IsClickedFromTheTitleScreenToAWalkInTheTownAndLeft) {
  ChildProcess client({"env", "-u", "WAYLAND_DISPLAY", display.variable(), "SDL_VIDEODRIVER=x11",
                       "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0", "SDL_AUDIODRIVER=dummy",
                       programPath(), "--package", package.path(), "--storage", storage.path()});
  display.onWindow("windowmove --sync %1 0 0 windowfocus --sync %1");

  ASSERT_TRUE(clickUntil(100, 600, [&] { return wasAskedFor("getServerlist"); })) << "the title screen";
  // The veteran's server, third in the list's first row after the two servers of new accounts.
  ASSERT_TRUE(clickUntil(845, 330, [&] { return wasAskedFor("/2/config.xml"); })) << "the veteran's server";
  ASSERT_TRUE(clickUntil(800, 520, [&] { return placesReported() > 1; })) << "the town's ground";

  display.xdotool("key Escape");
  constexpr int kQuitX = 655, kQuitY = 375;
  ASSERT_TRUE(clickUntil(kQuitX, kQuitY, [&] {
    return server.traffic().connectionsClosed == server.traffic().connectionsOpened;
  })) << "the quit dialog";
  EXPECT_EQ(client.finish(), 0);
  EXPECT_EQ(client.output(), "") << "every fault is printed";
  EXPECT_THAT(server.faults().take(), testing::IsEmpty());
}

TEST_F(Program, PresentedByGlEndsCleanlyOnSigterm) {
  // With SDL's own choice of presenting, which under the sanitizers once ended every run in a leak report.
  ChildProcess client({"env", "-u", "WAYLAND_DISPLAY", display.variable(), "SDL_VIDEODRIVER=x11",
                       "SDL_AUDIODRIVER=dummy", programPath(), "--package", package.path(), "--storage",
                       storage.path()});
  display.onWindow("");
  ASSERT_TRUE(clickUntil(100, 600, [&] { return wasAskedFor("getServerlist"); })) << "the title screen";
  client.terminate();
  EXPECT_EQ(client.finish(), 0);
  EXPECT_EQ(client.output(), "");
}

TEST(ProgramStart, APackageWithoutItsFilesIsRefusedInOneLine) {
  const TempFolder empty;
  ChildProcess client({"env", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", programPath(), "--package",
                       empty.path(), "--storage", empty.path()});
  EXPECT_EQ(client.finish(), 1);
  EXPECT_THAT(client.output(), testing::HasSubstr("assets/PlatConfig.xml"));
  EXPECT_EQ(std::ranges::count(client.output(), '\n'), 1) << client.output();
}

/// A package of the sandbox's whose file at `path` is cut to its first hundred bytes, or has one bit flipped in each
/// of the pictures that it holds.
class DamagedPackage {
 public:
  enum class Damage { Cut, FlippedInPictures };

  explicit DamagedPackage(const std::string& path, Damage damage = Damage::Cut) {
    const std::string place = package.path() + "/assets/" + path;
    std::string content = readFile(place);
    if (damage == Damage::Cut) content.resize(100);
    for (auto chunk = content.find("IDAT"); damage == Damage::FlippedInPictures && chunk != std::string::npos;
         chunk = content.find("IDAT", chunk + 1)) {
      content.at(chunk + 8) ^= 0x10;
    }
    std::filesystem::remove(place);
    std::ofstream(place, std::ios::binary) << content;
  }

  TempFolder package, storage;

 private:
  static std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  sandbox::Server server_{package.path()};
};

TEST(ProgramStart, ADamagedStartFileIsNamedAndEndsTheProgram) {
  for (const char* path : {"startup.art", "PlatConfig.xml", "version.xml"}) {
    const DamagedPackage damaged(path);
    ChildProcess client({"env", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", programPath(), "--package",
                         damaged.package.path(), "--storage", damaged.storage.path()});
    EXPECT_EQ(client.finish(), 1) << path;
    EXPECT_THAT(client.output(), testing::HasSubstr("assets/" + std::string(path) + " is damaged")) << path;
  }
}

TEST(ProgramStart, OnADesktopTheReasonIsShownInAMessageBoxToo) {
  const DamagedPackage damaged("startup.art");
  const VirtualDisplay display(1250, 650);
  ChildProcess client({"env", "-u", "WAYLAND_DISPLAY", display.variable(), "SDL_AUDIODRIVER=dummy", programPath(),
                       "--package", damaged.package.path(), "--storage", damaged.storage.path()});
  display.onWindow("windowmove --sync %1 0 0 windowfocus --sync %1");
  const auto deadline = steady_clock::now() + 90s;
  while (display.pixel(625, 325) == 0 && steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  ASSERT_NE(display.pixel(625, 325), 0u) << "the dialog";
  display.xdotool("key Return");
  EXPECT_EQ(client.finish(), 1);
  EXPECT_THAT(client.output(), testing::HasSubstr("assets/startup.art is damaged"));
}

}  // namespace
}  // namespace kesra::test
