/*
 * Carries one fight from its start notification to its return notification. Starts and refusals
 * arrive through tables of handlers; the request goes out once the view is up, and playback waits
 * until both the battlefield layout and the record have come, in whichever order. m_FightMain
 * marks that a fight is on: openView sets it, closeView empties it, and handlers that can run late
 * test it first. The ways out meet in onRelease, which forgets the fight before it tells the
 * module that asked.
 */
#include "modules/fight/controller/FightMsgAndCompMediator.h"

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/reward/BonusResult.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/ShipSheets.h"
#include "data/utils/XMLHelper.h"
#include "mdata/MsgID.h"
#include "mdata/SwapHooks.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/fight/controller/FightScreen.h"
#include "modules/fight/controller/StartRoutes.h"
#include "modules/fight/model/FightMsgAndDataProxy.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/model/FightRequests.h"
#include "modules/fight/model/FightResources.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/playback/FightFlowLogicEvent.h"
#include "modules/fight/playback/FlowLogicController.h"
#include "modules/fight/view/AppRoot.h"
#include "modules/fight/view/FightContainer.h"
#include "modules/fight/view/FightGUIWnd.h"
#include "modules/fight/view/FightMain.h"
#include "modules/fight/view/FightTipsWnd.h"
#include "modules/fight/view/LoadingManager.h"
#include "modules/fight/view/LoadingWnd.h"
#include "res/animation/GameResXMLManager.h"
#include "res/loading/ResMediator.h"
#include "res/request/ActionVO.h"
#include "res/request/ResVO.h"
#include "res/version/LevelFileManager.h"
#include "runtime/codec/Xml.h"
#include "runtime/core/Log.h"
#include "runtime/display/Picture.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/story/PlotHelper.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/MenuManageVO.h"
#include "ui/utils/SoundManager.h"
#include "world/effect/AlphaOutSceneEffect.h"
#include "world/effect/GlassSceneEffect.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/screen/SceneEventType.h"

