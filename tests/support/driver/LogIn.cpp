#include "runtime/display/Stage.h"
#include "support/driver/SandboxTest.h"

namespace kesra::test {
namespace {

constexpr int kLogInRequest = 10004;

}  // namespace

void Driver::logIn(Scenario scenario, rt::Size screen) {
  launch(screen);
  const std::string_view entry = sandbox::serverName(scenario);
  waitUntil("the server list", [&] {
    if (!seesText(entry)) clickAt({screen.width / 2, screen.height / 2});
    return seesText(entry);
  });
  clickText(entry);
  waitForRequest(kLogInRequest);
}

}  // namespace kesra::test
