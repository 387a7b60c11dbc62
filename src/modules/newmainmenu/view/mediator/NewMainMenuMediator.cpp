/*
 * Wires the main menu together at construction: incoming notifications are bound to one of two
 * handler objects, and three listeners are attached for clicks, loading and frames.
 * ControlNotifications takes the commands that steer the menu, while EventStateNotifications takes
 * the states and replies that other modules report. Much of what the listeners do is to send
 * notifications, several of which come straight back through the registrations made here. Both
 * handlers and all three listeners are given the same panel.
 */
#include "modules/newmainmenu/view/mediator/NewMainMenuMediator.h"

#include "data/model/MainType.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/daily/DailyBonusMessages.h"
#include "data/model/daily/QuizMessages.h"
#include "data/model/event/EventHelper.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/message/CrossServerWarState.h"
#include "mdata/message/UnionMessages.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/newmainmenu/model/MenuReplies.h"
#include "modules/newmainmenu/view/NewMainMenuPanel.h"
#include "modules/newmainmenu/view/mediator/ControlNotifications.h"
#include "modules/newmainmenu/view/mediator/EventStateNotifications.h"
#include "modules/newmainmenu/view/mediator/NewMainMenuOnFrameEventListener.h"
#include "modules/newmainmenu/view/mediator/NewMainMenuOnLoadAndInitOKEventListener.h"
#include "modules/newmainmenu/view/mediator/NewMainMenuOnMouseClickEventListener.h"
#include "ui/basic/ReplyCommand.h"
#include "ui/utils/PlayerSwitches.h"
#include "world/screen/SceneEventType.h"

namespace kesra::newmainmenu {

// The two handler objects are built in the initialiser list because the registrations in the body
// already bind to them.
NewMainMenuMediator::NewMainMenuMediator(const rt::Ref<NewMainMenuPanel>& panel)
    : BasicMediator(NAME, panel),
      control_(rt::make<ControlNotifications>(panel)),
      events_(rt::make<EventStateNotifications>(panel)) {
  using Control = ControlNotifications;
  registerNotification(SceneEventType::INIT_NEW_MAIN_MENU, {control_, &Control::onInit});
  registerNotification(SceneEventType::CALL_OTHER_PLAYERS, {control_, &Control::onCallOtherPlayer});
  // The window to show travels in the notification's type, not in its name, so this one entry
  // covers every window: the load listener alone sends SHOW five times in a row, each with a
  // different type.
  registerNotification(MainType::SHOW, {control_, &Control::onShow});
  registerNotification(MainType::HIDE, {control_, &Control::onHide});
  registerNotification(MainType::MAIN_MENU_MANAGE, {control_, &Control::onManage});
  registerNotification(MenuNote::DELAY_REGIST_OK, {control_, &Control::onDelayRegistOK});
  registerNotification(MenuNote::FLAG_UNLOCKED, {control_, &Control::onFlagUnlocked});
  registerNotification(MenuNote::SHIP_FLAG_ON, {control_, &Control::onShipFlagOn});
  registerNotification(MenuNote::ROLE_BUFF, {control_, &Control::onRoleBuff});
  registerNotification(MenuNote::UPDATE_DAILY_ACTIVITY, {control_, &Control::onUpdateDailyActivityState});
  registerNotification(MenuNote::UPDATE_FORCES, {control_, &Control::onUpdateForcesState});
  registerNotification(MenuNote::STOP_SHAKE, {control_, &Control::onFriendStopShake});
  registerNotification(MenuNote::DAILY_BONUS_HIDE, {control_, &Control::onDailyBonusHide});
  registerNotification(MainType::OPEN_MAINMENU_SOME_WIN, {control_, &Control::onTownShown});
  registerNotification(MenuNote::GOTO_BUTTON, {control_, &Control::onGotoBtnByName});
  registerNotification(MenuNote::UPDATE_VIP_AWARD, {control_, &Control::onUpdateVIPAwardBtn});
  registerNotification(PlayerSwitches::SOUND_SWITCHED, {control_, &Control::onSoundSwitched});

  using Events = EventStateNotifications;
  registerNotification(Msg20207::NOTE, {events_, &Events::onRankSalary});
  registerNotification(Msg30214::NOTE, {events_, &Events::onDailyBonusState});
  registerNotification(announcementOf<Msg20282DailyBonusResultMessageVO>(), {events_, &Events::onOnlineReward});
  registerNotification(MessageVO20150::NOTE, {events_, &Events::onActivityList});
  registerNotification(MessageVO20151::NOTE, {events_, &Events::onActivityClaim});
  registerNotification(MessageVO20157::NOTE, {events_, &Events::onGiftPacks});
  registerNotification(Msg20261::NOTE, {events_, &Events::onGuildBoss});
  registerNotification(MenuNote::ISLAND_WAR_STATE, {events_, &Events::onIslandWar});
  // Both quiz messages end in the same handler, so onQuiz has to cope with either of them.
  registerNotification(Msg20331::NOTE, {events_, &Events::onQuiz});
  registerNotification(Msg20332::NOTE, {events_, &Events::onQuiz});
  registerNotification(Msg20333::NOTE, {events_, &Events::onGuildBonus});
  // The names of these two are derived from the message id, so a sender has to derive them in the
  // same way to reach the handlers.
  registerNotification(SwapNoteStr::forMessage(M20318::kId), {events_, &Events::onCrossServerState});
  registerNotification(SwapNoteStr::forMessage(M30256::kId), {events_, &Events::onCrossServerStage});

  // The load listener sends DELAY_REGIST_OK and SHOW while it handles its event, so the handlers
  // above are registered before it is attached.
  watch(rt::make<NewMainMenuOnMouseClickEventListener>(panel));
  watch(rt::make<NewMainMenuOnLoadAndInitOKEventListener>(panel));
  watch(rt::make<NewMainMenuOnFrameEventListener>(panel));
  // A flag granted through EventHelper arrives as an event and not as a notification, so it takes
  // the detour through onFlagGranted.
  EventHelper::getInstance()->on(EventHelper::PLAYER_HEAD_PIRATE_SHIP, {this, &NewMainMenuMediator::onFlagGranted});
}

rt::Ref<NewMainMenuPanel> NewMainMenuMediator::panel() const { return viewComponent().cast<NewMainMenuPanel>(); }

// Passes the event's data on unchanged, so that it reaches ControlNotifications::onFlagUnlocked by
// the same path as the flags that the load listener unlocks. That listener sends the flag's number
// as the body, so the event has to carry the same.
void NewMainMenuMediator::onFlagGranted(const rt::DataEvent& event) {
  rt::sendNotification(MenuNote::FLAG_UNLOCKED, event.data);
}

}  // namespace kesra::newmainmenu
