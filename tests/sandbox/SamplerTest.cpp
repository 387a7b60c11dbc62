/*
 * Builds one sandbox layout in a window under two scenarios, drives it by key as a player would,
 * and expects the two runs to differ only in web requests and in the screenshot's name.
 */
#include "support/driver/ContentTest.h"
#include "ui/custom/BaseWin.h"

namespace kesra::test {
namespace {

class SamplerTest : public ContentTest, public testing::WithParamInterface<Scenario> {};

TEST_P(SamplerTest, OneSourceGivesEveryKindOfItemInBothBuilds) {
  const bool mouse = GetParam() == Scenario::MouseVeteran;
  loadContent(GetParam());
  // Counted after loadContent, so requests made while loading drop out of the difference checked
  // below.
  const size_t before = server.web().requests().size();
  const auto window = rt::make<BaseWin>();
  root->addChild(window);
  window->requestLayout("sandbox.Sampler");

  EXPECT_EQ(player.waitFor("progress")->width(), 320);
  for (const char* key : {"cell.1.icon", "cell.1.quality", "tab.2", "panel", "busy", "reward", "menu3"}) {
    EXPECT_GT(player.waitFor(key)->globalBounds().width, 40) << key;
  }
  EXPECT_EQ(server.web().requests().size() - before, mouse ? 1u : 0u)
      << "only the mouse build's bundles are downloaded";

  player.click("tab.1");
  player.click("agree");
  player.type("input", "黑帆号");
  EXPECT_TRUE(player.seesText("黑帆号"));
  player.screenshot(mouse ? "sampler-mouse" : "sampler-touch");
}

INSTANTIATE_TEST_SUITE_P(Builds, SamplerTest, testing::Values(Scenario::Veteran, Scenario::MouseVeteran));

}  // namespace
}  // namespace kesra::test
