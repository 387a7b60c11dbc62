#pragma once

#include "ui/basic/BasicNotification.h"

namespace kesra::activitymod {

class ActivityClaims;

/// Opens a window: without a body or with a BtnStateVO the exciting activities, with an activity::ActionVO the one
/// it names.
class ActivityModPanelShowNotification : public BasicNotification {
 public:
  ActivityModPanelShowNotification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

/// Turns a parsed reply into an action for one window, then passes 20150, 20151 and 20157 on to the whole client.
class ActivityMessageNotification : public BasicNotification {
 public:
  explicit ActivityMessageNotification(rt::Ref<ActivityClaims> claims);
  void execute(const rt::Ref<BasicVO>& record) override;

 private:
  const rt::Ref<ActivityClaims> claims_;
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
  explicit ActivitySendNotification(rt::Ref<ActivityClaims> claims);
  void execute(const rt::Ref<BasicVO>& record) override;

 private:
  const rt::Ref<ActivityClaims> claims_;
};

}  // namespace kesra::activitymod
