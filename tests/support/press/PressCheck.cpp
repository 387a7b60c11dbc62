#include "support/press/PressCheck.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

#include "data/model/ClientConfigVO.h"
#include "engine/display/Button.h"
#include "engine/display/PushButton.h"
#include "engine/display/Scale9SimpleStateButton.h"
#include "engine/display/ToggleButton.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "support/driver/SandboxTest.h"
#include "support/driver/StageSearch.h"
#include "ui/overlay/TextBoxWnd2.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/role/CurrentPlayer.h"

namespace kesra::test::press {
namespace {

using namespace std::chrono_literals;

/// How long a press may take to answer, in steps of game time; a hold lasts past the half second that makes one.
constexpr rt::Millis kStep{100};
constexpr int kAnswerSteps = 15, kHoldSteps = 8, kBodySteps = 4;
/// The idle watch: how long, and how often it looks.
constexpr int kIdleLooks = 8;
constexpr rt::Millis kIdleStep{200};
/// Pixels that must change, beyond those that change on their own, for the picture to count as changed.
constexpr int kLeastChanged = 24;
constexpr int kChannelSlack = 8;
/// The grid laid on a window's frame for the presses on its body.
constexpr int kAcross = 6, kDown = 4;
/// Long enough for a window to fade out once it is closed.
constexpr rt::Millis kClosing{600};

constexpr std::string_view kWindowsChanged = "the windows changed", kPictureChanged = "the picture changed",
                           kWalked = "the player walked";

bool isShown(const rt::Node& node) { return node.visible() && node.alpha() > 0; }

std::vector<rt::Ref<rt::Node>> childrenOf(const rt::Ref<rt::Node>& node) {
  const auto container = node.as<rt::Container>();
  return container ? container->children() : std::vector<rt::Ref<rt::Node>>();
}

/// A button of the engine's, with whether it is enabled; none for any other node.
std::optional<bool> buttonEnabled(const rt::Node& node) {
  if (const auto* button = dynamic_cast<const Button*>(&node)) return !button->disabled();
  if (const auto* toggle = dynamic_cast<const ToggleButton*>(&node)) return !toggle->disabled();
  if (const auto* push = dynamic_cast<const PushButton*>(&node)) return push->enabled();
  if (const auto* scaled = dynamic_cast<const Scale9SimpleStateButton*>(&node)) return scaled->enabled();
  return std::nullopt;
}

/// Where a text's first link lies, on the stage.
std::optional<rt::Point> linkOf(const rt::TextBox& box) {
  const int length = int(rt::text::length(box.text()));
  for (int at = 0; at < length; ++at) {
    const auto url = box.getTextFormat(at, at + 1).url;
    if (!url || !url->starts_with("event:")) continue;
    if (const auto place = box.getCharBoundaries(at)) {
      return box.localToGlobal({place->x + place->width / 2, place->y + place->height / 2});
    }
  }
  return std::nullopt;
}

bool listensForPresses(const rt::Node& node) {
  return std::ranges::any_of(
      std::initializer_list<std::string_view>{rt::Press, rt::Release, rt::Click, rt::DoubleClick},
      [&](std::string_view type) { return node.hasListener(type); });
}

enum class Kind { None, Control, Hold };

/// What a press on the node is for: an enabled button, a node that listens for clicks, a text with a link, or, on the
/// touch builds, a node that listens only for the press, as a tip that a hold shows.
Kind kindOf(const rt::Ref<rt::Node>& node, bool touch) {
  if (!node->mouseEnabled()) return Kind::None;
  if (const auto enabled = buttonEnabled(*node)) return *enabled ? Kind::Control : Kind::None;
  if (node->hasListener(rt::Click) || node->hasListener(rt::DoubleClick) || node->hasListener(rt::Release)) {
    return Kind::Control;
  }
  if (const auto box = node.as<rt::TextBox>()) return linkOf(*box) ? Kind::Control : Kind::None;
  if (touch && node->hasListener(rt::Press)) return Kind::Hold;
  return Kind::None;
}

/// The steps from the stage to the node, child by child: a window opened again the same way holds the same node there.
std::vector<int> stepsTo(const rt::Ref<rt::Node>& node) {
  std::vector<int> steps;
  for (rt::Ref<rt::Node> step = node; step->parent(); step = step->parent()) {
    const auto siblings = childrenOf(step->parent());
    steps.push_back(int(std::ranges::find(siblings, step) - siblings.begin()));
  }
  std::ranges::reverse(steps);
  return steps;
}

rt::Ref<rt::Node> followSteps(const std::vector<int>& steps) {
  rt::Ref<rt::Node> node = rt::stage();
  for (const int step : steps) {
    const auto children = childrenOf(node);
    if (step >= int(children.size()) || !isShown(*children[size_t(step)])) return nullptr;
    node = children[size_t(step)];
  }
  return node;
}

std::string keyOf(const std::vector<int>& steps) { return fmt::format("{}", fmt::join(steps, "/")); }

struct Control {
  rt::Ref<rt::Node> node;
  Kind kind;
  std::vector<int> steps;
  std::string path;
};

/// The window's controls, in drawing order, and its content beside them.
std::vector<Control> controlsOf(const layout::ShownWindow& window, bool touch) {
  std::vector<Control> controls;
  const auto layers = childrenOf(window.win);
  // A window's first layer is its modal shade, which is no part of it.
  for (size_t layer = 1; layer < layers.size(); ++layer) {
    for (const auto& node : search::shownFrom(layers[layer])) {
      const Kind kind = kindOf(node, touch);
      if (kind != Kind::None) controls.push_back({node, kind, stepsTo(node), layout::pathIn(window, node)});
    }
  }
  // A node that listens only for the press and holds controls drags or scrolls them: it is no control itself.
  std::vector<rt::Ref<rt::Node>> surfaces;
  for (const Control& control : controls) {
    const auto holds = [&](const Control& other) {
      return other.node != control.node && other.node->isWithin(*control.node);
    };
    if (control.kind == Kind::Hold && std::ranges::any_of(controls, holds)) surfaces.push_back(control.node);
  }
  std::erase_if(controls, [&](const Control& control) { return std::ranges::count(surfaces, control.node) > 0; });
  // Buttons of one name, such as a row of tabs, are told apart by their order: the tab shown may be meant to do
  // nothing where the next is not. The cells of a list, alike but for what they hold, share their name.
  std::map<std::string, int> named;
  for (const Control& control : controls) named[control.path] += buttonEnabled(*control.node) ? 1 : 0;
  std::map<std::string, int> seen;
  for (Control& control : controls) {
    if (named[control.path] > 1) control.path += fmt::format("#{}", ++seen[control.path]);
  }
  return controls;
}

/// The control that a press at the point goes to: the innermost one above what the point hits.
rt::Ref<rt::Node> ownerAt(rt::Point point, const std::vector<Control>& controls) {
  for (rt::Ref<rt::Node> step = rt::stage()->pointerTargetAt(point); step; step = step->parent()) {
    if (std::ranges::any_of(controls, [&](const Control& control) { return control.node == step; })) return step;
  }
  return nullptr;
}

/// A point, as near the control's middle as can be, whose press goes to the control and to none inside it.
std::optional<rt::Point> pointOf(const Control& control, const std::vector<Control>& controls) {
  const rt::Size screen = rt::stage()->size();
  const auto goesThere = [&](rt::Point point) {
    return point.x >= 0 && point.y >= 0 && point.x < screen.width && point.y < screen.height &&
           ownerAt(point, controls) == control.node;
  };
  if (const auto box = control.node.as<rt::TextBox>()) {
    const auto link = linkOf(*box);
    return link && goesThere(*link) ? link : std::nullopt;
  }
  constexpr double kShares[] = {0.5, 0.3, 0.7, 0.15, 0.85};
  const rt::Rect box = control.node->globalBounds();
  for (const double down : kShares) {
    for (const double across : kShares) {
      const rt::Point point{box.x + box.width * across, box.y + box.height * down};
      if (goesThere(point)) return point;
    }
  }
  return std::nullopt;
}

bool differ(std::uint32_t a, std::uint32_t b) {
  for (const int shift : {0, 8, 16}) {
    if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > kChannelSlack) return true;
  }
  return false;
}

bool isListed(std::span<const Listed> list, const Finding& finding) {
  return std::ranges::any_of(list,
                             [&](const Listed& row) { return row.kind == finding.kind && row.path == finding.path; });
}

}  // namespace