namespace kesra::fight {
namespace {

constexpr char kLayoutKey[] = "get_fightintf", kLayoutAnswer[] = "get_fightintf_back";

// Server message on the left, notification for the module that asked on the right. The captures
// are not here, because one reply carries both their acceptance and their refusal; onCaptureReply
// reads it.
constexpr std::pair<int, std::string_view> kRefusals[] = {
    {MsgID::MSG_DB2F2C_PVE_GAME_START_ERROR, MainType::RETURN_FIGHT_PVE_ERROR},
    {MsgID::MSG_WORLD_BOSS_GAME_START_ERROR, MainType::RETURN_FIGHT_BOSS_ERROR},
    {FightRequest::kSiegeRefusal, MainType::RETURN_FIGHT_SIEGE_ERROR},
    {FightRequest::kIslandWarRefusal, MainType::RETURN_FIGHT_ISLANDS_ERROR},
    {FightRequest::kGuildBossRefusal, MainType::RETURN_FIGHT_SHIPBOSS_ERROR},
};

// The file comes back as the kLayoutAnswer notification, which onLayout handles.
void requestBattlefieldLayout() {
  const auto request = ResVO::createResLoad(kLayoutKey);
  request->fileType = FileType::kXml;
  request->setFilePath("xml/fightintf.xml");
  request->send();
}

/// These fights are played over the town, whose people make room.
bool clearsTown(const FightStart& start) { return start.typeSceneFastOnhook == StartKind::Arena || start.bReplay; }

void showTownspeople(bool shown) {
  const auto scene = SceneUtils::gameScene();
  if (!scene) return;
  shown ? scene->sceneRole()->startOSD() : scene->sceneRole()->stopOSD();
  scene->layerVisible(shown, "role");
}

void closeWalking(bool closed) {
  if (const auto roles = SceneUtils::sceneRole()) roles->closeMove(closed);
}

/// Stands in for a refusal: the usual head, then words that are no reason of the server's. The island war's refusal
/// has no reason but the fight queue where the others have theirs, so its stand-in asks for nobody and holds an empty
/// queue: a count read from the others' words would run past the end.
rt::Ref<MessageVO> refusalWithoutReason(std::string_view errorNotification) {
  const auto character = XMLHelper::getRoleData();
  const int roleID = character ? character->roleID() : 0;
  auto refusal = errorNotification == MainType::RETURN_FIGHT_ISLANDS_ERROR
                     ? wire::message(0, 0, roleID, -1, std::uint32_t{0})
                     : wire::message(0, 0, roleID, -1, -1);
  refusal->contentData.setPosition(0);
  return refusal;
}

/// As long as a connect may take.
rt::Millis recordPatience() {
  // A setting of 0 or below counts as not configured and gives the default of SwapSettings; 5000
  // would give 5000 ms.
  const int configured = clientConfig()->socketTimeout;
  return rt::Millis(configured > 0 ? configured : SwapSettings{}.socketTimeout);
}

/// The rewards are booked only now. They add their silver to a total that already holds it, so that is set again.
void settle(MsgGameData& record) {
  if (const auto character = XMLHelper::getRoleData()) {
    BonusResult::showBonusRtips(record.m_BonusList, /*tipsShow=*/false);
    // Must follow the booking. If the total is 500 with a reward of 20 already in it, booking
    // makes it 520, and this line puts it back to 500.
    if (record.countsForCharacter()) character->silver = record.finalSilver();
  }
  SoundManager::instance()->StopBgm(record.m_CurrPlayingBGM);
}

}  // namespace

// The flow controller is given the loading manager, and members are initialised in the order of
// their declaration, so m_LoadingManager has to stay declared above m_FlowController.
FightMsgAndCompMediator::FightMsgAndCompMediator(const rt::Ref<Sprite>& fightLayer, rt::Ref<FightMsgAndDataProxy> proxy)
    : Mediator(NAME, fightLayer),
      m_MsgProxy(std::move(proxy)),
      m_LoadingManager(rt::make<LoadingManager>()),
      m_FlowController(rt::make<FlowLogicController>(m_LoadingManager)) {
  using Self = FightMsgAndCompMediator;
  listenToStarts();
  listenToRefusals();
  listen(SwapNoteStr::forMessage(MsgID::G2DB2F2CGameResultMessage), {this, &Self::onRecordPush});
  listen(FightNote::RECORD_RECEIVED, {this, &Self::startPlaybackWhenReady});
  listen(FightNote::NO_FIGHT_DATA, {this, &Self::onNoFightData});
  listen(FightNote::BAD_FIGHT_DATA, {this, &Self::onBadFightData});
  listen(kLayoutAnswer, {this, &Self::onLayout});
  listen(ResMediator::UPDATE_LOADING_INFO, {this, &Self::onLoadingProgress});

  // The manager and the controller live as long as the mediator and serve fight after fight, so
  // they are hooked up once here. The view is made anew for each fight, and openView hooks that
  // up.
  m_LoadingManager->eventDispatcher()->on(FightFlowLogicEvent::UPDATE_LOADING_VALUE, {this, &Self::onLoadingValue});
  m_FlowController->on(FightFlowLogicEvent::DIE_POINT, {this, &Self::onDiePoint});
  m_FlowController->m_OnAllFlowEnd = {this, &Self::onAllFlowEnd};
}

void FightMsgAndCompMediator::listenToStarts() {
  for (const StartRoute& route : startRoutes()) {
    // The handler keeps a reference to the table's row, not a copy. That holds because
    // startRoutes() gives a view of a static table; rows built on the fly would leave it dangling.
    const auto handler = [this, &route](const rt::Notification& note) { onStart(route, note.body); };
    listen(route.notification, {this, handler});
  }
  for (const FightRequest::Sender& sender : FightRequest::senders()) {
    // The other half of a start: start() sends the record under its own msg, and the sender with
    // that name turns it into a request. The body must therefore be a FightStart. The sender is
    // held by reference and has to outlive the listener.
    const auto handler = [&sender](const rt::Notification& note) { sender.send(*note.body.cast<FightStart>()); };
    listen(sender.name, {this, handler});
  }
}

void FightMsgAndCompMediator::listenToRefusals() {
  for (const auto& refusal : kRefusals) {
    const auto handler = [this, &refusal](const rt::Notification& note) { onRefusal(refusal.second, note.body); };
    listen(SwapNoteStr::forMessage(refusal.first), {this, handler});
  }
  listen(SwapNoteStr::forMessage(FightRequest::kCaptureReply), {this, &FightMsgAndCompMediator::onCaptureReply});
}

rt::Ref<Sprite> FightMsgAndCompMediator::fightLayer() const { return viewComponent().cast<Sprite>(); }

// ---- Starting

void FightMsgAndCompMediator::onStart(const StartRoute& route, const rt::Value& body) {
  if (m_FightMain) return;
  const auto record = route.makeStart(body);
  const rt::Ref<GameScene> replayScene = FightContainer::m_GameScene();
  // A sceneID of 0 leaves the scene as it is; among the start routes the replay link is the one
  // that fills it in.
  if (replayScene && record->sceneID != 0) replayScene->updateSeneById(record->sceneID);

  // Set before start(), whose last step sends the request, so that it is in place whenever
  // onBadFightData needs it. It is empty for routes without a refusal, which also wipes what the
  // previous fight left here.
  errorNotification_ = route.error;
  start(record);
  m_FightMain->m_FightGUI->m_bPVP = route.isPVP();
  if (clearsTown(*record)) showTownspeople(false);
  // Sent without a body, since the opponent's VIP level is known only from the record.
  // announceLoaded sends it again with that level.
  if (route.kind == StartKind::IslandWar) rt::sendNotification(FightNote::SHOW_ISLAND_BUFFER);
}

// Puts the game into its fight state and asks for the fight. The pause set here is lifted in
// onRelease, and the loading manager can start only after openView has given it a bitmap and a
// window.
void FightMsgAndCompMediator::start(const rt::Ref<FightStart>& record) {
  // Mediator, proxy and, through openView, the result window share this one object, so a change
  // made through one is seen by the others.
  m_GameStartMsg = m_MsgProxy->m_StartMsg = record;
  LevelFileManager::getInstance()->setIsPause(true);
  // Kept in a member so that onAllLoadingEnd can release it when the battlefield is uncovered, or
  // closeView can drop it if the fight ends sooner.
  m_CurrEffect = rt::make<AlphaOutSceneEffect>(appRootOf(fightLayer()));
  GameResXMLManager::instance()->release();
  PlotHelper::getInstance()->hideOrShowGuide(0);
  closeWalking(true);

  openView();
  registerResource();
  m_LoadingManager->startDefaultLoading();
  // Cleared before the layout is asked for. The other way round, an answer that came during the
  // request would be wiped and playback would wait for it in vain.
  postionPointLoadComplete = false;
  requestBattlefieldLayout();
  rt::sendNotification(MainType::MENU_ALL_HIDE, rt::ValueMap{{"chatShow", true}});
  rt::sendNotification(FightNote::VIEW_SHOWN, true);
  m_FightMain->m_Loading->initLoading();
  // The server answers each start with a record or a refusal. Without either the player would look at a fight that
  // never begins, with the menus hidden and no way back; so the wait lasts as long as a connect may take.
  recordDeadline_ = rt::after(recordPatience(), {this, &FightMsgAndCompMediator::onRecordOverdue});
  // Last, so that view, flags and deadline are in place however soon the answer comes.
  rt::sendNotification(record->msg, record);
}

void FightMsgAndCompMediator::openView() {
  using Self = FightMsgAndCompMediator;
  m_FightMain = rt::make<FightMain>();
  screen_ = rt::make<FightScreen>(m_FightMain);
  // The view drives the frames, so they stop with it; closeView takes this listener off again.
  m_FightMain->on(rt::EnterFrame, {this, &Self::onFrame});
  fightLayer()->addChild(m_FightMain);

  // The map stays hidden until onAllLoadingEnd, while the loading picture covers its place.
  m_FightMain->m_FightMapRoot->setVisible(false);
  m_FightMain->m_Loading->setVisible(false);
  // The manager outlives the view, so it has to be pointed at the new bitmap and window for every
  // fight.
  m_LoadingManager->m_BMP = m_FightMain->m_BMP;
  m_LoadingManager->m_LoadingWnd = m_FightMain->m_Loading;

  const auto& window = m_FightMain->m_FightGUI;
  window->battleData = m_GameStartMsg;
  // Return and close end the fight alike, but return also sends the player back to the city.
  window->onClick_allButton_rec_gotoReturn = {this, &Self::onReturn};
  window->onClick_allButton_rec_pressGoOn = {this, &Self::onClose};
  window->onClick_jumpFight = {this, &Self::onSkip};
  window->onClick_allButton_rec_returnPlay = {this, &Self::onReplay};
}

void FightMsgAndCompMediator::onRecordPush(const rt::Notification& note) {
  m_MsgProxy->onRecieve_G2DB2F2CGameResultMessage(note.body.cast<MessageVO>());
}

void FightMsgAndCompMediator::onLayout(const rt::Notification& note) {
  // The layout may come after the fight has been refused or closed; then there is no map to place
  // it on.
  if (!m_FightMain) return;
  postionPointLoadComplete = true;
  m_FightMain->m_FightMapRoot->initPosition(note.body.cast<ResVO>()->xml());
  startPlaybackWhenReady();
}

// Called when the record arrives and again when the layout does; whichever comes second gets
// through. With the record first, the flag is still false and this returns; onLayout then sets it
// and calls again.
void FightMsgAndCompMediator::startPlaybackWhenReady() {
  const auto record = m_MsgProxy->m_GameData.m_MsgGameData;
  if (!m_FightMain || !postionPointLoadComplete || !record || !m_MsgProxy->hasMessage) return;
  m_FightMain->m_FightTips->requestLayout("com.quorin.swc.MonsterInfoTIP", "monsinfotip");
  m_FightMain->m_FightGUI->requestLayout("com.quorin.swc.FightSettlement");
  // Both marks are used up here, so another notification for the same fight cannot start the flow
  // twice.
  postionPointLoadComplete = m_MsgProxy->hasMessage = false;

  // Also drops any wait for the button; onAllLoadingEnd decides afresh whether it may appear.
  screen_->showSkipButton(false);
  m_FlowController->startFlow(record, m_FightMain->m_FightMapRoot, {this, &FightMsgAndCompMediator::onAllLoadingEnd});
  m_FightMain->m_FightMapRoot->playShip(*record, m_GameStartMsg->battleSceneType);
  m_FightMain->m_FightGUI->updateGameResult(record);
}

// ---- Loading

void FightMsgAndCompMediator::onLoadingValue(FightFlowLogicEvent& event) {
  if (m_FightMain) m_FightMain->m_Loading->setFileText(event.fileValue, event.value);
}

void FightMsgAndCompMediator::onLoadingProgress(const rt::Notification& note) {
  if (!m_FightMain) return;
  const auto& window = m_FightMain->m_Loading;
  const auto progress = note.body.cast<ActionVO>();
  // Other kinds of action say nothing about progress and are dropped. The window is tested too,
  // because files go on loading during a fight, when onAllLoadingEnd has already taken it away.
  const bool isProgress = progress->type == ActionVO::kFileStarts || progress->type == ActionVO::kProgress;
  if (isProgress && window->visible() && window->parent()) window->setValue(*progress);
}

// Runs when the files of the flow are in, both for the first playing and for a replay, which
// passes the same callback. What it does must therefore bear being done twice.
void FightMsgAndCompMediator::onAllLoadingEnd() {
  const auto& loading = m_FightMain->m_Loading;
  loading->setValue(m_LoadingManager->getCurrProcess());
  if (isWebBuild()) {
    rt::make<GlassSceneEffect>(appRootOf(fightLayer()));
  } else {
    rt::make<AlphaOutSceneEffect>(appRootOf(fightLayer()));
  }
  // Emptied as it is released. On a replay the member is already null and this step is skipped.
  if (const auto startFade = std::exchange(m_CurrEffect, nullptr)) startFade->release();

  // The map is shown before the picture over it is hidden, and the first movie starts only when
  // both are done.
  m_FightMain->m_FightMapRoot->setVisible(true);
  m_FightMain->m_BMP->setVisible(false);
  loading->setVisible(false);
  AutoAddListener::destoryObj(loading);
  m_LoadingManager->release();

  m_FlowController->playNextMovie();
  // Decided only now because a story stage and an instance stage have separate rights, and it is
  // the record that tells which one was fought.
  if (maySkip(*m_GameStartMsg, m_MsgProxy->m_GameData.m_MsgGameData->m_StageOrFB)) screen_->showSkipButtonSoon();
  announceLoaded();
}

void FightMsgAndCompMediator::announceLoaded() {
  // Each notification goes out guarded by itself, so that a listener that fails holds up neither
  // the ones after it nor the fight.
  const auto announce = [](std::string_view name, const rt::Value& body = {}, const std::string& type = {}) {
    rt::guarded(name, [&] { rt::sendNotification(name, body, type); });
  };
  const int scene = m_GameStartMsg->battleSceneType;
  if (m_GameStartMsg->typeSceneFastOnhook == StartKind::IslandWar) {
    const int otherVIP = m_MsgProxy->m_GameData.m_MsgGameData->getOtherVIP();
    announce(FightNote::SHOW_ISLAND_BUFFER, rt::ValueMap{{"otherVIP", otherVIP}});
  }
  const auto shipShow = XMLHelper::getPirateShipShow(scene);
  if (shipShow && shipShow->CompassShow != 0) announce(FightNote::SEND_ALL_RESOURCE_LOAD_COMPLETE);
  // The scene travels as the notification's type, in text: a battleSceneType of 3 goes out as "3".
  announce(FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE, {}, std::to_string(scene));
}

// ---- Playing

void FightMsgAndCompMediator::onFrame() {
  m_FlowController->onFrame();
  // Tested after the controller's frame: if something in it ends the fight, closeView has already
  // emptied screen_.
  if (screen_) screen_->onFrame();
}

void FightMsgAndCompMediator::onDiePoint(FightFlowLogicEvent& event) {
  // The start is gone once the fight is released, and arena fights report no deaths.
  if (!m_GameStartMsg || m_GameStartMsg->typeSceneFastOnhook == StartKind::Arena) return;
  rt::sendNotification(FightNote::SEND_DIE_POINT, rt::Value::of(event.point));
}

void FightMsgAndCompMediator::onAllFlowEnd() {
  // Zero points send nothing.
  if (const auto points = m_MsgProxy->m_GameData.m_MsgGameData->practicePoints(); points != 0) {
    // The result is the player's only way out, so it comes whatever becomes of this.
    rt::guarded("practice points", [=] { rt::sendNotification(FightNote::SEND_LILIAN_COMPLETE, points); });
  }
  screen_->showResult();
  rt::sendNotification(FightNote::PLAYBACK_END);
}

void FightMsgAndCompMediator::onSkip() {
  if (!m_FightMain) return;
  // The controller is told to skip, and the button goes at once so that it cannot be pressed again
  // meanwhile.
  m_FlowController->skipFlow();
  screen_->showSkipButton(false);
}

// Plays the record already held, without asking the server. The skip button comes at once, with
// neither maySkip nor the delay of the first playing.
void FightMsgAndCompMediator::onReplay() {
  if (!m_FightMain) return;
  m_FlowController->startFlow(m_MsgProxy->m_GameData.m_MsgGameData, m_FightMain->m_FightMapRoot,
                              {this, &FightMsgAndCompMediator::onAllLoadingEnd});
  screen_->showSkipButton(true);
  screen_->hideResult();
  rt::sendNotification(FightNote::PLAY_FIGHT_RESEE);
}

// ---- Ending

void FightMsgAndCompMediator::onReturn() {
  // Released first, so that the fight's view is gone and the module that asked has been told
  // before the city is called for.
  onRelease(Outcome::Over);
  rt::sendNotification(SceneEventType::RETURN_CITY);
}

// The module hears of the refusal while the fight is still held. The call is guarded so that the
// release follows even if its listener fails. An Error release sends no return notification, so
// the module is not told twice.
void FightMsgAndCompMediator::onRefusal(std::string_view errorNotification, const rt::Value& reply) {
  rt::guarded(errorNotification, [&] { rt::sendNotification(errorNotification, reply); });
  onRelease(Outcome::Error);
  // Challenge stages start on the same route as the other stages and differ only in their return
  // notification, which an Error release leaves out. This sends it for them.
  if (errorNotification == MainType::RETURN_FIGHT_PVE_ERROR) rt::sendNotification(FightNote::PASSING_THROUGH_END);
}

void FightMsgAndCompMediator::onCaptureReply(const rt::Notification& note) {
  constexpr int kFightFollows = 1;
  // Starts as a value that means no fight, so that a read which fills in nothing ends the wait.
  // With 1 the fight stays open for its record; 0 or 2 releases it.
  int result = 0;
  DataStream& body = wire::body(note);
  wire::read(body, wire::skip<12>, result);
  body.setPosition(0);  // The capture module reads it too.
  if (result != kFightFollows) onRelease(Outcome::Error);
}

void FightMsgAndCompMediator::onNoFightData() {
  // Over, not Error, so that the module gets its return notification, here with a null record.
  onRelease(Outcome::Over);
  rt::sendNotification(FightNote::PASSING_THROUGH_END);
}

/// The module that asked has the last word on the screen; one that knows no refusal is told of a fight without a
/// record.
void FightMsgAndCompMediator::onBadFightData() {
  if (!m_FightMain) return;
  // Townspeople, walking and menus come back before the module is told, so that whatever it shows
  // or hides then stands.
  if (clearsTown(*m_GameStartMsg)) showTownspeople(true);
  closeWalking(false);
  rt::sendNotification(MainType::MENU_ALL_SHOW);
  if (!errorNotification_.empty()) return onRefusal(errorNotification_, refusalWithoutReason(errorNotification_));
  // Reached by routes with an empty error notification, the captures and the replays. A replay is
  // reported as over with no record, while a capture ends without a return notification.
  onRelease(m_GameStartMsg->typeSceneFastOnhook == StartKind::Capture ? Outcome::Error : Outcome::Over);
}

void FightMsgAndCompMediator::onRecordOverdue() {
  // The timer is not cancelled when the record arrives, only at release, so it may go off in the
  // middle of a fight; a record in hand means there is nothing to do.
  if (!m_FightMain || m_MsgProxy->m_GameData.m_MsgGameData) return;
  // Should the record still come, it goes by its order like any other: it names neither the request nor a sequence of
  // ours, so the next fight asked for takes it.
  rt::log(fmt::format("no fight record came for {} within {} ms", m_GameStartMsg->msg, recordPatience().count()));
  DisplayHelper::showInfoTxt("战斗不存在");
  onBadFightData();
}

// The common end, also reached with no fight shown, since a refusal can come after the view has
// closed. The inner block is skipped then, and start, which is null in that case, is not touched.
void FightMsgAndCompMediator::onRelease(Outcome outcome) {
  // A timer left running would go off during the next fight and could end it while its record is
  // still on the way.
  rt::cancel(std::exchange(recordDeadline_, {}));
  LevelFileManager::getInstance()->setIsPause(false);
  m_LoadingManager->release();

  // Forgotten before anybody is told, since a listener may start the next fight at once.
  const auto start = std::exchange(m_GameStartMsg, nullptr);
  // Taken before the proxy is cleared, because the return notification and the rewards still need
  // it.
  const auto record = m_MsgProxy->m_GameData.m_MsgGameData;
  m_MsgProxy->clear();
  if (m_FightMain) {
    closeView();
    // Tells whether the module arranged the main screen itself. If the count is 7 before the
    // notification and 7 after, nobody did and the screen is restored; if it is 8, the module's
    // own screen stays.
    const int arranged = MainMenuManage::getInstance()->arrangements();
    if (outcome == Outcome::Over) {
      // Read from the local start, since a listener may already have put the next fight's start
      // into the member. Guarded, so that the screen and the rewards follow in any case.
      rt::guarded(start->releaseMsg, [&] { rt::sendNotification(start->releaseMsg, record); });
    }
    if (MainMenuManage::getInstance()->arrangements() == arranged) restoreScreen();
    if (record) settle(*record);
  }
  if (const auto& tips = TipsVO::getInstance()->bagTipsWin) tips->unVisible();
  rt::sendNotification(FightNote::REFRESH_QUICK_TASK_BOARD);
}

/// The fight hid every part of the main screen but the chat, and one that did not take place showed every part again:
/// unless the module that asked for the fight has shown a screen of its own, the screen that the fight came back to
/// shows what its row shows.
void FightMsgAndCompMediator::restoreScreen() {
  rt::sendNotification(MainType::MENU_MANAGE, rt::make<MenuManageVO>(MainMenuManage::getInstance()->mode()));
}

void FightMsgAndCompMediator::closeView() {
  // The member is emptied first, so that handlers reached during the closing see no fight, while
  // the local reference keeps the view alive to the end.
  const auto view = std::exchange(m_FightMain, nullptr);
  screen_.reset();
  m_CurrEffect.reset();
  // Stopped before the map it plays on is released.
  m_FlowController->stop();
  view->offAll(this);
  view->m_FightMapRoot->release();
  AutoAddListener::destoryObj(view);
  GameResXMLManager::instance()->release();
  // Before the module that asked is told, which may start the next fight at once.
  rt::sendNotification(FightNote::VIEW_SHOWN, false);
}

}  // namespace kesra::fight
