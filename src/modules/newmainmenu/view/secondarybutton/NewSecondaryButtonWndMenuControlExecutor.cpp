#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWndMenuControlExecutor.h"

#include <algorithm>
#include <utility>

#include "data/model/ClientConfigVO.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "runtime/display/Container.h"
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

/// Where an unfolded menu shows: its plate, which holds the window of its column.
rt::Rect shownArea(const FoldingMenu& menu) {
  const auto plate = menu.view->getChildByName("bg");
  return (plate ? plate : rt::Ref<rt::Node>(menu.view))->globalBounds();
}

/// Whether anything that `node` draws lies in `area`.
bool drawsIn(const rt::Ref<rt::Node>& node, const rt::Rect& area) {
  if (!node->visible() || node->alpha() <= 0) return false;
  const auto group = node.as<rt::Container>();
  if (!group || group->children().empty()) {
    const rt::Rect both = node->globalBounds().intersection(area);
    return both.width > 0 && both.height > 0;
  }
  return std::ranges::any_of(group->children(), [&](const auto& child) { return drawsIn(child, area); });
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
// which stand above the menus: while one shows, the tracer stands beneath them, and so does the chat box where a column
// meets it. Elsewhere the box keeps its lines above the rest of the menu, the ship panel and the quick entries.
void MenuControl::keepUnfoldedMenuOnTop() {
  const auto screen = ScenePanel::instance();
  if (!screen) return;
  bool unfolded = false, meetsChat = false;
  for (const FoldingMenu& menu : window_->menus) {
    if (!isUnfolded(menu)) continue;
    unfolded = true;
    meetsChat = meetsChat || drawsIn(screen->chatCon, shownArea(menu));
  }
  screen->standMainMenuOverTracer(unfolded, meetsChat);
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
    // A column left open under a screen that hides the menus, as a fight does, is folded unseen: the press is the
    // player's, for what he sees.
    foldedAny |= isUnfolded(menu);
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
  if (const auto screen = ScenePanel::instance()) screen->standMainMenuOverTracer(false, false);
}

}  // namespace kesra::newmainmenu
