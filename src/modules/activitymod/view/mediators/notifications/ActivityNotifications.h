#pragma once

#include "ui/basic/BasicNotification.h"

namespace kesra::activitymod {

/// Opens a window: without a body or with a BtnStateVO the exciting activities, with an activity::ActionVO the one
/// it names.
class ActivityModPanelShowNotification : public BasicNotification {
 public:
  ActivityModPanelShowNotification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

/// Turns a parsed reply into an action for one window, then passes 20150, 20151 and 20157 on to the whole client.
/// The windows show the answers; the rewards of the module's own claims and gift codes are applied here, once,
/// whether a window is there to show them or not.
class ActivityMessageNotification : public BasicNotification {
 public:
  ActivityMessageNotification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

/// What a window asks of the rest of the client.
class ActivityActionNotification : public BasicNotification {
 public:
  ActivityActionNotification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

/// Sends an activity request. Notes the menu's claim of the mobile gift, whose answer no window shows.
class ActivitySendNotification : public SendMessageNotification {
 public:
  ActivitySendNotification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

}  // namespace kesra::activitymod
