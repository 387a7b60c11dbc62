/*
 * Carries messages as length-prefixed frames over non-blocking sockets. The owner polls:
 * exchange() moves bytes between the socket and two string buffers, receive() cuts whole messages
 * off the front of the incoming one, and send() frames a message, queues it and tries to write at
 * once. What the socket refuses stays queued for the next flush. Socket errors only set a flag
 * that isOver() reports; the descriptor is closed when the owner destroys the Connection.
 */
#include "sandbox/server/Connection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <system_error>

namespace sandbox {
namespace {

constexpr int kPlainPackage = 73, kScrambledPackage = 113;
constexpr size_t kPackageHeadSize = 8, kMessageHeadSize = 8, kCrcSize = 4, kLargestFrame = 200000;

// The product wraps modulo 2^32. Adding 1 keeps index 0 from giving the word 0, which would leave
// a message unchanged under XOR.
std::uint32_t scrambleWord(std::uint8_t index) { return (index + 1u) * 0x9E3779B1u; }

/// CRC-32 whose register starts at 0 and is not inverted at the end.
std::uint32_t frameCrc(const std::string& bytes) {
  // zlib inverts the register on entry and on exit. Passing all ones therefore starts it at 0, and
  // the outer ~ undoes the last inversion.
  return ~std::uint32_t(crc32(0xFFFFFFFF, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

bool wouldBlock() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

Body scrambleTable() {
  Body table;
  for (int index = 0; index < 256; ++index) table.u32(scrambleWord(std::uint8_t(index)));
  return table;
}

// Takes ownership of the socket. The traffic must outlive the connection, because the destructor
// still counts in it.
Connection::Connection(int socket, Traffic& traffic) : socket_(socket), traffic_(traffic) {
  const int on = 1;
  setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  ++traffic_.connectionsOpened;
}

Connection::~Connection() {
  close(socket_);
  ++traffic_.connectionsClosed;
}

void Connection::send(const Message& message, Framing framing) {
  const Body plain = Body().u16(message.id, message.reserves).sized(message.body);
  // The length counts its own head: an empty body gives 8 + 8 = 16.
  const Body frame = framing == Framing::Scrambled
                         ? scrambled(plain)
                         : Body().u32(kPackageHeadSize + plain.size(), kPlainPackage).append(plain);
  outgoing_ += frame.bytes();
  traffic_.bytesSent += frame.size();
  flush();
}

Body Connection::scrambled(const Body& message) {
  // Only the low 8 bits stay: sequence 7 gives 259, so index 3. This must read the sequence before
  // the head below increments it.
  const auto index = std::uint8_t(nextSequence_ * 37);
  Body frame =
      Body().u32(kPackageHeadSize + message.size() + kCrcSize).u8(kScrambledPackage, index).u16(nextSequence_++);
  // Covers the head and the message before scrambling, so it is taken before the loops append to
  // the frame.
  const std::uint32_t crc = frameCrc(frame.bytes() + message.bytes());
  // Only whole words are scrambled. Of a 10-byte message the last 2 bytes go as they are.
  Reader reader(message);
  while (reader.remaining() >= 4) frame.u32(std::uint32_t(reader.u32()) ^ scrambleWord(index));
  while (reader.remaining() > 0) frame.u8(reader.u8());
  return frame.u32(crc);
}

void Connection::flush() {
  if (outgoing_.empty()) return;
  // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that would end
  // the process.
  const ssize_t sent = ::send(socket_, outgoing_.data(), outgoing_.size(), MSG_NOSIGNAL);
  if (sent >= 0) {
    outgoing_.erase(0, size_t(sent));
  } else if (!wouldBlock()) {
    peerGone_ = true;
  }
}

void Connection::exchange() {
  flush();
  char buffer[16384];
  ssize_t count;
  while ((count = recv(socket_, buffer, sizeof buffer, 0)) > 0) {
    incoming_.append(buffer, size_t(count));
    traffic_.bytesReceived += size_t(count);
  }
  // Zero means that the peer has closed its side. It is tested first because errno says nothing
  // then.
  if (count == 0 || !wouldBlock()) peerGone_ = true;
}

std::optional<Message> Connection::receive() {
  constexpr size_t kHeadsSize = kPackageHeadSize + kMessageHeadSize;
  if (incoming_.size() < kHeadsSize) return std::nullopt;
  Reader heads(Body(incoming_.substr(0, kHeadsSize)));
  const size_t length = std::uint32_t(heads.u32());
  const int package = heads.u32(), id = heads.u16(), reserves = heads.u16();
  const size_t messageSize = std::uint32_t(heads.u32());
  if (package != kPlainPackage || length < kHeadsSize || length > kLargestFrame ||
      messageSize + kPackageHeadSize != length) {
    // With the length in doubt, the start of the next frame cannot be found, so everything
    // buffered is dropped. Replies already queued still go out.
    incoming_.clear();
    closeWhenSent();
    throw std::runtime_error("a malformed frame");
  }
  // Nothing has been consumed yet, so a later call reads the same heads again.
  if (incoming_.size() < length) return std::nullopt;
  Message message{id, reserves, Body(incoming_.substr(kHeadsSize, length - kHeadsSize))};
  incoming_.erase(0, length);
  return message;
}

Listener::Listener() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  // The port stays 0, which lets the system choose a free one; getsockname() then writes it into
  // the address.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
      getsockname(socket_, generic, &size) != 0) {
    // Keeps errno before close() can change it. The destructor does not run for a constructor that
    // throws, so the socket is closed here.
    const std::system_error error(errno, std::generic_category(), "cannot listen on the loopback interface");
    close(socket_);
    throw error;
  }
  port_ = ntohs(address.sin_port);
}

Listener::~Listener() { close(socket_); }

std::unique_ptr<Connection> Listener::accept(Traffic& traffic) {
  const int socket = accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  return socket < 0 ? nullptr : std::make_unique<Connection>(socket, traffic);
}

}  // namespace sandbox
