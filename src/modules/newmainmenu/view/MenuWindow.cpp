/*
 * Carries the steps common to the menu's windows: announcing that the layout is built and then set
 * up, finding widgets by key, and undoing it all at the end.
 */
#include "modules/newmainmenu/view/MenuWindow.h"

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/utils/ValtekDebug.h"

namespace kesra::newmainmenu {

void MenuWindow::showPart(std::string_view key, bool shown) const {
  if (const auto found = part(key)) found->setVisible(shown);
}

void MenuWindow::setGuideAnchor(std::string_view id, std::string_view key) const {
  role()->displayList->put(id, part(key));
}

// Each clip is first taken off the clock, so one that fails a test stays stopped. Clips without
// two ancestors keep their state.
void MenuWindow::flushAllMovieClipVisible() const {
  Juggler& clock = *FZObj::getInstance()->mJuggler;
  for (const auto& clip : m_MovieList) {
    const auto holder = clip->parent();
    if (!holder || !holder->parent()) continue;
    clock.remove(clip);
    if (visible() && clip->visible() && holder->visible() && holder->parent()->visible()) clock.add(clip);
  }
}

void MenuWindow::init() {
  BaseWin::init();
  ValtekDebug::log(winName(), dic);
  emit(NewMainMenuEvent::EVENT_WNDLOAD_OK, true);
}

void MenuWindow::announceInitialised() {
  // Read before the first emit, since a listener could change the parent and so make the second
  // emit wrong.
  const bool bubblesToPanel = static_cast<bool>(parent());
  emit(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, true);
  if (!bubblesToPanel) m_Root->emit(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, true);
}

void MenuWindow::terminate(const rt::Ref<BasicVO>&) {
  // Both lists are emptied before their loops run, so a second call finds nothing left to release.
  for (const auto& executor : std::exchange(executors_, {})) executor->release();
  for (const auto& clip : std::exchange(m_MovieList, {})) FZObj::getInstance()->mJuggler->remove(clip);
}

}  // namespace kesra::newmainmenu
