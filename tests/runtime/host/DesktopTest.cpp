#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <thread>

#include "runtime/core/Clock.h"
#include "runtime/io/Storage.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "support/Tone.h"

namespace rt {
namespace {

using kesra::test::ChildProcess;
using kesra::test::TempFolder;
using Words = std::vector<std::string>;

Words probeCommand(const Words& variables, const Words& options) {
  Words command{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
  command.insert(command.end(), variables.begin(), variables.end());
  command.push_back(std::filesystem::read_symlink("/proc/self/exe").replace_filename("desktop_probe"));
  command.insert(command.end(), options.begin(), options.end());
  return command;
}

TEST(DesktopStart, WhatPreventsItIsSaidInOneLine) {
  const TempFolder folder;
  const std::pair<Words, const char*> cases[] = {
      {{"--package", folder.path() + "/none"}, "there is no package at"},
      {{"--package", folder.path(), "--screen", "800by600"}, "--screen takes WIDTHxHEIGHT"},
      {{"--package", folder.path(), "--param", "account"}, "--param takes NAME=VALUE"},
      {{"--package", folder.path(), "--storage", "/dev/null/files"}, "cannot store files in"},
      {{"--fullscreen"}, "--fullscreen"},
      {{"--package", folder.path()}, "there is no display"},
  };
  for (const auto& [options, complaint] : cases) {
    ChildProcess probe(probeCommand({"XDG_DATA_HOME=" + folder.path()}, options));
    EXPECT_EQ(probe.finish(), 1) << complaint;
    EXPECT_THAT(probe.output(), testing::HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(probe.output(), '\n'), 1) << probe.output();
  }
  EXPECT_TRUE(Storage(folder.path()).isDirectory("kesra"));

  ChildProcess help(probeCommand({}, {"--help"}));
  EXPECT_EQ(help.finish(), 0);
  EXPECT_THAT(help.output(), testing::HasSubstr("--screen WxH"));
}

/// The probe in a window of 640 x 480, in the middle of a display of its own.
class DesktopWindowTest : public testing::Test {
 protected:
  static constexpr int kDisplayWidth = 1280;
  static constexpr int kDisplayHeight = 960;

  void start(const std::string& audioDriver) {
    folder.write("tone.mp3.dat", kesra::test::toneFile(100));
    std::optional<std::string> number;
    while ((number = xServer.readLine()) && number->find_first_not_of("0123456789") != std::string::npos) {
    }
    ASSERT_TRUE(number) << xServer.output();
    display = "DISPLAY=:" + *number;
    probe.emplace(probeCommand({display, "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                                "SDL_AUDIODRIVER=" + audioDriver, "SDL_DISKAUDIOFILE=" + folder.path() + "/played"},
                               {"--package", folder.path(), "--storage", folder.path(), "--screen", "640x480"}));
    ASSERT_TRUE(probe->awaitLine("ready")) << probe->output();
    onWindow("windowmove --sync %1 0 0 windowfocus --sync %1");
  }

  void xdotool(const std::string& words) {
    ChildProcess tool({"env", display, "sh", "-c", "xdotool " + words});
    ASSERT_EQ(tool.finish(), 0) << tool.output();
  }
  void onWindow(const std::string& words) { xdotool("search --sync --name Kesra " + words); }
  void click(int x, int y) { xdotool(fmt::format("mousemove {} {} click 1", x, y)); }

  testing::AssertionResult says(std::string_view line) {
    if (probe->awaitLine(line)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << probe->output();
  }

  /// Waits until the display, whose pixels end the server's frame-buffer file, has the colour at that point.
  testing::AssertionResult shows(int x, int y, std::uint32_t color) {
    std::uint32_t pixel = 0;
    for (int attempt = 0; attempt < 1000; ++attempt, std::this_thread::sleep_for(20ms)) {
      const Bytes file = Storage(folder.path()).read("Xvfb_screen0");
      std::memcpy(&pixel, &file.at(file.size() - sizeof pixel * ((kDisplayHeight - y) * kDisplayWidth - x)),
                  sizeof pixel);
      if ((pixel & 0xFFFFFF) == color) return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("the pixel is {:08X}", pixel);
  }

  TempFolder folder;
  ChildProcess xServer{{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", folder.path(), "-screen",
                        "0", fmt::format("{}x{}x24", kDisplayWidth, kDisplayHeight)}};
  std::string display;
  std::optional<ChildProcess> probe;
};

TEST_F(DesktopWindowTest, IsClickedTypedIntoAskedAndLeft) {
  ASSERT_NO_FATAL_FAILURE(start("none"));
  ASSERT_TRUE(shows(200, 25, 0xFFFFFF));
  ASSERT_TRUE(shows(630, 470, 0x00C000));

  click(100, 30);
  ASSERT_TRUE(says("click 100 30"));
  xdotool("key A h o y x BackSpace");
  ASSERT_TRUE(says("text Ahoyx"));
  ASSERT_TRUE(says("text Ahoy"));
  xdotool("key ctrl+a ctrl+c End ctrl+v");
  ASSERT_TRUE(says("text AhoyAhoy"));

  xdotool("key F1");
  ASSERT_TRUE(says("tone ended")) << "without a sound device";

  xdotool("key Escape");
  ASSERT_TRUE(shows(350, 290, 0x1A66D9)) << "the confirming button";
  click(10, 10);
  click(350, 290);
  ASSERT_TRUE(says("answer 1"));
  EXPECT_THAT(probe->output(), testing::Not(testing::HasSubstr("click 10 10")));
  ASSERT_TRUE(shows(630, 470, 0x00C000)) << "the veil is gone";

  onWindow("windowsize --sync %1 1280 960");
  ASSERT_TRUE(shows(430, 45, 0xFFFFFF));
  click(1000, 800);
  ASSERT_TRUE(says("click 500 400"));

  xdotool("key shift+Escape");  // A back key that nobody prevents leaves the app.
  EXPECT_EQ(probe->finish(), 0) << probe->output();
}

TEST_F(DesktopWindowTest, PlaysASoundAsOftenAndAsLoudAsAsked) {
  ASSERT_NO_FATAL_FAILURE(start("disk"));
  xdotool("key F1");
  ASSERT_TRUE(says("tone ended"));
  probe.reset();

  const Bytes played = Storage(folder.path()).read("played");
  std::vector<std::int16_t> samples(played.size() / 2);
  std::memcpy(samples.data(), played.data(), samples.size() * 2);
  EXPECT_NEAR(std::ranges::count(samples, 4000), 2 * 2 * 4410, 100)
      << "twice 100 ms on two speakers, at half the level";
}

}  // namespace
}  // namespace rt
