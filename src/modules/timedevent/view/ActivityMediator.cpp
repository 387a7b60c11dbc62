/*
 * Runs the four timed combat events between the server, the panel's windows and the rest of the
 * client. Entering goes in steps: a request to enter, its answer, a request for the state, and the
 * state reply, which is stored and then opens or refreshes the window. Window actions become
 * requests or fight notifications, and the end or refusal of a fight restores the event's screen.
 * Leaving runs through `backCity`, which does nothing while a fight is on. Replies look for a
 * built window before updating it, as they may come when there is none.
 */
#include "modules/timedevent/view/ActivityMediator.h"

#include <cmath>

#include "data/model/MainType.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "mdata/message/Msg20238.h"
#include "mdata/message/UnionMessages.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/model/IslandWarSide.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/newmainmenu/model/MenuRequests.h"
#include "modules/timedevent/model/EventAnnouncements.h"
#include "modules/timedevent/view/ActivityEvent.h"
#include "modules/timedevent/view/ActivityPanel.h"
#include "modules/timedevent/view/BossWin.h"
#include "modules/timedevent/view/IslandWin.h"
#include "modules/timedevent/view/SiegeWin.h"
#include "runtime/mvc/Notification.h"
#include "ui/utils/ConstString.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/MenuManageVO.h"
#include "world/effect/EffectHelper.h"
#include "world/effect/SceneEffect.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/TransferMC.h"

namespace kesra::timedevent {
namespace {

using newmainmenu::MenuNote::BROADCAST;
using newmainmenu::MenuNote::SYSTEM_CHAT;

// Requests: form A is two zero words, form B one, form C two and a type.
void askA(int id) { wire::send(id, 0, 0); }
void askB(int id) { wire::send(id, 0); }
void askC(int id, int type) { wire::send(id, 0, 0, type); }

void chat(const std::string& text) { rt::sendNotification(SYSTEM_CHAT, text, "0,1,2"); }
void broadcast(const std::string& text) { rt::sendNotification(BROADCAST, text); }
void hideTracker() { rt::sendNotification(MainType::HIDE, {}, MainType::WARCRAFT_SMALL); }

// Makes a new record for each message, so nothing of an earlier one remains in it. What a reader
// does besides reading, such as showing a text, happens in this call; some handlers therefore call
// it and drop the result.
template <class Record>
rt::Ref<Record> readOf(const rt::Notification& note, void (Record::*reader)(DataStream&)) {
  auto record = rt::make<Record>();
  ((*record).*reader)(wire::body(note));
  return record;
}

// May be null, so callers test the record before they look at its result.
rt::Ref<fight::MsgGameData> fightOf(const rt::Notification& note) { return note.body.as<fight::MsgGameData>(); }

/// The world map's row of the event's map name, or -1.
int backMapId(std::string_view name) {
  for (const rt::Value& row : XMLHelper::getRows("SceneSystem_WorldMap")) {
    if (rt::toText(row["Map_Name"]) == name) return rt::toInt(row["Map_ID"]);
  }
  return -1;
}

// Indexed by event type; the empty entry at 0 is there because types start at 1, so `kSiege` (3)
// finds "焚城令". A name has to match the world map's `Map_Name` exactly, or `backMapId` gives -1.
constexpr std::string_view kMapNames[] = {"", "世界BOSS", "公会BOSS", "焚城令", "岛屿争夺战"};

// Guards the arrays indexed by type: 1 to 4 pass, 0 and 5 do not.
bool isEvent(int type) { return type >= kWorldBoss && type <= kIslandWar; }

}  // namespace

ActivityMediator::ActivityMediator(const rt::Ref<ActivityPanel>& panel) : BasicMediator(NAME, panel), panel_(panel) {
  using Self = ActivityMediator;
  // Binds a handler to the notification name that belongs to a message id.
  const auto reply = [this](int id, void (Self::*handler)(const rt::Notification&)) {
    registerNotification(SwapNoteStr::forMessage(id), {this, handler});
  };
  registerNotification(MainType::SHOW, {this, &Self::onShow});
  registerNotification(MainType::HIDE, {this, &Self::onHide});
  reply(20178, &Self::readEnterWorldBoss);
  reply(20180, &Self::readGetWorldBossState);
  reply(20181, &Self::readGetMyWorldBoss);
  reply(20182, &Self::readRevive);
  reply(20183, &Self::readBuyStrengthen);
  reply(20258, &Self::read20258);
  reply(20260, &Self::read20260);
  reply(20262, &Self::read20262);
  // Shares its handler with 20182: both revival answers are read alike and end the countdown in
  // the one window that the two bosses share.
  reply(20263, &Self::readRevive);
  reply(20197, &Self::read20197);
  reply(20199, &Self::read20199);
  reply(20200, &Self::read20200);
  reply(20201, &Self::read20201);
  reply(20202, &Self::read20202);
  reply(20203, &Self::read20203);
  reply(20233, &Self::read20233);
  reply(20240, &Self::read20240);
  reply(20235, &Self::read20235);
  reply(20236, &Self::read20236);
  reply(20238, &Self::read20238);
  reply(20239, &Self::read20239);
  reply(20269, &Self::read20269);
  reply(20271, &Self::read20271);
  reply(30229, &Self::read30229);
  reply(30230, &Self::read30230);
  reply(30231, &Self::read30231);
  reply(30232, &Self::read30232);
  reply(30238, &Self::read30238);
  reply(30242, &Self::read30242);
  reply(30247, &Self::read30247);
  registerNotification(MainType::RETURN_FIGHT_BOSS_OVER, {this, &Self::onBossOver});
  registerNotification(MainType::RETURN_FIGHT_SHIPBOSS_OVER, {this, &Self::onGuildBossOver});
  registerNotification(MainType::RETURN_FIGHT_SIEGE_OVER, {this, &Self::onSiegeOver});
  registerNotification(MainType::RETURN_FIGHT_ISLANDS_OVER, {this, &Self::onIslandOver});
  // The refusals 20188, 20266, 20204 and 20237 arrive under fight notification names instead of
  // their message ids, but their bodies are still read from the wire.
  registerNotification(MainType::RETURN_FIGHT_BOSS_ERROR, {this, &Self::read20188});
  registerNotification(MainType::RETURN_FIGHT_SHIPBOSS_ERROR, {this, &Self::read20266});
  registerNotification(MainType::RETURN_FIGHT_SIEGE_ERROR, {this, &Self::read20204});
  registerNotification(MainType::RETURN_FIGHT_ISLANDS_ERROR, {this, &Self::read20237});
  registerNotification(MainType::START_FIGHT_ISLANDS, {this, &Self::onIslandFightStart});
  registerNotification(fight::FightNote::RECORD_RECEIVED, {this, &Self::onFightRecord});
  registerNotification(fight::FightNote::SHOW_ISLAND_BUFFER, {this, &Self::onIslandBuffer});
  registerNotification(fight::FightNote::PLAYBACK_END, {this, &Self::onPlaybackEnd});
  registerNotification(fight::FightNote::STAGE_SHADED, {this, &Self::onStageShaded});
  panel->on(ActivityEvent::ACTIVITY_EVENT, {this, &Self::onAction});
}

// Opening, closing and leaving

void ActivityMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::ACTIVITY) return;
  // The tracker comes back in `backCity`, when the player returns to the town.
  hideTracker();
  sendShow(rt::toInt(note.body));
}

