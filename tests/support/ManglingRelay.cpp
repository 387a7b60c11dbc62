/*
 * Stands between clients and servers on the loopback address and damages what the servers send.
 * One thread runs poll over all sockets: bytes from a client go on unchanged, while bytes from a
 * server are cut into frames by passFrames(), pass through mangle(), and wait as timed chunks in
 * toClient. Faults are either drawn at random within a budget, or aimed once at the message with a
 * given id. mutex_ guards the listeners, the pairs and the list of faults, which the test's thread
 * reads while the relay runs.
 */
#include "support/ManglingRelay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace kesra::test {
namespace {

using namespace std::chrono;

/// A frame begins with its whole length, and the message head's id follows the package head. A scrambled frame ends
/// with its check value.
constexpr std::size_t kLengthSize = 4, kPackageHeadSize = 8, kHeadsSize = 16, kCheckSize = 4;
// The value of frame[4] that marks a scrambled frame; frame[5] then picks the word in the scramble
// table.
constexpr char kScrambled = char(113);
/// One frame in this many is mangled while faults are left.
constexpr int kOneFrameIn = 5;
/// Each connection passes up to this many frames unchanged first.
constexpr int kMostCleanFrames = 80;
/// A frame held back to be overtaken goes on its own when no other comes within this time.
constexpr auto kLongestHold = 500ms;

// Needs at least four bytes, which passFrames() checks first. The length is read in the machine's
// own byte order.
std::uint32_t lengthOf(const std::string& bytes) {
  std::uint32_t length = 0;
  std::memcpy(&length, bytes.data(), kLengthSize);
  return length;
}

void setLength(std::string& frame) {
  const auto length = static_cast<std::uint32_t>(frame.size());
  std::memcpy(frame.data(), &length, kLengthSize);
}

// Gives 0 where fewer than four bytes are left, so a table that is too short leaves a message
// unscrambled.
std::uint32_t wordAt(const std::string& bytes, std::size_t at) {
  std::uint32_t word = 0;
  if (at + 4 <= bytes.size()) std::memcpy(&word, bytes.data() + at, 4);
  return word;
}

// Has no range check, unlike wordAt(): the caller must make sure that four bytes are there.
void putWord(std::string& bytes, std::size_t at, std::uint32_t word) { std::memcpy(bytes.data() + at, &word, 4); }

/// The frame's check value: CRC-32 from a register of 0, not inverted at the end.
std::uint32_t checkValue(const std::string& bytes) {
  std::uint32_t crc = 0;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    // Works from the low bit up, with the reflected form of the CRC-32 polynomial.
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
  }
  return crc;
}

/// XORs the message's whole words with the frame's scramble word, which undoes what it does.
void scramble(std::string& message, std::uint32_t word) {
  // Up to three bytes at the end stay plain: of 10 bytes, the words at 0 and 4 change, and bytes 8
  // and 9 don't.
  for (std::size_t at = 0; at + 4 <= message.size(); at += 4) putWord(message, at, wordAt(message, at) ^ word);
}

// The least size, 16 + 4 = 20 bytes, keeps the subtraction in messageOf() from going below zero.
bool isScrambled(const std::string& frame) { return frame.size() >= kHeadsSize + kCheckSize && frame[4] == kScrambled; }

/// The message that the frame carries, in plain form.
std::string messageOf(const std::string& frame, const std::string& table) {
  // The min() is for frames shorter than the package head, where substr() would throw; they give
  // an empty message.
  if (!isScrambled(frame)) return frame.substr(std::min(frame.size(), kPackageHeadSize));
  std::string message = frame.substr(kPackageHeadSize, frame.size() - kPackageHeadSize - kCheckSize);
  scramble(message, wordAt(table, 4 * static_cast<unsigned char>(frame[5])));
  return message;
}

/// The frame again, around another message; a scrambled one with its check value made anew.
std::string reframed(const std::string& frame, const std::string& message, const std::string& table) {
  const bool scrambled = isScrambled(frame);
  std::string result = frame.substr(0, kPackageHeadSize) + message + std::string(scrambled ? kCheckSize : 0, '\0');
  setLength(result);
  if (!scrambled) return result;
  // The check value covers the package head with its new length and the plain message, so it must
  // be made after setLength() and before the scrambling. An 18-byte message gives 8 + 18 + 4 = 30
  // bytes, of which the first 26 are checked.
  putWord(result, result.size() - kCheckSize, checkValue(result.substr(0, result.size() - kCheckSize)));
  std::string hidden = message;
  scramble(hidden, wordAt(table, 4 * static_cast<unsigned char>(frame[5])));
  return result.replace(kPackageHeadSize, hidden.size(), hidden);
}

