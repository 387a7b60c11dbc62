#include <benchmark/benchmark.h>

#include "runtime/display/Stage.h"
#include "sandbox/server/features/Town.h"
#include "support/driver/Journey.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/screen/BtnStateVO.h"

namespace kesra::bench {
namespace {

/// The real client in town, among a crowd that the server sends from one side of the screen to the other.
class CrowdedTown : public test::Journey {
 public:
  explicit CrowdedTown(int crowd) : crowd_(crowd) {
    server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Town>().isLively = false; });
    player.logIn();
    BtnStateVO::setHIDEBTNSATE(1);
    SceneUtils::sceneRole()->setOSDMaxNumber(crowd);
    for (int warmUp = 0; warmUp < 4 * kFramesPerWalk; ++warmUp) frame();
  }

  void frame() {
    if (frame_++ % kFramesPerWalk == 0) sendThemAcross();
    frames();
    rt::stage()->render();
  }

 private:
  /// Less than anyone needs to arrive, so that all are always walking.
  static constexpr int kFramesPerWalk = 45;

  void sendThemAcross() {
    const int side = frame_ / kFramesPerWalk % 2;
    std::vector<sandbox::Stroller> crowd;
    for (int n = 0; n < crowd_; ++n) {
      crowd.push_back({.id = n + 1,
                       .name = "水手" + std::to_string(n),
                       .look = 1001 + n % 6,
                       .rank = 1 + n % 10,
                       .title = 1 + n % 3,
                       .x = 200 + n * 37 % 500 + (n + side) % 2 * 600,
                       .y = 820 + (n + side * 7) * 53 % 190});
    }
    pushStrollers(server.player(), crowd);
  }

  void TestBody() override {}

  int crowd_;
  int frame_ = 0;
};

void frameOfTown(benchmark::State& state) {
  CrowdedTown town(static_cast<int>(state.range(0)));
  for (auto _ : state) town.frame();
}

BENCHMARK(frameOfTown)->Name("Town")->Arg(100)->Arg(400)->Iterations(270)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kesra::bench
