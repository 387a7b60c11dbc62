#include "runtime/mvc/Facade.h"
#include "support/driver/SandboxTest.h"

namespace kesra::test {
namespace {

constexpr int kLogInRequest = 10004;
/// The touch builds fade the town in under a layer that takes all input.
constexpr rt::Millis kArrivalTime{3200};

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
  if (scenario == Scenario::NewAccount) {
    waitFor("playerName");
  } else {
    waitForTown();
  }
}

void Driver::waitForTown() {
  // The NPC dialog is the first module that starts when the player enters the scene.
  waitUntil("the town", [] { return rt::facade().hasCommand("npcdialog_init_cmd"); });
  // On the wall clock a click waits until it would reach its widget.
  if (!test_.onWallClock()) wait(kArrivalTime);
}

}  // namespace kesra::test
