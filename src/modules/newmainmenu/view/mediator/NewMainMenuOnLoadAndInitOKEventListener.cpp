/*
 * Completes the menu's start-up in one pass, once the panel reports that its windows are built.
 * The pass enters the town, greets the player, sends a batch of requests, shows and refreshes the
 * windows, and finally grants the features due at the character's level. Requests leave without
 * waiting for answers, so no later step here may count on a reply. Character data comes from the
 * shared role object, and most effects on the menu travel as notifications to the mediator's
 * handlers.
 */
#include "modules/newmainmenu/view/mediator/NewMainMenuOnLoadAndInitOKEventListener.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/daily/DailyBonusMessages.h"
#include "data/model/daily/QuizMessages.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/utils/XMLHelper.h"
#include "mdata/message/Msg10273.h"
#include "mdata/message/UnionMessages.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/newmainmenu/model/MenuRequests.h"
#include "modules/newmainmenu/model/NewMainMenuProxy.h"
#include "modules/newmainmenu/view/NewMainMenuPanel.h"
#include "res/fetch/BackStageLoaderManager.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "ui/story/StoryFlag.h"
#include "ui/utils/MenuManageVO.h"
#include "world/effect/EffectHelper.h"
#include "world/screen/CoreHelper.h"

namespace kesra::newmainmenu {
namespace {

/// In the order in which their times are asked for, 167 and 168 twice.
constexpr int kTimedActivities[] = {83,  87,  113, 123, 124, 133, 200, 201, 202, 203, 216, 217, 231, 232,
                                    170, 175, 211, 212, 219, 167, 168, 213, 214, 134, 164, 174, 136, 138,
                                    139, 140, 141, 142, 143, 144, 209, 210, 153, 168, 167, 169, 171, 230};

/// The touch builds change over while the screen is black.
void enterTown() {
  if (isWebBuild()) return CoreHelper::getInstance()->enterScene();
  EffectHelper::sceneEffect()->colorScene(0x000000, {.alpha = 1, .inTime = 1s, .waitTime = 0.1s, .outTime = 2s});
  // The delay is the 1 s fade-in plus the 0.1 s hold, so the scene changes just before the black
  // begins to lift. Changing either of those times means changing this one. The call does not
  // block: on touch builds the rest of the start-up runs before the scene is entered.
  rt::after(1100ms, {CoreHelper::getInstance(), &CoreHelper::enterScene});
}

/// A new character gets its story instead of the activities.
void greetWithActivities() {
  if (role()->level() > 1) {
    rt::sendNotification(isWebBuild() ? ActivityNote::SHOW_PANEL : MenuNote::OPEN_ACTIVITY_LIST);
  } else {
    rt::sendNotification(ActivityNote::CLOSED);
    rt::sendNotification(ACTIVITY_SEND_MESSAGE, rt::make<MessageVO10150>());
  }
}

/// Asks how far the cross-server war has come. Unlike the war's own windows, the menu leaves the character id out.
void send10318() { wire::send(wire::message(10318, 0, 0)); }

void askForEventStates() {
  sendRequest<Msg10196SiegeSwitchStateMessageVO>();
  sendRequest<Msg10342ForcesSwitchStateMessageVO>();
  sendRequest<Msg10193WorldBossSwitchStateMessageVO>();
  sendRequest<Msg10222RequestUnionBattleStateMessageVO>();
  sendRequest<Msg10240IslandsBattleGetStateMessageVO>();
  sendRequest<Msg10285RoleBuffMessageVO>();
  sendRequest<Msg10283MessageVO>();
  rt::sendNotification(ACTIVITY_SEND_MESSAGE, rt::make<MessageVO10157>());
  wire::send(Msg10261::createMsg());
  wire::send(Msg10273::createMsg());
  wire::send(Msg10331::createMsg());
  wire::send(Msg10333::createMsg());
  // Unlike its neighbours, this message is handed over as the body of a notification, and it names
  // the character.
  rt::sendNotification(MenuNote::DAILY_BONUS_DATA, Msg10214::createMsg(role()->roleID()));
  send10318();
}

void askForActivityTimes() {
  for (const std::string_view name : {kSpringWheel, kFavourWheel, kJumpGame}) {
    // A name for which no activity is found is skipped, and the other names are still asked for.
    if (const auto id = activityNamed(name)) sendRequest(rt::make<Msg10304ActivityTimeMessageVO>(*id));
  }
  // Repeats are not filtered out: the 42 entries send 42 requests for 40 different ids.
  for (const int id : kTimedActivities) sendRequest(rt::make<Msg10304ActivityTimeMessageVO>(id));
}

void unlock(int flag) {
  // Makes the call repeatable: a flag that is already held is neither announced nor sent again, so
  // setAllLevelBtn can go through all the rows at each start.
  if (role()->hasFlag(flag)) return;
  // The bit is set before the notification goes out, so that its handlers already find the flag
  // granted.
  role()->flagBit()->setBitAt(flag, true);
  rt::sendNotification(MenuNote::FLAG_UNLOCKED, flag);
  sendMessage10145(flag);
}

/// Grants the features that the character's level has earned. A row lists them as "kind:flag;kind:flag".
void setAllLevelBtn() {
  for (const rt::Value& row : XMLHelper::getRows("CharacterSystem_CharacterFlag")) {
    // Skips the row instead of ending the loop, so the rows need not be sorted by level.
    if (rt::toInt(row["Character_lv"]) > role()->level()) continue;
    for (const std::string& entry : rt::text::split(rt::toText(row["Bounus"]), ";")) {
      const std::vector<std::string> halves = rt::text::split(entry, ":");
      // Only the second half is used: "1:25;1:30" unlocks 25 and then 30, whatever the kind. An
      // empty entry or one without a colon has no second half and is passed over.
      if (halves.size() > 1) unlock(rt::toInt(halves[1]));
    }
  }
}

}  // namespace

NewMainMenuOnLoadAndInitOKEventListener::NewMainMenuOnLoadAndInitOKEventListener(const rt::Ref<NewMainMenuPanel>& panel)
    : BasicEventListener(panel, NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK), panel_(panel) {}

void NewMainMenuOnLoadAndInitOKEventListener::handle(rt::Event&) {
  rt::sendNotification(MenuNote::DELAY_REGIST_OK);
  // The event can arrive before all windows exist; such a call ends here, having sent only
  // DELAY_REGIST_OK. Nothing below records that it has run, so another event after this point
  // would repeat the whole start-up.
  if (!panel_->areWindowsBuilt()) return;

  BackStageLoaderManager::getInstance()->start();
  enterTown();
  if (MainMenuManage::getInstance()->dailyBonus_flag) {
    rt::sendNotification(MainType::SHOW, {}, MenuNote::GET_BONUS_STATE);
  }
  greetWithActivities();
  askForEventStates();
  askForActivityTimes();
  rt::sendNotification(MenuNote::UPDATE_VIP_AWARD);
  // An id of zero or less means that there is no guild to ask about.
  if (const int guild = role()->unionID(); guild > 0) wire::send(UnionServe::getInstance()->sendCatchUnionData(guild));
  // Set ahead of showWindows, so that code reached by the SHOW notifications already sees the menu
  // as loaded.
  panel_->m_bAllLoadOK = true;
  showWindows();
  // Comes last because each new flag is announced at once, and by now the windows that may react
  // have been built and shown.
  setAllLevelBtn();
}

void NewMainMenuOnLoadAndInitOKEventListener::showWindows() {
  using namespace MainType;
  for (const char* type : {MAINBUTTON, SECONDARYBUTTON, MENU_LEFT, PLAYERHEAD, CHAT})
    rt::sendNotification(SHOW, {}, type);
  // A second loop, so that all windows have been shown before the first is refreshed. The chat is
  // shown above but not refreshed here.
  for (const char* type : {MAINBUTTON, SECONDARYBUTTON, PLAYERHEAD, MENU_LEFT}) panel_->refresh(panel_->windowOf(type));
  // Without a current scene there is no id to send, and the step is left out.
  if (const auto scene = NewMainMenuProxy::state().m_CurrSceneVO) MenuManageVO::sendMenuManage(scene->SceneId);
}

}  // namespace kesra::newmainmenu
