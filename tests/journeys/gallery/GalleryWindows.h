#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "sandbox/server/Player.h"
#include "support/driver/Driver.h"

namespace kesra::test::gallery {

/// The builds that show a window.
enum class Builds { Both, Touch, Mouse };

/// Where a window cannot be reached yet at 1920x1080, and why.
struct LargeScreenGap {
  Builds builds = Builds::Both;
  std::string_view why;
};

/// One window of the gallery: how a player opens it from the town, and what the server must hold for it to show.
struct Window {
  /// The PNG's name, without its extension.
  std::string_view name;
  std::function<void(Driver& player, bool touch)> open;
  /// What the world holds before the login; none when the veteran has it already.
  std::function<void(sandbox::Player&)> world = {};
  /// Where its tabs are: a key whose matches are the tab buttons, or that names what holds the shown ones, or several
  /// keys apart by spaces, one for each tab button. Each tab is pressed in turn and saved as <name>-<n>.
  std::string_view tabs = {};
  Builds builds = Builds::Both;
  /// The login leaves the activities that greet a veteran open.
  bool greeted = false;
  LargeScreenGap gap = {};
  /// The route starts at the launch, before the login.
  bool atLaunch = false;
  /// The route logs in as a new captain of the build, at the creation of the character, where the veteran's starts in
  /// the town.
  bool newCaptain = false;
};

/// Who logs in for the window's route in a veteran's build: that veteran, or a new captain of the same build.
Scenario accountFor(const Window& window, Scenario veteran);

/// A window that cannot be reached yet at some design sizes, and why.
struct SizeGap {
  std::string_view window;
  Builds builds;
  /// The design sizes, apart by spaces: "800x480 960x540".
  std::string_view screens;
  std::string_view why;
};

/// The windows that a player cannot reach yet at a size: mend the screen on the way, then take its row out.
std::span<const SizeGap> sizeGaps();

/// Windows that are opened one after the other, each from a fresh login.
struct Group {
  std::string_view name;
  std::span<const Window> windows;
};

std::span<const Group> groups();

}  // namespace kesra::test::gallery