// Binds to port 0, so the system picks a free port that portOf() can look up.
int listenOnLoopback() {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket, SOMAXCONN) != 0) {
    close(socket);
    throw std::runtime_error("the relay cannot listen");
  }
  return socket;
}

int portOf(int socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

int connectTo(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(socket);
    return -1;
  }
  // Only the connect may block. From here on one slow peer must not hold up the thread that serves
  // all pairs.
  fcntl(socket, F_SETFL, O_NONBLOCK);
  return socket;
}

/// Reads what is there. False when the peer has closed or failed.
bool readInto(int socket, std::string& into) {
  char bytes[16384];
  const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
  if (count > 0) into.append(bytes, count);
  // A count of 0 means that the peer closed. Having nothing to read just now is no failure.
  return count > 0 || (count < 0 && (errno == EAGAIN || errno == EINTR));
}

/// Writes what it can and drops that from `bytes`. False when the peer has gone.
bool writeFrom(int socket, std::string& bytes) {
  const ssize_t count = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (count > 0) bytes.erase(0, count);
  return count >= 0 || errno == EAGAIN || errno == EINTR;
}

}  // namespace

// The thread starts at once, and members are initialised in order of declaration, so whatever
// run() uses must be declared before thread_.
ManglingRelay::ManglingRelay(std::uint32_t seed, int faultBudget)
    : random_(seed), faultsLeft_(faultBudget), thread_([this] { run(); }) {}

// With an aim set, mangle() and accept() draw no random numbers, and the budget plays no part.
ManglingRelay::ManglingRelay(int id, Fault fault, std::string scrambleTable)
    : faultsLeft_(0), aim_(Aim{id, fault}), scrambleTable_(std::move(scrambleTable)), thread_([this] { run(); }) {}

ManglingRelay::~ManglingRelay() {
  // run() sees this after its current round. The sockets are closed only after the join, as the
  // thread uses them until then; chunks still waiting are dropped.
  stopping_ = true;
  thread_.join();
  for (const auto& [upstream, socket] : listeners_) close(socket);
  for (const Pair& pair : pairs_) close(pair.client), close(pair.server);
}

int ManglingRelay::portTo(int upstream) {
  const std::lock_guard lock(mutex_);
  // Each upstream port has one listener, so asking again gives the same port. The thread picks up
  // a new listener in its next round, and connects made before that wait in the backlog.
  auto [place, isNew] = listeners_.try_emplace(upstream, -1);
  if (isNew) {
    place->second = listenOnLoopback();
    upstreamOf_[place->second] = upstream;
  }
  return portOf(place->second);
}

std::vector<std::string> ManglingRelay::faults() const {
  const std::lock_guard lock(mutex_);
  return faults_;
}

void ManglingRelay::run() {
  while (!stopping_) {
    std::vector<pollfd> watched;
    std::vector<int> upstreams;
    {
      const std::lock_guard lock(mutex_);
      for (const auto& [socket, upstream] : upstreamOf_) {
        watched.push_back({socket, POLLIN, 0});
        upstreams.push_back(upstream);
      }
      for (const Pair& pair : pairs_) {
        // Writability is asked for only when a chunk is due; otherwise poll would return at once,
        // over and over, during a delay.
        const bool due = !pair.toClient.empty() && pair.toClient.front().due <= Clock::now();
        watched.push_back({pair.client, short(POLLIN | (due ? POLLOUT : 0)), 0});
        watched.push_back({pair.server, short(POLLIN | (pair.toServer.empty() ? 0 : POLLOUT)), 0});
      }
    }
    // Runs without the lock, so portTo() and faults() needn't wait for it. The 5 ms limit lets the
    // thread notice due chunks, frames held too long, new listeners and the stop.
    poll(watched.data(), watched.size(), 5);

    const std::lock_guard lock(mutex_);
    std::size_t at = 0;
    for (; at < upstreams.size(); ++at) {
      if (watched[at].revents & POLLIN) accept(watched[at].fd, upstreams[at]);
    }
    // Pairs accepted just above lie behind the polled ones and have no events yet, so the size
    // check leaves them for the next round. `at` moves on even when a pair is erased, which keeps
    // the events in line with their pairs.
    for (auto pair = pairs_.begin(); pair != pairs_.end() && at + 1 < watched.size(); at += 2) {
      if (serve(*pair, watched[at].revents, watched[at + 1].revents)) {
        ++pair;
      } else {
        close(pair->client), close(pair->server);
        pair = pairs_.erase(pair);
      }
    }
  }
}

