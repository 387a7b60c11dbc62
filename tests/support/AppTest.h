#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/App.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Heap.h"
#include "runtime/host/HeadlessHost.h"
#include "support/TempFolder.h"

namespace kesra::test {

/// An app on the headless host, with an empty package and fresh storage. The fixture can own callbacks
/// (`{this, [&] { ... }}`). A test fails on any escaped error or missing resource that it did not announce.
///
/// The host's clock is virtual: it moves only when the test moves it, and only while no task or I/O is outstanding,
/// so a test goes the same way on any machine. After runOnWallClock() it follows the wall clock instead, as a
/// player's does: the operations below then take real time, and nothing waits for I/O.
class AppTest : public testing::Test, public rt::Object {
 public:
  AppTest();
  ~AppTest() override;

  /// Turns the loop, without moving the clock, until no task or I/O is outstanding. On the wall clock: one turn.
  void settle();
  /// Moves the clock, stopping at every timer and frame on the way.
  void advance(rt::Millis time);
  /// Moves the clock to the end of the next `count` frames.
  void frames(int count = 1);
  /// From now on, and after restart(), time runs on the wall clock: timers and frames come when they are due, and
  /// HTTP answers and decoded pictures when they are ready, in whatever turn that is.
  void runOnWallClock();
  bool onWallClock() const { return wallClockOrigin_.has_value(); }
  /// Ends the app and starts another on the same package and storage.
  void restart();
  /// Announces faults whose text holds `part`. At least one must have come by the end of the test.
  void expectFault(std::string part);
  bool logged(std::string_view part) const;
  /// The live objects, once everything dropped has been freed.
  rt::Census census();

  TempFolder package, storage;
  rt::HeadlessHost host;
  std::optional<rt::App> app;

 private:
  struct Announced {
    std::string part;
    bool seen = false;
  };
  /// Settles, and turns the loop at the next due time or at `limitMs`. True when that turn held a frame.
  bool step(double limitMs);
  /// On the wall clock: the same, but the turn comes after a short sleep at the latest, for the I/O.
  bool stepOnWallClock(double limitMs);
  /// Sets the host's clock to the wall clock's reading.
  void followWallClock();
  void checkFaults();

  std::vector<Announced> announced_;
  /// When the host's clock read 0.
  std::optional<std::chrono::steady_clock::time_point> wallClockOrigin_;
};

}  // namespace kesra::test
