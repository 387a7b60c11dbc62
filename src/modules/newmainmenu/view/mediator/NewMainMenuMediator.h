#pragma once

#include "runtime/core/Event.h"
#include "ui/basic/BasicMediator.h"

namespace kesra::newmainmenu {

class ControlNotifications;
class EventStateNotifications;
class NewMainMenuPanel;

/// Connects the menu's panel with the notifications that drive it, and with its three listeners.
class NewMainMenuMediator : public BasicMediator {
 public:
  static constexpr char NAME[] = "NewMainMenuMediator";

  explicit NewMainMenuMediator(const rt::Ref<NewMainMenuPanel>& panel);

  rt::Ref<NewMainMenuPanel> panel() const;

 private:
  void onFlagGranted(const rt::DataEvent& event);

  const rt::Ref<ControlNotifications> control_;
  const rt::Ref<EventStateNotifications> events_;
};

}  // namespace kesra::newmainmenu
