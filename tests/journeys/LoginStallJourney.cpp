#include <fmt/core.h>

#include <optional>

#include "engine/display/Button.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/Connection.h"
#include "support/ManglingRelay.h"
#include "support/driver/Journey.h"
#include "support/driver/StageSearch.h"
#include "ui/win/AlertBox.h"

namespace kesra::test {
namespace {

using Fault = ManglingRelay::Fault;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kLostTitle[] = "服务器连接断开";
/// Nothing sends it unasked.
constexpr int kProbe = 1;

/// A login that cannot finish ends in the alert for a lost connection, and that alert is never hidden. On the wall
/// clock, where a reply that does not come is waited for as a player waits.
class LoginStallJourney : public Journey {
 protected:
  LoginStallJourney() { runOnWallClock(); }

  /// Leads the client through a relay that does `fault` to the first frame of message `id` that the server sends.
  void mangleFirst(int id, Fault fault) {
    relay.emplace(id, fault, sandbox::scrambleTable().bytes());
    server.advertise([this](int port) { return relay->portTo(port); });
  }

  std::optional<ManglingRelay> relay;
};

struct Stall {
  const char* step;
  int answer;
  Fault fault;
  /// What the reader that fails on the frame reports; empty when nothing reads it.
  const char* readError;
};

void PrintTo(const Stall& stall, std::ostream* out) { *out << stall.step; }

class LoginStallOnEachStep : public LoginStallJourney, public testing::WithParamInterface<Stall> {};

INSTANTIATE_TEST_SUITE_P(, LoginStallOnEachStep,
                         testing::Values(Stall{"LoginAcceptedWithheld", 30011, Fault::Withheld, ""},
                                         Stall{"AccountCut", 30000, Fault::Cut, "end of data"},
                                         Stall{"CharacterCut", 30001, Fault::Cut, "end of data"},
                                         Stall{"ConfirmationCut", 20013, Fault::Cut, "end of data"},
                                         Stall{"LobbyListFlipped", 30012, Fault::Flipped, ""},
                                         Stall{"LobbiesReadyOverclaimed", 30014, Fault::Overclaimed, "claims more"},
                                         Stall{"LobbyEnteredWithheld", 20006, Fault::Withheld, ""}),
                         [](const auto& stall) { return std::string(stall.param.step); });

// Before the scene there is no game box: the device's dialog tells of it, and its answer leaves the app.
TEST_P(LoginStallOnEachStep, EndsInTheDialogForALostConnection) {
  const Stall& stall = GetParam();
  mangleFirst(stall.answer, stall.fault);
  if (*stall.readError) expectFault(stall.readError);
  player.launch();
  player.openServerList();
  player.pickServer(Scenario::Veteran);
  player.waitUntil("the dialog", [&] { return !host.dialogs.empty(); });
  EXPECT_THAT(relay->faults(), ElementsAre(HasSubstr(std::to_string(stall.answer))));
  EXPECT_EQ(host.dialogs.front().title, kLostTitle);
  EXPECT_EQ(host.dialogs.front().text, "连接中断");
  EXPECT_FALSE(rt::facade().hasCommand("npcdialog_init_cmd")) << "the town came all the same";
  host.answerDialog(false);
  player.waitUntil("the end", [&] { return host.hasQuit; });
}

// The top-up box lies on the stage, above the game's windows; the alert that ends the app lies above it, takes the
// clicks and hears the back key.
TEST_F(LoginStallJourney, TheAlertThatEndsTheAppStandsAboveTheTopUpBoxAndTakesTheBackKey) {
  mangleFirst(kProbe, Fault::ClosedIn);
  player.logIn(Scenario::MouseVeteran);
  player.click("recharge");
  player.waitFor("payBtn");
  server.push(kProbe);
  player.waitForText(kLostTitle);
  const auto box = AlertBox::instance();
  player.waitUntil("the alert on top", [&] {
    const auto ok = box->okBtn();
    return ok && rt::stage()->pointerTargetAt(search::middleOf(ok))->isWithin(*box);
  });
  player.screenshot("lost-connection-over-top-up");
  EXPECT_TRUE(player.sees("payBtn")) << "the box beneath stays as it was";

  player.pressKey(rt::key::Back);
  player.waitUntil("the end", [&] { return host.hasQuit; });
  EXPECT_TRUE(host.dialogs.empty()) << "the back key asked whether to quit instead";
}

}  // namespace
}  // namespace kesra::test