void ActivityMediator::onHide(const rt::Notification& note) {
  if (note.type != MainType::ACTIVITY) return;
  closeModule(rt::toInt(note.body));
  // Sent even when `closeModule` found no window to close or a fight kept it open.
  rt::sendNotification(newmainmenu::MenuNote::SEND_MESSAGE, rt::make<newmainmenu::Msg10285RoleBuffMessageVO>());
}

void ActivityMediator::sendShow(int type) {
  if (!isEvent(type)) return;
  // Set before the request goes out, because `showModule` drops a state for an event that is not
  // wanted.
  wanted_[type] = true;
  switch (type) {
    case kWorldBoss:
      return askA(10178);
    case kGuildBoss:
      return askA(10258);
    case kSiege:
      return askA(10197);
    // After `isEvent` only the island war is left. Its own flag has to be set as well, since
    // `isWanted` reads that one for the island and not `wanted_`.
    default:
      isShowIsland = true;
      return askA(10233);
  }
}

bool ActivityMediator::isWanted(int type) const { return type == kIslandWar ? isShowIsland : wanted_[type]; }

void ActivityMediator::showModule(int type) {
  // A state that comes after the player left opens nothing.
  if (!isWanted(type)) return;
  // Both bosses get the same window; the type passed along later tells it which of them to show.
  const rt::Ref<BaseWin> window = type == kSiege       ? rt::Ref<BaseWin>(panel_->siegeWin())
                                  : type == kIslandWar ? rt::Ref<BaseWin>(panel_->islandWin())
                                                       : rt::Ref<BaseWin>(panel_->bossWin());
  if (!window->dic) {
    // A state that comes while the layout is on its way waits for it: the build opens the window with the latest.
    if (std::exchange(building_[type], true)) return;
    // Records whose layout is being built. `closeModule` needs it to tell the two bosses apart in
    // their common window.
    activityType = type;
    const std::string_view layout = type == kSiege       ? TimedEventNote::SIEGE_LAYOUT
                                    : type == kIslandWar ? TimedEventNote::ISLAND_LAYOUT
                                                         : TimedEventNote::BOSS_LAYOUT;
    const std::string_view second = type == kSiege ? "siege" : "killboss";
    // Set before the layout is asked for, so that it is in place whenever the layout arrives. The
    // type is captured because `activityType` may name another event by then.
    window->setCallBack({this, [this, type](const rt::Value&) { callFromWin(type); }});
    rt::sendNotification(ConstString::ANALYSIS_XML, rt::ValueList{layout, second, {}, window});
    return;
  }
  // The layout is there, so the window only takes the newly stored state. The requests fetch what
  // that state lacks: the player's own standing and, for the siege and the island war, the
  // rankings.
  switch (type) {
    case kWorldBoss:
      askA(10181);
      return panel_->bossWin()->showModel(kWorldBoss, worldBossMsg);
    case kGuildBoss:
      askA(10262);
      return panel_->bossWin()->showModel(kGuildBoss, guildBossMsg);
    case kSiege:
      askA(10201);
      askB(10200);
      return panel_->siegeWin()->showModel(siegeMsg);
    default:
      askA(10269);
      askA(10238);
      askA(10239);
      return panel_->islandWin()->showModel(islandDownTime);
  }
}

