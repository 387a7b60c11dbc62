/*
 * Finds nodes on the stage by key or by text, and works out where they can be pressed and what
 * they cover. The searches rest on one walk that lists the shown nodes with each parent ahead of
 * its children, which is the drawing order, so a later entry lies above an earlier one. Indexes in
 * keys, the topmost text and the test for covered captions all depend on that order. Nothing is
 * cached: each call walks the stage as it is at that moment.
 */
#include "support/driver/StageSearch.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/core/Text.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "sandbox/common/Sources.h"
#include "ui/overlay/TextBoxWnd2.h"

namespace kesra::test::search {
namespace {

bool isShown(const rt::Ref<rt::Node>& node) { return node->visible() && node->alpha() > 0; }

Nodes childrenOf(const rt::Ref<rt::Node>& node) {
  const auto container = node.as<rt::Container>();
  return container ? container->children() : Nodes();
}

// A hidden node ends the walk for its whole subtree, so whatever is listed has shown ancestors up
// to the root of the walk. Ancestors above that root are not looked at.
void collectShown(const rt::Ref<rt::Node>& node, Nodes& shown) {
  if (!isShown(node)) return;
  shown.push_back(node);
  for (const auto& child : childrenOf(node)) collectShown(child, shown);
}

/// The floating texts are on the screen as pixels only.
std::string plainTextOf(const TextBoxWnd2& band) {
  std::vector<std::string> lines;
  rt::TextBox reader;
  for (const std::string& markup : band.lines()) {
    reader.setHtmlText(markup);
    lines.push_back(reader.text());
  }
  return rt::text::join(lines, "\n");
}

std::string ownText(const rt::Ref<rt::Node>& node) {
  if (const auto band = node.as<TextBoxWnd2>()) return plainTextOf(*band);
  const auto box = node.as<rt::TextBox>();
  return box ? box->text() : "";
}

/// One step of a key: a name, or the index of one of the matches so far.
Nodes matchesBelow(const Nodes& scopes, const std::string& step) {
  // A number counts as an index only while it is in range: after three matches "2" picks the
  // third, but after two it is looked up as a name.
  const auto index = sandbox::parseNumber(step);
  if (index && *index >= 0 && *index < double(scopes.size())) return {scopes[size_t(*index)]};
  Nodes matches;
  for (const auto& scope : scopes) {
    for (const auto& node : shownFrom(scope)) {
      const bool named = node->key() == step || node->name() == step;
      // When one scope lies inside another, the same node is found from both, and a duplicate
      // would shift the indexes. The scope itself is no match, so "list.list" needs a list within
      // a list.
      if (named && node != scope && std::ranges::count(matches, node) == 0) matches.push_back(node);
    }
  }
  return matches;
}

/// A caption or a picture takes no input itself: a press on it is meant for what it lies on.
bool pressReaches(const rt::Ref<rt::Node>& node, const rt::Ref<rt::Node>& target) {
  if (target->isWithin(*node)) return true;
  const auto holder = target.as<rt::Container>();
  // A container that keeps its children from the pointer is hit in their place, so a press on it
  // counts for a node inside.
  if (holder && !holder->mouseChildren() && node->isWithin(*target)) return true;
  if (node.as<rt::Container>() || target == rt::stage()) return false;
  const Nodes shown = shownFrom(rt::stage());
  // The node is no container here. A target drawn before it lies beneath it and is what the press
  // is meant for; one drawn after it covers it.
  return std::ranges::find(shown, target) < std::ranges::find(shown, node);
}

}  // namespace

Nodes shownFrom(const rt::Ref<rt::Node>& root) {
  Nodes shown;
  collectShown(root, shown);
  return shown;
}

// Gives the share of the row at height `y`, between `from` and `to`, that childless shown nodes
// cover, counting overlaps once. Spans 10 to 40 and 30 to 60 on a row from 0 to 100 add 30 and
// then 20, which gives 0.5.
double coveredShare(const rt::Ref<rt::Node>& root, double y, double from, double to, const Nodes& skipped) {
  std::vector<std::pair<double, double>> spans;
  for (const auto& node : shownFrom(root)) {
    if (!childrenOf(node).empty() || std::ranges::find(skipped, node) != skipped.end()) continue;
    const rt::Rect box = node->globalBounds();
    // What reaches past both ends, such as a modal shade over the whole stage, is no piece of the row.
    if (box.x < from && box.right() > to) continue;
    if (box.y <= y && box.bottom() >= y) spans.emplace_back(box.x, box.right());
  }
  std::ranges::sort(spans);
  double covered = 0, reached = from;
  for (const auto& [left, right] : spans) {
    const double start = std::max(left, reached), end = std::min(right, to);
    if (end > start) covered += end - start;
    // A short span inside a longer one must not pull the mark back, or the next span would be
    // counted twice.
    reached = std::max(reached, end);
  }
  return to > from ? covered / (to - from) : 0;
}

Nodes byKey(std::string_view key) {
  Nodes matches{rt::stage()};
  for (const std::string& step : sandbox::split(key, '.')) matches = matchesBelow(matches, step);
  return matches;
}

rt::Ref<rt::Node> byText(std::string_view part) {
  rt::Ref<rt::Node> topmost;
  for (const auto& node : shownFrom(rt::stage())) {
    // Later nodes are drawn on top, so the last match stays. Without a match the result is an
    // empty reference.
    if (ownText(node).find(part) != std::string::npos) topmost = node;
  }
  return topmost;
}

std::vector<std::string> textsIn(const rt::Ref<rt::Node>& root) {
  std::vector<std::string> texts;
  for (const auto& node : shownFrom(root)) {
    if (std::string text = ownText(node); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::optional<rt::Point> openPointOf(const rt::Ref<rt::Node>& node) {
  // The middle is tried first, then the rest of its row, then the other rows: a 100 by 40 box at
  // the origin is probed at (50, 20), (30, 20), (70, 20) and so on. A node that is partly covered
  // or off the screen can thus still be pressed.
  constexpr double kShares[] = {0.5, 0.3, 0.7, 0.1, 0.9};
  const rt::Rect box = node->globalBounds();
  const rt::Size screen = rt::stage()->size();
  for (double down : kShares) {
    for (double across : kShares) {
      const rt::Point point{box.x + box.width * across, box.y + box.height * down};
      if (point.x < 0 || point.y < 0 || point.x >= screen.width || point.y >= screen.height) continue;
      if (pressReaches(node, rt::stage()->pointerTargetAt(point))) return point;
    }
  }
  return std::nullopt;
}

rt::Point middleOf(const rt::Ref<rt::Node>& node) {
  const rt::Rect box = node->globalBounds();
  return {box.x + box.width / 2, box.y + box.height / 2};
}

rt::Rect drawnBoxOf(const rt::Ref<rt::Node>& node) {
  rt::Rect drawn;
  for (const auto& part : shownFrom(node)) {
    const auto picture = part.as<rt::Picture>();
    if (!picture || !picture->bitmap()) continue;
    const rt::Rect region = picture->region();
    // The bounds start inside out, so a picture without a visible pixel keeps `right` at 0 and is
    // passed over below. The far ends are exclusive: a lone pixel at x = 3 gives 3 to 4, a width
    // of 1.
    int left = int(region.width), top = int(region.height), right = 0, bottom = 0;
    for (int y = 0; y < int(region.height); ++y) {
      for (int x = 0; x < int(region.width); ++x) {
        if ((picture->bitmap()->getPixel32(int(region.x) + x, int(region.y) + y) >> 24) == 0) continue;
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
      }
    }
    if (right <= left || bottom <= top) continue;
    const rt::Point from = picture->localToGlobal({double(left), double(top)});
    const rt::Point to = picture->localToGlobal({double(right), double(bottom)});
    const rt::Rect box{from.x, from.y, to.x - from.x, to.y - from.y};
    // The first box replaces the empty one, since uniting with it could stretch the result to the
    // origin.
    drawn = drawn.isEmpty() ? box : drawn.united(box);
  }
  return drawn;
}

std::string pathOf(const rt::Ref<rt::Node>& node) {
  if (!node->parent()) return "stage";
  return pathOf(node->parent()) + "." + (node->name().empty() ? "?" : node->name());
}

std::string outlineOf(const rt::Ref<rt::Node>& node, int depth) {
  if (!isShown(node)) return "";
  std::string lines = node->name();
  if (const std::string text = ownText(node); !text.empty()) lines += " \"" + text + "\"";
  // The depth grows only when a line is written, so the children of a node without name and text
  // take its place in the indentation.
  if (!lines.empty()) lines = std::string(2 * size_t(depth++), ' ') + lines + "\n";
  for (const auto& child : childrenOf(node)) lines += outlineOf(child, depth);
  return lines;
}

}  // namespace kesra::test::search
