// Moments of real play. Each runs once, since it is the first time that a player feels.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "data/model/MainType.h"
#include "modules/fight/model/FightNote.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "support/Memory.h"
#include "support/driver/Journey.h"

namespace kesra::bench {
namespace {

/// Times each turn of the loop in CPU time. Nothing is drawn and no input is taken during a turn, so the longest one
/// is the longest that a frame takes or is held up.
class TurnMeter : public rt::IoSource {
 public:
  void reset() {
    turnStartMs_ = threadMs();
    worstMs_ = 0;
    slowTurns_ = 0;
  }

  void report(benchmark::State& state) {
    poll();
    state.counters["worst_ms"] = worstMs_;
    state.counters["over_33ms"] = slowTurns_;
  }

  void poll() override {
    const double now = threadMs();
    const double turnMs = now - std::exchange(turnStartMs_, now);
    worstMs_ = std::max(worstMs_, turnMs);
    if (turnMs > 1000.0 / rt::App::kFramesPerSecond) ++slowTurns_;
  }
  bool isBusy() const override { return false; }

 private:
  static double threadMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
  }

  double turnStartMs_ = 0, worstMs_ = 0;
  int slowTurns_ = 0;
};

/// The real client, which draws every frame.
class MeteredClient : public test::Journey {
 public:
  MeteredClient() {
    app->onFrame(rt::FramePhase::Late, {this, [] { rt::stage()->render(); }});
    app->addSource(meter);
  }

  void waitToHear(std::string_view name) {
    isHeard_ = false;
    rt::facade().observe(name, {this, &MeteredClient::hear});
    player.waitUntil(
        std::string(name), [this] { return isHeard_; }, 120s);
  }

  const rt::Ref<TurnMeter> meter = rt::make<TurnMeter>();

 private:
  void hear(const rt::Notification&) { isHeard_ = true; }
  void TestBody() override {}

  bool isHeard_ = false;
};

/// The time and the memory include the sandbox's servers, which run in this process.
void startToTown(benchmark::State& state) {
  MeteredClient client;
  for (auto _ : state) client.player.logIn();
  client.player.wait(10s);
  state.counters["resident_MB"] = double(test::residentBytes()) / test::kMegabyte;
}

void openWorldMap(benchmark::State& state) {
  MeteredClient client;
  client.player.logIn();
  client.player.press("worldmap");
  client.meter->reset();
  for (auto _ : state) {
    client.player.release();
    client.player.waitFor("wmapline");
  }
  client.meter->report(state);
}

void loadFight(MeteredClient& client) {
  rt::sendNotification(MainType::START_FIGHT_PVP, 3);
  client.waitToHear(fight::FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE);
  client.frames();
}

/// From the request to the first picture.
void loadLongFight(benchmark::State& state) {
  MeteredClient client;
  client.player.logIn();
  client.meter->reset();
  for (auto _ : state) loadFight(client);
  client.meter->report(state);
}

/// From the first picture to the result.
void playLongFight(benchmark::State& state) {
  MeteredClient client;
  client.player.logIn();
  loadFight(client);
  client.meter->reset();
  for (auto _ : state) {
    client.waitToHear(fight::FightNote::PLAYBACK_END);
    client.player.wait(1s);
  }
  client.meter->report(state);
}

// These come first in the program, so that the start finds nothing loaded and no memory used.
BENCHMARK(startToTown)
    ->Name("Budget/StartToTown")
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(openWorldMap)
    ->Name("Budget/OpenWorldMap")
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(loadLongFight)->Name("Budget/LoadLongFight")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(playLongFight)->Name("Budget/PlayLongFight")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kesra::bench
