/*
 * Takes a picked server to the point where the game can start, first fetching its configuration
 * and then the platform's sign for the user. Each of the two requests parks its callback in a
 * member until the answer comes, so one of each kind can be under way at a time. A failed
 * configuration is reported to the player here and does not reach the callback, while a failed
 * sign does, as a record with the result -1.
 */
#include "shell/applogin/ServerInfoManager.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "res/native/PlatInfoManager.h"
#include "res/native/ValtekANEManager.h"
#include "runtime/codec/Digest.h"
#include "runtime/codec/Url.h"
#include "runtime/codec/Xml.h"
#include "runtime/core/App.h"
#include "runtime/core/Clock.h"
#include "runtime/io/Http.h"
#include "shell/applogin/AIRLoginEvent.h"
#include "shell/applogin/LoginRecords.h"
#include "shell/applogin/StatusComponent.h"
#include "ui/utils/InfoText.h"

namespace kesra::applogin {
namespace {

void reportConfigFailure(const std::string& text) {
  StatusComponent::getStance()->hide();
  DisplayHelper::showInfoTxt(text);
}

/// A floating text passes before a player may have read it, so this one waits for an answer, which changes nothing:
/// the server list takes another pick.
void reportDamagedConfig() {
  StatusComponent::getStance()->hide();
  ValtekANEManager::getInstance()->showAlert({}, "登录失败", "获取CONFIG出错！", "", "确定");
}

}  // namespace

rt::Ref<ServerInfoManager> ServerInfoManager::getInstance() { return &rt::instance<ServerInfoManager>(); }

void ServerInfoManager::selectServerToLogin(const rt::Value& server) {
  // The native side is told of the pick before START_GAME sets off the requests.
  ValtekANEManager::getInstance()->clickServerEnterGame(rt::toInt(server["serverId"]));
  dispatch(AIRLoginEvent(AIRLoginEvent::START_GAME, server));
}

void ServerInfoManager::getServerConfigInfo(Text serverId, Text platformId, Text loginUrl, Text xmlVersion,
                                            OnConfig callback) {
  using rt::url::encodeComponent;
  onConfig_ = std::move(callback);
  // The ids and the version are encoded as parts of the address, while `loginUrl` is an address
  // already and goes in as it is. Platform 7, server 12 and version 3 give
  // "/assets/xml/7/12/config.xml?versions=3" behind it.
  rt::http::get(fmt::format("{}/assets/xml/{}/{}/config.xml?versions={}", loginUrl, encodeComponent(platformId),
                            encodeComponent(serverId), encodeComponent(xmlVersion)),
                {this, &ServerInfoManager::onConfigAnswer});
}

void ServerInfoManager::onConfigAnswer(const rt::http::Response& response) {
  if (!response.ok()) return reportConfigFailure("获取CONFIG IOErrorEvent！");
  // Declared outside the `try`, so that the callback can run after it. Only a parsing error counts
  // as a damaged configuration, not one thrown by the callback.
  rt::Xml config;
  try {
    config = rt::Xml::parse(response.text());
  } catch (const rt::Error&) {
    return reportDamagedConfig();
  }
  // The member is emptied before the call, so a callback that starts another request does not have
  // its new callback wiped.
  std::exchange(onConfig_, {})(config);
}

// Without a `key` the digest uses the platform's text "sign_key".
void ServerInfoManager::getLoginSignWithConfigInfo(Text userId, Text serverId, Text platformId, Text loginUrl,
                                                   OnSign callback, int is_adult,
                                                   const std::optional<std::string>& key) {
  onSign_ = std::move(callback);
  // Made once as text without decimals, because the digest and the query must carry exactly the
  // same time.
  const std::string time = fmt::format("{:.0f}", std::floor(rt::now().ms));
  // The digest is over the raw values, and leaves out "pid".
  const std::string sign =
      rt::md5(fmt::format("user_id={}&agent={}&is_adult={}&server_id={}&time={}&key={}", userId, platformId, is_adult,
                          serverId, time, key.value_or(platText("sign_key"))));
  const std::string query = rt::url::encodeForm({
      {"user_id", std::string(userId)},
      {"agent", std::string(platformId)},
      {"is_adult", std::to_string(is_adult)},
      {"server_id", std::string(serverId)},
      {"pid", std::string(platformId)},
      {"time", time},
      {"sign", sign},
  });
  rt::http::get(fmt::format("{}?{}", loginUrl, query), {this, &ServerInfoManager::onSignAnswer});
}

void ServerInfoManager::onSignAnswer(const rt::http::Response& response) {
  // The callback runs on failure too, so the caller can take down its waiting display.
  std::exchange(onSign_, {})(response.ok() ? SignInfo::parse(response.text()) : SignInfo());
}

}  // namespace kesra::applogin
