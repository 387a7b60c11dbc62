/*
 * Gathers the notification objects through which the board reacts: showing its window, taking
 * event states, loading, sending requests, entering an activity and reading two server replies.
 * The constructor only registers them; the work is done in their execute methods.
 */
#include "modules/dailyactivity/view/DailyActivityMediator.h"

#include "modules/dailyactivity/model/DailyActivityNote.h"
#include "modules/dailyactivity/view/DailyActivityNotifications.h"
#include "modules/dailyactivity/view/DailyActivityPanel.h"

namespace kesra::dailyactivity {

DailyActivityMediator::DailyActivityMediator(const rt::Ref<DailyActivityPanel>& panel) : BasicMediator(NAME, panel) {
  registerNotification(rt::make<DailyActivityPanelShowNotification>());
  registerNotification(rt::make<WorldBossStateNotification>());
  registerNotification(rt::make<SiegeStateNotification>());
  registerNotification(rt::make<IslandsWarStateNotification>());
  registerNotification(rt::make<UnionBattleStateNotification>());
  // These two are given their notification names here, unlike the board's own objects, which set
  // theirs in their constructors.
  registerNotification(rt::make<LoadWinNotification>(DailyActivityNote::LOAD_WIN));
  registerNotification(rt::make<SendMessageNotification>(DailyActivityNote::SEND_MESSAGE));
  registerNotification(rt::make<DailyActivityNotification>());
  registerNotification(rt::make<OnRecieveMsg20310Notification>());
  registerNotification(rt::make<OnRecieveMsg20311Notification>());
}

}  // namespace kesra::dailyactivity
