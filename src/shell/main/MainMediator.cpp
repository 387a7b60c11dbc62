/*
 * Carries the player from the login to the scene by answering server pushes. The account push
 * stores the account, the chosen character goes out once the resources are ready, the character
 * push starts the play clock and the first requests, and the lobby messages end in entering a
 * lobby. The constructor is the table that ties notes and wire messages to their handlers. The
 * handlers share the account, the flag for an existing character, and ModelLocator, which keeps
 * role data and lobbies for later steps.
 */
#include "shell/main/MainMediator.h"

#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/connect/CMD_MSG_Account.h"
#include "data/model/connect/CMD_MSG_Lobby_Info.h"
#include "data/model/connect/HeartMessageVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/FoodReply.h"
#include "data/model/social/Msg30020.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/MsgID.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/SwapProxy.h"
#include "modules/scene/controller/SceneCommand.h"
#include "res/native/ValtekANEManager.h"
#include "runtime/core/App.h"
#include "runtime/host/Host.h"
#include "runtime/mvc/Facade.h"
#include "shell/ModuleTable.h"
#include "shell/createrole/CreateRoleCommand.h"
#include "shell/game/GameType.h"
#include "shell/login/LoginCommand.h"
#include "shell/login/LoginMediator.h"
#include "shell/main/AntiAddiction.h"
#include "shell/main/Belongings.h"
#include "shell/main/Kicks.h"
#include "shell/main/MainMessages.h"
#include "shell/main/MainPanel.h"
#include "shell/main/Replay.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/GameManager.h"
#include "world/screen/SceneEventType.h"

