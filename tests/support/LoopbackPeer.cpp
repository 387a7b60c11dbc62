/*
 * Plays a TCP server on the loopback address, with one listening socket and at most one accepted
 * connection. The constructor binds a port, and listen() opens it to clients; accept() must come
 * before send() and receive(). Failed socket calls become exceptions.
 */
#include "support/LoopbackPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace kesra::test {
namespace {

// Passes a result through unless it is negative; a receive that times out with nothing read
// therefore throws too.
template <class Result>
Result checkedSocketCall(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), "loopback peer");
  return result;
}

}  // namespace

LoopbackPeer::LoopbackPeer(State state) : listener_(checkedSocketCall(::socket(AF_INET, SOCK_STREAM, 0))) {
  // Accepted connections inherit these.
  const timeval patience{.tv_sec = 120};
  const int on = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  ::setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

  // The port is left at 0, so the system picks a free one, which getsockname then tells.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  checkedSocketCall(::bind(listener_, reinterpret_cast<sockaddr*>(&address), size));
  checkedSocketCall(::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size));
  port_ = ntohs(address.sin_port);
  // Without this the port stays bound but refuses connects, until the test calls listen().
  if (state == State::Up) listen();
}

LoopbackPeer::~LoopbackPeer() {
  hangUp();
  ::close(listener_);
}

void LoopbackPeer::listen(int backlog) { checkedSocketCall(::listen(listener_, backlog)); }

void LoopbackPeer::accept() {
  // The earlier connection is closed before waiting for the next.
  hangUp();
  connection_ = checkedSocketCall(::accept(listener_, nullptr, nullptr));
}

void LoopbackPeer::send(rt::ByteView bytes) {
  // MSG_NOSIGNAL makes a closed connection an error here, where SIGPIPE would end the test
  // process.
  checkedSocketCall(::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

rt::Bytes LoopbackPeer::receive(std::size_t count) {
  rt::Bytes bytes(count);
  // The buffer shrinks to what came, which is 0 bytes when the client closed without sending.
  bytes.resize(checkedSocketCall(::recv(connection_, bytes.data(), count, MSG_WAITALL)));
  return bytes;
}

void LoopbackPeer::hangUp() {
  // Resetting to -1 keeps a second call, or the destructor, from closing a descriptor number that
  // may be in use again.
  if (connection_ >= 0) ::close(std::exchange(connection_, -1));
}

}  // namespace kesra::test
