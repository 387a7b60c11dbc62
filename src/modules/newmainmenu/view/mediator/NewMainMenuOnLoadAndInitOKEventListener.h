#pragma once

#include "ui/basic/BasicEventListener.h"

namespace kesra::newmainmenu {

class NewMainMenuPanel;

/// Ends the start-up when the last of the menu's windows is set up: enters the town, asks the server for all that the
/// menu shows, and brings the menu on screen.
class NewMainMenuOnLoadAndInitOKEventListener : public BasicEventListener {
 public:
  explicit NewMainMenuOnLoadAndInitOKEventListener(const rt::Ref<NewMainMenuPanel>& panel);

 protected:
  void handle(rt::Event&) override;

 private:
  void showWindows();

  const rt::Weak<NewMainMenuPanel> panel_;
};

}  // namespace kesra::newmainmenu
