#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"
#include "support/driver/SandboxTest.h"
#include "support/driver/StageSearch.h"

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
  if (sandbox::isForNewAccounts(scenario)) {
    waitFor("playerName");
  } else {
    waitForTown();
    if (!keepActivities) closeActivities();
  }
}

void Driver::closeActivities() {
  // The mouse build greets with the exciting activities, the touch builds with their list, which does not fade.
  if (role()->level() <= 1) return;
  const auto tabs = waitFor("leftLabel");
  // The layout lies in the window's content layer.
  waitUntil("the activities to fade in", [&] {
    const auto window = tabs->parent() ? tabs->parent()->parent() : nullptr;
    return window && window->alpha() >= 1;
  });
  // On the wall clock the window may still be building, and until then its button takes no click.
  const auto itsClose = [&] {
    const auto list = find("leftLabel");
    const auto close = list ? list->parent()->getChildByName("close") : nullptr;
    return close ? search::middleOf(close) : rt::Point{};
  };
  clickAtUntil(itsClose, "the activities to close", [&] { return !sees("leftLabel"); });
}

void Driver::waitForTown() {
  // The NPC dialog is the first module that starts when the player enters the scene.
  waitUntil("the town", [] { return rt::facade().hasCommand("npcdialog_init_cmd"); });
  // On the wall clock a click waits until it would reach its widget.
  if (!test_.onWallClock()) wait(kArrivalTime);
}

}  // namespace kesra::test
