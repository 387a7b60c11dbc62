/*
 * Turns a feast result to and from its wire form, in matching field order. Reading also clears up
 * the values: the absent mark and negative amounts become 0 before the rest of the client sees
 * them.
 */
#include "modules/eatsomething/model/EatMessages.h"

namespace kesra::eatsomething {
namespace {

constexpr std::uint32_t kAbsent = 4294967295u;

int count(std::uint32_t value) { return value == kAbsent ? 0 : static_cast<int>(value); }
double amount(double value) { return value == kAbsent || value < 0 ? 0 : value; }

}  // namespace

void EatResult::fields(wire::Reader& io) {
  std::uint32_t free = 0, currency = 0, bonus = 0, changed = 0, powerCount = 0;
  io(wire::skip<8>, result, free, wire::i64(yinbi), wire::i64(jinbi), currency, wire::i64(changNum), bonus, changed);
  freeNum = count(free);
  yinbi = amount(yinbi);
  jinbi = amount(jinbi);
  huobiType = count(currency);
  changNum = amount(changNum);
  randomBonusType = count(bonus);
  // The food count passes through count first, so an absent mark means no entries instead of over
  // four billion.
  io(wire::repeat(foods, static_cast<std::uint32_t>(count(changed))), wire::i64(giftGold), powerCount);
  giftGold = amount(giftGold);
  io.stream.require(powerCount);
  powers.clear();
  for (std::uint32_t i = 0; i < powerCount; ++i) {
    auto& [partner, power] = powers.emplace_back();
    io(partner, power);
  }
  io(totalPower);
  // The result has one bonus kind for all its foods, so it is copied onto each.
  for (const auto& food : foods) food->bonusType = randomBonusType;
}

void EatResult::fields(wire::Writer& io) {
  // The two leading zeros fill the eight bytes that the reader skips.
  io(0, 0, result, freeNum, wire::i64(yinbi), wire::i64(jinbi), huobiType, wire::i64(changNum), randomBonusType,
     static_cast<std::uint32_t>(foods.size()), wire::repeat(foods, foods.size()), wire::i64(giftGold),
     static_cast<std::uint32_t>(powers.size()));
  for (auto& [partner, power] : powers) io(partner, power);
  io(totalPower);
}

}  // namespace kesra::eatsomething
