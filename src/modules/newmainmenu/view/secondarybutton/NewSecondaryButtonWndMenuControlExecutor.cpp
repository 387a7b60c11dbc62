#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWndMenuControlExecutor.h"

#include <algorithm>
#include <utility>

#include "data/model/ClientConfigVO.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "runtime/display/Stage.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/screen/ScenePanel.h"

namespace kesra::newmainmenu {
namespace {

using MenuControl = NewSecondaryButtonWndMenuControlExecutor;

void setOpen(const FoldingMenu& menu, bool open) {
  if (menu.view) menu.view->setVisible(open);
  if (menu.panel) menu.panel->setVisible(!open);
}

/// The border is outside.
bool isPointerInside(const FoldingMenu& menu) {
  const double x = menu.root->mouseX() - menu.view->x(), y = menu.root->mouseY() - menu.view->y();
  return x > 0 && x < menu.view->width() && y > 0 && y < menu.view->height();
}

/// Open, and drawn: it and all that holds it are shown on the stage.
bool isUnfolded(const FoldingMenu& menu) {
  if (!menu.view || !menu.root || (menu.panel && menu.panel->visible())) return false;
  rt::Ref<rt::Node> node = menu.view;
  for (; node && node->visible(); node = node->parent()) {
    if (node.get() == rt::stage().get()) return true;
  }
  return false;
}

}  // namespace

MenuControl::NewSecondaryButtonWndMenuControlExecutor(const rt::Ref<NewSecondaryButtonWnd>& window) : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &MenuControl::start});
}

void MenuControl::start() {
  // Before the pressed node hears it, which may keep it from the stage; a press on the bare stage reaches only the
  // stage's own listeners.
  rt::stage()->on(rt::Press, {this, &MenuControl::onStagePress}, {.capture = true});
  rt::stage()->on(rt::Press, {this, &MenuControl::onStagePress});
  rt::stage()->on(rt::Click, {this, &MenuControl::onStageClick}, {.capture = true});
  if (isWebBuild()) window_->on(rt::EnterFrame, {this, &MenuControl::keepUnfoldedMenuOnTop});
}

// On the mouse build's narrow screens the columns reach down past the task tracer and beside the chat box's input row,
// which stand above the menus: while one shows, those stand beneath them.
void MenuControl::keepUnfoldedMenuOnTop() {
  const auto screen = ScenePanel::instance();
  if (screen) screen->standMainMenuOverTracer(std::ranges::any_of(window_->menus, isUnfolded));
}

void MenuControl::open(const FoldingMenu& menu) {
  setOpen(menu, true);
  window_->flushAllMovieClipVisible();
}

void MenuControl::miniAllMenu() {
  if (std::ranges::any_of(window_->menus, [](const FoldingMenu& menu) { return !menu.panel; })) return;
  for (const FoldingMenu& menu : window_->menus) setOpen(menu, false);
  window_->flushAllMovieClipVisible();
}

void MenuControl::onStagePress(rt::PointerEvent& press) {
  if (press.phase() == rt::Event::Phase::Bubble) return;  // heard already on the way down
  swallowsClick_ = false;
  bool foldedAny = false;
  for (const FoldingMenu& menu : window_->menus) {
    if (!menu.view || isPointerInside(menu)) continue;
    foldedAny |= menu.view->visible();
    setOpen(menu, false);
  }
  if (!foldedAny) return;
  window_->flushAllMovieClipVisible();
  // Only the town beneath is kept from the press: a window above it, or the bar, answers it as ever.
  const auto pressed = press.target().as<rt::Node>();
  const auto town = SceneUtils::gameScene();
  if (!pressed || !town || !town->contains(pressed)) return;
  press.stopPropagation();
  swallowsClick_ = true;
}

void MenuControl::onStageClick(rt::PointerEvent& click) {
  if (std::exchange(swallowsClick_, false)) click.stopPropagation();
}

void MenuControl::release() {
  Executor::release();
  rt::stage()->offAll(this);
  if (const auto screen = ScenePanel::instance()) screen->standMainMenuOverTracer(false);
}

}  // namespace kesra::newmainmenu
