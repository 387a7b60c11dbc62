#pragma once

#include <optional>

#include "res/shared/ResourceVO.h"
#include "runtime/mvc/Mediator.h"
#include "shell/applogin/LoginRecords.h"

namespace rt {
class Container;
class Xml;
}  // namespace rt

namespace kesra::applogin {

class AIRLoginEvent;
class AIRLoginPanel;

/// The road from the channel's answer over the server's configuration and the login sign to the game shell.
class AIRLoginMediator : public rt::Mediator {
 public:
  static constexpr std::string_view NAME = "QRVMediator";

  explicit AIRLoginMediator(const rt::Ref<AIRLoginPanel>& panel);

  void onRegister() override;
  /// After a refused login: the connection ends, and the panel shows the server list again for another pick.
  void backToServerList();
  void onRemove() override { dispose(); }
  /// Stops listening.
  void dispose();

 private:
  rt::Ref<AIRLoginPanel> panel() const;
  void subscribe();
  void onChannelAction(const AIRLoginEvent& event);
  void onServerPicked(const AIRLoginEvent& event);
  void onServerConfig(const rt::Xml& config);
  void onSign(const SignInfo& sign);
  void handOver(const std::string& userId);

  rt::Value server_;
  std::optional<AirLoginUserInfo> channelUser_;
  /// Kept at the hand-over, for a way back.
  std::optional<ResourceVO::UserInfo> channelUserInfo_;
  rt::Weak<rt::Container> root_;
};

}  // namespace kesra::applogin
