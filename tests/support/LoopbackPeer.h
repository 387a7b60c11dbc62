#pragma once

#include <cstddef>

#include "runtime/core/Bytes.h"

namespace kesra::test {

/// A TCP server that the test plays by hand, on the test's own thread. The system completes a client's connect before
/// `accept` is called. Waits end with an error after some seconds.
class LoopbackPeer {
 public:
  /// A peer that is down holds its port and refuses every connect.
  enum class State { Up, Down };

  explicit LoopbackPeer(State state = State::Up);
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;
  ~LoopbackPeer();

  int port() const { return port_; }
  /// With a `backlog` of 0, one connect completes and the later ones hang.
  void listen(int backlog = 8);
  void accept();
  void send(rt::ByteView bytes);
  /// Waits for exactly that many bytes; fewer when the client closes first.
  rt::Bytes receive(std::size_t count);
  void hangUp();

 private:
  int listener_ = -1;
  int connection_ = -1;
  int port_ = 0;
};

}  // namespace kesra::test