void ActivityMediator::callFromWin(int type) {
  // Released first, so that the next state goes straight to the window instead of waiting for a
  // build.
  building_[type] = false;
  // The character's map becomes the event's own; `backMapId` gives -1 if no row has the name.
  role()->mapID = backMapId(kMapNames[type]);
  switch (type) {
    case kWorldBoss:
      // Takes the member and not a captured state: a newer reply may have replaced it while the
      // layout was loading.
      panel_->bossWin()->openInterface(kWorldBoss, worldBossMsg);
      return askA(10181);
    case kGuildBoss:
      panel_->bossWin()->openInterface(kGuildBoss, guildBossMsg);
      return askA(10262);
    case kSiege:
      panel_->siegeWin()->openInterface(siegeMsg);
      askA(10201);
      return askB(10200);
    default:
      // The side was set by reply 20233, before the state was asked for, so it is known when the
      // window opens.
      panel_->islandWin()->openInterface(fight::islandWarSide().isAttack, islandDownTime);
      askA(10269);
      askA(10238);
      return askA(10239);
  }
}

void ActivityMediator::closeModule(int type) {
  switch (type) {
    case kWorldBoss:
    case kGuildBoss:
      // A built window alone does not tell whose it is, as both bosses use it. Without the second
      // test, hiding the guild boss could close the world boss.
      if (panel_->builtBossWin() && activityType == type) backCity(type);
      return;
    case kSiege:
      if (panel_->builtSiegeWin()) backCity(type);
      return;
    case kIslandWar:
      if (panel_->builtIslandWin()) backCity(type);
      return;
    default:
      return;
  }
}

// Asks only windows that exist. For the bosses the answer is the same for either type, since they
// share the window.
bool ActivityMediator::isCurrentFight(int type) const {
  switch (type) {
    case kWorldBoss:
    case kGuildBoss:
      return panel_->builtBossWin() && panel_->builtBossWin()->getIsFight();
    case kSiege:
      return panel_->builtSiegeWin() && panel_->builtSiegeWin()->getIsFight();
    case kIslandWar:
      return panel_->builtIslandWin() && panel_->builtIslandWin()->getIsFight();
    default:
      return false;
  }
}

void ActivityMediator::backCity(int type) {
  // During a fight nothing is closed and the event stays wanted, so a later state can still
  // refresh its window.
  if (isCurrentFight(type)) return;
  // Cleared so that a state reply still on its way does not open the window again after the player
  // has left. The island war needs both flags cleared, as `sendShow` sets both.
  if (isEvent(type)) wanted_[type] = false;
  if (type == kIslandWar) isShowIsland = false;
  panel_->closeInterface(type);
  // The figures are shown again and the town's menu is asked for before `goHome` leaves the
  // event's scene.
  clearScene(true, EventScreen::kTown);
  if (const auto figures = SceneUtils::sceneRole()) figures->closeMove(false);
  // The gray is lifted only while a game scene exists for it to apply to.
  if (const auto effect = EffectHelper::sceneEffect(); effect && SceneUtils::gameScene()) effect->grayScene(false);
  SceneUtils::goHome();
  rt::sendNotification(TimedEventNote::ROLE_BUFF);
  // The chain tracker, which keeps away from the event's screens, stands in the town again with the chain it holds.
  rt::sendNotification(MainType::SHOW, {}, MainType::WARCRAFT_SMALL);
}

