// The real program in a real window and in real time, against the sandbox through a relay that mangles what the
// game server sends. Each seed plays once; KESRA_SEEDS ("1-40") and KESRA_RELAY_SECONDS give longer runs.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "sandbox/server/Server.h"
#include "support/ManglingRelay.h"
#include "support/VirtualDisplay.h"

namespace kesra::test {
namespace {

using namespace std::chrono;
using sandbox::Scenario;

/// Enough to find faults, few enough that the login can get through some of the time.
constexpr int kFaultsAtMost = 12;
/// Far above what a client holds in the town, under the sanitizers too.
constexpr long kResidentAtMostKb = 3'000'000;

int secondsToPlay() {
  const char* wanted = std::getenv("KESRA_RELAY_SECONDS");
  return wanted ? std::atoi(wanted) : 15;
}

testing::internal::ParamGenerator<int> seeds() {
  int first = 1, last = 3;
  const char* range = std::getenv("KESRA_SEEDS");
  if (range && std::sscanf(range, "%d-%d", &first, &last) == 1) last = first;
  return testing::Range(first, last + 1);
}

std::string clientProgram() { return std::filesystem::read_symlink("/proc/self/exe").replace_filename("kesra"); }

/// The peak of the process's resident memory, in kB.
long residentPeakKb(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
  }
  return 0;
}

class RelayTest : public testing::TestWithParam<int> {
 protected:
  RelayTest() {
    server.advertise([this](int port) { return relay.portTo(port); });
  }

  /// The touch build for odd seeds, the mouse build for even ones.
  Scenario scenario() const { return GetParam() % 2 ? Scenario::Veteran : Scenario::MouseVeteran; }

  void serve() { server.poll(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()); }

  bool wasAskedFor(std::string_view part) {
    return std::ranges::any_of(server.web().requests(),
                               [&](const std::string& target) { return target.find(part) != std::string::npos; });
  }

  TempFolder package, storage;
  sandbox::Server server{package.path()};
  ManglingRelay relay{static_cast<std::uint32_t>(GetParam()), kFaultsAtMost};
  VirtualDisplay display{1250, 650};
};

TEST_P(RelayTest, TheClientSurvivesAManglingServer) {
  ChildProcess client({"env", "-u", "WAYLAND_DISPLAY", display.variable(), "SDL_VIDEODRIVER=x11",
                       "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0", "SDL_AUDIODRIVER=dummy",
                       clientProgram(), "--package", package.path(), "--storage", storage.path()});
  display.onWindow("windowmove --sync %1 0 0 windowfocus --sync %1");

  // The title, the server of the seed's build, then walks about the town while the frames come as they come. The
  // list shows its servers three to a row by falling id: the two new accounts' servers, then the touch veteran's
  // third in the first row and the mouse veteran's first in the second.
  const std::string config = fmt::format("/{}/config.xml", int(scenario()));
  const bool touch = scenario() == Scenario::Veteran;
  const struct {
    int x, y;
  } clicks[] = {{100, 600}, {touch ? 845 : 405, touch ? 330 : 401}, {800, 520}, {400, 560}, {1000, 480}};
  const auto end = steady_clock::now() + seconds(secondsToPlay());
  for (int turn = 0; steady_clock::now() < end; ++turn, std::this_thread::sleep_for(5ms)) {
    ASSERT_FALSE(client.hasEnded()) << "the client ended by itself:\n" << client.output();
    serve();
    if (turn % 60 != 0) continue;
    const int step = !wasAskedFor("getServerlist") ? 0 : !wasAskedFor(config) ? 1 : 2 + turn / 60 % 3;
    display.click(clicks[step].x, clicks[step].y);
  }

  const std::vector<std::string> faults = relay.faults();
  EXPECT_THAT(faults, testing::Not(testing::IsEmpty())) << "the relay mangled nothing";
  EXPECT_LT(residentPeakKb(client.pid()), kResidentAtMostKb);
  client.terminate();
  const int exitCode = client.finish();
  const std::string trace =
      fmt::format("seed {}, faults: {}\n{}", GetParam(), fmt::join(faults, ", "), client.output());
  EXPECT_EQ(exitCode, 0) << trace;
  for (const char* report : {"Sanitizer", "runtime error"})
    EXPECT_THAT(client.output(), testing::Not(testing::HasSubstr(report))) << trace;
  std::printf("seed %d: %s\n", GetParam(), fmt::format("{}", fmt::join(faults, ", ")).c_str());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RelayTest, seeds());

}  // namespace
}  // namespace kesra::test
