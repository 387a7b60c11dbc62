#include "runtime/mvc/Facade.h"
#include "support/driver/SandboxTest.h"

namespace kesra::test {
namespace {

constexpr int kLogInRequest = 10004;
/// For the first replies to come, and the entrance effects to end.
constexpr rt::Millis kArrivalTime{500};

struct Arrival : rt::Object {
  void note() { happened = true; }
  bool happened = false;
};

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
  const auto arrival = rt::make<Arrival>();
  rt::facade().observe("SHOW_BASE_MAIN", {arrival, &Arrival::note});
  waitUntil("the town", [&] { return arrival->happened; });
  wait(kArrivalTime);
}

}  // namespace kesra::test
