#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sandbox/server/Body.h"

namespace sandbox {

struct Message {
  int id = 0;
  int reserves = 0;
  Body body;
};

enum class Framing { Plain, Scrambled };

/// The 256 words of the scramble table, as the package holds them.
Body scrambleTable();

/// What has passed over a server's sockets.
struct Traffic {
  std::uint64_t bytesSent = 0;
  std::uint64_t bytesReceived = 0;
  int connectionsOpened = 0;
  int connectionsClosed = 0;
};

/// An accepted socket that carries frames. Nothing blocks.
class Connection {
 public:
  Connection(int socket, Traffic& traffic);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  void send(const Message& message, Framing framing);
  void closeWhenSent() { closing_ = true; }
  /// Moves the bytes that can be moved, both ways.
  void exchange();
  /// The next whole message. A malformed frame throws and ends the connection.
  std::optional<Message> receive();
  bool isOver() const { return peerGone_ || (closing_ && outgoing_.empty()); }

 private:
  Body scrambled(const Body& message);
  void flush();

  int socket_;
  Traffic& traffic_;
  std::string incoming_;
  std::string outgoing_;
  std::uint16_t nextSequence_ = 1;
  bool closing_ = false;
  bool peerGone_ = false;
};

/// A free port on the loopback interface.
class Listener {
 public:
  Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

  int port() const { return port_; }
  /// Empty when nobody is waiting.
  std::unique_ptr<Connection> accept(Traffic& traffic);

 private:
  int socket_;
  int port_ = 0;
};

}  // namespace sandbox
