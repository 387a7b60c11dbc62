/*
 * Turns the configuration tables and a list reply into the prizes of a wheel. The tiers are tried
 * in ascending id; each names conditions, which are checked against the spending in the reply or
 * against what the character holds. The first tier that passes leads, through its box id, to the
 * prize rows. Nothing is stored here, so the outcome follows from the tables, the reply, the
 * character and the bag at the time of the call.
 */
#include "modules/turnplate/model/business/TurnPlateTiers.h"

#include <algorithm>
#include <string>

#include "data/model/activity/ErnieMessages.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Text.h"

namespace kesra::turnplate::TurnPlateTiers {
namespace {

constexpr char kConfigSheet[] = "ErnieBonus_ErnieConfig";
constexpr char kTierSheet[] = "ErnieBonus_ErnieBonus";
constexpr char kConditionSheet[] = "MssionSystem_MissionConditionTemp";
constexpr char kBoxSheet[] = "ItemSystem_BoxData";

constexpr int kSpent = 70, kHeld = 71;
enum Coin : int { kSilver = 1, kAllGold = 2, kGiftGold = 5, kGold = 6, kFreeSpins = 91 };
constexpr int kLastCoinType = 10000;  ///< Above it, a type is an item id.

// Compares ids as numbers, so 9 comes before 10; rows with equal ids keep their table order. Both
// the choice of tier and the slot of each prize rest on this order.
std::vector<rt::Value> byId(std::vector<rt::Value> rows) {
  std::ranges::stable_sort(rows, {}, [](const rt::Value& row) { return rt::toNumber(row["id"]); });
  return rows;
}

}  // namespace

rt::Value wheelConfig(std::string_view activityName) {
  return XMLHelper::findDataByKey(kConfigSheet, {"ActivityName"}, {std::string(activityName)});
}

std::optional<double> heldAmount(int coinType, int freeSpins) {
  const auto& character = *role();
  switch (coinType) {
    case kSilver:
      return character.silver();
    case kAllGold:
      return character.gold() + character.giftGold();
    case kGiftGold:
      return character.giftGold();
    case kGold:
      return character.gold();
    case kFreeSpins:
      return freeSpins;
    default:
      break;
  }
  // Item ids start at 10001. A lower type that is not listed above yields no amount, which makes a
  // holding condition fail.
  if (coinType > kLastCoinType) return GoodsVO::getInstance()->numberById(coinType);
  return std::nullopt;
}

// For a kHeld condition whose value is "2" and an amount of 500, a character with 300 gold and 250
// gift gold holds 550, so it passes. When the value is a comma list, its first number is the coin
// type.
bool conditionHolds(int conditionId, double amount, const Msg20297& list) {
  const rt::Value condition = XMLHelper::findDataByKey(kConditionSheet, {"MissionCondition_Id"}, {conditionId});
  if (!condition) return true;
  const auto values = rt::text::split(rt::toText(condition["MissionCondition_Value"]), ",");
  const int coinType = values.empty() ? 0 : rt::toInt(values.front());
  switch (rt::toInt(condition["MissionCondition_Type"])) {
    case kSpent:
      return list.consumed(coinType) >= amount;
    case kHeld: {
      const auto held = heldAmount(coinType, list.freeNum);
      return held && *held >= amount;
    }
    default:
      return true;
  }
}

rt::Value chooseTier(std::string_view activityName, const Msg20297& list) {
  const auto tiers = byId(XMLHelper::getDataByExactKey(kTierSheet, {"ActivityName"}, {std::string(activityName)}));
  for (const rt::Value& tier : tiers) {
    const auto pairs = rt::text::split(rt::toText(tier["Condition"]), ";");
    // Condition reads as "id:amount" pairs joined by semicolons: "5:200;8:10" needs condition 5 at
    // 200 and condition 8 at 10. A missing amount counts as 0, and an empty text is checked as
    // condition 0 with amount 0.
    const bool holds = std::ranges::all_of(pairs.empty() ? std::vector<std::string>{""} : pairs, [&](const auto& pair) {
      const auto parts = rt::text::split(pair, ":");
      const int id = parts.empty() ? 0 : rt::toInt(parts[0]);
      return conditionHolds(id, parts.size() > 1 ? rt::toNumber(parts[1]) : 0, list);
    });
    if (holds) return tier;
  }
  return {};
}

std::vector<rt::Value> prizesOf(const rt::Value& tier) {
  return byId(XMLHelper::getDataByExactKey(kBoxSheet, {"Box_ID"}, {tier["Bouns"]}));
}

}  // namespace kesra::turnplate::TurnPlateTiers