void ActivityMediator::clearScene(bool shown, int screen) {
  // Has to come before the portal is hidden below, because "*" takes in every figure. With `shown`
  // false, as before a fight, the portal needs no step of its own.
  if (const auto figures = SceneUtils::sceneRole()) figures->roleVisible(shown, "*");
  // The events' scenes have no portal: showing every figure again leaves hidden the one that their opening hid.
  if (const auto scene = SceneUtils::gameSceneInstance(); shown && screen != EventScreen::kTown && scene) {
    scene->transferMC->setVisible(false);
  }
  rt::sendNotification(MainType::MENU_MANAGE, rt::make<MenuManageVO>(screen));
}

// Step 1 goes with the start of an island fight, step 2 with its end or refusal. Without a built
// window the call does nothing.
void ActivityMediator::intoFight(int step) {
  if (const auto window = panel_->builtIslandWin()) window->jumpScene(step);
}

// The meaning of `sType` depends on the action: an event type for leaving and fighting, a choice
// of list for some refreshes, and join or quit for the attack queue.
void ActivityMediator::onAction(ActivityEvent& event) {
  switch (event.actionType) {
    case Action::kLeave:
      return backCity(event.sType);
    case Action::kAttackBoost:
      return askC(10183, 1);
    case Action::kCritBoost:
      return askC(10183, 2);
    case Action::kWorldBossRevive:
      return askA(10182);
    case Action::kGuildBossRevive:
      return askA(10263);
    case Action::kRefresh:
      if (event.sType == kWorldBoss) return askB(10180);
      if (event.sType == kGuildBoss) return askA(10260);
      // Here 3 and 4 are not event types, though `kSiege` and `kIslandWar` have the same numbers:
      // 3 asks for the siege's ranking and 4 for its state.
      if (event.sType == Action::kSiegeRanking) return askB(10200);
      if (event.sType == Action::kSiegeState) return askA(10199);
      return;
    case Action::kSiegeRevive:
      return askA(10202);
    case Action::kFight:
      // Returns before `clearScene`, because `onIslandFightStart` answers this notification and
      // clears the scene itself. The other three fights are cleared here.
      if (event.sType == kIslandWar) return rt::sendNotification(MainType::START_FIGHT_ISLANDS, event.monsterID);
      if (!isEvent(event.sType)) return;
      clearScene(false, EventScreen::kFight);
      if (event.sType == kWorldBoss) return rt::sendNotification(MainType::START_FIGHT_BOSS);
      if (event.sType == kGuildBoss) return rt::sendNotification(MainType::START_FIGHT_SHIPBOSS);
      // Only the siege is left at this point: the island war, both bosses and unknown types have
      // returned above.
      return rt::sendNotification(MainType::START_FIGHT_SIEGE, event.fightObj);
    case Action::kSiegeBuff:
      return askA(10203);
    case Action::kQueue:
    case Action::kQueueRefresh:
      return askA(10236);
    case Action::kIslandRevive:
      return askA(10271);
    case Action::kIslandRankings:
      askA(10239);
      return askB(10238);
    case Action::kJoinOrLeave:
      // The type goes to the server unchanged: 0 joins the queue, 1 leaves it.
      return askC(10235, event.sType);
    case Action::kAfterBuff:
      return askA(10201);
    default:
      return;
  }
}

// World boss

void ActivityMediator::readEnterWorldBoss(const rt::Notification& note) {
  auto& body = wire::body(note);
  int serial = 0, result = 0, map = 0;
  wire::read(body, serial, result);
  // Stops before the map word, which is read only after a success.
  if (result != 1) return (void)DisplayHelper::showInfoTxt("进入世界BOSS失败");
  wire::read(body, map);
  rt::sendNotification(TimedEventNote::ROLE_BUFF);
  // Entering opens no window yet; the state reply does that through `showModule`.
  askB(10180);
  clearScene(true, EventScreen::kBoss);
}