void report(const std::vector<Finding>& findings) {
  std::vector<Finding> told;
  for (const Finding& finding : findings) {
    if (isListed(orderedExceptions(), finding) || isListed(openFlaws(), finding)) continue;
    if (std::ranges::find(told, finding) != told.end()) continue;
    ADD_FAILURE() << "Press: " << finding.kind << " at " << finding.path << ": " << finding.detail
                  << "\n  an open flaw, if the window is not mended yet:\n    "
                  << layout::listedRow(finding.kind, finding.path);
    told.push_back(finding);
  }
}

/// What the player could tell apart before and after a press.
struct Presser::Moment {
  std::vector<std::uint32_t> pixels;
  std::vector<std::string> windows;
  std::size_t requests = 0, browsed = 0, dialogs = 0;
  std::string clipboard;
  std::vector<std::string> notes;  ///< The floating texts, which pass over whatever lies beneath them.
  std::optional<rt::Point> self;   ///< Where the player stands in a scene.
};

Presser::Presser(SandboxTest& test, std::function<void()> arrive, std::function<void()> route)
    : test_(test), arrive_(std::move(arrive)), route_(std::move(route)) {}

void Presser::openFresh(bool again) {
  if (again) test_.restart();
  ++openings;
  // What the client asks at the login it asks again on its own, as it refreshes the player's identity.
  const std::size_t asked = test_.server.requests().size();
  arrive_();
  const auto& sent = test_.server.requests();
  for (size_t i = asked; i < sent.size(); ++i) background_.push_back(sent[i].id);
  touch_ = isTouchBuild();
  if (!again) before_ = layout::shownWindowIds();
  route_();
  layout::bringWindowsToRest();
  test_.settle();
}

