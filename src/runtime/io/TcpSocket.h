#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/App.h"
#include "runtime/core/Bytes.h"
#include "runtime/core/Clock.h"

namespace rt {

/// What all the app's sockets have done, policy requests aside: `rt::instance<rt::TcpTraffic>()`. An open connection
/// cannot know that a reply is on its way, so a test driver compares these with its server's own figures.
struct TcpTraffic {
  std::uint64_t bytesSent = 0;
  std::uint64_t bytesReceived = 0;
  int connectsTried = 0;
  int connectionsOpened = 0;
  int connectionsClosed = 0;
};

/// One TCP connection at a time. The callbacks run from the loop, never inline, and may close or reconnect the socket.
class TcpSocket : public IoSource {
 public:
  enum class Failure { Io, Security };

  TcpSocket();
  ~TcpSocket() override;

  Callback<> onConnect;
  /// A connect failed or ran out of time.
  Callback<void(Failure, const std::string& reason)> onFailure;
  Callback<void(ByteView)> onData;
  /// The peer closed the connection, or it broke; after all its data.
  Callback<> onClose;
  /// In real time, since a test's clock stands still while a connect is under way.
  Millis timeout{20000};

  /// Asks "xmlsocket://host:port" for its policy file. Connects wait for the answer, and one to a port of that host
  /// that the file does not allow is a Security failure. When no file comes, nothing is forbidden.
  void loadPolicyFile(std::string_view address);

  /// Drops the present connection first.
  void connect(std::string host, int port);
  /// Drops what was not read yet and calls no callback.
  void close();
  bool connected() const;
  /// Never blocks. Throws IoError when not connected.
  void send(ByteView bytes);

  void poll() override;
  /// While connecting, while bytes wait to be sent, and while bytes or the peer's close wait to be read.
  bool isBusy() const override;

 private:
  void pollPolicy();
  void pollConnect();
  void pollConnection();
  void fail(Failure failure, std::string reason);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace rt