void ActivityMediator::readGetWorldBossState(const rt::Notification& note) {
  const auto state = readOf(note, &Msg20180::readMsg20180);
  if (state->isOpen == Msg20180::kOpen) {
    // Stored before the call, because `showModule` and the later build callback both read the
    // member and not the reply.
    worldBossMsg = state;
    return showModule(kWorldBoss);
  }
  // An event that is not open closes its window by the normal way out. With no window built, only
  // the screen set on entering has to be turned back to the town's.
  if (panel_->builtBossWin()) return closeModule(kWorldBoss);
  clearScene(true, EventScreen::kTown);
}

void ActivityMediator::readGetMyWorldBoss(const rt::Notification& note) {
  const auto own = readOf(note, &Msg20181::readMsg20181);
  // The character gets the counts even when no window is built to show them.
  role()->worldBossAttackBuffNum = own->buyAttackNum;
  role()->worldBossCritBuffNum = own->buyCriticalNum;
  if (const auto window = panel_->builtBossWin()) window->updataMyInfo(own);
}

void ActivityMediator::readRevive(const rt::Notification& note) {
  const auto answer = readOf(note, &Msg20182::readMsg20182);
  // A refused revival leaves the countdown in the window running.
  if (answer->result != Msg20182::kRevived) return;
  if (const auto window = panel_->builtBossWin()) window->clearReviveTime();
}

void ActivityMediator::readBuyStrengthen(const rt::Notification& note) {
  const auto answer = readOf(note, &Msg20183::readMsg20183);
  if (answer->result != Msg20183::kBought) return;
  if (const auto window = panel_->builtBossWin()) window->changeBuffTips(*answer);
}

void ActivityMediator::onBossOver(const rt::Notification& note) {
  // Comes first, so that the window's controls are back whichever way the result leads.
  if (const auto window = panel_->builtBossWin()) window->visibleUI(true);
  const auto record = fightOf(note);
  // Result 1 takes the player home. Any other result, or a missing record, keeps him at the boss:
  // the state is asked for again and the event's screen restored.
  if (record && record->m_GameResult == 1) {
    backCity(kWorldBoss);
  } else {
    askA(10194);
    askB(10180);
    clearScene(true, EventScreen::kBoss);
  }
  CompanionData::showGeneralPower();
}

void ActivityMediator::read20188(const rt::Notification& note) {
  readOf(note, &Msg20188::read20188);
  // Undoes what `onAction` did before the fight was asked for: the figures are shown again and the
  // menu changes from the fight's layout to the boss's.
  clearScene(true, EventScreen::kBoss);
  if (const auto window = panel_->builtBossWin()) window->visibleUI(true);
}

// Guild boss

void ActivityMediator::read20258(const rt::Notification& note) {
  auto& body = wire::body(note);
  if (Msg20258::readMsg20258(body) != 1) return (void)DisplayHelper::showInfoTxt("进入公会BOSS战失败！");
  wire::read<std::uint32_t>(body);
  // Closes the guild window, so that it does not stay open over the event.
  rt::sendNotification(MainType::HIDE, {}, MainType::UNION);
  askA(10260);
  clearScene(true, EventScreen::kBoss);
}

void ActivityMediator::read20260(const rt::Notification& note) {
  const auto state = readOf(note, &Msg20260::readMsg20260);
  if (state->isBoss == Msg20260::kPresent) {
    // Kept in a member of its own, so the two bosses' states do not overwrite each other although
    // their window is shared.
    guildBossMsg = state;
    showModule(kGuildBoss);
  } else if (panel_->builtBossWin()) {
    closeModule(kGuildBoss);
  } else {
    clearScene(true, EventScreen::kTown);
  }
  // Sent after every state, whether the boss is present or not. The pushes 30229 and 30230 end
  // with the same request.
  wire::send(Msg10261::createMsg());
}

void ActivityMediator::read20262(const rt::Notification& note) {
  const auto own = readOf(note, &Msg20262::readMsg20262);
  if (const auto window = panel_->builtBossWin()) window->updataMyInfo(own);
}

void ActivityMediator::onGuildBossOver(const rt::Notification& note) {
  if (const auto window = panel_->builtBossWin()) window->visibleUI(true);
  const auto record = fightOf(note);
  // Follows the world boss's path with the guild boss's own requests: result 1 goes home, anything
  // else asks for 10267 and the state again.
  if (record && record->m_GameResult == 1) {
    backCity(kGuildBoss);
  } else {
    askA(10267);
    askA(10260);
    clearScene(true, EventScreen::kBoss);
  }
  CompanionData::showGeneralPower();
}

void ActivityMediator::read20266(const rt::Notification& note) {
  readOf(note, &Msg20266::readMsg20266);
  clearScene(true, EventScreen::kBoss);
  if (const auto window = panel_->builtBossWin()) window->visibleUI(true);
}

