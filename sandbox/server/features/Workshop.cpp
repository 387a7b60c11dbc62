// The equipment workshop: strengthening, inheriting, refining, shells and quality steps of the partners' pieces.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

/// A direct quality step costs this much gold for each quality the piece has.
constexpr std::int64_t kDirectStepGold = 100;
constexpr std::int64_t kDayMs = 86'400'000, kHourMs = 3'600'000;
// The replies below send this fixed 0 wherever they write it; no power is worked out here.
constexpr int kPower = 0;

// The pointers lead into the character's own partners and pieces, so they hold only while those
// vectors keep their size. A null piece means not found, and each handler tests for it before
// going on.
struct Worn {
  Partner* partner = nullptr;
  Piece* piece = nullptr;
  int part = 0;  ///< From 1.
};

// Both ids must match: a piece worn by another partner is not found. The part is the piece's place
// in the partner's list plus one, so index 0 is part 1.
Worn findPiece(Character& character, int partnerId, int equipId) {
  for (Partner& partner : character.partners) {
    if (partner.id != partnerId) continue;
    for (int index = 0; index < std::ssize(partner.pieces); ++index) {
      if (partner.pieces[index].id == equipId) return {&partner, &partner.pieces[index], index + 1};
    }
  }
  return {};
}

// Needs a found piece, as it reads through both pointers. Handlers call it after their changes, so
// that the client sees the new values.
Body pieceRecord(const Worn& worn) { return worn.piece->record(worn.partner->id, worn.part); }

// The row's key joins quality and item, so quality 3 of item 500 reads "3_500". The lookup
// therefore follows the piece's present quality.
std::string typeOf(const Player& player, const Piece& piece) {
  const auto key = std::to_string(piece.quality) + "_" + std::to_string(piece.itemId);
  return player.sheet("Equipmentystem_Equipment").row(key).text("Equipment_Type");
}

/// Takes what the step asks for out of the bag, when it is all there.
bool takeMaterials(Character& character, const Row& step, Body& changed, int& changedCount) {
  const std::pair<int, int> needs[] = {{step.number("Use_Items1"), step.number("UseItems1_Count")},
                                       {step.number("Use_Items2"), step.number("UseItems2_Count")}};
  // The first pass only checks and the second takes, so a shortage of the second material leaves
  // the first untouched. An item id of 0 or less means that nothing is needed.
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
  // Emptied stacks stay until here because their records, with a count of 0, have to be written
  // first.
  std::erase_if(character.bag, [](const Stack& stack) { return stack.count <= 0; });
  return true;
}

