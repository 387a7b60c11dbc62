#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "mdata/DataStream.h"
#include "mdata/SwapHooks.h"
#include "runtime/io/TcpSocket.h"

namespace kesra {

/// The address of the next connect: `rt::instance<ServerInfo>()`.
struct ServerInfo {
  std::string Socket_URL = "127.0.0.1";
  std::uint32_t Socket_Port = 8080;
};

/// The address of the front-end server.
struct SocketInfo {
  std::string ip;
  int port = 0;
};

/// The connection to the game server: connects with retries, first to the login server and then to the front-end
/// server, and cuts the received bytes into frames.
class SwapSocket : public rt::Object {
 public:
  /// Gets a whole frame, its length field included.
  using FrameListener = rt::Callback<void(DataStream&)>;

  static constexpr std::uint32_t msgLenMax = 200000;
  static constexpr std::uint32_t headLen = 8;

  rt::Callback<> onConnect;
  /// The server closed the connection, or sent what cannot be a frame.
  rt::Callback<> onClose;
  /// The last try of a stage failed.
  rt::Callback<void(rt::TcpSocket::Failure)> onGiveUp;

  void receiverNetData(FrameListener listener) { frameListener_ = std::move(listener); }

  /// Reads the settings, asks for the policy file if they say so, and creates the socket; only the first time.
  void getSocketConnectOptions();
  /// Connects to the address in ServerInfo.
  void connect();
  /// Drops the frames not yet handled. `onClose` is not called.
  void close();
  bool connected() const { return socket_ && socket_->connected(); }
  /// How long a connect may take, by the settings once they are read.
  rt::Millis connectTimeout() const;

  /// Nothing is queued: without a connection the player is told and the bytes are lost. Of what is sent together, as
  /// several handlers do on one event, the player is told once.
  void sendDataStream(const DataStream& stream);

  /// Takes bytes as they arrive, and hands on every frame that they complete.
  void receive(rt::ByteView bytes);

 private:
  void handleConnect();
  void handleFailure(rt::TcpSocket::Failure failure, const std::string& reason);
  void handleClose();

  rt::Ref<rt::TcpSocket> socket_;
  SwapSettings settings_;
  bool loginStage_ = false;
  bool frontEndStage_ = false;
  int tries_ = 0;

  /// When the player was last told that nothing can be sent; none yet.
  std::optional<double> toldUnsentAtMs_;

  FrameListener frameListener_;
  /// What has arrived of the frames not yet handed on.
  DataStream received_;
};

}  // namespace kesra
