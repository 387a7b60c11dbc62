// What the client asks for as soon as it has the character.

#include <algorithm>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Roster.h"

namespace sandbox {
namespace {

void sendBag(Player& player, Request& request) {
  const auto& bag = player.state<Character>().bag;
  // The stack count goes ahead of the records, so it must match the number appended below.
  Body body = Player::head().u32(0, bag.size());
  for (const Stack& stack : bag) body.append(stack.record());
  request.reply(body);
}

void sendPartners(Player& player, Request& request) {
  // Skips only the first four bytes, not the whole head, because the id that follows decides whose
  // partners are listed.
  request.skip(4);
  if (const int asked = request.u32(); isOtherPlayer(asked)) {
    return request.reply(Body().u32(Player::kSerial, asked).append(strollerPartners(player, asked)));
  }
  request.reply(player.state<Character>().partnerList(player));
}

void sendEquipment(Player& player, Request& request) {
  request.skipHead();
  const int partnerId = request.u32();
  const Character& character = player.state<Character>();
  const auto& partners = character.partners;
  const auto partner = std::ranges::find(partners, partnerId, &Partner::id);
  // The player's own partner takes precedence: a stroller's pieces are sent only when the id is
  // not among the character's partners.
  if (const auto pieces = strollerEquipment(partnerId); partner == partners.end() && pieces) {
    return request.reply(Body().u32(Player::kSerial, strollerOf(partnerId), partnerId, 0).u64(0, 0).append(*pieces));
  }
  // An id found on neither side gets 1 after it, where the stroller's reply has 0. This return
  // must precede the dereference of partner below.
  if (partner == partners.end()) return request.reply(Player::head().u32(partnerId, 1));
  request.reply(character.equipmentOf(*partner));
}

void sendRechargeState(Player& player, Request& request) {
  const Character& character = player.state<Character>();
  // The points and gold go out as 64-bit values, the level and vigour as 32-bit ones.
  request.reply(
      Player::head().u32(0).u64(character.vipPoints, character.gold).u32(character.vipLevel, character.vigourMax));
}

// The handlers are local to this file, so requests reach them only through these numbers.
const Feature kBelongings([](Routes& on) {
  on.request(10054, sendBag);
  on.request(10166, sendPartners);
  on.request(10186, sendEquipment);
  on.request(10288, sendRechargeState);
});

}  // namespace
}  // namespace sandbox