// Siege

void ActivityMediator::read20197(const rt::Notification& note) {
  auto& body = wire::body(note);
  if (Msg20197::readMsg20197(body) != 1) return (void)DisplayHelper::showInfoTxt("进入焚城令失败！");
  wire::read<std::uint32_t>(body);
  askA(10199);
  clearScene(true, EventScreen::kSiege);
}

void ActivityMediator::read20199(const rt::Notification& note) {
  const auto state = readOf(note, &Msg20199::readMsg20199);
  if (state->isOpen == Msg20199::kOpen) {
    // Stored first, for the same reason as the bosses' states: a build that ends later opens the
    // window with this member.
    siegeMsg = state;
    return showModule(kSiege);
  }
  if (panel_->builtSiegeWin()) return closeModule(kSiege);
  clearScene(true, EventScreen::kTown);
}

void ActivityMediator::read20200(const rt::Notification& note) {
  const auto ranking = readOf(note, &Msg20200::readMsg20200);
  if (const auto window = panel_->builtSiegeWin()) {
    // A reply that ended early comes here too, so the faction scores may be empty while the
    // ranking is filled.
    window->updataRank(*ranking);
    window->updataForce(*ranking);
  }
}

void ActivityMediator::read20201(const rt::Notification& note) {
  const auto own = readOf(note, &Msg20201::readMsg20201);
  if (const auto window = panel_->builtSiegeWin()) window->updataMyInfo(*own);
}

void ActivityMediator::read20202(const rt::Notification& note) {
  // Has the layout of the bosses' revival answer, but needs a handler of its own because the
  // countdown stands in the siege's window.
  const auto answer = readOf(note, &Msg20182::readMsg20182);
  if (answer->result != Msg20182::kRevived) return;
  if (const auto window = panel_->builtSiegeWin()) window->clearReviveTime();
}

void ActivityMediator::read20203(const rt::Notification& note) {
  const auto answer = readOf(note, &Msg20203::readMsg20203);
  if (answer->result != Msg20203::kClaimed) return;
  // The counterpart of the call in `read30238`, which passes the push and true; once the buff is
  // claimed, there is none to pass.
  if (const auto window = panel_->builtSiegeWin()) window->changeBuff(nullptr, false);
}

void ActivityMediator::onSiegeOver(const rt::Notification& note) {
  if (const auto window = panel_->builtSiegeWin()) window->visibleUI(true);
  askA(10205);
  const auto record = fightOf(note);
  askA(10199);
  // Unlike the boss fights, no result leads home from here: the player returns to the siege's
  // screen, and the state reply decides whether it closes. Only the ranking request depends on the
  // result, being left out for 1.
  if (!record || record->m_GameResult != 1) askB(10200);
  clearScene(true, EventScreen::kSiege);
  CompanionData::showGeneralPower();
}

void ActivityMediator::read20204(const rt::Notification& note) {
  // The record is dropped because its reader has already shown the reason: code 2, for example,
  // gives "boss已死".
  readOf(note, &Msg20204::readMsg20204);
  clearScene(true, EventScreen::kSiege);
  if (const auto window = panel_->builtSiegeWin()) window->visibleUI(true);
}

// Island war

void ActivityMediator::read20233(const rt::Notification& note) {
  const auto answer = readOf(note, &Msg20233::readMsg20233);
  switch (answer->result) {
    case Msg20233::kRefused:
      DisplayHelper::showInfoTxt("进入岛屿争夺战失败！");
      return;
    case Msg20233::kAttacker:
    case Msg20233::kDefender:
      // Has to be set before the state is asked for: that reply can open the window, which takes
      // the side from here.
      fight::islandWarSide().isAttack = answer->result == Msg20233::kAttacker;
      askA(10240);
      return clearScene(true, EventScreen::kIsland);
    default:
      return;
  }
}

void ActivityMediator::read20240(const rt::Notification& note) {
  auto& body = wire::body(note);
  int serial = 0, character = 0, open = 0;
  double downTime = 0;
  // Read by hand and not with `readOf`, because the first four values are also passed on in the
  // relay at the end.
  wire::read(body, serial, character, open, wire::i64(downTime));
  IslandTimes times;
  wire::read(body, times.openDownTime, times.buyBackNum);
  times.landDownTime = downTime;
  if (open == 1) {
    // Only an open war replaces the stored times; a closed one leaves the last ones in place.
    islandDownTime = times;
    showModule(kIslandWar);
  } else if (panel_->builtIslandWin()) {
    closeModule(kIslandWar);
  } else if (isShowIsland) {
    // The reply is relayed to the main menu as well, so it may concern a player who never asked to
    // enter; his screen is left alone.
    clearScene(true, EventScreen::kTown);
  }
  rt::ValueMap state;
  state.set("playerSerialNum", serial);
  state.set("playerID", character);
  state.set("open", open);
  state.set("downTime", downTime);
  // Goes out whether the war is open or not, and with or without a window, so its listeners learn
  // of both.
  rt::sendNotification(TimedEventNote::ISLAND_STATE, std::move(state));
}

