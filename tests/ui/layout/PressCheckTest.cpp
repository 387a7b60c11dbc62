/*
 * Puts small windows over a ground that moves when clicked, lets press::Presser press through
 * them, and compares its findings with the list that each case expects. The fixture's judge hands
 * the presser two callbacks: one lays a fresh stage and ground, the other opens the window and
 * lets the case fill it. Fills reach the ground and the hold watch through the fixture, so those
 * members must be set before a fill uses them. The findings come back as plain strings, which
 * keeps the table of cases readable.
 */
#include "support/press/PressCheck.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/textures/Texture.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "support/driver/SandboxTest.h"
#include "ui/custom/BaseWin.h"
#include "ui/tips/HoldWatch.h"
#include "ui/widgets/WidgetTest.h"

namespace kesra::test {
namespace {

/// A window of 400 x 300 on parchment at 100, 100, over a ground that walks the player wherever it is pressed, as the
/// town does.
class PressJudge : public SandboxTest {
 public:
  using Build = std::function<void(PressJudge&, const rt::Ref<BaseWin>&)>;

  // Runs one case in the given build and returns its findings as "kind at path", in the presser's
  // order. Both callbacks capture the arguments by reference, which holds because the presser
  // lives no longer than this call.
  std::vector<std::string> judge(int build, const Build& fill) {
    // A fresh start, which the check takes to bring the window back, begins a new stage.
    const auto arrive = [&] {
      clientConfig()->platform = build;
      FZObj::getInstance()->init(rt::stage());
      FZObj::getInstance()->initAnimationHandler(rt::stage());
      root = rt::make<Graph>();
      rt::stage()->addChild(root);
      ground = makeBlock(root, {0, 0, 1250, 650}, 0x2E6B8F);
      // Every click that gets as far as the ground shifts it by 10, so a press that slips past the
      // window leaves a change to be seen.
      ground->on(rt::Click, {this, [this] { ground->setX(ground->x() + 10); }});
    };
    // The second callback opens the window. It names the backdrop so that a fill can find it
    // again, and fills the window only once it is on the root. The two frames at the end let the
    // new content run before anything is pressed.
    press::Presser presser(*this, arrive, [&] {
      const auto win = rt::make<BaseWin>("probe");
      win->init();
      makeBlock(win, {0, 0, 400, 300}, 0xD9C59A)->setName("backdrop");
      win->setPosition(100, 100);
      root->addChild(win);
      fill(*this, win);
      frames(2);
    });
    std::vector<std::string> found;
    for (const press::Finding& finding : presser.judge()) found.push_back(finding.kind + " at " + finding.path);
    return found;
  }

  /// A name that shows gold while it is lit.
  static rt::Ref<ToggleButton> addToggle(const rt::Ref<rt::Container>& parent, const std::string& name, rt::Point at) {
    const auto look = [](std::uint32_t colour) {
      return Texture::fromBitmapData(rt::make<rt::Bitmap>(60, 30, false, colour));
    };
    auto toggle = rt::make<ToggleButton>(TextureList{look(0x8B4513), look(0xFFD700)});
    // Five states share two pictures: "0" is the brown one and "1" the gold one, counted in the
    // order of the texture list above.
    toggle->setStateList({"0", "0", "1", "1", "0"});
    toggle->setName(name);
    toggle->setPosition(at.x, at.y);
    parent->addChild(toggle);
    return toggle;
  }

  static rt::Ref<Button> addButton(const rt::Ref<rt::Container>& parent, const std::string& name, rt::Point at) {
    // The parent and the place go in through the constructor, so the button is not added again
    // here as the toggle is.
    auto button = rt::make<Button>(TextureList{Texture::fromBitmapData(rt::make<rt::Bitmap>(60, 30, false, 0x8B4513))},
                                   "", parent, at.x, at.y);
    button->setName(name);
    return button;
  }

