#pragma once

#include "ui/basic/BasicEventListener.h"

namespace kesra::newmainmenu {

class NewMainMenuPanel;

/// The hub through which the main screen opens every feature: each click on the menu bubbles up to here, and the widget
/// that was clicked selects the action.
class NewMainMenuOnMouseClickEventListener : public BasicEventListener {
 public:
  explicit NewMainMenuOnMouseClickEventListener(const rt::Ref<NewMainMenuPanel>& panel);

 protected:
  void handle(rt::Event& click) override;

 private:
  const rt::Weak<NewMainMenuPanel> panel_;
};

}  // namespace kesra::newmainmenu
