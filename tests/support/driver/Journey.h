#pragma once

#include "shell/StartClient.h"
#include "support/driver/SandboxTest.h"

namespace kesra::test {

/// The whole client, played from its start against the sandbox.
///
///     TEST_F(Journey, TheRankingOpens) {
///       player.logIn(Scenario::Veteran);
///       player.click("rank");
///       player.waitForText("排行");
///     }
class Journey : public SandboxTest {
 public:
  Journey() { player.checksEveryMoment = true; }

 protected:
  void startClient() override { kesra::startClient(); }
};

}  // namespace kesra::test
