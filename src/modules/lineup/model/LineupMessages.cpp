/*
 * Builds the formation request from the partner records and turns a refusal code into its text.
 */
#include "modules/lineup/model/LineupMessages.h"

#include <array>

namespace kesra::lineup {
namespace {

// The result code is the index; 0 is not a refusal, so its entry is empty.
constexpr std::array<std::string_view, 5> kRefusals = {"", "玩家不存在", "有伙伴不存在", "技能不存在", "出阵伙伴溢出"};

/// One partner's words of 10167.
struct Placement {
  int slot = 0, id = 0, skillID = 0;
  // This order is the order on the wire.
  void fields(auto& io) { io(slot, id, skillID); }
};

}  // namespace

rt::Ref<MessageVO> setFormationRequest(int characterID, const PartnerList& partners) {
  std::vector<Placement> placements;
  for (const auto& partner : partners) placements.push_back({partner->lineupLocation, partner->id, partner->skillID});
  return wire::message(kSetFormation, 0, characterID, wire::list(placements));
}

// Code 1 gives the second entry; 0, negative codes and 5 or more give an empty text.
std::string_view refusalText(int result) {
  return result > 0 && result < std::ssize(kRefusals) ? kRefusals[result] : std::string_view();
}

}  // namespace kesra::lineup
