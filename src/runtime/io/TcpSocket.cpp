/*
 * Runs one outgoing TCP connection, with an optional policy request beside it, from a loop that
 * calls poll(). connect() only notes the target; later polls start a Link, watch it and raise the
 * callbacks. Name lookup and connecting are asynchronous: their handlers run inside poll() and
 * leave a flag or an error in the Link for the polling methods to read. Once connected, bytes move
 * through direct non-blocking reads and writes. A connect stays in Waiting until the policy
 * request has ended.
 */
#include "runtime/io/TcpSocket.h"

#include <poll.h>

#include <algorithm>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <chrono>

#include "runtime/codec/Xml.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/core/Value.h"
#include "runtime/io/File.h"

namespace rt {
namespace {

using asio::ip::tcp;
using RealClock = std::chrono::steady_clock;

// Checked before each read, so a turn may pass it by less than one 16384-byte chunk; what is left
// stays in the system's buffer for the next poll.
constexpr std::size_t kMostBytesPerTurn = std::size_t{1} << 20;
constexpr std::size_t kLargestPolicy = 20 * 1024;
constexpr Millis kPolicyTimeout{3000};
constexpr std::string_view kPolicyScheme = "xmlsocket://";
// Sent with its terminating zero, since sizeof counts it: 22 characters make 23 bytes.
constexpr char kPolicyRequest[] = "<policy-file-request/>";

/// One attempt at a connection, and then that connection. Asio's handlers only note what happened.
class Link : public std::enable_shared_from_this<Link> {
 public:
  explicit Link(asio::io_context& context) : resolver_(context), socket_(context) {}

  // The Link must already be held by a shared_ptr, because the handlers keep it alive through
  // shared_from_this(). A bad port or an empty host is only recorded in error_, for a later poll
  // to find.
  void start(const std::string& host, int port, Millis timeout) {
    deadline_ = RealClock::now() + std::chrono::duration_cast<RealClock::duration>(timeout);
    asio::error_code notNumeric;
    const auto address = asio::ip::make_address(host, notNumeric);
    if (port < 1 || port > 65535 || host.empty()) {
      error_ = asio::error::invalid_argument;
    } else if (!notNumeric) {
      connectTo(std::vector{tcp::endpoint(address, static_cast<std::uint16_t>(port))});
    } else {
      resolver_.async_resolve(host, std::to_string(port), [self = shared_from_this()](auto error, auto endpoints) {
        // abandon() may have come while this result was already queued; its error must stand, or
        // connectTo() would reopen the closed socket.
        if (!self->error_) self->error_ = error;
        if (!self->error_) self->connectTo(endpoints);
      });
    }
  }

  void abandon() {
    asio::error_code ignored;
    error_ = asio::error::operation_aborted;
    resolver_.cancel();
    socket_.close(ignored);
  }

  bool established() const { return established_; }
  bool overdue() const { return RealClock::now() > deadline_; }
  /// Set once the attempt has failed or the connection has ended.
  const asio::error_code& error() const { return error_; }

  // The zero timeout only asks and never waits. The system reports a hang-up or an error too,
  // though only POLLIN is requested, so the peer's close counts as work.
  bool hasWork() {
    pollfd watched{socket_.native_handle(), POLLIN, 0};
    return !unsent_.empty() || ::poll(&watched, 1, 0) > 0;
  }

  void queue(ByteView bytes) { unsent_.insert(unsent_.end(), bytes.begin(), bytes.end()); }

  /// Returns how many bytes left.
  std::size_t flush() {
    if (unsent_.empty()) return 0;
    asio::error_code error;
    const std::size_t sent = socket_.write_some(asio::buffer(unsent_), error);
    // A broken connection shows in reading, after the peer's last bytes.
    if (error && error != asio::error::would_block) unsent_.clear();
    unsent_.erase(unsent_.begin(), unsent_.begin() + static_cast<std::ptrdiff_t>(sent));
    return sent;
  }

  // Reads until the socket runs dry, fails or reaches the turn's limit. Bytes that came before the
  // peer's close are still returned, while the close itself lands in error_ as end of file.
  Bytes receive() {
    Bytes received;
    std::uint8_t chunk[16384];
    asio::error_code error;
    while (!error && received.size() < kMostBytesPerTurn) {
      const std::size_t count = socket_.read_some(asio::buffer(chunk), error);
      received.insert(received.end(), chunk, chunk + count);
    }
    if (error != asio::error::would_block) error_ = error;
    return received;
  }

 private:
  template <class Endpoints>
  void connectTo(const Endpoints& endpoints) {
    asio::async_connect(socket_, endpoints, [self = shared_from_this()](asio::error_code error, const tcp::endpoint&) {
      if (self->error_) return;
      // Must precede established_, since flush() and receive() count on would_block instead of
      // waiting.
      if (!error) self->socket_.non_blocking(true, error);
      if (!error) self->socket_.set_option(tcp::no_delay(true), error);
      self->error_ = error;
      self->established_ = !error;
    });
  }

  tcp::resolver resolver_;
  tcp::socket socket_;
  RealClock::time_point deadline_;
  asio::error_code error_;
  Bytes unsent_;
  bool established_ = false;
};

void abandonLink(std::shared_ptr<Link>& link) {
  if (link) std::exchange(link, nullptr)->abandon();
}

/// "to-ports" lists "*", ports and ranges: "843,9000-9100".
bool policyAllows(const Xml& policy, int port) {
  for (const Xml& rule : policy.children("allow-access-from")) {
    for (const std::string& entry : text::split(rule.attr("to-ports"), ",")) {
      // For port 9050 and the list above, "843" gives one part, so 843 is both ends and does not
      // match; 9000 <= 9050 <= 9100 does.
      const auto range = text::split(entry, "-");
      if (text::trimmed(entry) == "*" || (toInt(range.front()) <= port && port <= toInt(range.back()))) return true;
    }
  }
  return false;
}

}  // namespace

struct TcpSocket::State {
  enum class Phase { Closed, Waiting, Connecting, Connected };

