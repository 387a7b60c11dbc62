/*
 * Registers the single notification object that builds the board when its create notification
 * arrives.
 */
#include "modules/dailyactivity/controller/DailyActivityCommand.h"

#include "modules/dailyactivity/view/DailyActivityNotifications.h"

namespace kesra::dailyactivity {

DailyActivityCommand::DailyActivityCommand() { registerNotification(rt::make<DailyActivityPanelCreateNotification>()); }

}  // namespace kesra::dailyactivity
