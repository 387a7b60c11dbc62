/*
 * Carries out the board's reactions. The create notification builds the panel, proxy and mediator;
 * the later ones find that panel and hand it their record, or send a further notification.
 * Switching an automatic joining runs in a circle: the answer 20311 asks for the settings with
 * 10310, and the reply 20310 updates the window.
 */
#include "modules/dailyactivity/view/DailyActivityNotifications.h"

#include "data/model/MainType.h"
#include "engine/display/Sprite.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/SwapNoteStr.h"
#include "modules/dailyactivity/model/DailyActivityMessages.h"
#include "modules/dailyactivity/model/DailyActivityNote.h"
#include "modules/dailyactivity/model/DailyActivityProxy.h"
#include "modules/dailyactivity/view/DailyActivityMediator.h"
#include "modules/dailyactivity/view/DailyActivityPanel.h"
#include "modules/dailyactivity/view/DailyActivityWin.h"
#include "runtime/mvc/Facade.h"
#include "ui/basic/Requests.h"

namespace kesra::dailyactivity {

// Defined here and not in the header, so the header can do without the panel's type. A state that
// arrives before the panel exists is dropped.
template <class Record>
void StateNotification<Record>::pass(const rt::Ref<BasicVO>& state) {
  if (const auto board = panel<DailyActivityPanel>()) board->update(state);
}

// These instantiations give the linker pass for each record type; a new state notification with
// another record needs its own line here.
template class StateNotification<DailyBossVO>;
template class StateNotification<DailySiegeVO>;
template class StateNotification<DailyIslandsWarVO>;
template class StateNotification<DailyUnionBattleVO>;

DailyActivityPanelCreateNotification::DailyActivityPanelCreateNotification()
    : BasicNotification(DailyActivityNote::CREATE) {}

void DailyActivityPanelCreateNotification::execute(const rt::Ref<BasicVO>& record) {
  const auto request = record.as<CreatePanelVo>();
  if (!request) return;
  // The panel is made first because the mediator takes it in its constructor.
  const auto panel = rt::make<DailyActivityPanel>();
  request->root->addChild(panel);
  rt::facade().registerProxy(rt::make<DailyActivityProxy>());
  rt::facade().registerMediator(rt::make<DailyActivityMediator>(panel));
}

DailyActivityPanelShowNotification::DailyActivityPanelShowNotification() : BasicNotification(DailyActivityNote::SHOW) {}

void DailyActivityPanelShowNotification::execute(const rt::Ref<BasicVO>& record) {
  if (const auto board = panel<DailyActivityPanel>()) board->showOn(record);
}

DailyActivityNotification::DailyActivityNotification() : BasicNotification(DailyActivityNote::ENTER) {}

void DailyActivityNotification::execute(const rt::Ref<BasicVO>& record) {
  const auto choice = record.as<DailyActivityVO>();
  if (!choice) return;
  // Types 1 to 4 go on unchanged as the body, so 3 opens the activity window for the siege. Type 5
  // opens the live view, and other values do nothing.
  if (choice->type >= DailyActivityVO::kWorldBoss && choice->type <= DailyActivityVO::kIslandWar) {
    return rt::sendNotification(MainType::SHOW, choice->type, MainType::ACTIVITY);
  }
  if (choice->type == DailyActivityVO::kGuildBattle) rt::sendNotification(DailyActivityNote::GUILD_BATTLE);
}

OnRecieveMsg20310Notification::OnRecieveMsg20310Notification()
    : BasicNotification(SwapNoteStr::forMessage(MessageVO20310::kId)) {}

// The raw message is parsed into typed settings before the window sees them; without a panel they
// are dropped.
void OnRecieveMsg20310Notification::execute(const rt::Ref<BasicVO>& record) {
  const auto message = record.as<MessageVO>();
  if (!message) return;
  const auto settings = rt::make<MessageVO20310>();
  settings->parse(wire::body(message));
  if (const auto board = panel<DailyActivityPanel>()) board->wnd()->updateAutoFight(*settings);
}

OnRecieveMsg20311Notification::OnRecieveMsg20311Notification()
    : BasicNotification(SwapNoteStr::forMessage(MessageVO20311::kId)) {}

void OnRecieveMsg20311Notification::execute(const rt::Ref<BasicVO>& record) {
  const auto message = record.as<MessageVO>();
  if (!message) return;
  MessageVO20311 answer;
  answer.parse(wire::body(message));
  ValtekDebug::log("auto-join switched", answer.activityType(), answer.result());
  // The result is only logged. Asking again makes the window follow the server's settings, whether
  // or not the switch took effect.
  rt::sendNotification(DailyActivityNote::SEND_MESSAGE, rt::make<MessageVO10310>());
}

}  // namespace kesra::dailyactivity