// Raises a piece by one quality, paid in gold when isDirect is 1 and in materials otherwise. Both
// ways need a row for the step and the character's level, not the partner's.
void raiseQuality(Player& player, Request& request) {
  request.skip(8);
  const int partnerId = request.u32(), equipId = request.u32(), isDirect = request.u32();
  Character& character = player.state<Character>();
  const Worn worn = findPiece(character, partnerId, equipId);
  const auto refuse = [&](int result) { request.reply(Player::head().u32(partnerId, equipId, result)); };
  if (!worn.piece) return refuse(3);

  // The key uses the quality before the step; without a row for it the piece can go no further,
  // and the answer is 5.
  const std::string stepKey = typeOf(player, *worn.piece) + "_" + std::to_string(worn.piece->quality);
  if (!player.sheet("Equipmentystem_QualityUpCost").has(stepKey)) return refuse(5);
  const Row& step = player.sheet("Equipmentystem_QualityUpCost").row(stepKey);
  if (character.level < step.number("QualityUp_Lv")) return refuse(4);

  Body changed;
  int changedCount = 0;
  if (isDirect == 1) {
    // A piece of quality 3 costs 100 * 3 = 300 gold.
    const std::int64_t price = kDirectStepGold * worn.piece->quality;
    if (character.gold < price) return refuse(8);
    character.gold -= price;
  } else if (!takeMaterials(character, step, changed, changedCount)) {
    return refuse(7);
  }
  ++worn.piece->quality;

  // The raised piece is already counted with its new quality, so this list must be built after the
  // increment.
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

using Properties = std::vector<std::pair<int, int>>;

/// What the last refine of a piece rolled, until it is taken or rolled again.
struct Rolls {
  std::map<int, std::map<int, Properties>> byPiece;  ///< By piece, then by row id.
  std::map<int, int> skills;                         ///< By piece.
  // Goes on from one refine to the next and is shared by all of the player's pieces.
  int seed = 0;
};

// The count goes first, then the pairs, so an empty list is written as a single 0.
Body propertyList(const Properties& properties) {
  Body body = Body().u32(properties.size());
  for (const auto& [property, value] : properties) body.u32(property, value);
  return body;
}

/// The next roll of a piece's properties: new kinds for a normal refine, the same kinds for a directional one.
Properties roll(const Piece& piece, int kind, int& seed) {
  // Works on a copy, so the piece keeps its properties until replaceRefined, and the number of
  // properties never changes.
  Properties rolled = piece.properties;
  for (auto& [property, value] : rolled) {
    // The seed stays between 0 and 100, so kinds run from 1 to 8 and values from 10 to 110. From
    // seed 0 the first step gives 11, kind 1 + 11 % 8 = 4 and value 21; the next gives 14, kind 7
    // and value 24.
    seed = (seed * 37 + 11) % 101;
    if (kind == 0) property = 1 + seed % 8;
    value = 10 + seed;
  }
  return rolled;
}

// Pays for a refine and keeps its outcome in Rolls; the piece itself changes only when
// replaceRefined takes it. Kind 2 rolls the skill, kind 1 new values, and other kinds new
// properties with new values.
void refine(Player& player, Request& request) {
  request.skip(8);
  const int partnerId = request.u32(), equipId = request.u32(), kind = request.u32(), batch = request.u32();
  Character& character = player.state<Character>();
  const Worn worn = findPiece(character, partnerId, equipId);
  const auto refuse = [&](int result) { request.reply(Player::head().u32(partnerId, equipId, batch, result)); };
  if (!worn.piece) return refuse(3);
  // Only the piece in part 1 has a skill to refine.
  if (kind == 2 && worn.part != 1) return refuse(5);
  const Row& cost = player.sheet("Equipmentystem_EquipmentRefreshCost").row(worn.piece->quality);
  const int rolls = batch == 1 ? cost.number("BatchRefresh_Count") : 1;
  const char* column = kind == 2 ? "SkillRefresh_Cost" : kind == 1 ? "DirectionalRefresh_Cost" : "NormalRefresh_Cost";
  const char* type = kind == 2 ? "Skill_CashType" : kind == 1 ? "Directional_CashType" : "Normal_CashType";
  const std::int64_t price = std::int64_t(cost.number(column)) * rolls;
  // A reference, so the subtraction below reaches the character's own gold or silver. Cash type 2
  // means gold, and anything else silver.
  std::int64_t& purse = cost.number(type) == 2 ? character.gold : character.silver;
  if (purse < price) return refuse(cost.number(type) == 2 ? 6 : 4);
  purse -= price;

  Rolls& state = player.state<Rolls>();
  int skill = 0;
  Body rows;
  auto& pending = state.byPiece[equipId];
  // A new refine drops the earlier property rolls of this piece, even when it is a skill refine.
  pending.clear();
  if (kind == 2) {
    // Alternates between 2 and 3 by the skill the piece has now, so refining again without taking
    // the result offers the same skill.
    skill = worn.piece->skill == 2 ? 3 : 2;
    state.skills[equipId] = skill;
  } else {
    for (int id = 1; id <= rolls; ++id) {
      // Each row starts from the piece's present properties, not from the row before; only the
      // seed moves on. The ids from 1 are what replaceRefined looks up.
      pending[id] = roll(*worn.piece, kind, state.seed);
      rows.u32(id).append(propertyList(pending[id]));
    }
  }
  request.reply(Player::head()
                    .u32(partnerId, equipId, batch, 0)
                    .u64(character.silver, character.gold)
                    .u32(kind, skill)
                    .append(propertyList(worn.piece->properties))
                    .u32(kind == 2 ? 0 : rolls)
                    .append(rows)
                    .u64(character.giftGold));
}

// Puts a result kept by refine onto the piece, free of charge as refine was already paid. Without
// a kept result for that piece and row it refuses with 1.
void replaceRefined(Player& player, Request& request) {
  request.skip(8);
  const int partnerId = request.u32(), equipId = request.u32(), id = request.u32(), kind = request.u32();
  Character& character = player.state<Character>();
  const Worn worn = findPiece(character, partnerId, equipId);
  Rolls& state = player.state<Rolls>();
  const auto refuse = [&] { request.reply(Player::head().u32(partnerId, equipId, 1)); };
  if (!worn.piece) return refuse();
  if (kind == 2) {
    if (!state.skills.contains(equipId)) return refuse();
    worn.piece->skill = state.skills[equipId];
  } else {
    // The subscript adds an empty entry for a piece that has no rolls, so the search then ends in
    // a refusal.
    const auto rolled = state.byPiece[equipId].find(id);
    if (rolled == state.byPiece[equipId].end()) return refuse();
    worn.piece->properties = rolled->second;
  }
  // Erased only after the copy above, since rolled points into this entry. Property rolls and
  // skill both go, so taking one gives up the other and nothing can be taken twice.
  state.byPiece.erase(equipId);
  state.skills.erase(equipId);
  request.reply(Player::head()
                    .u32(partnerId, equipId, 0, kind, worn.piece->skill)
                    .append(propertyList(worn.piece->properties))
                    .u32(kPower, kPower));
}

/// The target takes the source's quality and, as far as the character's level allows, its level.
void inherit(Player& player, Request& request) {
  request.skip(8);
  const int sourcePartner = request.u32(), sourceId = request.u32();
  const int targetPartner = request.u32(), targetId = request.u32();
  Character& character = player.state<Character>();
  const Worn source = findPiece(character, sourcePartner, sourceId);
  const Worn target = findPiece(character, targetPartner, targetId);
  if (!source.piece || !target.piece) return request.reply(Player::head().u32(3));
  // The strict comparison also refuses a piece named as its own target, which the reset below
  // would otherwise throw back to quality 1.
  if (source.piece->quality <= target.piece->quality) return request.reply(Player::head().u32(5));
  target.piece->quality = source.piece->quality;
  // With a source of level 40, a target of level 25 and a character of level 35, the target ends
  // at 35.
  target.piece->level = std::min(std::max(source.piece->level, target.piece->level), character.level);
  // The source is reset after its values were copied; its properties, skill and sockets stay with
  // it.
  source.piece->quality = 1;
  source.piece->level = 1;
  request.reply(Player::head().u32(0).append(pieceRecord(source)).append(pieceRecord(target)).u32(0, 0, kPower));
}

// Searches by the stack's own id, not by the item's. The pointer leads into the bag, so do not use
// it after stacks were added or erased.
Stack* stackOf(Character& character, int stackId) {
  const auto found = std::ranges::find(character.bag, stackId, &Stack::id);
  return found == character.bag.end() ? nullptr : &*found;
}

/// A stack as the client is told of it: with its new count, 0 when it is gone.
Body changedStack(const Stack& stack) { return stack.record(); }

void inlayShell(Player& player, Request& request) {
  request.skip(8);
  const int partnerId = request.u32(), equipId = request.u32(), stackId = request.u32(), notch = request.u32();
  Character& character = player.state<Character>();
  const Worn worn = findPiece(character, partnerId, equipId);
  const auto refuse = [&](int result) { request.reply(Player::head().u32(stackId, result)); };
  if (!worn.piece) return refuse(1);
  // Notches count from 1, so the check must come before the index notch - 1.
  if (notch < 1 || notch > std::ssize(worn.piece->sockets)) return refuse(3);
  Socket& socket = worn.piece->sockets[notch - 1];
  if (socket.itemId != 0) return refuse(8);
  Stack* stack = stackOf(character, stackId);
  if (!stack || stack->count < 1) return refuse(4);
  const Row& item = player.sheet("ItemSystem_Item").row(stack->itemId);
  const int type = item.number("SubType");
  // A piece holds one shell of each type; empty sockets have item 0 and are passed over.
  if (std::ranges::any_of(worn.piece->sockets,
                          [type](const Socket& other) { return other.itemId && other.type == type; }))
    return refuse(7);
  socket = {stack->itemId, type, item.number("Shell_LV")};
  --stack->count;
  // The record is made before the erase below, which may remove the very stack that the pointer
  // leads to.
  const Body changed = changedStack(*stack);
  std::erase_if(character.bag, [](const Stack& each) { return each.count <= 0; });
  request.reply(Player::head().u32(stackId, 0).append(pieceRecord(worn)).u32(1).append(changed).u32(kPower, kPower));
}

void removeShells(Player& player, Request& request) {
  request.skip(8);
  const int partnerId = request.u32(), equipId = request.u32(), all = request.u32(), notch = request.u32();
  Character& character = player.state<Character>();
  const Worn worn = findPiece(character, partnerId, equipId);
  if (!worn.piece) return request.reply(Player::head().u32(2));
  // The notch matters only when a single shell is asked for; with all at 1 it may hold anything.
  if (all == 0 && (notch < 1 || notch > std::ssize(worn.piece->sockets))) return request.reply(Player::head().u32(4));
  std::vector<int> returned;
  for (int n = 1; n <= std::ssize(worn.piece->sockets); ++n) {
    Socket& socket = worn.piece->sockets[n - 1];
    if ((all == 1 || n == notch) && socket.itemId != 0) {
      // The id is noted before the socket is cleared, and the shells go to the bag after the loop,
      // one record for each.
      returned.push_back(socket.itemId);
      socket = {};
    }
  }
  if (returned.empty()) return request.reply(Player::head().u32(all == 1 ? 8 : 5));
  Body changed;
  for (const int item : returned) changed.append(character.addItem(item, 1).record());
  request.reply(
      Player::head().u32(0).append(pieceRecord(worn)).u32(returned.size()).append(changed).u32(kPower, kPower));
}

/// The shell that two of an item become; 0 for the top level.
int productOf(const Player& player, int itemId) {
  // An item without a row also gives 0, which both merging handlers take as nothing to merge into.
  const Sheet& elements = player.sheet("ItemSystem_ItemElement");
  return elements.has(std::to_string(itemId)) ? elements.row(itemId).number("Product_ItemID") : 0;
}

// Turns pairs of one stack into the next shell: three merges use six and make three.
void mergeShells(Player& player, Request& request) {
  request.skip(8);
  const int merges = request.u32();
  request.skip(4);
  const int stackId = request.u32();
  Character& character = player.state<Character>();
  Stack* stack = stackOf(character, stackId);
  const int product = stack ? productOf(player, stack->itemId) : 0;
  // Merges below 1 are refused here, as a negative number would add to the stack instead of using
  // it.
  if (!stack || product == 0 || merges < 1 || stack->count < 2 * merges) return request.reply(Player::head().u32(1));
  stack->count -= 2 * merges;
  // Written from the request's numbers, so it needs nothing of the stack, which may move when
  // addItem changes the bag.
  const Body used = Body().u32(1, stackId, 2 * merges);
  const Body made = character.addItem(product, merges).record();
  std::erase_if(character.bag, [](const Stack& each) { return each.count <= 0; });
  request.reply(Player::head().u32(0).append(used).u32(1).append(made));
}

void mergeAllShells(Player& player, Request& request) {
  request.skip(8);
  const int level = request.u32();
  Character& character = player.state<Character>();
  const Row& vip = player.sheet("VipSystem_VipConfig").row(character.vipLevel);
  if (vip.number("Shell_Compose") != 1 && level > 1) {
    // The sandbox lets everybody merge at once when no level allows it.
    bool anyLevel = false;
    for (const Row& row : player.sheet("VipSystem_VipConfig").rows())
      anyLevel = anyLevel || row.number("Shell_Compose") == 1;
    if (anyLevel) return request.reply(Player::head().u32(1));
  }
  const Sheet& items = player.sheet("ItemSystem_Item");
  // Goes round again while a pass merged something, because products can pair up in turn. Each
  // merge leaves fewer shells than before, so the loop ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < character.bag.size(); ++i) {
      // A copy, since the next steps overwrite the count in the bag and may add stacks to it.
      const Stack stack = character.bag[i];
      const Row& item = items.row(stack.itemId);
      const int product = productOf(player, stack.itemId);
      if (item.number("Item_Type") != 2 || item.number("Shell_LV") >= level || product == 0 || stack.count < 2)
        continue;
      // Seven shells leave 7 % 2 = 1 behind and make 7 / 2 = 3 of the product.
      character.bag[i].count = stack.count % 2;
      character.addItem(product, stack.count / 2);
      merged = true;
    }
    // Empty stacks wait until the pass is over, so that no index shifts during it.
    std::erase_if(character.bag, [](const Stack& each) { return each.count <= 0; });
  }
  Body shells;
  int count = 0;
  for (const Stack& stack : character.bag) {
    // The reply lists all shells now in the bag, merged or not.
    if (items.row(stack.itemId).number("Item_Type") != 2) continue;
    shells.append(stack.record());
    ++count;
  }
  request.reply(Player::head().u32(0, count).append(shells));
}

