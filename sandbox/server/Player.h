#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "sandbox/common/Sheet.h"
#include "sandbox/server/Body.h"
#include "sandbox/server/Scenario.h"

namespace sandbox {

class Connection;
class GameServer;

/// One client on the front-end server, and all that the features remember of it.
class Player {
 public:
  static constexpr int kSerial = 7001;
  static constexpr int kCharacterId = 100001;

  Player(GameServer& server, Connection& connection, Scenario scenario)
      : server_(server), connection_(connection), scenario_(scenario) {}

  Scenario scenario() const { return scenario_; }
  bool isVeteran() const { return !isForNewAccounts(scenario_); }

  /// A feature's own struct, made on first use: from the player if it has such a constructor.
  template <class State>
  State& state() {
    std::shared_ptr<void>& slot = states_[typeid(State)];
    if (!slot) {
      if constexpr (std::is_constructible_v<State, Player&> && !std::is_aggregate_v<State>) {
        slot = std::make_shared<State>(*this);
      } else {
        slot = std::make_shared<State>();
      }
    }
    return *static_cast<State*>(slot.get());
  }

  /// The same rows that the client has.
  const Sheet& sheet(const std::string& name) const;
  /// The server's clock, in milliseconds since 1970.
  std::int64_t nowMs() const;

  /// A body that begins, as most do, with the serial and the character id.
  static Body head() { return Body().u32(kSerial, kCharacterId); }
  void push(int id, const Body& body = {}, int reserves = 0);
  /// Runs what the features have registered for the event.
  void announce(const std::string& event);
  /// Runs the step later, unless the player has left by then.
  void after(int delayMs, std::function<void(Player&)> step);
  void disconnect();

 private:
  friend class GameServer;

  GameServer& server_;
  Connection& connection_;
  Scenario scenario_;
  std::map<std::type_index, std::shared_ptr<void>> states_;
  std::multimap<std::int64_t, std::function<void(Player&)>> later_;
};

/// A message from the client, to be read and answered. Replies echo its callback sequence.
class Request : public Reader {
 public:
  Request(Player& player, int id, int reserves, Body body)
      : Reader(std::move(body)), player_(player), id_(id), reserves_(reserves) {}

  int id() const { return id_; }
  /// The callback sequence, for an answer sent later.
  int reserves() const { return reserves_; }
  /// Answers request 1xxxx with 2xxxx.
  void reply(const Body& body) { reply(id_ + 10000, body); }
  void reply(int id, const Body& body) { player_.push(id, body, reserves_); }

 private:
  Player& player_;
  int id_;
  int reserves_;
};

using Handler = std::function<void(Player&, Request&)>;

}  // namespace sandbox