std::vector<std::string> Presser::stateNow() const {
  const auto windows = layout::shownWindows();
  std::vector<std::string> state;
  for (const auto& window : windows) state.push_back(window.id);
  for (const auto& window : windows) {
    if (std::ranges::find(aims_, window.id) == aims_.end()) continue;
    // A toggle that a press lit or put out leaves the window in another state, though its controls are the same:
    // picking a row of a list lights its name, and a press on that name then changes nothing.
    for (const Control& control : controlsOf(window, touch_)) {
      const auto toggle = control.node.as<ToggleButton>();
      state.push_back(keyOf(control.steps) + (toggle && toggle->isSelected() ? " lit" : ""));
    }
  }
  return state;
}

bool Presser::comeHome() {
  if (stateNow() == home_) return true;
  // The cheapest way back first: close what the press opened by its own close button, and where that leaves the
  // route's start, take the route again.
  for (int tries = 0; tries < 3 && closeATopWindow(); ++tries) {
    if (stateNow() == home_) return true;
  }
  if (layout::shownWindowIds() == before_) {
    try {
      ++reroutes;
      route_();
      layout::bringWindowsToRest();
      test_.settle();
      if (stateNow() == home_) return true;
    } catch (const std::exception&) {
      // The route does not start from here after all: a fresh start does.
    }
  }
  openFresh(true);
  watchIdle();
  return stateNow() == home_;
}

bool Presser::closeATopWindow() {
  const auto windows = layout::shownWindows();
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
    if (std::ranges::find(home_, window->id) != home_.end()) continue;
    for (const auto& node : search::shownFrom(window->win)) {
      const std::string name = rt::text::toLower(node->name());
      if (!buttonEnabled(*node).value_or(false) || name.find("close") == std::string::npos) continue;
      const auto point = search::openPointOf(node);
      if (!point) continue;
      test_.player.clickAt(*point);
      test_.advance(kClosing);
      return true;
    }
  }
  return false;
}

