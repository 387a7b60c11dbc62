/*
 * Runs the desktop host as a separate process, the probe program, and judges it from outside. One
 * test checks the messages and exit codes of starts that cannot succeed; the others give the probe
 * a virtual display, send it mouse and key input, and wait for the lines it prints or the pixels
 * it shows. A temporary folder serves as package, storage and sound output at once. Input is
 * followed by a wait for its effect, since the two processes share no clock.
 */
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
#include "support/VirtualDisplay.h"

namespace rt {
namespace {

using kesra::test::ChildProcess;
using kesra::test::TempFolder;
using kesra::test::VirtualDisplay;
using Words = std::vector<std::string>;

// Builds a command for env, which wants its -u options first, then the assignments, then the
// program. Dropping the display variables keeps the probe off the desktop the tests run on, so
// that it has a display only if the variables name one. The probe is looked up beside the running
// test executable.
Words probeCommand(const Words& variables, const Words& options) {
  Words command{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
  command.insert(command.end(), variables.begin(), variables.end());
  command.push_back(std::filesystem::read_symlink("/proc/self/exe").replace_filename("desktop_probe"));
  command.insert(command.end(), options.begin(), options.end());
  return command;
}

TEST(DesktopStart, WhatPreventsItIsSaidInOneLine) {
  const TempFolder folder;
  // Each case spoils one thing and leaves the rest valid; the last spoils nothing and so gets as
  // far as the absent display. A folder below /dev/null cannot be made, whoever runs the test, as
  // that is no directory.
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
  // Without --storage the files belong below XDG_DATA_HOME, which points into the temporary folder
  // here.
  EXPECT_TRUE(Storage(folder.path()).isDirectory("kesra"));

  ChildProcess help(probeCommand({}, {"--help"}));
  EXPECT_EQ(help.finish(), 0);
  EXPECT_THAT(help.output(), testing::HasSubstr("--screen WxH"));
}

/// The probe in a window of 640 x 480, in the middle of a display of its own.
class DesktopWindowTest : public testing::Test {
 protected:
  // Brings the probe up to its "ready" line. An ASSERT in here leaves only this method, so callers
  // wrap it in ASSERT_NO_FATAL_FAILURE to stop as well. The caller's variables come last and
  // therefore win over the ones set here.
  void start(const std::string& audioDriver, const Words& variables = {}) {
    folder.write("tone.mp3.dat", kesra::test::toneFile(100));
    Words all{display.variable(), "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
              "SDL_AUDIODRIVER=" + audioDriver, "SDL_DISKAUDIOFILE=" + folder.path() + "/played"};
    all.insert(all.end(), variables.begin(), variables.end());
    probe.emplace(probeCommand(all, {"--package", folder.path(), "--storage", folder.path(), "--screen", "640x480"}));
    ASSERT_TRUE(probe->awaitLine("ready")) << probe->output();
    // With the window's corner at 0, 0, a point on the display is the same point in the window.
    // Keys reach the probe only while it has the focus.
    display.onWindow("windowmove --sync %1 0 0 windowfocus --sync %1");
  }

  testing::AssertionResult says(std::string_view line) {
    if (probe->awaitLine(line)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << probe->output();
  }

  /// Reads on until a line holds these words, as the error log's lines, which begin with their time, do.
  testing::AssertionResult logs(std::string_view words) {
    while (const auto line = probe->readLine()) {
      if (line->find(words) != std::string::npos) return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << probe->output();
  }

  /// Waits until the display has the colour at that point, or until it has another.
  testing::AssertionResult shows(int x, int y, std::uint32_t color, bool other = false) {
    std::uint32_t pixel = 0;
    // The first look comes without a delay; after that up to 5000 looks, 20 ms apart, give a slow
    // machine at least 100 seconds.
    for (int attempt = 0; attempt < 5000; ++attempt, std::this_thread::sleep_for(20ms)) {
      pixel = display.pixel(x, y);
      // With other set the test is turned round: any colour but the given one succeeds.
      if ((pixel == color) != other) return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("the pixel is {:06X}", pixel);
  }

  // Members are destroyed from the last to the first, so the probe's process object goes before
  // the display and the folder that it uses.
  TempFolder folder;
  VirtualDisplay display{1280, 960};
  std::optional<ChildProcess> probe;
};

TEST_F(DesktopWindowTest, IsClickedTypedIntoAskedAndLeft) {
  ASSERT_NO_FATAL_FAILURE(start("none"));
  // The first point lies in the input box, the second on the green ground near the far corner, so
  // both being right means that the whole window is drawn.
  ASSERT_TRUE(shows(200, 25, 0xFFFFFF));
  ASSERT_TRUE(shows(630, 470, 0x00C000));

  display.click(100, 30);
  ASSERT_TRUE(says("click 100 30"));
  display.xdotool("key A h o y x BackSpace");
  ASSERT_TRUE(says("text Ahoyx"));
  ASSERT_TRUE(says("text Ahoy"));
  // Copying everything and pasting at the end doubles the text, which shows that the clipboard
  // works both ways.
  display.xdotool("key ctrl+a ctrl+c End ctrl+v");
  ASSERT_TRUE(says("text AhoyAhoy"));

  display.xdotool("key F1");
  ASSERT_TRUE(says("tone ended")) << "without a sound device";

  display.xdotool("key Escape");
  ASSERT_TRUE(shows(350, 290, 0x1A66D9)) << "the confirming button";
  // The dialog must swallow this click. Its absence is checked only after the answer to the later
  // click has arrived, when a line for it would already have been printed.
  display.click(10, 10);
  display.click(350, 290);
  ASSERT_TRUE(says("answer 1"));
  EXPECT_THAT(probe->output(), testing::Not(testing::HasSubstr("click 10 10")));
  ASSERT_TRUE(shows(630, 470, 0x00C000)) << "the veil is gone";

  // Twice the window size shows the stage at scale 2. Display point 430, 45 is stage point 215,
  // 22.5, inside the box, which ends at 220; unscaled it would be outside. Likewise 1000, 800 is
  // reported as 500, 400.
  display.onWindow("windowsize --sync %1 1280 960");
  ASSERT_TRUE(shows(430, 45, 0xFFFFFF));
  display.click(1000, 800);
  ASSERT_TRUE(says("click 500 400"));

  display.xdotool("key shift+Escape");  // A back key that nobody prevents leaves the app.
  EXPECT_EQ(probe->finish(), 0) << probe->output();
}

/// The desktop's opener of addresses may start and then fail, having shown nothing: the player is then told where the
/// page is, as where there is no opener at all. One that lingers, as it may while the browser that it started runs,
/// holds up no frame and is no failure.
TEST_F(DesktopWindowTest, APageThatTheOpenerFailsToShowIsNamedInANotice) {
  const std::string opener = folder.path() + "/bin/xdg-open";
  folder.write("bin/xdg-open", fmt::format("#!/bin/sh\necho \"$1\" >> {0}/opened\n"
                                           "case $(cat {0}/outcome) in fail) exit 4 ;; linger) sleep 2 ;; esac\n",
                                           folder.path()));
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const char* path = std::getenv("PATH");
  // The folder with the script comes first in PATH, ahead of a real opener; the rest stays,
  // because the script itself needs cat and sleep.
  ASSERT_NO_FATAL_FAILURE(start("none", {fmt::format("PATH={}/bin:{}", folder.path(), path ? path : "/usr/bin:/bin")}));
  ASSERT_TRUE(shows(630, 470, 0x00C000));

  folder.write("outcome", "fail");
  display.xdotool("key F2");
  // The call reports true although the opener fails: it has started, and its exit code is known
  // only later.
  ASSERT_TRUE(says("browsed true"));
  ASSERT_TRUE(shows(630, 470, 0x00C000, true)) << "a notice veils the screen";
  EXPECT_TRUE(logs("the browser did not open a page")) << "the error log keeps the failure";
  display.xdotool("key Return");
  ASSERT_TRUE(shows(630, 470, 0x00C000)) << "the notice is answered";

  folder.write("outcome", "linger");
  display.xdotool("key F2");
  ASSERT_TRUE(says("browsed true"));
  display.click(100, 30);
  ASSERT_TRUE(says("click 100 30")) << "while the opener runs";
  // Longer than the opener's sleep of 2 seconds, so that a notice caused by its end would be up by
  // now.
  std::this_thread::sleep_for(2500ms);
  EXPECT_EQ(display.pixel(630, 470), 0x00C000u) << "no notice once it has ended well";
  EXPECT_EQ(Storage(folder.path()).read("opened"), toBytes("https://pages.example/home\nhttps://pages.example/home\n"));
}

TEST_F(DesktopWindowTest, PlaysASoundAsOftenAndAsLoudAsAsked) {
  ASSERT_NO_FATAL_FAILURE(start("disk"));
  display.xdotool("key F1");
  ASSERT_TRUE(says("tone ended"));
  // Ends the probe before its recording is read.
  probe.reset();

  const Bytes played = Storage(folder.path()).read("played");
  // Two bytes make one sample; copying them avoids reading the byte buffer through a pointer of
  // another type.
  std::vector<std::int16_t> samples(played.size() / 2);
  std::memcpy(samples.data(), played.data(), samples.size() * 2);
  // 100 ms at 44100 frames a second are 4410 frames, times two speakers and two rounds: 17640
  // samples. Only those of exactly 4000 count, so silence around the tone does not matter.
  EXPECT_NEAR(std::ranges::count(samples, 4000), 2 * 2 * 4410, 100)
      << "twice 100 ms on two speakers, at half the level";
}

}  // namespace
}  // namespace rt
