#pragma once

#include "ui/basic/BasicEventListener.h"

namespace kesra::newmainmenu {

class NewMainMenuPanel;

/// While the secondary bar shows: keeps the tutorial's arrow away from gliding buttons, refreshes the menu every ten
/// seconds, and warns of the end of a consumption ranking.
class NewMainMenuOnFrameEventListener : public BasicEventListener {
 public:
  explicit NewMainMenuOnFrameEventListener(const rt::Ref<NewMainMenuPanel>& panel);

 protected:
  void handle(rt::Event&) override;

 private:
  void followMovement();
  void refresh();

  const rt::Weak<NewMainMenuPanel> panel_;
  bool m_bMove = true;
  /// When the refresh and the rankings' check are next due, on the device's clock.
  double m_NextTime = 0, m_NextOneTime = 0;
};

}  // namespace kesra::newmainmenu