void ManglingRelay::accept(int listener, int upstream) {
  const int client = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  // The client may have gone since poll; the listener doesn't block, so this simply gives up.
  if (client < 0) return;
  const int server = connectTo(upstream);
  // A server that can't be reached shows to the client as a connection that closes at once.
  if (server < 0) {
    close(client);
    return;
  }
  // The faults begin somewhere in the run, so that some seeds get as far as the town.
  const int cleanFrames = aim_ ? 0 : std::uniform_int_distribution<int>(0, kMostCleanFrames)(random_);
  pairs_.push_back({.client = client, .server = server, .cleanFramesLeft = cleanFrames});
}

bool ManglingRelay::serve(Pair& pair, short clientEvents, short serverEvents) {
  if ((clientEvents & POLLIN) && !readInto(pair.client, pair.toServer)) return false;
  // A hang-up that comes with readable data waits until the data has been read.
  if ((clientEvents & (POLLHUP | POLLERR)) && !(clientEvents & POLLIN)) return false;
  if (!pair.toServer.empty() && !writeFrom(pair.server, pair.toServer)) return false;
  if (!pair.closing && (serverEvents & (POLLIN | POLLHUP | POLLERR))) {
    if (!readInto(pair.server, pair.fromServer)) {
      // The server hung up: what it sent still goes, and then the client's side closes too.
      passFrames(pair);
      // Sends the held-back frame and any incomplete one as a last chunk that closes the
      // connection. `closing` is set afterwards because send() drops everything once it is set. If
      // passFrames() has already closed the pair, this adds nothing.
      send(pair, std::exchange(pair.heldBack, {}) + std::exchange(pair.fromServer, {}), {}, true);
      pair.closing = true;
    } else {
      passFrames(pair);
    }
  }
  if (!pair.heldBack.empty() && Clock::now() - pair.heldSince > kLongestHold) {
    send(pair, std::exchange(pair.heldBack, {}));
  }
  while (!pair.toClient.empty() && pair.toClient.front().due <= Clock::now()) {
    Chunk& chunk = pair.toClient.front();
    if (!writeFrom(pair.client, chunk.bytes)) return false;
    // The socket took only a part, so the rest stays at the front for a later round.
    if (!chunk.bytes.empty()) break;
    if (chunk.hangUp) return false;
    pair.toClient.pop_front();
  }
  return true;
}

void ManglingRelay::passFrames(Pair& pair) {
  // `closing` is tested each time because mangle() can set it in the middle of the buffer.
  while (!pair.closing && pair.fromServer.size() >= kLengthSize) {
    const std::uint32_t length = lengthOf(pair.fromServer);
    // A length below 4 can't be a frame, and a 0 would never use up any bytes, so such data goes
    // on as it is. An incomplete frame waits for more.
    if (length < kLengthSize || pair.fromServer.size() < length) {
      if (length < kLengthSize) send(pair, std::exchange(pair.fromServer, {}));
      return;
    }
    std::string frame = pair.fromServer.substr(0, length);
    pair.fromServer.erase(0, length);
    mangle(pair, std::move(frame));
  }
}

void ManglingRelay::mangle(Pair& pair, std::string frame) {
  if (aim_) {
    if (!aimAt(pair, frame)) send(pair, frame);
    return;
  }
  const auto roll = [this](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); };
  // The die is rolled only when the other tests let a fault through, so clean frames and a spent
  // budget use no random numbers here.
  if (pair.cleanFramesLeft > 0 || faultsLeft_ <= 0 || frame.size() < kHeadsSize || roll(kOneFrameIn) != 0) {
    --pair.cleanFramesLeft;
    send(pair, std::exchange(pair.heldBack, {}).empty() ? frame : frame + pair.heldBack);
    return;
  }
  --faultsLeft_;
  // A frame still held back goes out before the next fault, so at most one is held at a time.
  if (!pair.heldBack.empty()) send(pair, std::exchange(pair.heldBack, {}));
  // The values 0 to 13 give seven faults two chances in 15 each; closing the connection has the
  // one left.
  switch (roll(15)) {
    case 0:
    case 1: {
      note("cut", frame);
      // Keeps the package head and a random part of the rest: a frame of 24 bytes ends up with 8
      // to 24. The length is then set to match, so the stream stays in step.
      frame.resize(kPackageHeadSize + roll(int(frame.size() - kPackageHeadSize) + 1));
      setLength(frame);
      return send(pair, frame);
    }
    case 2:
    case 3:
      note("emptied", frame);
      // Leaves just the two heads, 16 bytes, with the message head unchanged.
      frame.resize(std::min(frame.size(), kHeadsSize));
      setLength(frame);
      return send(pair, frame);
    case 4:
    case 5:
      note("repeated", frame);
      return send(pair, frame + frame);
    case 6:
    case 7:
      note("reordered", frame);
      pair.heldBack = frame;
      pair.heldSince = Clock::now();
      return;
    case 8:
    case 9: {
      note("split", frame);
      std::size_t at = 0;
      for (int piece = 0; at < frame.size(); ++piece) {
        // Each piece has at least one byte, and the fourth takes all that is left, so there are at
        // most four.
        const std::size_t size = piece == 3 ? frame.size() - at : 1 + roll(int(frame.size() - at));
        send(pair, frame.substr(at, size), milliseconds(roll(30)));
        at += size;
      }
      return;
    }
    case 10:
    case 11: {
      note("flipped", frame);
      // Flips one bit anywhere behind the length, which stays right so that the following frames
      // can still be found.
      frame[kLengthSize + roll(int(frame.size() - kLengthSize))] ^= char(1 << roll(8));
      return send(pair, frame);
    }
    case 12:
    case 13:
      note("stalled", frame);
      return send(pair, frame, milliseconds(200 + roll(2000)));
    default:
      note("closed in", frame);
      // At least one byte goes out and at least one is missing, so the client is left with an
      // incomplete frame.
      send(pair, frame.substr(0, 1 + roll(int(frame.size() - 1))), {}, true);
      pair.closing = true;
      return;
  }
}

