#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Event.h"

namespace rt {
class Xml;
namespace http {
struct Response;
}
}  // namespace rt

namespace kesra::applogin {

struct SignInfo;

/// The requests between the pick of a server and the game shell. A new one replaces the waiting callback of its kind.
class ServerInfoManager : public rt::EventTarget {
 public:
  using Text = std::string_view;
  using OnConfig = rt::Callback<void(const rt::Xml&)>;
  using OnSign = rt::Callback<void(const SignInfo&)>;

  static rt::Ref<ServerInfoManager> getInstance();

  /// Raises `AIRLoginEvent::START_GAME` with the entry.
  void selectServerToLogin(const rt::Value& server);
  /// A failure is shown to the player, and calls nothing.
  void getServerConfigInfo(Text serverId, Text platformId, Text loginUrl, Text xmlVersion, OnConfig callback);
  /// A service that cannot be reached counts as a refusal. Without a key, the build's "sign_key" is used.
  void getLoginSignWithConfigInfo(Text userId, Text serverId, Text platformId, Text loginUrl, OnSign callback,
                                  int is_adult = 1, const std::optional<std::string>& key = {});

 private:
  void onConfigAnswer(const rt::http::Response& response);
  void onSignAnswer(const rt::http::Response& response);

  OnConfig onConfig_;
  OnSign onSign_;
};

}  // namespace kesra::applogin
