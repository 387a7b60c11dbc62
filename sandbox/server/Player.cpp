/*
 * Carries out what features ask of a player through the server and the connection it refers to;
 * both must outlive it.
 */
#include "sandbox/server/Player.h"

#include "sandbox/server/Connection.h"
#include "sandbox/server/Feature.h"
#include "sandbox/server/GameServer.h"

namespace sandbox {

const Sheet& Player::sheet(const std::string& name) const { return server_.sheet(name); }

std::int64_t Player::nowMs() const { return server_.nowMs(); }

void Player::push(int id, const Body& body, int reserves) {
  // Id 30006 divides to 3 and goes scrambled; 20153 divides to 2 and goes plain.
  server_.lastSent_[id] = body;
  // Pushes go scrambled and replies plain, so that every run takes both roads through the client.
  connection_.send({id, reserves, body}, id / 10000 == 3 ? Framing::Scrambled : Framing::Plain);
}

void Player::announce(const std::string& event) {
  const auto [first, last] = server_.routes().events.equal_range(event);
  for (auto listener = first; listener != last; ++listener) listener->second(*this);
}

void Player::after(int delayMs, std::function<void(Player&)> step) {
  // At time 5000 a delay of 200 makes the step due in the first unstalled poll at 5200 or later.
  later_.emplace(nowMs() + delayMs, std::move(step));
}

void Player::disconnect() { connection_.closeWhenSent(); }

}  // namespace sandbox
