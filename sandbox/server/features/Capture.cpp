// The capture game's standing of the player.
#include "sandbox/server/features/Capture.h"

#include "sandbox/server/Feature.h"

namespace sandbox {

Body CaptureStanding::body() const {
  Body body = Body().u32(identity, exp);
  for (const int count : counts) body.u32(count);
  return body.u64(expiration).u32(attemptsBought, presses, extractions);
}

namespace {

const Feature kCapture([](Routes& on) {
  on.request(10246, [](Player& player, Request& request) {
    request.reply(Player::head().append(player.state<CaptureStanding>().body()));
  });
});

}  // namespace
}  // namespace sandbox
