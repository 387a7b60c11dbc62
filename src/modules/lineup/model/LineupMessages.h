#pragma once

#include <string_view>
#include <vector>

#include "data/model/partner/ExItemBaseVO.h"
#include "mdata/WireMessage.h"

/// The formation's request and reply.
namespace kesra::lineup {

inline constexpr int kSetFormation = 10167, kSetFormationResult = 20167;

/// 10167: every partner record, in the registry's order, with its slot and skill.
rt::Ref<MessageVO> setFormationRequest(int characterID, const PartnerList& partners);

/// One partner as the server keeps it after the change; none of these is stored.
struct FormationEntry {
  int location = 0, id = 0, templateID = 0;
  int level = 0;  ///< -1 for none.
  int quality = 0;
  int skillID = 0;  ///< -1 for none.
  int slot = 0, owner = 0;
  double experience = 0;
  int jicheng = 0, power = 0, teamID = 0, teamSlotID = 0, imageID = 0;

  void fields(auto& io) {
    io(location, id, templateID, level, quality, skillID, slot, owner, wire::i64(experience), jicheng, power);
    io(teamID, teamSlotID, imageID);
  }
};

/// 20167. The count stands also in a refusal, which carries no entries.
struct SetFormationResult {
  int serial = 0, characterID = 0, result = 0;
  std::uint32_t count = 0;
  std::vector<FormationEntry> entries;
  int totalPower = 0;

  void fields(auto& io) {
    io(serial, characterID, result, count);
    if (result == 0) io(wire::repeat(entries, count), totalPower);
  }
};

/// What a refusal shows; empty for the codes that show nothing.
std::string_view refusalText(int result);

}  // namespace kesra::lineup
