// Treasures: put on and taken off the partners' four slots, and improved in the workshop by compound rows.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

// Moves treasures between the bag and the partners' slots, and turns a source treasure into a
// compound row's product, either in the bag or in the slot where it is worn. Both handlers change
// the player's Character and gather a record of each bag stack they touch, so that the reply
// carries the new counts. Every refusal comes before the first change, which keeps payment,
// materials and product together.
constexpr char kCompounds[] = "ItemSystem_ItemElementCompound";
constexpr int kPutOnDone = 1, kNoPartner = 2, kNotHeld = 3;
constexpr int kCompoundDone = 1, kShortOfMaterials = 3, kNoRow = 4;
constexpr int kItemRow = 1, kConvertRow = 5, kAdvanceRow = 4;

Partner* partnerOf(Character& character, int id) {
  const auto found = std::ranges::find(character.partners, id, &Partner::id);
  return found == character.partners.end() ? nullptr : &*found;
}

/// Takes `count` of an item out of the bag; the stack's record afterwards, with a count of 0 once it is gone.
Body take(Character& character, int itemId, int count) {
  // An item that is not in the bag gives an empty record, and a count above the stack empties it,
  // so callers check held first. The record is made before the erase, while the stack still
  // exists.
  const auto stack = std::ranges::find(character.bag, itemId, &Stack::itemId);
  if (stack == character.bag.end()) return {};
  stack->count = std::max(0, stack->count - count);
  const Body record = stack->record();
  if (stack->count == 0) character.bag.erase(stack);
  return record;
}

int held(const Character& character, int itemId) {
  const auto stack = std::ranges::find(character.bag, itemId, &Stack::itemId);
  return stack == character.bag.end() ? 0 : stack->count;
}

// The pointer leads into the partner's treasures: writing through it swaps the worn item in place,
// and erasing from the list invalidates it. Null means that the slot is empty.
int* slotOf(Partner& partner, int slot) {
  const auto worn = std::ranges::find(partner.treasures, slot, &std::pair<int, int>::first);
  return worn == partner.treasures.end() ? nullptr : &worn->second;
}

void putOn(Player& player, Request& request) {
  request.skipHead();
  const int partnerId = request.u32(), slot = request.u32(), item = request.u32();
  Character& character = player.state<Character>();
  Partner* partner = partnerOf(character, partnerId);
  std::vector<Body> changed;
  int result = kPutOnDone;
  if (!partner) {
    // Item 0 asks only to empty the slot, so it skips the check of the bag.
    result = kNoPartner;
  } else if (item != 0 && held(character, item) < 1) {
    result = kNotHeld;
  } else {
    if (int* worn = slotOf(*partner, slot)) {
      // The old treasure goes back to the bag before the erase, because worn points into the list
      // that the erase changes.
      changed.push_back(character.addItem(*worn, 1).record());
      std::erase_if(partner->treasures, [slot](const auto& entry) { return entry.first == slot; });
    }
    if (item != 0) {
      changed.push_back(take(character, item, 1));
      partner->treasures.emplace_back(slot, item);
    }
  }
  Body reply = Player::head().u32(partnerId, slot, result == kPutOnDone ? item : 0, result, changed.size());
  for (const Body& record : changed) reply.append(record);
  request.reply(reply);
}

void compound(Player& player, Request& request) {
  request.skipHead();
  const int partnerId = request.u32(), slot = request.u32(), rowId = request.u32();
  Character& character = player.state<Character>();
  const Sheet& compounds = player.sheet(kCompounds);
  Body head = Player::head().u32(partnerId, slot);
  const auto refuse = [&](int code) {
    // Appending to head would change it, so a copy is extended.
    request.reply(Body(head).u32(0, rowId, code, 0).u64(character.silver, character.gold, character.giftGold));
  };
  if (!compounds.has(std::to_string(rowId))) return refuse(kNoRow);
  const Row& row = compounds.row(rowId);
  const int source = row.number("ItemId1"), product = row.number("ProductItemId"), type = row.number("Type");
  // Partner 0 means that the source lies in the bag; any other id needs that partner to wear
  // exactly the source in the slot.
  Partner* partner = partnerId == 0 ? nullptr : partnerOf(character, partnerId);
  int* worn = partner ? slotOf(*partner, slot) : nullptr;
  if (partnerId != 0 && (!worn || *worn != source)) return refuse(kNoRow);
  if (partnerId == 0 && held(character, source) < 1) return refuse(kShortOfMaterials);

  std::vector<Body> changed;
  const int material = row.number("ItemId2"), needed = row.number("ItemCount2");
  // With a source in the bag that is also the material, three held leave two to spend, since one
  // becomes the product.
  if (type != kAdvanceRow) {
    // The source in the bag is not its own material; the alternate counts by its ratio.
    const int own = held(character, material) - (partnerId == 0 && material == source ? 1 : 0);
    const std::string alternateText = row.text("AlternateItemId2");
    const auto comma = alternateText.find(',');
    // The text is "item,ratio". With a ratio of 3, seven held alternates count as 7 / 3 = 2
    // materials; an empty text gives ratio 0 and no alternates.
    const int alternate = alternateText.empty() ? 0 : std::stoi(alternateText.substr(0, comma));
    const int ratio = comma == std::string::npos ? 0 : std::stoi(alternateText.substr(comma + 1));
    const int alternates = ratio > 0 ? held(character, alternate) / ratio : 0;
    const int have = std::max(0, own) + alternates;
    const bool itemsOnly = type == kItemRow || type == kConvertRow;
    if (itemsOnly && have < needed) return refuse(kShortOfMaterials);
    // Money covers what is missing: five needed and three there cost twice MoneyCount2. Rows that
    // accept items only were refused above when short, so they pay 0 here.
    const std::int64_t cost = std::int64_t(std::max(0, needed - have)) * row.number("MoneyCount2");
    std::int64_t& purse = row.number("MoneyType2") == 1 ? character.silver : character.gold;
    if (purse < cost) return refuse(kShortOfMaterials);
    purse -= cost;
    // The material itself is used up first and alternates fill the rest, each taking ratio items
    // from the bag.
    const int fromOwn = std::min(std::max(0, own), needed);
    if (fromOwn > 0) changed.push_back(take(character, material, fromOwn));
    if (const int fromAlternates = std::min(alternates, needed - fromOwn); fromAlternates > 0) {
      changed.push_back(take(character, alternate, fromAlternates * ratio));
    }
  } else {
    // An advance row uses no second material and charges its money once, whatever ItemCount2 says.
    const std::int64_t cost = row.number("MoneyCount2");
    std::int64_t& purse = row.number("MoneyType2") == 1 ? character.silver : character.gold;
    if (purse < cost) return refuse(kShortOfMaterials);
    purse -= cost;
  }
  if (worn) {
    *worn = product;
  } else {
    changed.push_back(take(character, source, 1));
    changed.push_back(character.addItem(product, 1).record());
  }
  Body reply = Body(head).u32(product, rowId, kCompoundDone, changed.size());
  for (const Body& record : changed) reply.append(record);
  request.reply(reply.u64(character.silver, character.gold, character.giftGold));
}

const Feature kTreasures([](Routes& on) {
  on.request(10306, putOn);
  on.request(10305, compound);
});

}  // namespace
}  // namespace sandbox
