/*
 * Checks that a tip panel shows while its trigger is pointed at, appears at the expected place and
 * no longer shows once the tips are removed. A helper links a named trigger box to a panel inside
 * a window, and a simulated player then points at the trigger by name. The same body runs for two
 * scenarios, with isWebBuild choosing between hover and press and between the expected positions.
 */
#include "world/tips/OtherTipHelper.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "support/driver/ContentTest.h"
#include "world/screen/ScenePanel.h"

namespace kesra::test {
namespace {

class OtherTipHelperTest : public ContentTest, public testing::WithParamInterface<Scenario> {};

TEST_P(OtherTipHelperTest, ThePanelShowsWhileItsTriggerIsPointedAt) {
  loadContent(GetParam());
  ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
  const auto screen = rt::make<ScenePanel>();
  root->addChild(screen);
  const auto addBox = [&](rt::Rect area) {
    const auto box = rt::make<Graph>();
    box->graphics().beginFill(0xC99A48);
    box->graphics().drawRect(0, 0, area.width, area.height);
    box->setPosition(area.topLeft());
    screen->popCon->addChild(box);
    return box;
  };
  // The panel lies inside a window away from the stage's origin, as a window's own tip panel does.
  const auto window = addBox({300, 100, 10, 10});
  const auto panel = rt::make<Graph>();
  panel->graphics().beginFill(0xC99A48);
  panel->graphics().drawRect(0, 0, 225, 150);
  window->addChild(panel);
  const auto trigger = addBox({1100, 100, 60, 60});
  trigger->setName("prize");
  // Hidden before the helper gets it, so that the panel has to be shown by pointing at the
  // trigger.
  panel->setVisible(false);
  // This handle does not keep the helper alive, so the final check can tell that nothing holds it
  // after removeTips.
  const rt::Weak<OtherTipHelper> helper = rt::make<OtherTipHelper>();
  helper->addTip(trigger, panel);

  const auto shownWhilePointedAt = [&] {
    // Visibility is read before the pointer leaves or lets go, because that step hides the panel
    // again.
    isWebBuild() ? player.hover("prize") : player.press("prize");
    player.wait(600ms);
    const bool shown = panel->visible();
    isWebBuild() ? rt::stage()->pointerMove({5, 5}) : player.release();
    return shown;
  };
  EXPECT_TRUE(shownWhilePointedAt());
  // The panel's own x and y count from window, so its place is compared in stage coordinates. It
  // is already hidden by now, and hiding must not move it.
  EXPECT_EQ(panel->localToGlobal({0, 0}), (isWebBuild() ? rt::Point{1015, 80} : rt::Point{200, 250}));
  EXPECT_FALSE(panel->visible());

  helper->removeTips();
  EXPECT_FALSE(shownWhilePointedAt());
  EXPECT_FALSE(helper);
}

INSTANTIATE_TEST_SUITE_P(Builds, OtherTipHelperTest, testing::Values(Scenario::Veteran, Scenario::MouseVeteran));

}  // namespace
}  // namespace kesra::test
