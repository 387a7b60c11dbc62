/*
 * Launches the player and checks how its first web request ends.
 */
#include "support/driver/Journey.h"

namespace kesra::test {
namespace {

TEST_F(Journey, TheLaunchAsksForTheVersionRecord) {
  player.launch();
  // front() below needs at least one request.
  player.waitUntil("a web request", [&] { return !server.web().requests().empty(); });
  EXPECT_THAT(server.web().requests().front(), testing::EndsWith("getPlatResource?platId=33"));
}

}  // namespace
}  // namespace kesra::test
