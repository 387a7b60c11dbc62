#include "support/AppTest.h"

#include <algorithm>
#include <limits>
#include <thread>

#include "runtime/core/Log.h"
#include "runtime/core/Text.h"

namespace kesra::test {

AppTest::AppTest()
    : host({.packageFolder = package.path(), .storageFolder = storage.path()}), app(std::in_place, host) {}

AppTest::~AppTest() {
  if (app) checkFaults();
  for (const Announced& fault : announced_) EXPECT_TRUE(fault.seen) << "announced, but never came: " << fault.part;
}

void AppTest::settle() {
  const auto deadline = std::chrono::steady_clock::now() + 240s;
  app->turn();
  for (int turns = 0; app->isBusy(); ++turns) {
    if (std::chrono::steady_clock::now() > deadline) throw rt::Error("the app never came to rest");
    if (turns > 50) std::this_thread::sleep_for(100us);
    app->turn();
  }
}

bool AppTest::step(double limitMs) {
  if (app->isBusy()) settle();
  host.nowMs = std::max(host.nowMs, std::min(app->nextDueMs(), limitMs));
  return app->turn();
}

void AppTest::advance(rt::Millis time) {
  const double end = host.nowMs + time.count();
  while (host.nowMs < end) step(end);
  settle();
}

void AppTest::frames(int count) {
  while (count > 0) count -= step(std::numeric_limits<double>::infinity()) ? 1 : 0;
}

void AppTest::restart() {
  checkFaults();
  app.reset();
  host.startedAtMs += std::exchange(host.nowMs, 0);
  host.hasQuit = false;
  app.emplace(host);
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
      if (rt::text::contains(line, expected.part)) announced = expected.seen = true;
    }
    if (!announced) ADD_FAILURE() << "unannounced " << line;
  }
}

}  // namespace kesra::test
