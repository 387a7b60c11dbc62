#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/display/Node.h"
#include "sandbox/server/Scenario.h"
#include "support/layout/LayoutCheck.h"

namespace kesra::test {

class SandboxTest;
using sandbox::Scenario;

/// The player's hands and eyes: real pointer and key events in, the stage out.
///
/// A key is a search down the stage by layout keys and node names, among what is shown: "body.list" is a "list"
/// anywhere below a "body". "tab.2" is the third match in drawing order; without an index the first copy in the topmost
/// container is meant. Whatever needs a widget or a text waits for it in game time, and ends the test when it never
/// comes.
///
/// On the wall clock (SandboxTest::runOnWallClock) the same calls play as a player would: pictures, files and replies
/// arrive when they arrive, and every wait is for a condition, with three times the patience, in wall time.
class Driver {
 public:
  static constexpr rt::Millis kPatience{20'000};
  static constexpr int kWallClockLeeway = 3;

  explicit Driver(SandboxTest& test) : test_(test) {}

  /// Starts the client, on a screen of that size. An app runs one client: to log in again, restart the app first.
  void launch(rt::Size screen = {1250, 650});
  /// Taps the title screen, which logs in to the channel, and waits for the list.
  void openServerList();
  /// Picks the scenario's server, and waits for the game-server login.
  void pickServer(Scenario scenario);
  /// Until the loading screen has given way to the main screen.
  void waitForTown();
  /// From the launch to the town, or for a new account to the creation of its character. The activities that greet
  /// a veteran are closed, unless `keepActivities` is set.
  void logIn(Scenario scenario = Scenario::Veteran, rt::Size screen = {1250, 650});
  /// Waits for the activities that greet a veteran at the login, and closes them.
  void closeActivities();
  bool keepActivities = false;

  /// Goes through hit testing, so a hidden or covered widget fails.
  void click(std::string_view key);
  void click(const rt::Ref<rt::Node>& node);
  /// Clicks the topmost text that contains `part`.
  void clickText(std::string_view part);
  void clickAt(rt::Point point);
  /// Clicks there until `done`, for what takes clicks only after a while that it does not show.
  void clickAtUntil(const std::function<rt::Point()>& point, const std::string& what, const std::function<bool()>& done,
                    rt::Millis patience = kPatience);
  void hover(std::string_view key);
  void hover(const rt::Ref<rt::Node>& node);
  /// Holds the pointer down on the widget until release().
  void press(std::string_view key);
  void press(const rt::Ref<rt::Node>& node);
  void release();
  void drag(std::string_view key, rt::Point by);
  void drag(std::string_view fromKey, std::string_view toKey);
  void dragFrom(rt::Point from, rt::Point to);
  /// A drag whose press, moves and release all come before the next frame: a quick swipe, or any drag while one frame
  /// runs long, as the first that draws a window may.
  void swipeFrom(rt::Point from, rt::Point to);
  void wheel(std::string_view key, int lines);
  /// Clicks an input field and replaces its text.
  void type(std::string_view key, const std::string& text);
  /// Taps an input field and types as a phone's keyboard does, into whatever the tap left selected.
  void tapAndType(std::string_view key, const std::string& text);
  void pressKey(int keyCode);

  void wait(rt::Millis time);
  void waitUntil(const std::string& what, const std::function<bool()>& done, rt::Millis patience = kPatience);
  rt::Ref<rt::Node> waitFor(std::string_view key, rt::Millis patience = kPatience);
  void waitUntilGone(std::string_view key, rt::Millis patience = kPatience);
  void waitForText(std::string_view part, rt::Millis patience = kPatience);
  /// Until the server has received a request of that id.
  void waitForRequest(int id, rt::Millis patience = kPatience);
  /// Until at most `share` of the region is black on the screen, as the player would see it now.
  void waitUntilDrawn(const rt::Rect& region, double share = 0.1, rt::Millis patience = kPatience);

  /// Empty when no such widget is shown.
  rt::Ref<rt::Node> find(std::string_view key) const;
  /// Every shown match, in drawing order.
  std::vector<rt::Ref<rt::Node>> findAll(std::string_view key) const;
  /// A picture that a shown holder of a key holds, and the holder's sibling of another key beside it, on the screen.
  struct Framed {
    rt::Rect picture, sibling;
  };
  /// Every shown holder of `holder` with a picture in it whose parent has a child named `sibling`, in drawing order.
  std::vector<Framed> picturesBeside(std::string_view holder, std::string_view sibling) const;
  bool sees(std::string_view key) const { return bool(find(key)); }
  bool seesText(std::string_view part) const;
  /// The texts in and below a widget, joined by line breaks.
  std::string textOf(std::string_view key);
  /// Every text that is shown. Lettering that is part of a picture is not among them.
  std::vector<std::string> texts() const;
  /// The digits that the shown digit images of that key show, left to right in drawing order.
  std::string digitsOf(std::string_view key) const;
  /// The names and texts that are shown, as an indented tree.
  std::string outline() const;
  /// Draws the screen and says how much of the region, from 0 to 1, is black.
  double blackShare(const rt::Rect& region);
  /// Draws the screen and says how much of the region, from 0 to 1, has the region's most common colour: near 1 is a
  /// flat fill where a picture belongs.
  double plainShare(const rt::Rect& region);
  /// Draws the screen and says how much of the region, from 0 to 1, lies within `tolerance` of `rgb` in each channel.
  double shareOf(const rt::Rect& region, std::uint32_t rgb, int tolerance = 32);
  /// Draws the screen and gives the colour of the pixel there, as 0xRRGGBB.
  std::uint32_t pixelAt(rt::Point point);
  /// Draws the screen and gives the region's pixels as 0xRRGGBB, row by row.
  std::vector<std::uint32_t> pixelsIn(const rt::Rect& region);

  /// Saves build/<preset>/screenshots/<name>.png, and fails the test on what the layout check finds in the windows
  /// shown (support/layout/LayoutCheck.h), unless `checksLayout` is off or the test runs on the wall clock.
  void screenshot(const std::string& name);
  /// Draws the screen and saves it as a PNG at that path; every screenshot is written here, and checked.
  void screenshotAt(const std::string& path);
  bool checksLayout = true;
  /// The layout check alone, for a moment that needs no picture. Each finding fails the test once.
  void checkLayout();
  /// With `checksEveryMoment`, the layout check also looks whenever the player is about to act on what is shown, and
  /// at the end of a test that has not failed, so that every window a journey opens is checked once it stands still.
  /// Journeys turn it on.
  void lookAtTheScreen();
  /// The same at the end of a test: the windows still on their way are brought to rest first.
  void lookAtTheEnd();
  bool checksEveryMoment = false;

 private:
  using Search = std::function<rt::Ref<rt::Node>()>;

  /// Waits until a press on the node that `search` finds would reach it, and says where.
  rt::Point reach(const std::string& what, const Search& search);
  rt::Point reach(std::string_view key);
  void pressAt(rt::Point point);

  SandboxTest& test_;
  /// The app that the client was launched in; an app starts one client in its life, as a process does.
  int launchedIn_ = 0;
  std::vector<layout::Finding> reported_;
};

}  // namespace kesra::test
