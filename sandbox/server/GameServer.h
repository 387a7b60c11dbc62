#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>

#include "sandbox/server/Connection.h"
#include "sandbox/server/Faults.h"
#include "sandbox/server/Feature.h"

namespace sandbox {

/// A login server and a front-end server for each scenario. All of it runs inside poll(), on the caller's thread.
class GameServer {
 public:
  explicit GameServer(std::string contentFolder);

  /// The port that clients are told of, which `advertise` may lead through a relay.
  int loginPort(Scenario scenario) const { return advertised_(doors_.at(scenario).login.port()); }
  /// Accepts, answers and sends whatever it can without waiting. `nowMs` counts from 1970.
  void poll(std::int64_t nowMs);

  std::int64_t nowMs() const { return nowMs_; }
  const Routes& routes() const { return routes_; }
  const Sheet& sheet(const std::string& name);
  const Traffic& traffic() const { return traffic_; }
  Faults& faults() { return faults_; }

  // For tests

  /// The player who came last. Throws when nobody is connected.
  Player& player();
  /// Runs on each player as it connects, before any request: the place to arrange its state.
  void prepare(std::function<void(Player&)> step) { preparations_.push_back(std::move(step)); }
  void push(int id, const Body& body = {}) { player().push(id, body); }
  /// The next request of that id goes to this handler and to no other.
  void replaceNextReply(int requestId, Handler handler) { replacements_[requestId].push_back(std::move(handler)); }
  void replaceNextReply(int requestId, const Body& reply);
  /// Until then the requests wait, in their order, as on a slow line.
  void stallFor(int delayMs) { stalledUntilMs_ = nowMs_ + delayMs; }
  /// Leads clients through a relay: each port of the servers' own that they are told of, they are told of as
  /// `portOf` gives it. Before the first client comes.
  void advertise(std::function<int(int ownPort)> portOf) { advertised_ = std::move(portOf); }

  /// Every request so far, oldest first.
  const std::vector<Message>& requests() const { return requests_; }
  /// The body of the last request of that id. Throws when none has come.
  Body received(int id) const;
  int countReceived(int id) const;
  void forgetRequests() { requests_.clear(); }
  /// The last body that a player was sent under each id.
  const std::map<int, Body>& lastSent() const { return lastSent_; }

 private:
  friend class Player;

  struct Doors {
    Listener login;
    Listener frontEnd;
  };
  struct Visit {
    Scenario scenario;
    std::unique_ptr<Connection> connection;
    /// Empty on the login server.
    std::unique_ptr<Player> player;
  };

  void admit(Scenario scenario, Doors& doors);
  void serve(Visit& visit);
  void redirect(Visit& visit, const Message& message);
  void dispatch(Player& player, const Message& message);
  void guarded(const std::string& what, const std::function<void()>& step);

  std::string contentFolder_;
  Routes routes_ = Routes::ofAllFeatures();
  std::map<std::string, Sheet> sheets_;
  std::int64_t nowMs_ = 0;
  std::int64_t stalledUntilMs_ = 0;
  Traffic traffic_;
  Faults faults_;
  std::map<Scenario, Doors> doors_;
  std::list<Visit> visits_;
  std::vector<Message> requests_;
  std::map<int, Body> lastSent_;
  std::vector<std::function<void(Player&)>> preparations_;
  std::map<int, std::deque<Handler>> replacements_;
  std::function<int(int)> advertised_ = [](int port) { return port; };
};

}  // namespace sandbox
