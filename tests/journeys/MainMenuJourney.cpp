#include "support/driver/Journey.h"

namespace kesra::test {
using MainMenuJourney = Journey;
TEST_F(MainMenuJourney, Touch) { player.logIn(Scenario::Veteran); player.wait(4s); player.screenshot("menu-touch"); player.click("huoDongLei"); player.wait(1s); player.screenshot("menu-open");}
TEST_F(MainMenuJourney, Mouse) { player.logIn(Scenario::MouseVeteran); player.wait(4s); player.screenshot("menu-mouse"); }
}
