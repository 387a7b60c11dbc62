#include "modules/warcraft/view/WarcraftPanel.h"

#include "modules/warcraft/view/FuliWin.h"
#include "modules/warcraft/view/WarcraftSmallWin.h"
#include "modules/warcraft/view/WarcraftWin.h"
#include "world/screen/ScenePanel.h"

namespace kesra::warcraft {

namespace {

template <class Window>
const rt::Ref<Window>& made(rt::Ref<Window>& window, WarcraftPanel& panel) {
  if (!window) {
    window = rt::make<Window>();
    panel.addChild(window);
  }
  return window;
}

}  // namespace

const rt::Ref<WarcraftWin>& WarcraftPanel::warcraftWin() { return made(warcraftWin_, *this); }
// The tracker is a piece of the main screen, not a window that the player opens: it stands in a holder at the foot of
// the screens that take the scene's place, so that the chart and its stage list, idle fighting and the tavern cover
// it, as do the chat box and every window above them. The holder keeps its place there while the tracker, hidden
// and shown again, leaves it and comes back.
const rt::Ref<WarcraftSmallWin>& WarcraftPanel::smallWin() {
  const auto screen = ScenePanel::instance();
  if (smallWin_ || !screen) return made(smallWin_, *this);
  const auto holder = rt::make<Graph>();
  screen->basePopCon->addChildAt(holder, 0);
  smallWin_ = rt::make<WarcraftSmallWin>();
  holder->addChild(smallWin_);
  return smallWin_;
}

const rt::Ref<FuliWin>& WarcraftPanel::fuliWin() { return made(fuliWin_, *this); }

bool WarcraftPanel::hasInit(bool tracker) {
  return tracker ? smallWin()->dic != nullptr : warcraftWin()->dic != nullptr;
}
bool WarcraftPanel::fuliHasInit() { return fuliWin()->dic != nullptr; }
void WarcraftPanel::showFuliWin() { fuliWin()->showModel(); }
void WarcraftPanel::showWarcraftWin(const task::TaskList& list) { warcraftWin()->showModel(list); }
void WarcraftPanel::showSmallWin(const task::TaskList& list) { smallWin()->showModel(list); }

void WarcraftPanel::closeModule(bool tracker) {
  if (tracker) return smallWin()->closeModel();
  warcraftWin()->closeModel();
}

}  // namespace kesra::warcraft
