/*
 * Carries a login from the channel's answer to the game shell. JUMP_TO_SERVICE opens the server
 * list, and a pick starts two requests in a row, the configuration and then the sign, each step
 * going on in the callback of the one before. `server_` holds the pick across these steps. An
 * accepted sign ends in `handOver`, which starts the game and takes the panel down, and
 * `backToServerList` reverses that with the user record and container saved there.
 */
#include "shell/applogin/AIRLoginMediator.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/ModelLocator.h"
#include "mdata/SwapProxy.h"
#include "res/shared/ResourceVO.h"
#include "runtime/mvc/Facade.h"
#include "shell/ane/Channel.h"
#include "shell/applogin/AIRInterfaceHelper.h"
#include "shell/applogin/AIRLoginEvent.h"
#include "shell/applogin/AIRLoginPanel.h"
#include "shell/applogin/LoginDBHelper.h"
#include "shell/applogin/ServerInfoManager.h"
#include "shell/applogin/ServiceWin.h"
#include "shell/applogin/StatusComponent.h"
#include "shell/game/GameCommand.h"
#include "shell/game/GameType.h"
#include "shell/login/LoginCommand.h"

namespace kesra::applogin {

AIRLoginMediator::AIRLoginMediator(const rt::Ref<AIRLoginPanel>& panel) : Mediator(NAME, panel) {
  // Registered here and not in `subscribe`, because `dispose` drops those subscriptions at the
  // hand-over, and the way back has to be heard after it.
  listen(game::GameType::BACK_TO_SERVER_LIST, {this, &AIRLoginMediator::backToServerList});
}

rt::Ref<AIRLoginPanel> AIRLoginMediator::panel() const { return viewComponent().cast<AIRLoginPanel>(); }

void AIRLoginMediator::onRegister() { subscribe(); }

void AIRLoginMediator::subscribe() {
  const auto answers = AIRInterfaceHelper::getInstance();
  answers->on(AIRLoginEvent::ANDROID_ACTION_EVENT, {this, &AIRLoginMediator::onChannelAction});
  answers->on(AIRLoginEvent::ENTER_GAME_ERROR, {this, [] { StatusComponent::getStance()->hide(); }});
  answers->on(AIRLoginEvent::JUMP_TO_SERVICE, {this, [this] { panel()->serviceWin()->loginSucess(); }});
  answers->on(AIRLoginEvent::JUMP_TO_LOGIN, {this, [this] { panel()->serviceWin()->hide(); }});
  answers->on(AIRLoginEvent::LOGIN_BACK, {this, [this] { panel()->showPrompt(); }});
  ServerInfoManager::getInstance()->on(AIRLoginEvent::START_GAME, {this, &AIRLoginMediator::onServerPicked});
}

void AIRLoginMediator::dispose() {
  AIRInterfaceHelper::getInstance()->offAll(this);
  ServerInfoManager::getInstance()->offAll(this);
}

void AIRLoginMediator::backToServerList() {
  const auto root = root_.lock();
  // `root_` is weak and is set only at the hand-over, so before that, or once the container is
  // gone, there is nothing to return to. A panel that has a parent is still on show.
  if (!root || panel()->parent()) return;
  // The login module comes anew with the next connection.
  rt::sendNotification(login::LoginCommand::REMOVE_LOGIN_MOD);
  if (const auto connection = rt::facade().retrieveProxy<SwapProxy>()) connection->hangUp();
  // The next connection's handshake ties the server's clock and the connect serial anew.
  ModelLocator::getInstance()->removeObject(ModelKey::CDKEY);
  ModelLocator::getInstance()->removeObject(ModelKey::TIME_OBJ);
  // The hand-over replaced the name with the account's name on the game server. The channel's own
  // must be back before the next pick, since `onServerConfig` asks for the sign with it.
  resources()->USER_INFO = channelUserInfo_;
  subscribe();
  root->addChild(panel());
  panel()->showServerList();
}

void AIRLoginMediator::onChannelAction(const AIRLoginEvent& event) {
  if (event.actionType == AIRLoginEvent::kUserRecordAction) channelUser_ = AirLoginUserInfo::parse(event.data);
}

void AIRLoginMediator::onServerPicked(const AIRLoginEvent& event) {
  // Kept because `onServerConfig` needs "serverId" and "platId" again. The pick is also written to
  // the database at once, so it is remembered even if a later step fails.
  server_ = event.data;
  LoginDBHelper::getInstance()->updateLoginUserAccount(server_);
  ServerInfoManager::getInstance()->getServerConfigInfo(rt::toText(server_["serverId"]), rt::toText(server_["platId"]),
                                                        rt::toText(server_["url"]), rt::toText(server_["xmlVersion"]),
                                                        {this, &AIRLoginMediator::onServerConfig});
}

void AIRLoginMediator::onServerConfig(const rt::Xml& config) {
  // Parsing comes first: the payment address and the login address below are both built from the
  // `checkuserurl` it fills in.
  clientConfig()->parse(config);
  channel::init(clientConfig()->checkuserurl);
  ServerInfoManager::getInstance()->getLoginSignWithConfigInfo(
      resources()->USER_INFO.value().name, rt::toText(server_["serverId"]), rt::toText(server_["platId"]),
      clientConfig()->checkuserurl + "login", {this, &AIRLoginMediator::onSign});
}

void AIRLoginMediator::onSign(const SignInfo& sign) {
  StatusComponent::getStance()->hide();
  if (sign.result == SignInfo::kAccepted) return handOver(sign.userId);
  // Reached for a refusal, an unreadable answer and a failed request alike, as the last two arrive
  // with the result -1.
  StatusComponent::getStance()->showBriefly("获取登陆信息出错");
}

void AIRLoginMediator::handOver(const std::string& userId) {
  // Both are saved before they are lost: `USER_INFO` is overwritten next, and `detach` below parts
  // the panel from its parent.
  channelUserInfo_ = resources()->USER_INFO;
  root_ = panel()->parent();
  resources()->USER_INFO = {.name = userId};
  channelUser_.reset();
  rt::facade().registerCommand<game::GameCommand>(game::GameCommand::GAME_INIT_CMD);
  rt::sendNotification(game::GameCommand::GAME_INIT_CMD, panel()->parent());

  StatusComponent::getStance()->dispose();
  // The panel is emptied and taken off the stage, but the mediator keeps it as its view, so
  // `backToServerList` can fill it again.
  panel()->dispose();
  panel()->detach();
  dispose();
  LoginDBHelper::dispose();
}

}  // namespace kesra::applogin
