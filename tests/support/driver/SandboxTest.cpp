/*
 * Runs the game servers inside the app's loop and tells that loop when the two ends of the sockets
 * still disagree. Construction and each restart attach the pump to the running app; from then on a
 * poll serves the sockets and reports the server's faults, and the busy state compares the traffic
 * counted at either end. The destructor polls once more, has the layout looked at, and prints the
 * stage and the log of a failed test.
 */
#include "support/driver/SandboxTest.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "runtime/codec/ImageWorker.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/io/Http.h"
#include "runtime/io/TcpSocket.h"
#include "sandbox/server/Folders.h"
#include "support/layout/LayoutCheck.h"

namespace kesra::test {
namespace {

/// Runs the game servers as a part of the app's loop.
class ServerPump : public rt::IoSource {
 public:
  // The server lives through restarts, so its counts run on. The snapshot makes them comparable
  // with a client that counts from zero: after 3 earlier connections, a fourth gives 4 - 3 = 1.
  void attach(sandbox::Server& server) {
    server_ = &server;
    before_ = server.traffic();
    lost_ = bytesUnderWay();
    rt::App::current().addSource(rt::Ref<rt::IoSource>(this));
  }

  void poll() override {
    server_->poll(std::int64_t(rt::host().wallClockMs()));
    for (const std::string& fault : server_->faults().take()) rt::reportMissing("answer", fault);
  }

  bool isBusy() const override {
    const rt::TcpTraffic& client = rt::instance<rt::TcpTraffic>();
    const sandbox::Traffic& server = server_->traffic();
    if (client.connectionsOpened != server.connectionsOpened - before_.connectionsOpened) return true;
    if (client.connectionsClosed != server.connectionsClosed - before_.connectionsClosed) return true;
    // Bytes that were under way when the last connection ended never arrive.
    if (client.connectionsOpened == client.connectionsClosed) lost_ = bytesUnderWay();
    return bytesUnderWay() != lost_;
  }

 private:
  /// Towards the server and towards the client.
  using ByteCounts = std::pair<std::uint64_t, std::uint64_t>;

  // The server's totals enter without the snapshot, so these unsigned differences can be offset or
  // wrap around. Only their equality with `lost_`, which is taken the same way, means anything.
  ByteCounts bytesUnderWay() const {
    const rt::TcpTraffic& client = rt::instance<rt::TcpTraffic>();
    return {client.bytesSent - server_->traffic().bytesReceived, server_->traffic().bytesSent - client.bytesReceived};
  }

  sandbox::Server* server_ = nullptr;
  sandbox::Traffic before_;
  mutable ByteCounts lost_;
};

}  // namespace

SandboxTest::SandboxTest() {
  attachServer();
  // Without the table the captions that the skin draws as lettering would go unmeasured, and the windows pass.
  const std::string path = fmt::format("{}/lettering.tsv", sandbox::kPackedFolder);
  std::ifstream table(path);
  if (layout::knowLettering(std::string(std::istreambuf_iterator<char>(table), {})) == 0) {
    ADD_FAILURE() << path << " is missing or lists no lettering, so the layout check could not measure the captions "
                  << "that the skin draws as lettering; pack the content again";
  }
}

SandboxTest::~SandboxTest() {
  if (!app) return;
  // Faults of requests that still wait are reported before the result is read. The look at the
  // layout can fail the test as well, so the result is read again after it.
  rt::instance<ServerPump>().poll();
  if (!HasFailure()) rt::guarded("layout check", [&] { player.lookAtTheEnd(); });
  if (HasFailure()) showLastMoment();
}

void SandboxTest::restart() {
  AppTest::restart();
  ++appsStarted_;
  while (server.traffic().connectionsOpened != server.traffic().connectionsClosed) server.poll(server.nowMs());
  // The snapshot has to come after the server has seen the old connections close: a close counted
  // later would never match the new client's count.
  attachServer();
}

void SandboxTest::onEachScreen(std::span<const rt::Size> screens, const std::function<void(rt::Size)>& look) {
  for (bool first = true; const rt::Size screen : screens) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (!std::exchange(first, false)) restart();
    look(screen);
    if (HasFatalFailure()) return;
  }
}

void SandboxTest::attachServer() {
  rt::instance<ServerPump>().attach(server);
  rt::http::setLockstep(!onWallClock());
  rt::setDecodingLockstep(!onWallClock());
}

void SandboxTest::showLastMoment() {
  constexpr size_t kLogLines = 15;
  const std::string_view test = testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::string name = "failed-" + rt::text::replaceAll(test, "/", "-");
  player.checksLayout = false;  // The test has failed already.
  rt::guarded("screenshot", [&] { player.screenshot(name); });
  std::cout << "The stage showed (see screenshots/" << name << ".png):\n"
            << player.outline() << "The log ended with:\n";
  // Subtracting no more than the size keeps the unsigned start from wrapping: 40 lines start at
  // index 25, 4 lines at 0.
  for (size_t i = host.logLines.size() - std::min(host.logLines.size(), kLogLines); i < host.logLines.size(); ++i) {
    std::cout << "  " << host.logLines[i] << "\n";
  }
}

}  // namespace kesra::test