void ActivityMediator::read20235(const rt::Notification& note) {
  const auto answer = readOf(note, &Msg20235::readMsg20235);
  if (answer->result != Msg20235::kDone) return;
  // The answer does not say whether joining or leaving was asked for; the window is only told that
  // the request went through.
  if (const auto window = panel_->builtIslandWin()) window->joinOrLeaveAttackRank();
}

void ActivityMediator::read20236(const rt::Notification& note) {
  const auto queue = readOf(note, &Msg20236::readMsg20236);
  // The boss is handed over as a pointer into `queue`, which this function holds, so it is good
  // for the length of the call.
  if (const auto window = panel_->builtIslandWin())
    window->updataAttackRankInfo(queue->baseCharacterList, &queue->boss);
}

void ActivityMediator::read20238(const rt::Notification& note) {
  const auto ranking = Msg20238::readMsg20238(wire::body(note));
  std::vector<IslandRoleRank> guilds;
  for (const auto& entry : ranking->guildRankList) {
    ValtekDebug::log("island guild", entry.guildId, entry.guildName, entry.quality, entry.forces, entry.guildPoint);
    // Guild entries are put into the member ranking's type, the guild's id in `roleID`, so the
    // window gets both rankings in one form.
    guilds.push_back({entry.guildId, entry.guildName, entry.quality, entry.forces, entry.guildPoint});
  }
  if (const auto window = panel_->builtIslandWin()) window->updataGuildRank(std::move(guilds));
  // Passed on even without an island window, since the guild window listens for it too.
  rt::sendNotification(Msg20238::NOTE, ranking);
}

void ActivityMediator::read20239(const rt::Notification& note) {
  const auto ranking = readOf(note, &Msg20239::readMsg20239);
  if (const auto window = panel_->builtIslandWin()) window->updataRoleRankAndBoss(*ranking);
}

void ActivityMediator::read20269(const rt::Notification& note) {
  const auto own = readOf(note, &Msg20269::readMsg20269);
  if (const auto window = panel_->builtIslandWin()) window->updataMyInfo(*own);
}

void ActivityMediator::read20271(const rt::Notification& note) {
  const auto answer = readOf(note, &Msg20271::readMsg20271);
  // The reader has already shown the text and, on success, updated the purse; what is left is to
  // end the countdown.
  if (answer->result != Msg20182::kRevived) return;
  if (const auto window = panel_->builtIslandWin()) window->clearReviveTime();
}

void ActivityMediator::onIslandFightStart(const rt::Notification&) {
  // The figures are hidden and the fight's menu set before the window is moved to its first step.
  clearScene(false, EventScreen::kFight);
  intoFight(1);
}

void ActivityMediator::onIslandOver(const rt::Notification&) {
  intoFight(2);
  const auto window = panel_->builtIslandWin();
  if (window) window->visibleUI(true);
  // `fightOver` comes from `onFightRecord`, not from this notification, so the record has to have
  // arrived before. Result 1 asks for the queue, any other for 10290.
  askA(fightOver ? 10236 : 10290);
  if (window) window->updataWinOrLose(fightOver ? 1 : 2);
  // Everything the window shows may have changed in the fight: the player's state, both rankings
  // and the times. The reply to 10240 also refreshes the window, or closes it if the war has ended
  // meanwhile.
  for (const int id : {10269, 10238, 10239, 10240}) askA(id);
  clearScene(true, EventScreen::kIsland);
  CompanionData::showGeneralPower();
}

void ActivityMediator::read20237(const rt::Notification& note) {
  const auto refusal = readOf(note, &Msg20237::readMsg20237);
  clearScene(true, EventScreen::kIsland);
  intoFight(2);
  if (const auto window = panel_->builtIslandWin()) {
    window->updataWinOrLose(1);
    // This refusal carries the queue but no boss, so null is passed where `read20236` has one.
    window->updataAttackRankInfo(refusal->baseCharacterList, nullptr);
  }
}