const Row& settings(const Player& player) { return player.sheet("Equipmentystem_LvUpConfig").row(1); }

// Goes below zero once the cooldown is over, so callers that add to it or price it raise it to 0
// first.
std::int64_t cooldownLeft(const Player& player, const Character& character) {
  return character.cooldownLength - (player.nowMs() - character.cooldownStart);
}

/// The price of the level after `level`, or -1 when there is none.
std::int64_t levelPrice(const Player& player, const Piece& piece, const std::string& type, int level) {
  // For quality 3, type 2 and level 9 the key is "3_2_10", the row of the level to be reached.
  const auto key = std::to_string(piece.quality) + "_" + type + "_" + std::to_string(level + 1);
  const Sheet& costs = player.sheet("Equipmentystem_LvUpCost");
  return costs.has(key) ? costs.row(key).number("Cost_Cash") : -1;
}

// Raises a piece by one level, or with toMax by as many as silver and the partner's level allow.
// Only a single step without noCooldown is held back by the cooldown and adds to it.
void strengthen(Player& player, Request& request) {
  request.skip(8);
  const int partnerId = request.u32(), equipId = request.u32(), toMax = request.u32();
  const int rebate = request.u32(), twice = request.u32(), noCooldown = request.u32();
  Character& character = player.state<Character>();
  const Worn worn = findPiece(character, partnerId, equipId);
  const auto refuse = [&](int result) { request.reply(Player::head().u32(partnerId, result)); };
  if (!worn.piece) return refuse(3);
  const Row& config = settings(player);
  // Steps may follow each other while time is left; they stop once what is left exceeds Total_CD.
  if (toMax == 0 && noCooldown == 0 && cooldownLeft(player, character) > config.number("Total_CD")) return refuse(5);

  const std::string type = typeOf(player, *worn.piece);
  // A rate of 80000 gives 0.8, so a level priced 101 costs 80 after the fraction is dropped.
  const double share = rebate ? config.number("LvUpRebate_Rate") / 100000.0 : 1;
  std::int64_t spent = 0;
  int levels = 0;
  // A piece never rises above the partner who wears it.
  const int partnerLevel = worn.partner->level;
  for (int level = worn.piece->level; level < partnerLevel; ++level) {
    const std::int64_t price = levelPrice(player, *worn.piece, type, level);
    const auto paid = std::int64_t(double(price) * share);
    // Stops at the first level without a price or beyond the silver, and keeps the levels already
    // counted. Silver is taken only after the loop.
    if (price < 0 || spent + paid > character.silver) break;
    spent += paid;
    ++levels;
    if (toMax == 0) break;
  }
  // 6 tells that the piece has reached its partner's level, 4 that the next level has no price or
  // costs too much.
  if (levels == 0) return refuse(worn.piece->level >= partnerLevel ? 6 : 4);
  character.silver -= spent;
  character.gold -= (rebate ? config.number("LvUpRebate_Cost_CashCount") : 0) +
                    (twice ? config.number("LvUpDouble_Cost_CashCount") : 0);
  worn.piece->level += levels;
  if (toMax == 0 && noCooldown == 0) {
    // Read before the start is moved, or the time still left would be lost: 120,000 ms left and a
    // Once_CD of 60,000 make 180,000 ms from now.
    const std::int64_t left = std::max<std::int64_t>(cooldownLeft(player, character), 0);
    character.cooldownStart = player.nowMs();
    character.cooldownLength = left + config.number("Once_CD");
  }
  request.reply(Player::head()
                    .u32(partnerId, 0)
                    .u64(character.silver, character.gold, character.cooldownStart, character.cooldownLength)
                    .append(pieceRecord(worn))
                    .u64(character.giftGold, player.nowMs())
                    .u32(kPower, kPower));
}

