#pragma once

#include <functional>
#include <span>

#include "runtime/core/Geometry.h"
#include "sandbox/server/Server.h"
#include "support/AppTest.h"
#include "support/driver/Driver.h"

namespace kesra::test {

using sandbox::Body;

/// An app with the sandbox around it, over real sockets. The game servers run inside the app's loop, and the clock
/// stands still while bytes are on their way, so a test goes the same way every time.
///
/// What the servers cannot answer is a fault like any other. A test that fails prints what the stage showed and leaves
/// the screenshot failed-<test>.png.
class SandboxTest : public AppTest {
 public:
  SandboxTest();
  ~SandboxTest() override;

  /// Ends the app and starts an empty one on the same storage and servers.
  void restart();
  /// Runs `look` on each of the screens in turn, the first in this app and each other in an app of its own, with the
  /// screen's size in every failure; a fatal failure ends the round.
  void onEachScreen(std::span<const rt::Size> screens, const std::function<void(rt::Size)>& look);

  sandbox::Server server{package.path()};
  Driver player{*this};

 protected:
  /// What Driver::launch starts.
  virtual void startClient() {}

 private:
  friend class Driver;

  void attachServer();
  void showLastMoment();

  /// Counts the apps that this test has started, so that a driver tells one from the next.
  int appsStarted_ = 1;
};

/// The smallest design size and the two whose layouts are drawn by hand.
inline constexpr rt::Size kSmallestAndDrawnScreens[] = {{800, 480}, {1250, 650}, {1920, 1080}};

/// `EXPECT_THAT(server.received(10122), Words(0, 7, testing::_))`: the body as 32-bit words.
auto Words(auto... words) { return testing::Property(&Body::words, testing::ElementsAre(words...)); }

}  // namespace kesra::test
