#include "shell/login/LoginMediator.h"

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/event/EventHelper.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/SwapHooks.h"
#include "mdata/SwapNoteStr.h"
#include "res/loading/ResMediator.h"
#include "res/shared/ResourceVO.h"
#include "shell/game/GameType.h"
#include "shell/login/LoginCommand.h"
#include "shell/login/LoginEvent.h"
#include "shell/login/LoginPanel.h"
#include "shell/login/LoginWin.h"
#include "shell/main/MainMessages.h"
#include "shell/main/Replay.h"
#include "ui/utils/InfoText.h"

namespace kesra::login {
namespace {

constexpr int kLoginRequest = 10004;
constexpr int kAccepted = 30011, kOnlineTime = 30030, kBarredForPlayTime = 30220;

/// Each is logged and told in the game's alert. On the channel's road its answer leads back to the server list; in the
/// developer's window another try may follow at once.
constexpr std::pair<int, std::string_view> kRefusals[] = {
    {30007, "帐号错误"}, {30008, "服务器 满"},    {30009, "二次登录"},
    {30010, "帐号禁止"}, {30027, "登录人数已满"}, {30029, "帐号未激活"},
};

/// The channel has vouched for its user, so the field carries no secret.
constexpr char kChannelPassword[] = "0";

constexpr char kRefusedTitle[] = "登录失败";

void logAnswer(int messageID, std::string_view meaning) {
  ValtekDebug::log(fmt::format("get {}\t\t{}", messageID, meaning));
}

void sendLogin(const std::string& account, const std::string& password) {
  const int serial = rt::toInt(ModelLocator::getInstance()->getVO(ModelKey::CDKEY)["M_ConnectSerial"]);
  wire::send(kLoginRequest, wire::text<32>(account), wire::text<32>(password), wire::text<32>(password), serial,
             clientConfig()->platform - 1);
}

void onAccepted() {
  logAnswer(kAccepted, "帐号成功");
  main::requestAccount("获取角色数据");
}

void onOnlineTime(const rt::Notification& note) {
  logAnswer(kOnlineTime, fmt::format("在线时长：{}", wire::reply<std::uint32_t>(note)));
}

void removeOnRequest(const rt::Notification& note) {
  if (note.type == MainType::LOGIN) rt::sendNotification(LoginCommand::REMOVE_LOGIN_MOD);
}

}  // namespace

LoginMediator::LoginMediator(const rt::Ref<LoginPanel>& panel) : rt::Mediator(NAME, panel), panel_(panel) {
  listen(MainType::REMOVE, &removeOnRequest);
  listen(SwapNoteStr::forMessage(kAccepted), &onAccepted);
  listen(SwapNoteStr::forMessage(kOnlineTime), &onOnlineTime);
  listen(SwapNoteStr::forMessage(kBarredForPlayTime), {this, [this] {
                                                         DisplayHelper::showInfoTxt("防沉迷时间内无法登陆");
                                                         // Nothing else would follow on the title: the player is barred
                                                         // here for now, and can only pick again.
                                                         onRefusalRead();
                                                       }});
  for (const auto& refusal : kRefusals) {
    listen(SwapNoteStr::forMessage(refusal.first),
           {this, [this, refusal] { tellRefusal(refusal.first, refusal.second); }});
  }
}

void LoginMediator::onRegister() {
  if (main::isReplay()) {
    rt::sendNotification(game::GameType::GET_THE_MUST_RES);
  } else if (const auto user = std::exchange(resources()->USER_INFO, std::nullopt)) {
    byChannel_ = true;
    sendLogin(user->name, kChannelPassword);
  } else {
    openWindow();
  }
  EventHelper::getInstance()->on(LoginEvent::GO_GAME, {this, &LoginMediator::onConfirmed});
}

void LoginMediator::onRemove() {
  panel_->clear();
  EventHelper::getInstance()->offAll(this);
  rt::sendNotification(ResMediator::HIDDEN_BIG_BG, 1);
}

void LoginMediator::openWindow() {
  panel_->loginWin()->setCallBack([] { rt::sendNotification(ResMediator::HIDDEN_BIG_BG, 0); });
  panel_->loginWin()->requestLayout(LoginWin::kLayout, "login");
}

void LoginMediator::tellRefusal(int messageID, std::string_view meaning) {
  logAnswer(messageID, meaning);
  swapHooks().showAlert(
      {.title = kRefusedTitle, .text = std::string(meaning), .callback = {this, &LoginMediator::onRefusalRead}});
}

void LoginMediator::onRefusalRead() {
  if (!byChannel_) return;
  // The server will not take this account here, and trying the same server again at once seldom helps: the player
  // goes back to the list, where the title screen can take that way.
  rt::sendNotification(game::GameType::BACK_TO_SERVER_LIST);
}

void LoginMediator::onConfirmed(const LoginEvent& event) {
  sendLogin(event.account, event.password);
  ValtekDebug::log("账户账号为：" + event.account);
}

}  // namespace kesra::login
