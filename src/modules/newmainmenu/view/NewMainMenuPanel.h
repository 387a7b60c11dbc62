#pragma once

#include <array>

#include "modules/newmainmenu/view/MenuWindow.h"
#include "ui/basic/BasicPanel.h"

namespace kesra::newmainmenu {

class NewMainButtonWnd;
class NewMainMenuLeftWnd;
class NewPlayerHeadWnd;
class NewSecondaryButtonWnd;

/// Holds the menu's four windows, also while they are hidden. It has none before `showOn`.
class NewMainMenuPanel : public BasicPanel {
 public:
  /// Makes the windows anew, hidden and unbuilt.
  void showOn(const rt::Ref<BasicVO>&) override;

  const rt::Ref<NewMainButtonWnd>& mainButtonWnd() const { return mainButtonWnd_; }
  const rt::Ref<NewMainMenuLeftWnd>& mainMenuLeftWnd() const { return mainMenuLeftWnd_; }
  const rt::Ref<NewSecondaryButtonWnd>& secondaryButtonWnd() const { return secondaryButtonWnd_; }
  const rt::Ref<NewPlayerHeadWnd>& playerHeadWnd() const { return playerHeadWnd_; }
  /// The window that a type of "show" or "hide" names; empty for any other type.
  rt::Ref<MenuWindow> windowOf(std::string_view type) const;
  bool areWindowsBuilt() const;

  /// Lets a window, if it exists, decide again which buttons the present scene shows.
  static void refresh(const rt::Ref<MenuWindow>& window, int flag = kNoFlag);

  /// Set once all four windows are built and the login burst is out.
  bool m_bAllLoadOK = false;

 private:
  std::array<rt::Ref<MenuWindow>, 4> windows() const;
  template <class Window>
  rt::Ref<Window> addWindow();

  rt::Ref<NewMainButtonWnd> mainButtonWnd_;
  rt::Ref<NewMainMenuLeftWnd> mainMenuLeftWnd_;
  rt::Ref<NewSecondaryButtonWnd> secondaryButtonWnd_;
  rt::Ref<NewPlayerHeadWnd> playerHeadWnd_;
};

}  // namespace kesra::newmainmenu
