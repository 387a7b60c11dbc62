/*
 * Translates notifications from the other modules into changes of the menu's windows. Many
 * handlers first record something in the shared menu state or in MainMenuManage and then refresh a
 * window, which draws from those records; the order matters. The flags in MainMenuManage work in
 * reverse: true hides a button. What arrives before the windows are loaded is either only recorded
 * or dropped, and onDelayRegistOK() announces the recorded scene again once everything has
 * registered.
 */
#include "modules/newmainmenu/view/mediator/ControlNotifications.h"

#include "data/model/MainType.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/utils/XMLHelper.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/newmainmenu/model/MenuRequests.h"
#include "modules/newmainmenu/model/NewMainMenuProxy.h"
#include "modules/newmainmenu/view/NewMainMenuPanel.h"
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWnd.h"
#include "modules/newmainmenu/view/mainmenuleft/NewMainMenuLeftWnd.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWnd.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "runtime/core/Clock.h"
#include "ui/utils/MenuManageVO.h"
#include "world/scene/role/CMD_MSG_RESTPLAYER_COORD.h"

namespace kesra::newmainmenu {
namespace {

/// The menu's four windows, and the NPC dialogue.
constexpr int kRegistrationsAwaited = 5;

/// The VIP gift waits on each day that has one, until it is claimed for that day.
bool hasVipAdvanceAward() {
  constexpr double kDayMs = 86'400'000;
  rt::LocalTime firstDay = rt::toLocalTime({role()->firstVipIntervalTime});
  // Days are counted from the midnight before the first VIP moment, so they change at midnight and
  // not at that hour. From Monday 18:00 to Wednesday 09:00 there are 57 hours since Monday's
  // midnight, 2.375 days, which makes today day 3.
  firstDay.hour = firstDay.minute = firstDay.second = 0;
  const int today = rt::toInt((rt::now().ms - rt::fromLocalTime(firstDay).ms) / kDayMs) + 1;
  const int lastClaimed = role()->vipDayInterval;
  // A player who has claimed nothing yet has a gift waiting even on a day without a row. After
  // that, today needs a row and must not be the day claimed last.
  return lastClaimed == 0 || (lastClaimed != today && XMLHelper::findData("CharacterSystem_VIPIntegralGift", today));
}

}  // namespace

void ControlNotifications::onInit() {
  panel_->showOn(nullptr);
  panel_->mainButtonWnd()->requestLayout(NewMainButtonWnd::kLayout, "interaction");
  panel_->mainMenuLeftWnd()->requestLayout(NewMainMenuLeftWnd::kLayout, "interaction");
  panel_->secondaryButtonWnd()->requestLayout(NewSecondaryButtonWnd::kLayout, "mainmenu");
  panel_->playerHeadWnd()->requestLayout(NewPlayerHeadWnd::kLayout, "mainmenu");
}

void ControlNotifications::onShow(const rt::Notification& note) {
  // Recorded even while the windows are still loading, because onDelayRegistOK() reads it later. A
  // note without a scene keeps the earlier one, whereas onManage() replaces it in any case.
  if (const auto scene = note.body.as<SceneButtonVO>()) NewMainMenuProxy::state().m_CurrSceneVO = scene;
  if (!panel_->m_bAllLoadOK) return;
  if (const auto window = panel_->windowOf(note.type)) {
    window->setVisible(true);
    // The head is shown here without a refresh; its refresh comes with the SHIP type below, which
    // in turn does not make it visible.
    if (note.type != MainType::PLAYERHEAD) panel_->refresh(window);
  } else if (note.type == MainType::SHIP) {
    panel_->refresh(panel_->playerHeadWnd());
  } else {
    // Types that belong to no window are treated as news for the bars; unknown ones fall through
    // without effect.
    showNews(note.type);
  }
}

void ControlNotifications::showNews(std::string_view type) {
  NewMainButtonWnd& bar = *panel_->mainButtonWnd();
  if (type == MenuNote::HAS_NEW_MAIL || type == MenuNote::NO_NEW_MAIL) {
    bar.setFlashing("emailSp.email", type == MenuNote::HAS_NEW_MAIL);
  } else if (type == MenuNote::HAS_NEW_UNION_MSG || type == MenuNote::NO_NEW_UNION_MSG) {
    NewMainMenuVO& state = NewMainMenuProxy::state();
    state.m_bUnionNotice = type == MenuNote::HAS_NEW_UNION_MSG;
    // The notice is stored first and the state then decides, because onGuildBonus() drives the
    // same flashing from another field. Passing the notice alone would let one overrule the other.
    bar.flashGuild(state.bUnionFlash());
  } else if (type == MenuNote::HAS_NEW_PRI_CHAT) {
    setPrivateChatWaiting(true);
  }
}

void ControlNotifications::setPrivateChatWaiting(bool waiting) {
  if (!panel_->mainButtonWnd()) return;
  // The tip on the friends button and the flashing in the main bar are switched together, so that
  // they cannot disagree.
  panel_->secondaryButtonWnd()->showPart("friendsBtnSp.friendTipMC", waiting);
  panel_->mainButtonWnd()->setFlashing("haoYouFriendsSp.haoYouFriends", waiting);
}

void ControlNotifications::onFriendStopShake() { setPrivateChatWaiting(false); }

void ControlNotifications::onHide(const rt::Notification& note) {
  // Hiding does not wait for m_bAllLoadOK; it is enough that the window exists.
  if (const auto window = panel_->windowOf(note.type)) window->setVisible(false);
}

void ControlNotifications::onManage(const rt::Notification& note) {
  NewMainMenuProxy::state().m_CurrSceneVO = note.body.as<SceneButtonVO>();
  if (!panel_->m_bAllLoadOK) return;
  panel_->mainButtonWnd()->setVisible(true);
  panel_->refresh(panel_->mainButtonWnd());
  panel_->secondaryButtonWnd()->setVisible(true);
  panel_->refresh(panel_->secondaryButtonWnd());
  panel_->secondaryButtonWnd()->update_concealBtn();
  panel_->refresh(panel_->playerHeadWnd());
  panel_->refresh(panel_->mainMenuLeftWnd());
}

void ControlNotifications::onDelayRegistOK() {
  // The first four registrations only count; the fifth starts the menu. If a window is added or
  // removed, kRegistrationsAwaited must change with it, or the start comes too early or not at
  // all.
  if (++registrations_ < kRegistrationsAwaited) return;
  // Showing everything clears the scene's row, so the scene is announced again afterwards.
  const auto scene = NewMainMenuProxy::state().m_CurrSceneVO;
  MainMenuManage::getInstance()->allShow();
  rt::sendNotification("startScript");
  if (scene) MenuManageVO::sendMenuManage(scene->SceneId);
}

void ControlNotifications::onTownShown() {
  // The bonus state is asked for only while its button is hidden, as it is after
  // onDailyBonusHide().
  if (MainMenuManage::getInstance()->dailyBonus_flag) {
    rt::sendNotification(MainType::SHOW, {}, MenuNote::GET_BONUS_STATE);
  }
  sendRequest<Msg10196SiegeSwitchStateMessageVO>();
  sendRequest<Msg10193WorldBossSwitchStateMessageVO>();
  sendRequest<Msg10222RequestUnionBattleStateMessageVO>();
  sendRequest<Msg10240IslandsBattleGetStateMessageVO>();
}

void ControlNotifications::onUpdateVIPAwardBtn() {
  const auto& bar = panel_->secondaryButtonWnd();
  if (!bar || !bar->isShowing()) return;
  // Negated because the flag hides the button. It must be set before the refresh that reads it.
  MainMenuManage::getInstance()->advanceVip_flag = !hasVipAdvanceAward();
  panel_->refresh(bar);
}

void ControlNotifications::onUpdateDailyActivityState() {
  if (!panel_->m_bAllLoadOK) return;
  NewMainMenuVO& state = NewMainMenuProxy::state();
  // The guild battle is derived from the role here, while the other three states are only read, so
  // their handlers must store them before asking for this update.
  // EventStateNotifications::onIslandWar does so.
  state.m_bUnionBattle = role()->unionBattleResult == Msg20222UnionBattleStateResultMessageVO::UnionState_Fighting;
  const bool anyRuns = state.m_bIslandBattle || state.m_bSeigeBoss || state.m_bUnionBattle || state.m_bWorldBoss;
  panel_->secondaryButtonWnd()->showPart("everydaySp.everydayActivity", anyRuns);
  // Only these two events have a hiding flag set here. This method does not refresh the bar
  // itself, so the notification goes out last, when both flags are current.
  MainMenuManage::getInstance()->worldBoss_flag = !state.m_bWorldBoss;
  MainMenuManage::getInstance()->seigeBoss_flag = !state.m_bSeigeBoss;
  rt::sendNotification(MenuNote::UPDATE_VIP_AWARD);
}

void ControlNotifications::onUpdateForcesState(const rt::Notification& note) {
  if (!panel_->m_bAllLoadOK) return;
  // The state comes as the notification's type, as text, and not in its body.
  panel_->secondaryButtonWnd()->showPart("InfluenceBattleSP.InfluenceBattleMC", note.type == "1" || note.type == "3");
}

void ControlNotifications::onFlagUnlocked(const rt::Notification& note) {
  // The body carries the unlocked flag, which is passed on so that the refresh knows which button
  // is new.
  panel_->refresh(panel_->mainButtonWnd(), rt::toInt(note.body));
  panel_->refresh(panel_->secondaryButtonWnd(), rt::toInt(note.body));
}

void ControlNotifications::onShipFlagOn() {
  constexpr int kAnyFlag = 1;
  panel_->refresh(panel_->playerHeadWnd(), kAnyFlag);
}

void ControlNotifications::onGotoBtnByName(const rt::Notification& note) {
  if (const auto& bar = panel_->mainButtonWnd()) bar->gotoBtnByName(rt::toText(note.body));
}

void ControlNotifications::onDailyBonusHide() {
  if (!panel_->secondaryButtonWnd()) return;
  // Hides the bonus button until onDailyBonusState() reports something to claim.
  MainMenuManage::getInstance()->dailyBonus_flag = true;
  panel_->refresh(panel_->secondaryButtonWnd());
}

void ControlNotifications::onCallOtherPlayer(const rt::Notification& note) {
  if (!panel_->playerHeadWnd()) return;
  const auto player = note.body.as<CMD_MSG_RESTPLAYER_COORD>();
  // Stored for the buttons of the card, which read the player from the state when clicked. It is
  // replaced even by null, so that they cannot act on the player shown before.
  NewMainMenuProxy::state().m_CurrOtherPlayer = player;
  panel_->playerHeadWnd()->displayOtherPlayer(player);
}

void ControlNotifications::onRoleBuff() { sendRequest<Msg10285RoleBuffMessageVO>(); }

// The settings window stores the switch too: the head's loudspeaker shows what was stored.
void ControlNotifications::onSoundSwitched() {
  if (const auto head = panel_->playerHeadWnd()) head->updateAll();
}

}  // namespace kesra::newmainmenu
