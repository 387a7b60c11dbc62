/*
 * Runs the login and front-end servers of each scenario from poll(). A client on a login port is
 * greeted, identifies itself and is sent to the front-end port of the same scenario; there it gets
 * a Player, and its requests go to the routes. Each poll admits clients, moves bytes, answers
 * whole messages, runs delayed steps and last drops finished visits. An exception in a guarded
 * step becomes a line in the faults, and the poll goes on.
 */
#include "sandbox/server/GameServer.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int kWhoIsThere = 30004, kIdentify = 10003, kGoToFrontEnd = 30005, kFrontEndReady = 30006;

}  // namespace

GameServer::GameServer(std::string contentFolder) : contentFolder_(std::move(contentFolder)) {
  // Builds both listeners in place, since a Listener can be neither copied nor moved.
  for (Scenario scenario : kScenarios) doors_.try_emplace(scenario);
}

void GameServer::poll(std::int64_t nowMs) {
  // Set first, because stalls, delayed steps and the redirect all read this clock.
  nowMs_ = nowMs;
  for (auto& [scenario, doors] : doors_) admit(scenario, doors);
  for (Visit& visit : visits_) guarded("connection", [&] { serve(visit); });
  visits_.remove_if([](const Visit& visit) { return visit.connection->isOver(); });
}

void GameServer::admit(Scenario scenario, Doors& doors) {
  while (auto connection = doors.login.accept(traffic_)) {
    connection->send({kWhoIsThere, 0, {}}, Framing::Plain);
    visits_.push_back({scenario, std::move(connection), nullptr});
  }
  while (auto connection = doors.frontEnd.accept(traffic_)) {
    // The player keeps a reference to the connection. It stays valid below, as moving the
    // unique_ptr does not move the object.
    auto player = std::make_unique<Player>(*this, *connection, scenario);
    for (const auto& prepare : preparations_) guarded("preparation", [&] { prepare(*player); });
    player->push(kFrontEndReady);
    visits_.push_back({scenario, std::move(connection), std::move(player)});
  }
}

void GameServer::serve(Visit& visit) {
  visit.connection->exchange();
  // Bytes are still exchanged during a stall, but requests and delayed steps both wait.
  if (nowMs_ < stalledUntilMs_) return;
  while (const std::optional<Message> message = visit.connection->receive()) {
    // Recorded before it is handled, so a request that fails is counted too.
    requests_.push_back(*message);
    guarded("request " + std::to_string(message->id),
            [&] { visit.player ? dispatch(*visit.player, *message) : redirect(visit, *message); });
  }
  if (!visit.player) return;
  // Steps run by due time, and in the order they were added when times are equal. Each is taken
  // out of the map before it runs, so it may call after() itself.
  auto& later = visit.player->later_;
  while (!later.empty() && later.begin()->first <= nowMs_) later.extract(later.begin()).mapped()(*visit.player);
}

void GameServer::redirect(Visit& visit, const Message& message) {
  if (message.id != kIdentify || message.body != Body().u32(100, 100)) {
    throw std::runtime_error("the login server expects the client to identify itself");
  }
  const int port = advertised_(doors_.at(visit.scenario).frontEnd.port());
  // The body takes 16 + 4 + 4 + 8 = 32 bytes.
  visit.connection->send({kGoToFrontEnd, 0, Body().latin(16, "127.0.0.1").u32(port, Player::kSerial).u64(nowMs_)},
                         Framing::Plain);
}

void GameServer::dispatch(Player& player, const Message& message) {
  std::vector<Handler> handlers;
  // A replacement serves one request and is then gone; several for one id are used up in the order
  // they were given. The handlers are collected before any runs, so one that adds a replacement
  // affects the next request, not this one.
  if (std::deque<Handler>& replacements = replacements_[message.id]; !replacements.empty()) {
    handlers.push_back(std::move(replacements.front()));
    replacements.pop_front();
  } else {
    const auto [first, last] = routes_.requests.equal_range(message.id);
    for (auto route = first; route != last; ++route) handlers.push_back(route->second);
  }
  // guarded() turns this into a fault such as "request 10153: no feature handles it".
  if (handlers.empty()) throw std::runtime_error("no feature handles it");
  for (const Handler& handler : handlers) {
    Request request(player, message.id, message.reserves, message.body);
    handler(player, request);
  }
}

void GameServer::guarded(const std::string& what, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    faults_.add(what + ": " + error.what());
  }
}

// Gathers a sheet on first use and keeps it. Adding others leaves the reference valid, since map
// entries do not move.
const Sheet& GameServer::sheet(const std::string& name) {
  if (!sheets_.contains(name)) sheets_.emplace(name, Sheet::gather(contentFolder_, name));
  return sheets_.at(name);
}

// Searches from the newest visit and passes over those on the login server, which have no player.
Player& GameServer::player() {
  for (auto visit = visits_.rbegin(); visit != visits_.rend(); ++visit) {
    if (visit->player) return *visit->player;
  }
  throw std::logic_error("no client is on the front-end server");
}

void GameServer::replaceNextReply(int requestId, const Body& reply) {
  replaceNextReply(requestId, [reply](Player&, Request& request) { request.reply(reply); });
}

Body GameServer::received(int id) const {
  const auto found = std::ranges::find(requests_.rbegin(), requests_.rend(), id, &Message::id);
  if (found == requests_.rend()) throw std::logic_error("the server has received no request " + std::to_string(id));
  return found->body;
}

int GameServer::countReceived(int id) const { return int(std::ranges::count(requests_, id, &Message::id)); }

}  // namespace sandbox
