/*
 * Plays the user: it finds nodes by key, text or reference, waits until a press would reach them,
 * and feeds pointer and keyboard events to the stage. Waiting for a condition goes through
 * waitUntil(), which runs frames until the condition holds or the host's clock reaches a deadline,
 * and reach() builds on it to find an open point. Input is followed by frames, so that the client
 * can react before the next step. Pixels come from a fresh render, and the layout of the windows
 * is checked along the way when that is switched on. What cannot be done is thrown as rt::Error.
 */
#include "support/driver/Driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "data/model/ClientConfigVO.h"
#include "engine/display/StateImage.h"
#include "runtime/codec/ImageCodec.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/Folders.h"
#include "support/driver/SandboxTest.h"
#include "support/driver/StageSearch.h"

namespace kesra::test {
namespace {

/// Draws the screen and saves it as a PNG.
void savePicture(const std::string& path) {
  rt::stage()->render();
  const rt::Ref<rt::Bitmap> screen = rt::stage()->screen();
  const rt::Pixels pixels{screen->width(), screen->height(), {screen->pixels().begin(), screen->pixels().end()}, false};
  sandbox::writeFile(path, rt::asText(rt::encodePng(pixels)));
}

}  // namespace

void Driver::launch(rt::Size screen) {
  // A second client on the same stage and facade never shows its server list: the first one's login mediator keeps
  // its name registered, so the new one's never hears the channel's answer.
  if (launchedIn_ == test_.appsStarted_) throw rt::Error("the client runs already: restart() before launching again");
  // Noted before the start, so a launch that fails counts as one too.
  launchedIn_ = test_.appsStarted_;
  rt::stage()->resize(screen);
  if (!rt::guarded("start", [&] { test_.startClient(); })) throw rt::Error("the client did not start");
  test_.frames();
}

void Driver::click(std::string_view key) { clickAt(reach(key)); }

// The node is known already, so the search merely hands it back; what is waited for is a point on
// it that nothing covers.
void Driver::click(const rt::Ref<rt::Node>& node) {
  clickAt(reach(search::pathOf(node), [&] { return node; }));
}

void Driver::clickText(std::string_view part) {
  clickAt(reach(fmt::format("the text \"{}\"", part), [&] { return search::byText(part); }));
}

void Driver::clickAt(rt::Point point) {
  pressAt(point);
  release();
}

// Clicks again at intervals until done() holds, and asks point() anew each time because the target
// may have moved. A patience of 1,000 ms gives 3 tries: the first two wait 300 ms each, the last
// waits the full 1,000 ms, and its error is the one that gets out. A patience below 300 ms still
// gives one click.
void Driver::clickAtUntil(const std::function<rt::Point()>& point, const std::string& what,
                          const std::function<bool()>& done, rt::Millis patience) {
  constexpr rt::Millis kBetweenClicks{300};
  const int tries = int(patience / kBetweenClicks);
  for (int tried = 1;; ++tried) {
    clickAt(point());
    try {
      return waitUntil(what, done, tried < tries ? kBetweenClicks : patience);
    } catch (const rt::Error&) {
      if (tried >= tries) throw;
    }
  }
}

void Driver::hover(std::string_view key) {
  const rt::Point point = reach(key);
  // Comes after the wait and before the move, so the layout is checked as the player finds it.
  lookAtTheScreen();
  rt::stage()->pointerMove(point);
  test_.frames();
}

void Driver::hover(const rt::Ref<rt::Node>& node) {
  const rt::Point point = reach(search::pathOf(node), [&] { return node; });
  lookAtTheScreen();
  rt::stage()->pointerMove(point);
  test_.frames();
}

void Driver::press(std::string_view key) { pressAt(reach(key)); }

void Driver::press(const rt::Ref<rt::Node>& node) {
  pressAt(reach(search::pathOf(node), [&] { return node; }));
}

// The pointer moves to the point first, as a real one would, and stays pressed until release().
void Driver::pressAt(rt::Point point) {
  lookAtTheScreen();
  rt::stage()->pointerMove(point);
  rt::stage()->pointerPress(point);
  test_.frames();
}

void Driver::release() {
  // Lets go wherever the pointer is now, so a drag ends at its last step.
  rt::stage()->pointerRelease(rt::stage()->pointerPosition());
  if (isTouchBuild()) rt::stage()->pointerLeave();  // The finger is lifted.
  test_.frames();
  test_.settle();
}

void Driver::drag(std::string_view key, rt::Point by) {
  const rt::Point from = reach(key);
  dragFrom(from, {from.x + by.x, from.y + by.y});
}

void Driver::drag(std::string_view fromKey, std::string_view toKey) {
  const rt::Point from = reach(fromKey);
  // The target only has to be seen, not open to a press.
  dragFrom(from, search::middleOf(waitFor(toKey)));
}

// Moves in eight equal steps with frames after each, so the client sees the pointer on its way.
// From x 0 to 80 it passes 10, 20 and so on, and the last step lands on `to`.
void Driver::dragFrom(rt::Point from, rt::Point to) {
  constexpr int kSteps = 8;
  pressAt(from);
  for (int step = 1; step <= kSteps; ++step) {
    rt::stage()->pointerMove({from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
    test_.frames();
  }
  release();
}

// Unlike dragFrom(), this runs no frames between the press and the release, so no frame sees the
// movement halfway.
void Driver::swipeFrom(rt::Point from, rt::Point to) {
  constexpr int kSteps = 8;
  lookAtTheScreen();
  rt::stage()->pointerMove(from);
  rt::stage()->pointerPress(from);
  for (int step = 1; step <= kSteps; ++step) {
    rt::stage()->pointerMove({from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
  }
  release();
}

void Driver::wheel(std::string_view key, int lines) {
  const rt::Point point = reach(key);
  lookAtTheScreen();
  rt::stage()->pointerWheel(point, lines);
  test_.frames();
}

// Replaces what the box holds: all of it is selected, and the input takes its place. With an empty
// text there is no input to do that, so Backspace deletes the selection.
void Driver::type(std::string_view key, const std::string& text) {
  click(key);
  // The focus after the click decides whether the key takes text, so the key may also name a node
  // around the box.
  const auto box = rt::stage()->focus().as<rt::TextBox>();
  if (!box) throw rt::Error(fmt::format("\"{}\" takes no text", key));
  box->setSelection(0, int(box->text().size()));
  if (text.empty()) return pressKey(rt::key::Backspace);
  rt::stage()->textInput(text);
  test_.frames();
}

// Leaves the selection as the click made it, where type() selects the whole text first.
void Driver::tapAndType(std::string_view key, const std::string& text) {
  click(key);
  if (!rt::stage()->focus().as<rt::TextBox>()) throw rt::Error(fmt::format("\"{}\" takes no text", key));
  rt::stage()->textInput(text);
  test_.frames();
}

void Driver::pressKey(int keyCode) {
  lookAtTheScreen();
  rt::stage()->keyDown(keyCode);
  rt::stage()->keyUp(keyCode);
  test_.frames();
  test_.settle();
}

void Driver::wait(rt::Millis time) { test_.advance(time); }

// Tests the condition before running a frame, so one that already holds returns without any. It is
// also tested before the deadline, so the frame that reaches the deadline still counts. On the
// wall clock the patience is stretched by kWallClockLeeway.
void Driver::waitUntil(const std::string& what, const std::function<bool()>& done, rt::Millis patience) {
  if (test_.onWallClock()) patience *= kWallClockLeeway;
  const double deadline = test_.host.nowMs + patience.count();
  for (test_.settle(); !done(); test_.settle()) {
    if (test_.host.nowMs >= deadline) throw rt::Error("waited in vain for " + what);
    test_.frames();
  }
}

rt::Ref<rt::Node> Driver::waitFor(std::string_view key, rt::Millis patience) {
  waitUntil(
      fmt::format("\"{}\"", key), [&] { return sees(key); }, patience);
  return find(key);
}

void Driver::waitUntilGone(std::string_view key, rt::Millis patience) {
  waitUntil(
      fmt::format("\"{}\" to go", key), [&] { return !sees(key); }, patience);
}

void Driver::waitForText(std::string_view part, rt::Millis patience) {
  waitUntil(
      fmt::format("the text \"{}\"", part), [&] { return seesText(part); }, patience);
}

// Any count above zero will do, so a request of this id that was counted before the call ends the
// wait at once.
void Driver::waitForRequest(int id, rt::Millis patience) {
  waitUntil(
      fmt::format("request {}", id), [&] { return test_.server.countReceived(id) > 0; }, patience);
}

// Takes near-black for not drawn yet: with a `share` of 0.1, the wait ends once at most a tenth of
// the region is black.
void Driver::waitUntilDrawn(const rt::Rect& region, double share, rt::Millis patience) {
  waitUntil(
      fmt::format("{} {}, {} x {} to be drawn", region.x, region.y, region.width, region.height),
      [&] { return blackShare(region) <= share; }, patience);
}

rt::Point Driver::reach(std::string_view key) {
  return reach(fmt::format("\"{}\"", key), [&] { return find(key); });
}

// Repeats the search on every check, since a node may come late, be replaced or be covered at
// first. A failed wait has two causes, told apart below: without a node the wait's own error goes
// on, and with one the error names what a press at its middle would hit instead.
rt::Point Driver::reach(const std::string& what, const Search& search) {
  std::optional<rt::Point> point;
  try {
    waitUntil(what, [&] {
      const auto node = search();
      point = node ? search::openPointOf(node) : std::nullopt;
      return point.has_value();
    });
  } catch (const rt::Error&) {
    const auto node = search();
    if (!node) throw;
    const rt::Point middle = search::middleOf(node);
    throw rt::Error(fmt::format("{} is shown, but a press at {}, {} goes to {}", what, middle.x, middle.y,
                                search::pathOf(rt::stage()->pointerTargetAt(middle))));
  }
  return *point;
}

// The last match decides the parent, and the first match under that parent is returned. If two
// matches lie under one parent and two more under a later one, the third is the answer. Without
// matches the loop does not run, so back() is not called on an empty list.
rt::Ref<rt::Node> Driver::find(std::string_view key) const {
  const search::Nodes matches = search::byKey(key);
  for (const auto& match : matches) {
    if (match->parent() == matches.back()->parent()) return match;
  }
  return {};
}

std::vector<rt::Ref<rt::Node>> Driver::findAll(std::string_view key) const { return search::byKey(key); }

// Pairs the bounds of a holder's first child with those of the named sibling under the same
// parent. Holders that are hidden, empty or without such a sibling are left out, so the result may
// be shorter than the list of holders.
std::vector<Driver::Framed> Driver::picturesBeside(std::string_view holder, std::string_view sibling) const {
  std::vector<Framed> found;
  for (const auto& node : findAll(holder)) {
    const auto box = node.as<rt::Container>();
    const auto parent = box ? box->parent() : nullptr;
    const auto beside = parent ? parent->getChildByName(sibling) : nullptr;
    if (!beside || box->numChildren() == 0 || !box->visible()) continue;
    found.push_back({box->getChildAt(0)->globalBounds(), beside->globalBounds()});
  }
  return found;
}

bool Driver::seesText(std::string_view part) const { return bool(search::byText(part)); }

std::string Driver::textOf(std::string_view key) {
  return fmt::to_string(fmt::join(search::textsIn(waitFor(key)), "\n"));
}

std::vector<std::string> Driver::texts() const { return search::textsIn(rt::stage()); }

// Reads numbers that are shown as pictures. Each image is compared with its own states 0 to 9, and
// the state with the same texture is the digit. The states are tried on a clone, so the image on
// the stage does not change. An image that matches no state adds nothing.
std::string Driver::digitsOf(std::string_view key) const {
  std::string shown;
  for (const auto& node : findAll(key)) {
    const auto image = node.as<StateImage>();
    if (!image) continue;
    for (int digit = 0; digit <= 9; ++digit) {
      const auto probe = image->clone();
      probe->selectState(digit);
      if (probe->texture() == image->texture()) shown += std::to_string(digit);
    }
  }
  return shown;
}

std::string Driver::outline() const { return search::outlineOf(rt::stage()); }

// The region is in stage units and the screen in pixels: with 1,280 pixels for 640 units the ratio
// is 2, and a region from x 10 to 20 covers pixels 20 to 39. What lies off the screen is clipped.
// A region with nothing left throws, so the result is not empty and callers may divide by its
// size.
std::vector<std::uint32_t> Driver::pixelsIn(const rt::Rect& region) {
  rt::stage()->render();
  const rt::Ref<rt::Bitmap> screen = rt::stage()->screen();
  const double ratio = screen->width() / rt::stage()->stageWidth();
  const int left = std::max(0, rt::toInt(region.x * ratio)), top = std::max(0, rt::toInt(region.y * ratio));
  const int right = std::min(screen->width(), rt::toInt(region.right() * ratio));
  const int bottom = std::min(screen->height(), rt::toInt(region.bottom() * ratio));
  if (left >= right || top >= bottom) throw rt::Error("the region lies off the screen");
  std::vector<std::uint32_t> pixels;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) pixels.push_back(screen->getPixel(x, y) & 0xFFFFFF);
  }
  return pixels;
}

// A channel may reach 23, so 0x171717 still counts as black and 0x181818 does not.
double Driver::blackShare(const rt::Rect& region) { return shareOf(region, 0, 23); }

// The share of the most frequent colour, whichever it is: 80 equal pixels among 100 give 0.8, and
// a flat area gives 1.
double Driver::plainShare(const rt::Rect& region) {
  const std::vector<std::uint32_t> pixels = pixelsIn(region);
  std::map<std::uint32_t, int> counts;
  int most = 0;
  for (const std::uint32_t pixel : pixels) most = std::max(most, ++counts[pixel]);
  return double(most) / pixels.size();
}

// Every channel must be near on its own. With 0x646464 and a tolerance of 10, 0x6E6464 counts and
// 0x6F6464 does not.
double Driver::shareOf(const rt::Rect& region, std::uint32_t rgb, int tolerance) {
  const auto near = [&](std::uint32_t pixel, int shift) {
    return std::abs(int(pixel >> shift & 0xFF) - int(rgb >> shift & 0xFF)) <= tolerance;
  };
  const std::vector<std::uint32_t> pixels = pixelsIn(region);
  const auto count = std::count_if(pixels.begin(), pixels.end(), [&](std::uint32_t pixel) {
    return near(pixel, 16) && near(pixel, 8) && near(pixel, 0);
  });
  return double(count) / pixels.size();
}

std::uint32_t Driver::pixelAt(rt::Point point) {
  // One stage unit may cover several screen pixels; the top left one is taken.
  return pixelsIn({std::floor(point.x), std::floor(point.y), 1, 1}).at(0);
}

void Driver::screenshot(const std::string& name) {
  screenshotAt(fmt::format("{}/../screenshots/{}.png", sandbox::kPackedFolder, name));
}

void Driver::screenshotAt(const std::string& path) {
  // Saved before the check, so the picture is there whatever the check finds.
  savePicture(path);
  // On the wall clock a screenshot may fall amid a glide or a fade; the journeys on the game clock check those windows.
  // A window that is still on its way is checked at a later moment, once it stands.
  if (checksLayout && !test_.onWallClock() && layout::windowsAtRest()) checkLayout();
}

void Driver::checkLayout() {
  // reported_ gathers the findings of the whole test, so a picture is saved only when it goes from
  // empty to filled.
  const bool firstFinding = reported_.empty();
  layout::check(reported_);
  if (!firstFinding || reported_.empty() || !checksEveryMoment) return;
  // The first finding of a test may come at any moment of it: keep what the player saw then.
  const std::string_view test = testing::UnitTest::GetInstance()->current_test_info()->name();
  // The name of a parameterized test holds a slash, which would otherwise be read as a folder:
  // "Opens/Touch" becomes "layout-Opens-Touch.png".
  savePicture(
      fmt::format("{}/../screenshots/layout-{}.png", sandbox::kPackedFolder, rt::text::replaceAll(test, "/", "-")));
}

void Driver::lookAtTheScreen() {
  // On the wall clock a glide or a fade may be anywhere at any moment, and pictures come late: the same windows are
  // checked by the journeys on the game clock.
  if (!checksLayout || !checksEveryMoment || test_.onWallClock() || !test_.app) return;
  if (layout::windowsAtRest()) checkLayout();
}

void Driver::lookAtTheEnd() {
  if (!checksLayout || !checksEveryMoment || test_.onWallClock() || !test_.app) return;
  // Where lookAtTheScreen() passes over windows that still move, this brings them to rest first,
  // because no later input will give another chance to check them.
  layout::bringWindowsToRest();
  checkLayout();
}

}  // namespace kesra::test
