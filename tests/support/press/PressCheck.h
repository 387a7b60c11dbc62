#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/layout/LayoutCheck.h"

namespace kesra::test {
class SandboxTest;
}

/// Presses what a window offers and what it does not, as a player tries a window out: every enabled control must
/// answer, and a press on the window's bare body must reach nothing beneath it.
namespace kesra::test::press {

/// What is wrong, and where: the kind, the window and the node's path within it (as the layout check names them),
/// and what was seen.
struct Finding {
  std::string kind;
  std::string path;
  std::string detail;

  bool operator==(const Finding& other) const { return kind == other.kind && path == other.path; }
};

// The kinds.
/// An enabled control that a press (and on the touch builds a hold) leaves without a request, a window shown or
/// closed, a dialog, an address opened or any change to the picture.
inline constexpr std::string_view kNoAnswer = "no answer";
/// A press on a window's body, away from its controls, that something beneath the window takes or answers.
inline constexpr std::string_view kPassesThrough = "passes through";

using layout::Listed;

/// What the game is meant to do, though the check flags it.
std::span<const Listed> orderedExceptions();
/// What the check finds today and what is still to mend: shrink it as you mend.
std::span<const Listed> openFlaws();

/// Fails the running test for each finding that neither list holds, with the row to paste into the list of open
/// flaws for the case that it is a flaw not yet mended.
void report(const std::vector<Finding>& findings);

/// Presses each control of the windows that a route opens, then a grid of points on their bodies. A press that
/// changes which windows or controls show sends the player back along the route from a fresh start, so that each
/// control is judged in the window's own state.
class Presser {
 public:
  /// `arrive` brings a fresh client to where the route starts (the title or the town); `route` opens the window.
  Presser(SandboxTest& test, std::function<void()> arrive, std::function<void()> route);

  /// Opens the window and presses everything in it. The windows that show where the route starts are judged only
  /// when the route opens none of its own, as in the town.
  std::vector<Finding> judge();

  /// For the measures.
  int presses = 0, openings = 0, reroutes = 0;

 private:
  struct Moment;

  void openFresh(bool again);
  std::vector<std::string> stateNow() const;
  /// Opens the window again if a press left it otherwise; false when it does not come back as it was.
  bool comeHome();
  /// Presses the close button of the topmost window that the window's own state lacks; false when there is none.
  bool closeATopWindow();
  void watchIdle();
  Moment momentNow() const;
  std::vector<std::uint32_t> watchedPixels() const;
  /// What the player notices between that moment and now; empty for nothing. Requests count that the client does
  /// not send on its own, with `laterRequests`.
  /// The picture counts but for what lies `aside`.
  std::string answerSince(const Moment& before, bool laterRequests, std::optional<rt::Rect> aside) const;
  /// A tap or a click on a control; a hold on it, which the touch builds' tips answer; a press on a window's bare
  /// body, whose answer is only what the client sends or does at once.
  enum class Way { Tap, Hold, Bare };
  /// Presses there, on a control of that box, and watches for an answer.
  std::string pressAndWatch(rt::Point point, Way way, const rt::Rect& control);

  /// A press at a point of the window's body that holds none of its controls.
  std::optional<Finding> judgeBody(const layout::ShownWindow& window, rt::Point point);

  SandboxTest& test_;
  std::function<void()> arrive_, route_;
  bool touch_ = true;
  std::vector<std::string> before_;  ///< The windows where the route starts.
  std::vector<std::string> aims_;    ///< The windows judged.
  std::vector<std::string> home_;  ///< The windows, their controls and which toggles are lit, as the route leaves them.
  /// The pixels of the screen that show the windows judged, but for those that change on their own.
  std::vector<std::uint32_t> watched_;
  std::vector<int> background_;  ///< The requests that the client sends on its own.
};

}  // namespace kesra::test::press