namespace kesra::main {
namespace {

using Lobbies = std::vector<CMD_MSG_Lobby_Info>;

/// Until the town shows, each of these waits for its answer, and one that does not come or cannot be read ends the
/// connection: nothing else would tell the player that the login cannot go on.
std::vector<AwaitedAnswer> loginSteps() {
  // Each entry pairs a request with the messages that end its wait. The lobby list request waits
  // for kLobbiesReadyPush and not for the list itself, because it is the ready push that makes the
  // client enter a lobby.
  return {{kLoginRequest, {std::begin(kLoginAnswers), std::end(kLoginAnswers)}},
          {kAccountRequest, {kAccountPush}},
          {kChooseCharacter, {kCharacterPush}},
          {kRelevanceRequest, {kRelevanceReply}},
          {kLobbyListRequest, {kLobbiesReadyPush}},
          {kEnterLobby, {kLobbyEntered}}};
}

void stopAwaitingLogin() {
  if (const auto connection = rt::facade().retrieveProxy<SwapProxy>()) connection->stopAwaiting();
}

constexpr char kNoLobbyTitle[] = "进入游戏失败";
constexpr char kNoLobbyText[] = "没有收到可以进入的大厅，请稍后重新进入游戏。";

}  // namespace

MainMediator::MainMediator(const rt::Ref<MainPanel>& panel)
    : rt::Mediator(NAME, panel), panel_(panel), antiAddiction_(rt::make<AntiAddiction>()) {
  using Note = const rt::Notification&;
  listen(MainType::REGISTER, {this, &MainMediator::startModule});
  listen(game::GameType::GET_THE_MUST_RES_READY, {this, &MainMediator::onResourcesReady});
  listen(SceneEventType::SHOW_BASE_MAIN, &stopAwaitingLogin);

  listenTo(kAccountPush, {this, &MainMediator::readAccountRoleInfo});
  listenTo(kCharacterPush, {this, &MainMediator::readRoleData});
  listenTo(Msg20013::kId, [](Note note) {
    wire::reply<Msg20013>(note);
    wire::send(kLobbyListRequest);
  });
  // The list is only stored; the ready push then enters the first stored lobby. The list therefore
  // has to be read first, or enterFirstLobby finds nothing to enter.
  listenTo(kLobbyListPush, &readLobbies);
  listenTo(kLobbiesReadyPush, &enterFirstLobby);
  listenTo(kLobbyEntered, {this, &MainMediator::onLobbyEntered});

  listen(ModelNote::REQUEST_PARTNERS, &Belongings::requestPartners);
  listen(ModelNote::REQUEST_EQUIP, &Belongings::requestEquipment);
  listenTo(kBagReply, &Belongings::readBag);
  listenTo(MsgID::DB2F2CGetFormationResultMessage, &Belongings::readCompanionData);
  listenTo(kEquipmentReply, &Belongings::readEquipment);
  listenTo(FoodReply::kId, &Belongings::readFirstFoods);
  listenTo(Msg30226::kId, &Belongings::onAccountChanged);
  listenTo(Msg20288::kId, &Belongings::readRechargeState);
  listenTo(Msg30020::kId, [](Note note) { Msg30020::createMsg(wire::body(note)); });
  listenTo(HeartMessageVO::kId,
           [](Note note) { GameManager::getInstance()->heratDumpBack(note.body.cast<MessageVO>()); });

  listen(MainType::ANTI_ADDICTION, {this, [this](Note note) { antiAddiction_->start(rt::toInt(note.body)); }});
  listenTo(kProbe, [] { wire::send(kProbeAnswer); });
  listenTo(MsgID::GM_KICK, &Kicks::onKicked);
  listenTo(kLoggedInElsewherePush, &Kicks::onLoggedInElsewhere);
}

// Wire messages arrive as notifications too. SwapNoteStr turns the number into the notification
// name, so both kinds of handler are registered through the same listen.
void MainMediator::listenTo(int messageID, rt::NotificationHandler handler) {
  listen(SwapNoteStr::forMessage(messageID), std::move(handler));
}

void MainMediator::onRegister() {
  // The waits are set up before the login module starts, so that they are in place when it sends
  // its request.
  if (const auto connection = rt::facade().retrieveProxy<SwapProxy>()) connection->awaitAnswers(loginSteps());
  ModuleTable::start(login::LoginCommand::LOGIN_INIT_CMD, panel_->loginPanel);
  ModuleTable::start("interaction_init_cmd", panel_->interactionPanelCon);
  ModuleTable::start("broadcast_init_cmd", panel_->broadCastPannel);
}

void MainMediator::logInAgain() {
  if (accountData_ || rt::facade().hasMediator(login::LoginMediator::NAME)) return;
  if (const auto connection = rt::facade().retrieveProxy<SwapProxy>()) connection->awaitAnswers(loginSteps());
  rt::sendNotification(login::LoginCommand::LOGIN_INIT_CMD, panel_->loginPanel);
}

// The body of a REGISTER note is not used: its type names the module. A type other than the three
// below does nothing.
void MainMediator::startModule(const rt::Notification& note) {
  if (note.type == MainType::SCENE) {
    panel_->scenePanelCon->setVisible(true);
    ModuleTable::start(scene::SceneCommand::SCENE_INIT_CMD, panel_->scenePanelCon);
  } else if (note.type == MainType::LOGIN) {
    ModuleTable::start(login::LoginCommand::LOGIN_INIT_CMD, panel_->loginPanel);
  } else if (note.type == MainType::CREATE_ROLE) {
    ModuleTable::start(createrole::CreateRoleCommand::CREATEROLE_INIT_COMMAND, panel_->createRolePanel);
  }
}

void MainMediator::readAccountRoleInfo(const rt::Notification& note) {
  DataStream& body = wire::body(note);
  // The reads follow the order on the wire: eight bytes that are not used, the account, and
  // directly behind it the server's ID.
  wire::read(body, wire::skip<8>);
  accountData_ = CMD_MSG_Account::readData(body);
  wire::read(body, accountData_->serverID);

  playerTrue_ = accountData_->roleLen > 0;
  ValtekDebug::log(playerTrue_ ? "有角色" : "没有角色");
  DisplayHelper::showStatusInfo(false);
  // With role data already stored, this is a repeated account push during play, and the status
  // line stays hidden.
  if (!role()) DisplayHelper::showStatusInfo(true, "正在进入游戏中  请稍侯...");

  if (playerTrue_) {
    const auto store = ModelLocator::getInstance();
    if (!store->containsKey(ModelKey::ACCOUNT_DATA)) store->setVO(ModelKey::ACCOUNT_DATA, accountData_);
    // A first login asks for the resources, and onResourcesReady sends the character when they are
    // there. With role data in place that step is passed over and the character is sent at once.
    role() ? sendPlayerID() : rt::sendNotification(game::GameType::GET_THE_MUST_RES);
  }
  // The login module is removed in both cases. An account without characters gets role creation in
  // its place, and no character is sent.
  rt::sendNotification(MainType::REMOVE, {}, MainType::LOGIN);
  if (!playerTrue_) rt::sendNotification(MainType::REGISTER, {}, MainType::CREATE_ROLE);
}

void MainMediator::onResourcesReady() {
  if (accountData_) sendPlayerID();
  if (isReplay()) gotoReplay(*panel_);
}

// Needs accountData_, which both callers have made sure of. The first listed character is chosen,
// and an ID of 0 counts as none: {7, 9} sends 7, while {0, 9} and an empty list send nothing.
void MainMediator::sendPlayerID() const {
  const std::vector<int>& characters = accountData_->roleArray;
  if (!characters.empty() && characters.front() != 0) wire::send(kChooseCharacter, characters.front());
}

void MainMediator::readRoleData(const rt::Notification& note) {
  DataStream& body = wire::body(note);
  int serial = 0, characterID = 0;
  wire::read(body, serial, characterID, wire::skip<8>);
  // Has to come before the lines below, which use role() without a test: until the first character
  // push is stored there is no role data.
  storeRoleData(body);

  const int playedSeconds = role()->antiIndulgenceTime();
  GameManager::getInstance()->init(playedSeconds, loginClockMs_);
  GameManager::getInstance()->start();
  // An exempt player gets no note, so the handler in the constructor never starts the count for
  // him.
  if (playedSeconds != AntiAddiction::kExempt) rt::sendNotification(MainType::ANTI_ADDICTION, playedSeconds);

  // std::exchange returns the old flag and sets it, so the block runs for the first character push
  // and is passed over for later ones. The relevance request in it carries the login on: its reply
  // triggers the request for the lobby list.
  if (!std::exchange(firstRequestsSent_, true)) {
    Belongings::requestBag(serial, characterID);
    Belongings::requestPartners();
    wire::send(kRelevanceRequest, serial, characterID, role()->relevanceID());
  }
  if (accountData_) role()->vipExp = accountData_->tickets;
  ModuleTable::start("SCRIPT_INIT", panel_->storyPanelCon);
}

void MainMediator::storeRoleData(DataStream& body) {
  // Existing role data is updated in place and not replaced, so whoever holds the object goes on
  // seeing current values.
  if (role()) return role()->update(body);
  ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, CMD_MSG_ROLE_DATA::readData(body), /*overwrite=*/true);
  // Taken with the first role data only, since an update returns above. readRoleData hands this
  // same start value to GameManager on each push.
  loginClockMs_ = rt::host().elapsedMs();
}

