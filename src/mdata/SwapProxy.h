#pragma once

#include <map>
#include <vector>

#include "mdata/MessageVO.h"
#include "mdata/SecurePackage.h"
#include "mdata/SwapSocket.h"
#include "runtime/core/Timer.h"
#include "runtime/mvc/Proxy.h"

namespace kesra {

/// A request that waits for one of its answers.
struct AwaitedAnswer {
  int request = 0;
  std::vector<int> answers;
};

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
  /// Ends the connection without a word, as the switch to the front-end server does. What is sent from then on is
  /// dropped with its floating text, until a new connection replaces this one.
  void hangUp();

  /// From now on each of these requests, once sent, waits for one of its answers for as long as a connect may take.
  /// An answer that does not come by then or cannot be read, and any frame that cannot be read while an answer is
  /// awaited, end the connection as if the server had closed it.
  void awaitAnswers(std::vector<AwaitedAnswer> steps);
  /// Lets every request go unwatched again. Frames that cannot be read are only dropped.
  void stopAwaiting();

  const rt::Ref<SwapSocket>& socket() const { return socket_; }

  /// Offers a received message to MessageFactory or else as "swap_socket_str_" + id, and then to `Core::msg()`. False
  /// when one of its readers failed.
  static bool dispatch(const rt::Ref<MessageVO>& message);

 private:
  void onFrame(DataStream& frame);
  void onMessage(ManageDataEvent& event);
  void kick(const std::string& text);
  void onGiveUp(rt::TcpSocket::Failure failure);
  void onConnectionLost();

  void awaitAnswerTo(int request);
  void onOverdue(int request);
  /// Ends the wait that the message answers; one that could not be read ends the connection.
  void answered(int messageID, bool read);
  void giveUpWaiting(const std::string& why);

  rt::Ref<SwapSocket> socket_;
  SecurePackage codec_;
  std::vector<AwaitedAnswer> awaitedSteps_;
  /// The requests that wait, each with its deadline.
  std::map<int, rt::TimerId> waiting_;
};

}  // namespace kesra
