#include "support/driver/SandboxTest.h"

namespace kesra::test {
namespace {

constexpr int kLogInRequest = 10004;

}  // namespace

void Driver::openServerList() {
  click("pressStart");
  waitFor("recommended");
}

void Driver::pickServer(Scenario scenario) {
  const auto loginsBefore = test_.server.countReceived(kLogInRequest);
  clickText(sandbox::serverName(scenario));
  waitUntil("the game-server login", [&] { return test_.server.countReceived(kLogInRequest) > loginsBefore; });
}

void Driver::logIn(Scenario scenario, rt::Size screen) {
  launch(screen);
  openServerList();
  pickServer(scenario);
}

}  // namespace kesra::test
