/*
 * Keeps one TCP connection, retries failed connects and cuts the incoming bytes into frames.
 * getSocketConnectOptions must run before connect, since it creates the socket and sets its
 * callbacks. Two flags tell the login stage from the front-end stage and so choose the number of
 * tries. Bytes collect in received_ until a frame is whole, and closing empties it.
 */
#include "mdata/SwapSocket.h"

#include <fmt/core.h>

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"

namespace kesra {

void SwapSocket::getSocketConnectOptions() {
  if (socket_) return;
  settings_ = swapHooks().settings();
  socket_ = rt::make<rt::TcpSocket>();
  // A configuration without the key must not fail every connect at once.
  if (settings_.socketTimeout > 0) socket_->timeout = rt::Millis(settings_.socketTimeout);
  socket_->onConnect = {this, &SwapSocket::handleConnect};
  socket_->onFailure = {this, &SwapSocket::handleFailure};
  socket_->onData = {this, &SwapSocket::receive};
  socket_->onClose = {this, &SwapSocket::handleClose};
  if (settings_.isNeedPolicy == 1) {
    socket_->loadPolicyFile(fmt::format("xmlsocket://{}:{}", settings_.server, settings_.policyport));
  }
}

rt::Millis SwapSocket::connectTimeout() const {
  return rt::Millis(settings_.socketTimeout > 0 ? settings_.socketTimeout : SwapSettings{}.socketTimeout);
}

void SwapSocket::connect() {
  // loginStage_ stays set after the login connect succeeds, which is how the next connect is known
  // to be the front-end one. Once that succeeds, both flags are cleared.
  if (!loginStage_) {
    loginStage_ = true;
    rt::log("login socket conneting..");
  } else if (!frontEndStage_) {
    frontEndStage_ = true;
    rt::log("FEP socket conneting..");
  }
  const ServerInfo& address = rt::instance<ServerInfo>();
  rt::log(fmt::format("Socket:,{},{}", address.Socket_URL, address.Socket_Port));
  socket_->connect(address.Socket_URL, static_cast<int>(address.Socket_Port));
  ++tries_;
}

void SwapSocket::handleConnect() {
  rt::log("socket conneted");
  tries_ = 0;
  if (frontEndStage_) loginStage_ = frontEndStage_ = false;
  onConnect();
}

void SwapSocket::handleFailure(rt::TcpSocket::Failure failure, const std::string& reason) {
  rt::log("socket connect failed: " + reason);
  // Read before the stage's flag is cleared; connect sets the flag again. With 5 allowed, the
  // fifth failure finds tries_ at 5 and gives up.
  const int allowedTries = frontEndStage_ ? settings_.FEPTryTimes : settings_.loginTryTimes;
  (frontEndStage_ ? frontEndStage_ : loginStage_) = false;
  if (tries_ < allowedTries) return connect();
  swapHooks().showInfoTxt("网络异常，不能连接服务器");
  tries_ = 0;
  onGiveUp(failure);
}

void SwapSocket::handleClose() {
  close();
  onClose();
}

void SwapSocket::close() {
  rt::log(fmt::format("socket close, connected: {}", connected()));
  if (socket_) socket_->close();
  // Half a frame left here would be joined to the first bytes of the next connection.
  received_.Clear();
}

void SwapSocket::sendDataStream(const DataStream& stream) {
  if (connected()) {
    socket_->send(stream.bytes());
    return;
  }
  // As long as a floating text stays, so that the copies do not pile up over whatever is open.
  constexpr double kTextShownMs = 3000;
  const double now = rt::elapsedMs();
  // A text shown at 10000 ms silences a loss at 12500 but not one at 13000. Silent losses do not
  // extend the time.
  if (toldUnsentAtMs_ && now - *toldUnsentAtMs_ < kTextShownMs) return;
  toldUnsentAtMs_ = now;
  swapHooks().showInfoTxt("服务器链接无效，请重新登录");
}

void SwapSocket::receive(rt::ByteView bytes) {
  received_.setPosition(received_.length());
  received_.writeBytes(bytes);
  received_.setPosition(0);
  // A handler that closes the connection empties the buffer, which ends this loop.
  while (received_.bytesAvailable() >= headLen) {
    const std::uint32_t length = received_.readUnsignedInt();
    // Steps back so that the frame handed on keeps its length field.
    received_.Postpone(sizeof length);
    if (length < headLen || length > msgLenMax) {
      // There is no telling where the next frame begins.
      rt::log(fmt::format("socket error,a frame of {} bytes", length));
      return handleClose();
    }
    // Of a 28-byte frame with 20 bytes here, all stay until the rest arrives.
    if (received_.bytesAvailable() < length) break;
    DataStream frame(received_.readBytes(length));
    // The frame is already taken out, so a listener that throws loses only this one.
    rt::guarded("socket error", [&] { frameListener_(frame); });
  }
  if (received_.position() > 0) received_ = DataStream(received_.readBytes(received_.bytesAvailable()));
}

}  // namespace kesra
