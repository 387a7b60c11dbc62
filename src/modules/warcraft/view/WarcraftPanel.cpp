#include "modules/warcraft/view/WarcraftPanel.h"

#include "modules/warcraft/view/FuliWin.h"
#include "modules/warcraft/view/WarcraftSmallWin.h"
#include "modules/warcraft/view/WarcraftWin.h"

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
const rt::Ref<WarcraftSmallWin>& WarcraftPanel::smallWin() { return made(smallWin_, *this); }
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
