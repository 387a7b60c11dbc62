/*
 * Drives an rt::App on a headless host for tests, either on a virtual clock or on the wall clock.
 * On the virtual clock, step() first settles the app, then moves host.nowMs to the next due time
 * and turns the loop once; advance() and frames() repeat that. Once wallClockOrigin_ is set, the
 * same calls sleep briefly and copy the real time instead. Faults are compared with the announced
 * ones at restart() and in the destructor.
 */
#include "support/AppTest.h"

#include <algorithm>
#include <limits>
#include <thread>

#include "runtime/codec/ImageWorker.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/io/Http.h"

namespace kesra::test {

AppTest::AppTest()
    : host({.packageFolder = package.path(), .storageFolder = storage.path()}), app(std::in_place, host) {}

AppTest::~AppTest() {
  if (app) checkFaults();
  for (const Announced& fault : announced_) EXPECT_TRUE(fault.seen) << "announced, but never came: " << fault.part;
}

void AppTest::settle() {
  if (onWallClock()) {
    followWallClock();
    app->turn();
    return;
  }
  // This limit is in real time, as the virtual clock stands still here; it ends a test whose work
  // never finishes.
  const auto deadline = std::chrono::steady_clock::now() + 240s;
  app->turn();
  for (int turns = 0; app->isBusy(); ++turns) {
    if (std::chrono::steady_clock::now() > deadline) throw rt::Error("the app never came to rest");
    // The first turns run without a pause; after that, short sleeps leave the processor to other
    // threads.
    if (turns > 50) std::this_thread::sleep_for(100us);
    app->turn();
  }
}

bool AppTest::step(double limitMs) {
  if (onWallClock()) return stepOnWallClock(limitMs);
  if (app->isBusy()) settle();
  // Never moves the clock back, even when something is overdue. At 100 with the next due time 116
  // and a limit of 110, the clock goes to 110.
  host.nowMs = std::max(host.nowMs, std::min(app->nextDueMs(), limitMs));
  return app->turn();
}

bool AppTest::stepOnWallClock(double limitMs) {
  // Sockets, transfers and decodes are polled, as the desktop polls them.
  constexpr auto kLongestSleep = 2ms;
  followWallClock();
  const double due = std::min(app->nextDueMs(), limitMs);
  if (host.nowMs < due) {
    // With 16 ms to go this sleeps about 2 ms and then turns anyway, so a turn may come before
    // anything is due.
    std::this_thread::sleep_for(std::min<std::chrono::duration<double, std::milli>>(
        std::chrono::duration<double, std::milli>(due - host.nowMs), kLongestSleep));
    followWallClock();
  }
  return app->turn();
}

void AppTest::followWallClock() {
  host.nowMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - *wallClockOrigin_).count();
}

void AppTest::runOnWallClock() {
  // Places the origin so that the clock goes on from its present reading: at 500 ms, the origin
  // lies 500 ms in the past.
  wallClockOrigin_ = std::chrono::steady_clock::now() - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                            std::chrono::duration<double, std::milli>(host.nowMs));
  rt::http::setLockstep(false);
  rt::setDecodingLockstep(false);
}

void AppTest::advance(rt::Millis time) {
  const double end = host.nowMs + time.count();
  while (host.nowMs < end) step(end);
  settle();
}

// Turns that held no frame are not counted, so timers between frames don't use up `count`.
void AppTest::frames(int count) {
  while (count > 0) count -= step(std::numeric_limits<double>::infinity()) ? 1 : 0;
}

void AppTest::restart() {
  checkFaults();
  app.reset();
  // The new app's clock starts at 0, and the start time takes over what had elapsed, so the sum of
  // both stays the same.
  host.startedAtMs += std::exchange(host.nowMs, 0);
  host.hasQuit = false;
  app.emplace(host);
  // The origin must be set anew for the clock that was just put back to 0.
  if (onWallClock()) runOnWallClock();
}

void AppTest::expectFault(std::string part) { announced_.push_back({std::move(part)}); }

bool AppTest::logged(std::string_view part) const {
  return std::ranges::any_of(host.logLines, [&](const auto& line) { return rt::text::contains(line, part); });
}

rt::Census AppTest::census() {
  app->heap().sweep();
  return app->heap().census();
}

void AppTest::checkFaults() {
  for (const rt::Fault& fault : rt::takeFaults()) {
    const std::string line = fault.kind + ": " + fault.detail;
    bool announced = false;
    for (Announced& expected : announced_) {
      // Goes on after a match: one fault can fulfil several announcements, and one announcement
      // covers any number of faults.
      if (rt::text::contains(line, expected.part)) announced = expected.seen = true;
    }
    if (!announced) ADD_FAILURE() << "unannounced " << line;
  }
}

}  // namespace kesra::test
