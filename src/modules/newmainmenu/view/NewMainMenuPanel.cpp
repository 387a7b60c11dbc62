/*
 * Builds the menu's four windows, replaces them on each `showOn`, and finds them by type name. A
 * window starts hidden and empty; its layout arrives later, which `areWindowsBuilt` checks, and
 * `refresh` passes it the scene row kept in the proxy's state.
 */
#include "modules/newmainmenu/view/NewMainMenuPanel.h"

#include <algorithm>

#include "data/model/MainType.h"
#include "modules/newmainmenu/model/NewMainMenuProxy.h"
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWnd.h"
#include "modules/newmainmenu/view/mainmenuleft/NewMainMenuLeftWnd.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWnd.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::newmainmenu {

// The root and the parent are set before `initialize`, so that events raised from then on can
// reach the panel.
template <class Window>
rt::Ref<Window> NewMainMenuPanel::addWindow() {
  const auto window = rt::make<Window>();
  window->setVisible(false);
  window->m_Root = this;
  addChild(window);
  window->initialize(nullptr);
  return window;
}

// Old windows go before new ones are made; on the first call the four handles are still empty and
// are skipped.
void NewMainMenuPanel::showOn(const rt::Ref<BasicVO>&) {
  for (const auto& window : windows()) {
    if (window) AutoAddListener::destoryDisplay(window);
  }
  setMouseEnabled(false);
  if (parent()) parent()->setMouseEnabled(false);
  mainButtonWnd_ = addWindow<NewMainButtonWnd>();
  mainMenuLeftWnd_ = addWindow<NewMainMenuLeftWnd>();
  secondaryButtonWnd_ = addWindow<NewSecondaryButtonWnd>();
  playerHeadWnd_ = addWindow<NewPlayerHeadWnd>();
  m_bAllLoadOK = false;
}

rt::Ref<MenuWindow> NewMainMenuPanel::windowOf(std::string_view type) const {
  if (type == MainType::MAINBUTTON) return mainButtonWnd_;
  if (type == MainType::SECONDARYBUTTON) return secondaryButtonWnd_;
  if (type == MainType::MENU_LEFT) return mainMenuLeftWnd_;
  if (type == MainType::PLAYERHEAD) return playerHeadWnd_;
  return nullptr;
}

// False before `showOn` too, when the handles are empty, and until the last window has its `dic`.
bool NewMainMenuPanel::areWindowsBuilt() const {
  return std::ranges::all_of(windows(), [](const auto& window) { return window && window->dic; });
}

// The scene row may be empty, and is passed on as it is.
void NewMainMenuPanel::refresh(const rt::Ref<MenuWindow>& window, int flag) {
  if (window) window->updateCurrFlagDisplay(NewMainMenuProxy::state().m_CurrSceneVO, flag);
}

std::array<rt::Ref<MenuWindow>, 4> NewMainMenuPanel::windows() const {
  return {mainButtonWnd_, mainMenuLeftWnd_, secondaryButtonWnd_, playerHeadWnd_};
}

}  // namespace kesra::newmainmenu
