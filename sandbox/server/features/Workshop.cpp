// The equipment workshop: strengthening, inheriting, refining, shells and quality steps of the partners' pieces.

#include <algorithm>
#include <string>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

/// A direct quality step costs this much gold for each quality the piece has.
constexpr std::int64_t kDirectStepGold = 100;

struct Worn {
  Partner* partner = nullptr;
  Piece* piece = nullptr;
  int part = 0;  ///< From 1.
};

Worn findPiece(Character& character, int partnerId, int equipId) {
  for (Partner& partner : character.partners) {
    if (partner.id != partnerId) continue;
    for (int index = 0; index < std::ssize(partner.pieces); ++index) {
      if (partner.pieces[index].id == equipId) return {&partner, &partner.pieces[index], index + 1};
    }
  }
  return {};
}

Body pieceRecord(const Worn& worn) {
  const Piece& piece = *worn.piece;
  return Body().u32(piece.id, piece.itemId, worn.partner->id, worn.part, piece.quality, piece.level).u32(0, 0, 0);
}

std::string typeOf(const Player& player, const Piece& piece) {
  const auto key = std::to_string(piece.quality) + "_" + std::to_string(piece.itemId);
  return player.sheet("Equipmentystem_Equipment").row(key).text("Equipment_Type");
}

/// Takes what the step asks for out of the bag, when it is all there.
bool takeMaterials(Character& character, const Row& step, Body& changed, int& changedCount) {
  const std::pair<int, int> needs[] = {{step.number("Use_Items1"), step.number("UseItems1_Count")},
                                       {step.number("Use_Items2"), step.number("UseItems2_Count")}};
  for (const auto& [item, count] : needs) {
    const auto stack = std::ranges::find(character.bag, item, &Stack::itemId);
    if (item > 0 && (stack == character.bag.end() || stack->count < count)) return false;
  }
  for (const auto& [item, count] : needs) {
    if (item <= 0) continue;
    Stack& stack = *std::ranges::find(character.bag, item, &Stack::itemId);
    stack.count -= count;
    changed.append(stack.record());
    ++changedCount;
  }
  std::erase_if(character.bag, [](const Stack& stack) { return stack.count <= 0; });
  return true;
}

void raiseQuality(Player& player, Request& request) {
  request.skip(8);
  const int partnerId = request.u32(), equipId = request.u32(), isDirect = request.u32();
  Character& character = player.state<Character>();
  const Worn worn = findPiece(character, partnerId, equipId);
  const auto refuse = [&](int result) { request.reply(Player::head().u32(partnerId, equipId, result)); };
  if (!worn.piece) return refuse(3);

  const std::string stepKey = typeOf(player, *worn.piece) + "_" + std::to_string(worn.piece->quality);
  if (!player.sheet("Equipmentystem_QualityUpCost").has(stepKey)) return refuse(5);
  const Row& step = player.sheet("Equipmentystem_QualityUpCost").row(stepKey);
  if (character.level < step.number("QualityUp_Lv")) return refuse(4);

  Body changed;
  int changedCount = 0;
  if (isDirect == 1) {
    const std::int64_t price = kDirectStepGold * worn.piece->quality;
    if (character.gold < price) return refuse(8);
    character.gold -= price;
  } else if (!takeMaterials(character, step, changed, changedCount)) {
    return refuse(7);
  }
  ++worn.piece->quality;

  Body qualities = Body().u32(worn.partner->pieces.size());
  for (const Piece& piece : worn.partner->pieces) qualities.u32(piece.quality);
  request.reply(Player::head()
                    .u32(partnerId, equipId, 0)
                    .u64(character.silver, character.gold)
                    .u32(changedCount)
                    .append(changed)
                    .append(pieceRecord(worn))
                    .u64(character.giftGold)
                    .append(qualities)
                    .u32(worn.partner->templateId, 0, 0));
}

const Feature kWorkshop([](Routes& on) { on.request(10256, raiseQuality); });

}  // namespace
}  // namespace sandbox