void Presser::watchIdle() {
  // The picture that counts is that of the windows judged, where their panels draw: the town behind them goes its
  // own way, at its own pace, beneath their shades and wherever a panel's box reaches past what it draws, as a wide
  // row of tabs or a ribbon does beside a narrower frame.
  std::vector<rt::Rect> boxes;
  for (const auto& window : layout::shownWindows()) {
    const auto layers = childrenOf(window.win);
    if (std::ranges::find(aims_, window.id) == aims_.end() || layers.size() < 2) continue;
    for (const auto& [piece, part] : layout::drawnPiecesOf(window.id)) {
      if (!piece->isWithin(*layers[1])) continue;
      if (piece.as<rt::Picture>()) {
        const rt::Rect drawn = search::drawnBoxOf(piece).intersection(part);
        if (!drawn.isEmpty()) boxes.push_back(drawn);
      } else {
        boxes.push_back(part);
      }
    }
  }
  rt::stage()->render();
  const rt::Ref<rt::Bitmap> screen = rt::stage()->screen();
  const int width = screen->width(), height = screen->height();
  const double ratio = width / rt::stage()->stageWidth();
  std::vector<bool> inside(size_t(width) * size_t(height), false);
  for (const rt::Rect& box : boxes) {
    const int left = std::clamp(int(box.x * ratio), 0, width), right = std::clamp(int(box.right() * ratio), 0, width);
    const int top = std::clamp(int(box.y * ratio), 0, height);
    const int bottom = std::clamp(int(box.bottom() * ratio), 0, height);
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) inside[size_t(y) * size_t(width) + size_t(x)] = true;
    }
  }
  watched_.clear();
  for (size_t i = 0; i < inside.size(); ++i) {
    if (inside[i]) watched_.push_back(std::uint32_t(i));
  }
  const std::size_t requests = test_.server.requests().size();
  const std::vector<std::uint32_t> first = watchedPixels();
  std::vector<bool> restless(first.size(), false);
  for (int look = 0; look < kIdleLooks; ++look) {
    test_.advance(kIdleStep);
    const std::vector<std::uint32_t> now = watchedPixels();
    for (size_t k = 0; k < now.size(); ++k) restless[k] = restless[k] || differ(now[k], first[k]);
  }
  std::vector<std::uint32_t> steady;
  for (size_t k = 0; k < watched_.size(); ++k) {
    if (!restless[k]) steady.push_back(watched_[k]);
  }
  watched_ = std::move(steady);
  const auto& sent = test_.server.requests();
  for (size_t i = requests; i < sent.size(); ++i) background_.push_back(sent[i].id);
}

std::vector<std::uint32_t> Presser::watchedPixels() const {
  rt::stage()->render();
  const auto pixels = rt::stage()->screen()->pixels();
  std::vector<std::uint32_t> watched;
  watched.reserve(watched_.size());
  for (const std::uint32_t at : watched_) watched.push_back(at < pixels.size() ? pixels[at] : 0);
  return watched;
}

Presser::Moment Presser::momentNow() const {
  Moment moment{watchedPixels(),           layout::shownWindowIds(),  test_.server.requests().size(),
                test_.host.browsed.size(), test_.host.dialogs.size(), test_.host.clipboardText};
  for (const auto& child : rt::stage()->children()) {
    if (const auto band = child.as<TextBoxWnd2>(); band && isShown(*band)) moment.notes = band->lines();
  }
  if (const auto self = SceneUtils::currentPlayer()) moment.self = rt::Point{self->x(), self->y()};
  return moment;
}