  // Declared before the links so that it is destroyed after them: their sockets and resolvers use
  // it.
  asio::io_context context{1};
  Phase phase = Phase::Closed;
  std::string host;
  int port = 0;
  std::shared_ptr<Link> link;

  std::shared_ptr<Link> policyLink;
  std::string policyHost, policyText;
  Xml policy;
};

TcpSocket::TcpSocket() : state_(std::make_unique<State>()) { App::current().addSource(this); }

TcpSocket::~TcpSocket() {
  abandonLink(state_->policyLink);
  close();
}

void TcpSocket::loadPolicyFile(std::string_view address) {
  // Without a port the last colon is the scheme's own, at index 9, which is below the scheme's
  // length of 12 and so refused.
  const std::size_t colon = address.rfind(':');
  if (!address.starts_with(kPolicyScheme) || colon < kPolicyScheme.size()) {
    throw IoError("not the address of a socket policy: " + std::string(address));
  }
  abandonLink(state_->policyLink);
  state_->policyHost = address.substr(kPolicyScheme.size(), colon - kPolicyScheme.size());
  state_->policyText.clear();
  state_->policy = {};
  state_->policyLink = std::make_shared<Link>(state_->context);
  state_->policyLink->queue(asBytes({kPolicyRequest, sizeof kPolicyRequest}));
  state_->policyLink->start(state_->policyHost, toInt(address.substr(colon + 1)), std::min(timeout, kPolicyTimeout));
}

void TcpSocket::connect(std::string host, int port) {
  close();
  state_->host = std::move(host);
  state_->port = port;
  state_->phase = State::Phase::Waiting;
  ++instance<TcpTraffic>().connectsTried;
}

void TcpSocket::close() {
  // Offers unsent bytes to the system one last time; what it does not take is lost.
  if (connected() && App::find()) {
    TcpTraffic& traffic = instance<TcpTraffic>();
    traffic.bytesSent += state_->link->flush();
    ++traffic.connectionsClosed;
  }
  abandonLink(state_->link);
  state_->phase = State::Phase::Closed;
}

bool TcpSocket::connected() const { return state_->phase == State::Phase::Connected; }

void TcpSocket::send(ByteView bytes) {
  if (!connected()) throw IoError("the socket is not connected");
  state_->link->queue(bytes);
  instance<TcpTraffic>().bytesSent += state_->link->flush();
}

bool TcpSocket::isBusy() const {
  if (state_->policyLink) return true;
  return connected() ? state_->link->error() || state_->link->hasWork() : state_->phase != State::Phase::Closed;
}

void TcpSocket::poll() {
  // A context that ran out of work stays stopped, and without restart() its poll() would run no
  // handlers.
  state_->context.restart();
  state_->context.poll();
  // Comes before the connect step, so that a policy settled now lets a waiting connect start in
  // the same call.
  if (state_->policyLink) pollPolicy();
  if (connected()) {
    pollConnection();
  } else if (state_->phase != State::Phase::Closed && !state_->policyLink) {
    pollConnect();
  }
}

void TcpSocket::pollPolicy() {
  Link& link = *state_->policyLink;
  std::string& answer = state_->policyText;
  if (link.established()) {
    link.flush();
    answer += asText(link.receive());
  }
  const std::size_t end = answer.find('\0');
  // The answer is done at a zero byte, past 20480 bytes, on an error or the peer's close, or at
  // the deadline. Whatever came is then parsed.
  if (end == answer.npos && answer.size() <= kLargestPolicy && !link.error() && !link.overdue()) return;
  // Frees the Link unless a handler still holds it, so `link` must not be used below.
  abandonLink(state_->policyLink);
  try {
    // On failure the policy keeps the empty value from loadPolicyFile(), which forbids nothing.
    state_->policy = Xml::parse(std::string_view(answer).substr(0, end));
  } catch (const CodecError&) {
    log("no socket policy came from " + state_->policyHost);
  }
}

void TcpSocket::pollConnect() {
  State& state = *state_;
  if (state.phase == State::Phase::Waiting) {
    if (state.policy && state.host == state.policyHost && !policyAllows(state.policy, state.port)) {
      return fail(Failure::Security, "the host's policy does not allow the port");
    }
    state.link = std::make_shared<Link>(state.context);
    state.link->start(state.host, state.port, timeout);
    state.phase = State::Phase::Connecting;
  } else if (state.link->established()) {
    state.phase = State::Phase::Connected;
    ++instance<TcpTraffic>().connectionsOpened;
    onConnect();
  } else if (state.link->error()) {
    fail(Failure::Io, state.link->error().message());
  } else if (state.link->overdue()) {
    fail(Failure::Io, "the connect timed out");
  }
}

void TcpSocket::pollConnection() {
  // Keeps the Link alive if onData closes the socket, and lets the check below tell it from a
  // newer one.
  const std::shared_ptr<Link> link = state_->link;
  TcpTraffic& traffic = instance<TcpTraffic>();
  traffic.bytesSent += link->flush();
  const Bytes received = link->error() ? Bytes() : link->receive();
  traffic.bytesReceived += received.size();
  if (!received.empty()) onData(received);
  // The handler may have closed this link, or gone on to another.
  if (link == state_->link && link->error()) {
    close();
    onClose();
  }
}

void TcpSocket::fail(Failure failure, std::string reason) {
  // Comes first, so that a connect() made inside onFailure is not undone.
  close();
  onFailure(failure, reason);
}

}  // namespace rt