void MainMediator::readLobbies(const rt::Notification& note) {
  Lobbies lobbies;
  wire::read(wire::body(note), wire::list<std::uint16_t>(lobbies));
  // Overwrites, so that a later list replaces the earlier one whole and enterFirstLobby picks from
  // the latest.
  ModelLocator::getInstance()->setVO(ModelKey::LOOBY_DATA, rt::Value::of(std::move(lobbies)), /*overwrite=*/true);
}

void MainMediator::enterFirstLobby() {
  const rt::Value stored = ModelLocator::getInstance()->getVO(ModelKey::LOOBY_DATA);
  // No stored list and an empty one are treated alike. The test also guards front() below, which
  // must not be called on an empty vector. With lobbies 3 and 5 stored, 3 is sent.
  if (!stored || stored.unbox<Lobbies>().empty()) return tellNoLobby();
  wire::send(kEnterLobby, wire::u16(stored.unbox<Lobbies>().front().lobbyNum));
}

void MainMediator::tellNoLobby() {
  // Without a lobby the server will not let the character in, and the loading bar would wait for ever. The scene,
  // and with it the game's own box, is not there yet.
  ValtekDebug::log("no lobby to enter");
  DisplayHelper::showStatusInfo(false);
  const auto dialogs = ValtekANEManager::getInstance();
  dialogs->showAlert({dialogs,
                      [] {
                        rt::sendNotification(SwapNoteStr::CLOSE_SOCKET_COMMAND);
                        DisplayHelper::exitApp();
                      }},
                     kNoLobbyTitle, kNoLobbyText, "", "退出");
}

// The last account push decides what follows the lobby: the scene for an account with a character,
// role creation for one without. The note comes back to startModule.
void MainMediator::onLobbyEntered() const {
  rt::sendNotification(MainType::REGISTER, {}, playerTrue_ ? MainType::SCENE : MainType::CREATE_ROLE);
}

}  // namespace kesra::main