std::string Presser::answerSince(const Moment& before, bool laterRequests, std::optional<rt::Rect> aside) const {
  const Moment now = momentNow();
  const auto& sent = test_.server.requests();
  for (size_t i = before.requests; laterRequests && i < sent.size(); ++i) {
    if (std::ranges::find(background_, sent[i].id) == background_.end()) return fmt::format("request {}", sent[i].id);
  }
  if (now.windows != before.windows) return std::string(kWindowsChanged);
  if (now.notes != before.notes) return "a note";
  if (now.browsed != before.browsed || now.dialogs != before.dialogs || now.clipboard != before.clipboard) {
    return "the host was asked";
  }
  if (now.self && before.self && (now.self->x != before.self->x || now.self->y != before.self->y)) {
    return std::string(kWalked);
  }
  const int width = rt::stage()->screen()->width();
  const double ratio = width / rt::stage()->stageWidth();
  const auto counts = [&](size_t k) {
    if (k >= before.pixels.size() || !differ(now.pixels[k], before.pixels[k])) return false;
    const std::uint32_t at = watched_[k];
    return !aside || !aside->contains(rt::Point{double(at % std::uint32_t(width)) / ratio,
                                                double(at / std::uint32_t(width)) / ratio});
  };
  int changed = 0;
  for (size_t k = 0; k < now.pixels.size(); ++k) {
    if (counts(k) && ++changed >= kLeastChanged) return std::string(kPictureChanged);
  }
  return {};
}

std::string Presser::pressAndWatch(rt::Point point, Way way, const rt::Rect& control) {
  const bool hold = way == Way::Hold;
  const int steps = way == Way::Bare ? kBodySteps : kAnswerSteps;
  const rt::Ref<rt::Stage> stage = rt::stage();
  // The mouse rests on the control first, so that its hover look and tip are part of the moment before.
  if (!touch_) {
    stage->pointerMove(point);
    test_.advance(3 * kStep);
  }
  const Moment before = momentNow();
  // A request that the client sends as the press lands or ends, before the clock moves on, is its answer, whatever
  // the client sends on its own meanwhile.
  const auto sentAtOnce = [&]() -> std::string {
    const auto& sent = test_.server.requests();
    return sent.size() > before.requests ? fmt::format("request {}", sent[before.requests].id) : "";
  };
  stage->pointerMove(point);
  stage->pointerPress(point);
  test_.settle();
  std::string answer = sentAtOnce();
  if (hold) {
    test_.frames();
    for (int step = 0; step < kHoldSteps && answer.empty(); ++step) {
      test_.advance(kStep);
      // A held control shows its pressed look: a tip shows beside it.
      answer = answerSince(before, true, control);
    }
  }
  const std::size_t released = test_.server.requests().size();
  stage->pointerRelease(point);
  if (touch_) stage->pointerLeave();
  test_.settle();
  if (answer.empty() && test_.server.requests().size() > released) answer = sentAtOnce();
  test_.frames();
  for (int step = 0; step < steps && answer.empty(); ++step) {
    test_.advance(kStep);
    answer = answerSince(before, way != Way::Bare, std::nullopt);
  }
  ++presses;
  return answer;
}

std::optional<Finding> Presser::judgeBody(const layout::ShownWindow& window, rt::Point point) {
  if (ownerAt(point, controlsOf(window, touch_))) return std::nullopt;
  const auto target = rt::stage()->pointerTargetAt(point);
  if (target && !target->isWithin(*window.win)) {
    // What lies over the window takes the press as it should; only what lies beneath must not.
    const auto order = search::shownFrom(rt::stage());
    const auto place = [&](const rt::Ref<rt::Node>& node) { return std::ranges::find(order, node) - order.begin(); };
    if (target == rt::stage() || place(target) > place(search::shownFrom(window.win).back())) return std::nullopt;
    // A press that lands on something beneath that listens for none, up to what holds both, reaches no control: a
    // panel's backdrop under a window's transparent corner is no fault of the window's.
    const auto listens = [&] {
      for (rt::Ref<rt::Node> step = target; step && !window.win->isWithin(*step); step = step->parent()) {
        if (listensForPresses(*step)) return true;
      }
      return false;
    };
    if (!listens()) return std::nullopt;
    return Finding{std::string(kPassesThrough), window.id,
                   fmt::format("a press at {:.0f},{:.0f} goes to {} ({})", point.x, point.y, search::pathOf(target),
                               rt::typeName(*target))};
  }
  // A part of the window that listens for the press, or the window itself, answers as the window: only what holds
  // the window may not.
  for (rt::Ref<rt::Node> step = target; step && step != window.win->parent(); step = step->parent()) {
    if (listensForPresses(*step)) return std::nullopt;
  }
  // The window may change at a press anywhere on it, as one that closes at a tap does.
  const std::string answer = pressAndWatch(point, Way::Bare, {});
  // What holds the window may take its clicks and act on them by the name of what was pressed, as the main menu
  // does: only a walk in the scene beneath is no answer of the window's.
  if (answer != kWalked) return std::nullopt;
  return Finding{std::string(kPassesThrough), window.id,
                 fmt::format("a press at {:.0f},{:.0f} on {}: {}", point.x, point.y,
                             target ? search::pathOf(target) : "the stage", answer)};
}