  // Both are replaced on each arrival. A fill must therefore take the ground from the fixture when
  // it runs and not keep one from an earlier stage.
  rt::Ref<Graph> root, ground;
  // Held by the fixture because the icon's press listener reaches the watch through it, long after
  // the fill has returned.
  rt::Ref<HoldWatch> hold;
};

// The expected lists are compared whole, order included, so an empty list means that the presser
// may report nothing at all.
TEST_F(PressJudge, FindsAControlThatDoesNothingAndAPressThatReachesBeneath) {
  const struct {
    const char* what;
    int build;
    PressJudge::Build fill;
    std::vector<std::string> found;
  } cases[] = {
      {"a button that lights a lamp in its window",
       Platform::kAndroid,
       [](PressJudge& test, const rt::Ref<BaseWin>& win) {
         const auto lamp = makeBlock(win, {200, 40, 40, 40}, 0xFFD700);
         lamp->setVisible(false);
         addButton(win, "light", {40, 40})->on(rt::Click, {&test, [lamp] { lamp->setVisible(true); }});
       },
       {}},
      {"a button that nothing listens to",
       Platform::kAndroid,
       [](PressJudge&, const rt::Ref<BaseWin>& win) {
         addButton(win, "silent", {40, 40});
       },
       {"no answer at BaseWin(probe):silent"}},
      {"a button that nothing listens to, clicked",
       Platform::kWeb,
       [](PressJudge&, const rt::Ref<BaseWin>& win) {
         addButton(win, "silent", {40, 40});
       },
       {"no answer at BaseWin(probe):silent"}},
      {"a button that nothing listens to, beside a glow that never rests",
       Platform::kAndroid,
       [](PressJudge& test, const rt::Ref<BaseWin>& win) {
         addButton(win, "silent", {40, 40});
         const auto glow = makeBlock(win, {200, 40, 40, 40}, 0xFFFFFF);
         // Starting from full alpha the glow goes 0.2, 0.9, 0.2 and so on, one change a frame. The
         // picture thus changes without any press, and that change must not count as the silent
         // button's answer.
         glow->on(rt::EnterFrame, {&test, [glow] { glow->setAlpha(glow->alpha() > 0.5 ? 0.2 : 0.9); }});
       },
       {"no answer at BaseWin(probe):silent"}},
      {"a button that nothing listens to, in a panel whose box reaches past its backdrop over a ground that moves",
       Platform::kAndroid,
       [](PressJudge& test, const rt::Ref<BaseWin>& win) {
         addButton(win, "silent", {40, 40});
         // A picture that draws nothing beside the backdrop, over a sailor who takes a step now and then beneath it.
         const auto clear = rt::make<rt::Picture>(rt::make<rt::Bitmap>(300, 300, true, 0x00000000));
         clear->setPosition(400, 0);
         win->addChild(clear);
         const auto sailor = makeBlock(test.ground, {620, 150, 30, 30}, 0xFFFFFF);
         const auto frames = std::make_shared<int>(0);
         sailor->on(rt::EnterFrame, {&test, [sailor, frames] {
                                       // On every 40th frame the sailor moves 40 to the right,
                                       // from 620 through 660, 700 and 740, then back to 540 and
                                       // 580. At 30 wide it stays beneath the clear picture, which
                                       // covers 500 to 800 on the stage. The counter is shared
                                       // because the listener outlives the fill.
                                       if (++*frames % 40 == 0) sailor->setX(520 + std::fmod(sailor->x() - 480, 240));
                                     }});
       },
       {"no answer at BaseWin(probe):silent"}},
      {"an icon whose tip a held finger shows",
       Platform::kAndroid,
       [](PressJudge& test, const rt::Ref<BaseWin>& win) {
         const auto icon = makeBlock(win, {40, 40, 40, 40}, 0x4169E1);
         const auto tip = makeBlock(win, {100, 40, 120, 60}, 0xFFFFF0);
         tip->setVisible(false);
         test.hold = rt::make<HoldWatch>(rt::Callback<>{&test, [tip] { tip->setVisible(true); }},
                                         rt::Callback<>{&test, [tip] { tip->setVisible(false); }});
         // The icon listens for the press alone and has no click listener, so its only answer is
         // the tip that the watch shows after a hold.
         icon->on(rt::Press, {&test, [&test] { test.hold->press(); }});
       },
       {}},
      {"a row's name, which a press on its portrait lights before the name is pressed",
       Platform::kAndroid,
       [](PressJudge& test, const rt::Ref<BaseWin>& win) {
         const auto portrait = addButton(win, "portrait", {40, 40});
         const auto name = addToggle(win, "name", {40, 100});
         name->on(rt::Click, {&test, [name] { name->select(); }});
         // Once the portrait has selected the name, a click on the name selects it again and
         // changes nothing. It must still not be reported as a control without an answer.
         portrait->on(rt::Click, {&test, [name] { name->select(); }});
       },
       {}},
      {"a backdrop that takes no presses, over the ground",
       Platform::kAndroid,
       [](PressJudge&, const rt::Ref<BaseWin>& win) {
         const auto backdrop = win->getChildByName("backdrop").cast<Graph>();
         // With both switches off, neither the backdrop nor its children take the press, which
         // falls to the ground and moves it.
         backdrop->setMouseEnabled(false);
         backdrop->setMouseChildren(false);
       },
       {"passes through at BaseWin(probe)"}},
      {"a backdrop that takes no presses, over a panel that listens for none",
       Platform::kAndroid,
       [](PressJudge& test, const rt::Ref<BaseWin>& win) {
         const auto backdrop = win->getChildByName("backdrop").cast<Graph>();
         backdrop->setMouseEnabled(false);
         backdrop->setMouseChildren(false);
         // The press still falls through the backdrop, but without a listener nothing beneath
         // reacts, so there is no finding.
         test.ground->removeAllListeners();
       },
       {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    EXPECT_EQ(judge(each.build, each.fill), each.found);
    // Clears the stage and the settings this case leaves behind before the next one; a failed
    // expectation does not stop the loop.
    restart();
  }
}

}  // namespace
}  // namespace kesra::test