void clearCooldown(Player& player, Request& request) {
  Character& character = player.state<Character>();
  const std::int64_t left = std::max<std::int64_t>(cooldownLeft(player, character), 0);
  // Every begun minute is charged whole: 61,000 ms left count as two, and no time left costs
  // nothing.
  const std::int64_t price = settings(player).number("ClearCD_Cost_CashCount") * ((left + 59'999) / 60'000);
  if (character.gold < price) return request.reply(Player::head().u32(1));
  character.gold -= price;
  character.cooldownStart = player.nowMs();
  character.cooldownLength = 0;
  request.reply(
      Player::head().u32(0).u64(character.cooldownStart, 0, character.silver, character.gold, character.giftGold));
}

/// Every day from noon to two.
void sendDoubleTime(Player& player, Request& request) {
  // The division drops the time of day, leaving the start of the clock's current day. After two
  // o'clock the reply still names today's hours.
  const std::int64_t noon = player.nowMs() / kDayMs * kDayMs + 12 * kHourMs;
  request.reply(Player::head().u32(1).u64(noon, noon + 2 * kHourMs));
}

// The handlers share no data but the player's Character and, for refine and replaceRefined, Rolls,
// so a refine has to come before its replacement.
const Feature kWorkshop([](Routes& on) {
  on.request(10110, mergeShells);
  on.request(10111, inlayShell);
  on.request(10112, removeShells);
  on.request(10113, mergeAllShells);
  on.request(10185, strengthen);
  on.request(10189, sendDoubleTime);
  on.request(10190, inherit);
  on.request(10191, refine);
  on.request(10192, replaceRefined);
  on.request(10255, clearCooldown);
  on.request(10256, raiseQuality);
});

}  // namespace
}  // namespace sandbox