std::vector<Finding> Presser::judge() {
  std::vector<Finding> found;
  openFresh(false);
  const std::vector<std::string> after = layout::shownWindowIds();
  for (const std::string& id : after) {
    if (std::ranges::find(before_, id) == before_.end()) aims_.push_back(id);
  }
  if (aims_.empty()) aims_ = after;
  watchIdle();
  home_ = stateNow();

  // The controls, each in the window's own state.
  std::vector<std::pair<std::vector<int>, std::string>> targets;
  for (const auto& window : layout::shownWindows()) {
    if (std::ranges::find(aims_, window.id) == aims_.end()) continue;
    const auto controls = controlsOf(window, touch_);
    for (const Control& control : controls) {
      if (pointOf(control, controls)) targets.emplace_back(control.steps, control.path);
    }
  }
  for (const auto& [steps, path] : targets) {
    if (!comeHome()) break;
    const auto node = followSteps(steps);
    const auto windows = layout::shownWindows();
    const auto window =
        std::ranges::find_if(windows, [&](const auto& shown) { return node && node->isWithin(*shown.win); });
    if (window == windows.end()) continue;
    const auto controls = controlsOf(*window, touch_);
    const auto control = std::ranges::find_if(controls, [&](const Control& each) { return each.node == node; });
    const auto point = control == controls.end() ? std::nullopt : pointOf(*control, controls);
    if (!point) continue;
    // The way home may log in afresh, which leaves a control of the same place in the node's stead.
    const rt::Rect bounds = node->globalBounds();
    std::string answer = pressAndWatch(*point, Way::Tap, bounds);
    // On the touch builds a control may answer a hold only, as the tips do.
    if (answer.empty() && touch_ && comeHome()) answer = pressAndWatch(*point, Way::Hold, bounds);
    if (answer.empty()) {
      found.push_back({std::string(kNoAnswer), path,
                       fmt::format("a {} at {:.0f},{:.0f} changes nothing", touch_ ? "tap or a hold" : "click",
                                   point->x, point->y)});
    }
  }

  // The bare body: a press there is the window's, and nothing beneath it may take it or answer.
  for (const std::string& id : aims_) {
    const auto frameNow = [&]() -> std::optional<layout::ShownWindow> {
      for (auto& window : layout::shownWindows()) {
        if (window.id == id) return window;
      }
      return std::nullopt;
    };
    if (!comeHome()) break;
    const auto first = frameNow();
    if (!first || first->frame.isEmpty()) continue;
    for (int down = 0; down < kDown; ++down) {
      for (int across = 0; across < kAcross; ++across) {
        const rt::Point point{first->frame.x + first->frame.width * (across + 0.5) / kAcross,
                              first->frame.y + first->frame.height * (down + 0.5) / kDown};
        if (!comeHome()) break;
        if (const auto finding = judgeBody(*frameNow(), point)) found.push_back(*finding);
      }
    }
  }
  // A window that lets presses through does so at many points of its body: the first tells it.
  std::vector<Finding> once;
  for (Finding& finding : found) {
    if (std::ranges::find(once, finding) == once.end()) once.push_back(std::move(finding));
  }
  return once;
}

}  // namespace kesra::test::press
