#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace kesra::test {

/// A relay on loopback between game clients and a game server, which mangles the frames that the server sends:
/// cut short, emptied, repeated, swapped with the next, split, a bit flipped, held back, or the connection closed
/// in the middle of one. What the clients send passes unchanged. The seed decides every choice, and the relay stops
/// mangling after a number of faults, so that a run is bounded. It works on a thread of its own.
class ManglingRelay {
 public:
  /// What becomes of the one frame that a relay aims at. The frame stays sound unless said otherwise.
  enum class Fault {
    Withheld,     ///< Never sent.
    Cut,          ///< The message's body loses its second half.
    Overclaimed,  ///< The message's head claims more body bytes than the frame holds.
    Flipped,      ///< A bit of the body turns, and nothing in the frame says so but its check value.
    ClosedIn,     ///< Half of it is sent, and then the connection closes.
  };

  ManglingRelay(std::uint32_t seed, int faultBudget);
  /// Mangles only the first frame that carries message `id`, and passes all others unchanged. Scrambled frames are
  /// read and remade with `scrambleTable`: the 256 words as the package holds them.
  ManglingRelay(int id, Fault fault, std::string scrambleTable);
  ManglingRelay(const ManglingRelay&) = delete;
  ManglingRelay& operator=(const ManglingRelay&) = delete;
  ~ManglingRelay();

  /// The port on loopback that leads to the server's port `upstream`; the same one on every call. Thread-safe.
  int portTo(int upstream);
  /// The faults done so far, one line each, such as "cut 30001".
  std::vector<std::string> faults() const;

 private:
  using Clock = std::chrono::steady_clock;

  /// Bytes to write to one side, not before `due`.
  struct Chunk {
    Clock::time_point due;
    std::string bytes;
    /// Closes both sides once written.
    bool hangUp = false;
  };
  struct Pair {
    int client = -1, server = -1;
    int cleanFramesLeft = 0;
    std::string fromServer;
    std::string heldBack;  ///< A frame that the next one overtakes.
    Clock::time_point heldSince;
    std::deque<Chunk> toClient;
    std::string toServer;
    bool closing = false;
  };

  void run();
  void accept(int listener, int upstream);
  /// False when the pair is done with.
  bool serve(Pair& pair, short clientEvents, short serverEvents);
  void passFrames(Pair& pair);
  void mangle(Pair& pair, std::string frame);
  /// True when the frame was the one aimed at.
  bool aimAt(Pair& pair, const std::string& frame);
  std::string idOf(const std::string& frame) const;
  void send(Pair& pair, std::string bytes, std::chrono::milliseconds delay = {}, bool hangUp = false);
  void note(const std::string& fault, const std::string& frame);

  mutable std::mutex mutex_;
  std::mt19937 random_;
  int faultsLeft_;
  struct Aim {
    int id;
    Fault fault;
    bool done = false;
  };
  std::optional<Aim> aim_;
  std::string scrambleTable_;
  std::vector<std::string> faults_;
  std::map<int, int> listeners_;   ///< Upstream port to listening socket.
  std::map<int, int> upstreamOf_;  ///< Listening socket to upstream port.
  std::list<Pair> pairs_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace kesra::test
