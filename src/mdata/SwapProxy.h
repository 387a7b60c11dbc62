#pragma once

#include "mdata/MessageVO.h"
#include "mdata/SecurePackage.h"
#include "mdata/SwapSocket.h"
#include "runtime/mvc/Proxy.h"

namespace kesra {

/// Owns the one connection to the game server: frames what is sent, hands what is received to the modules, and tells
/// the player when the connection fails or ends. It connects when it is registered, and never reconnects.
class SwapProxy : public rt::Proxy {
 public:
  static constexpr std::string_view NAME = "SwapProxy";

  SwapProxy();
  void onRegister() override { connect(); }
  void onRemove() override;

  void connect();
  void sendDataHandler(MessageVO& message);
  /// Leaves the login server for the front-end server.
  void opeProxyHandler(const SocketInfo& address);
  /// Closes the connection for good and asks for a reload of the app.
  void close();

  const rt::Ref<SwapSocket>& socket() const { return socket_; }

  /// Offers a received message to MessageFactory or else as "swap_socket_str_" + id, and then to `Core::msg()`.
  static void dispatch(const rt::Ref<MessageVO>& message);

 private:
  void onMessage(ManageDataEvent& event);
  void kick(const std::string& text);
  void onGiveUp(rt::TcpSocket::Failure failure);
  void onClosedByServer();

  rt::Ref<SwapSocket> socket_;
  SecurePackage codec_;
};

}  // namespace kesra
