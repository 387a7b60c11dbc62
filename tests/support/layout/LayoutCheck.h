#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/display/Node.h"

/// What a player would call wrong with the windows on the screen: cut or crowded texts, controls that cannot be
/// pressed, pieces outside their window, windows that run off the screen, windows under a layer that belongs beneath
/// them, cut list rows, text that cannot be read against what lies behind it, and a pointer that hides a control other
/// than the one that it points at.
namespace kesra::test::layout {

/// What is wrong, and where: the kind, the window and the node's path within it, and the measures.
struct Finding {
  std::string kind;
  std::string path;
  std::string detail;

  bool operator==(const Finding& other) const { return kind == other.kind && path == other.path; }
};

// The kinds.
inline constexpr std::string_view kTextCut = "text cut";
inline constexpr std::string_view kTextsOverlap = "texts overlap";
inline constexpr std::string_view kPressesOverlap = "presses overlap";
inline constexpr std::string_view kOutsideFrame = "outside the frame";
inline constexpr std::string_view kOffScreen = "off the screen";
inline constexpr std::string_view kCovered = "covered";
inline constexpr std::string_view kRowCut = "row cut";
inline constexpr std::string_view kHalfPlaced = "list at half place";
inline constexpr std::string_view kLowContrast = "low contrast";
inline constexpr std::string_view kUnderPointer = "under a pointer";

/// A finding that the check lets pass: the kind, the path, and why.
struct Listed {
  std::string_view kind;
  std::string_view path;
  std::string_view reason;
};

/// What the game is meant to show, though the check flags it.
std::span<const Listed> orderedExceptions();
/// What the check finds today and what is still to mend: shrink it as you mend.
std::span<const Listed> openFlaws();

/// Every finding on the windows shown now, once each. Draws the screen.
std::vector<Finding> inspect();
/// Fails the running test for each finding that neither list holds, with the row to paste into the list of open
/// flaws for the case that it is a flaw not yet mended. A finding that `reported` holds is not told again; each one
/// told is added to it.
void check(std::vector<Finding>& reported);
void check();

/// Whether the windows shown have come to rest: no tween moves, scales or fades a window, a layer that holds one or a
/// panel of its own. A window or a panel on its way in or out is seen in passing; the check looks once it stands.
bool windowsAtRest();
/// Ends at once the tweens that keep the windows from rest, as though their time had passed.
void bringWindowsToRest();

/// A window that shows, named as the findings name it, with its frame: empty for a window without one.
struct ShownWindow {
  rt::Ref<rt::Node> win;
  std::string id;
  rt::Rect frame;
};
/// The windows that show now, from the bottom up.
std::vector<ShownWindow> shownWindows();
/// Where each piece of the shown window of this id draws on the screen, as the check sees it: a group's drawing by
/// the fills that show of it, and every other piece by its box. None when no such window shows.
std::vector<std::pair<rt::Ref<rt::Node>, rt::Rect>> drawnPiecesOf(std::string_view id);
/// Whether the pieces that the node shows hide this part of the stage by what they draw, as the check sees it: a
/// picture by its solid pixels, one stretched in nine parts by those of its slices, a group's drawing by its fills and
/// any other piece by its box. A panel's clear middle and the room between its pieces hide nothing.
bool hidesByWhatItDraws(const rt::Ref<rt::Node>& node, const rt::Rect& part);
/// Their ids alone, which take no measuring.
std::vector<std::string> shownWindowIds();
/// A node of a window as the findings name it: the window's id, and the names from its content down to the node.
std::string pathIn(const ShownWindow& window, const rt::Ref<rt::Node>& node);

/// The row of a list of findings that matches a finding of this kind at this path, as a failure prints it to paste.
std::string listedRow(std::string_view kind, std::string_view path);

/// The pictures of lettering that the layouts show, which the check reads as it reads texts: a line for each, of the
/// picture's key, its width and height in pixels, its caption and its colour, apart by tabs, as the packed content
/// lists them beside it. The lines given take the place of those before. Returns how many pictures it knows.
std::size_t knowLettering(std::string_view table);

/// The contrast of two colours (0xRRGGBB), from 1 to 21.
double contrast(std::uint32_t first, std::uint32_t second);

}  // namespace kesra::test::layout