void ActivityMediator::onIslandBuffer(const rt::Notification& note) {
  const auto window = panel_->builtIslandWin();
  if (!window) return;
  // A map as the body shows the icon with the opponent's "otherVIP"; any other body, an empty one
  // included, hides it.
  if (note.body.isMap()) return window->buffIconShow(true, rt::toInt(note.body["otherVIP"]));
  window->buffIconShow(false);
}

void ActivityMediator::onStageShaded(const rt::Notification& note) {
  // Concerns only the island war; without its window the notification is ignored.
  if (const auto window = panel_->builtIslandWin()) window->shadeFightIcons(static_cast<bool>(note.body));
}

void ActivityMediator::onPlaybackEnd(const rt::Notification&) {
  if (const auto window = panel_->builtIslandWin()) window->hideFightIcons();
}

// Every fight record

void ActivityMediator::onFightRecord(const rt::Notification& note) {
  // Done for every fight, even when the body turns out to hold no record.
  hideTracker();
  const auto record = fightOf(note);
  if (!record) return;
  double experience = record->m_RewardExp;
  // A stage reward of 0 or less is left out, so it cannot lower the sum: 120 with a stage reward
  // of 30 gives 150, with -1 it stays 120.
  if (record->m_StageRewardExp > 0) experience += record->m_StageRewardExp;
  // The fraction is cut off, not rounded: 150.7 is credited as 150.
  CompanionData::changeGeneralExp(std::trunc(experience));
  if (const auto window = panel_->builtIslandWin()) {
    // Kept for `onIslandOver`, which gets no result of its own from its notification. It changes
    // only while an island window is built.
    fightOver = record->m_GameResult == 1;
    window->updataWinOrLose(fightOver ? 1 : 2);
  }
}

// Pushes

void ActivityMediator::read30229(const rt::Notification& note) {
  // The record is a temporary that lives until the whole statement ends, so the announcement can
  // take it by reference.
  chat(EventAnnouncements::guildBossSummoned(*readOf(note, &Msg30229::readMsg30229)));
  wire::send(Msg10261::createMsg());
}

void ActivityMediator::read30230(const rt::Notification& note) {
  const auto push = readOf(note, &Msg30230::readMsg30230);
  if (push->isKill == 1) {
    // Sent as a notification and not as a direct call, so `onHide` also makes its request for the
    // character's buffs. The window closes only if it shows the guild boss.
    rt::sendNotification(MainType::HIDE, int{kGuildBoss}, MainType::ACTIVITY);
    chat(EventAnnouncements::guildBossKilled(*push));
    broadcast(EventAnnouncements::guildBossLastHit(*push));
  }
  wire::send(Msg10261::createMsg());
}

void ActivityMediator::read30231(const rt::Notification& note) {
  const auto push = readOf(note, &Msg30231::readMsg30231);
  if (push->isKill == 1) {
    rt::sendNotification(MainType::HIDE, int{kWorldBoss}, MainType::ACTIVITY);
    broadcast(EventAnnouncements::worldBossLastHit(*push));
  }
  // Outside the kill test: the top three are announced for a boss that survived too, unless there
  // is no ranking.
  if (const auto text = EventAnnouncements::worldBossTopThree(*push); !text.empty()) chat(text);
}

void ActivityMediator::read30232(const rt::Notification& note) {
  const auto push = readOf(note, &Msg30232::readMsg30232);
  DisplayHelper::showInfoTxt("焚城令已关闭");
  // Ends in `backCity`, so a player who is still fighting keeps his window; the state asked for
  // after the fight can close it then.
  rt::sendNotification(MainType::HIDE, int{kSiege}, MainType::ACTIVITY);
  if (const auto text = EventAnnouncements::siegeTopThree(*push); !text.empty()) chat(text);
}

void ActivityMediator::read30238(const rt::Notification& note) {
  const auto push = readOf(note, &Msg30238::readMsg30238);
  broadcast(EventAnnouncements::moraleBuff(*push));
  // The window gets the reference itself, so the push stays alive if the window keeps it. The
  // broadcast above goes out with or without a window.
  if (const auto window = panel_->builtSiegeWin()) window->changeBuff(push, true);
}

void ActivityMediator::read30242(const rt::Notification& note) {
  chat(EventAnnouncements::encounterTopTen(*readOf(note, &Msg30242::readMsg30242)));
}

void ActivityMediator::read30247(const rt::Notification& note) {
  broadcast(EventAnnouncements::killStreak(*readOf(note, &Msg30247::readMsg30247)));
}

}  // namespace kesra::timedevent
