#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
class AppTest : public testing::Test, public rt::Object {
 public:
  AppTest();
  ~AppTest() override;

  /// Turns the loop, without moving the clock, until no task or I/O is outstanding.
  void settle();
  /// Moves the clock, stopping at every timer and frame on the way.
  void advance(rt::Millis time);
  /// Moves the clock to the end of the next `count` frames.
  void frames(int count = 1);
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
  void checkFaults();

  std::vector<Announced> announced_;
};

}  // namespace kesra::test
