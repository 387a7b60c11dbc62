// The formation: 10167 carries every partner's slot and skill, and 20167 answers with the partners as kept.

#include <algorithm>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

void setFormation(Player& player, Request& request) {
  request.skipHead();
  auto& partners = player.state<Character>().partners;
  const int count = request.u32();
  // The count comes from the client, so the loop also stops once fewer than 12 bytes, the three
  // numbers of one entry, are left: a count of 5 with 30 bytes behind it handles two entries.
  for (int k = 0; k < count && request.remaining() >= 12; ++k) {
    const int slot = request.u32(), id = request.u32(), skill = request.u32();
    const auto partner = std::ranges::find(partners, id, &Partner::id);
    // An id that is no partner is passed over without an error. Its three numbers are already
    // read, so the next entry still starts in the right place.
    if (partner == partners.end()) continue;
    partner->slot = slot;
    partner->skill = skill;
  }
  Body body = Player::head().u32(0, partners.size());
  for (const Partner& partner : partners) {
    body.u32(partner.slot, partner.id, partner.templateId, partner.level, partner.quality, partner.skill, partner.slot)
        .u32(Player::kCharacterId)
        .u64(experienceAt(player, partner.level) + partner.experience)
        .u32(partner.inherited, 0, 0, 0, partner.templateId);
  }
  request.reply(body.u32(0));
}

const Feature kFormation([](Routes& on) { on.request(10167, setFormation); });

}  // namespace
}  // namespace sandbox