bool ManglingRelay::aimAt(Pair& pair, const std::string& frame) {
  std::string message = messageOf(frame, scrambleTable_);
  // `done` belongs to the whole relay, so just the first matching frame on any connection is hit.
  // The size test makes sure that the message head, with its size word, is there.
  if (aim_->done || message.size() < kHeadsSize - kPackageHeadSize || idOf(frame) != std::to_string(aim_->id)) {
    return false;
  }
  aim_->done = true;
  constexpr std::size_t kSizeAt = 4, kBodyAt = 8;
  switch (aim_->fault) {
    case Fault::Withheld:
      note("withheld", frame);
      return true;
    case Fault::Cut:
      note("cut", frame);
      // Halves the body and corrects the size word: a 20-byte body becomes 10, so the message has
      // 18 bytes and agrees with itself.
      message.resize(kBodyAt + (message.size() - kBodyAt) / 2);
      putWord(message, kSizeAt, std::uint32_t(message.size() - kBodyAt));
      break;
    case Fault::Overclaimed:
      note("overclaimed", frame);
      // Claims 64 bytes more than the body has, while the frame's own length stays true.
      putWord(message, kSizeAt, wordAt(message, kSizeAt) + 64);
      break;
    case Fault::Flipped: {
      note("flipped", frame);
      std::string flipped = frame;
      // Changes the raw frame and sends it without reframed(), so the check value of a scrambled
      // one no longer fits. The min() picks the last byte when nothing follows the heads.
      flipped[std::min(kPackageHeadSize + kBodyAt, flipped.size() - 1)] ^= 1;
      send(pair, flipped);
      return true;
    }
    case Fault::ClosedIn:
      note("closed in", frame);
      send(pair, frame.substr(0, frame.size() / 2), {}, true);
      pair.closing = true;
      return true;
  }
  // Only a cut or overclaimed message gets here. Its frame is made anew with the right length and
  // check value, so the damage lies in the message alone.
  send(pair, reframed(frame, message, scrambleTable_));
  return true;
}

std::string ManglingRelay::idOf(const std::string& frame) const {
  const std::string message = messageOf(frame, scrambleTable_);
  if (message.size() < 2) return "?";
  // The id is two bytes, the low one first: 0x2C, 0x01 gives "300".
  return std::to_string(static_cast<unsigned char>(message[0]) | static_cast<unsigned char>(message[1]) << 8);
}

void ManglingRelay::send(Pair& pair, std::string bytes, std::chrono::milliseconds delay, bool hangUp) {
  if (pair.closing) return;
  // Order is kept: a later chunk is never due before an earlier one.
  Clock::time_point due = Clock::now() + delay;
  // A piece delayed by 20 ms, followed at once by one with 5 ms, makes both due at about 20 ms.
  if (!pair.toClient.empty()) due = std::max(due, pair.toClient.back().due);
  pair.toClient.push_back({due, std::move(bytes), hangUp});
}

// Called with mutex_ held, from the relay's thread; an entry reads like "cut 300".
void ManglingRelay::note(const std::string& fault, const std::string& frame) {
  faults_.push_back(fault + " " + idOf(frame));
}

}  // namespace kesra::test
