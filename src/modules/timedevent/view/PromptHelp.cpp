/*
 * Prices a purchase in gold from the table sheets, puts the question to the player and passes an
 * OK back to the caller. upPrompt stores the callback, gets the price from priceOf and shows the
 * alert; the answer arrives later in onAnswer. One shared instance holds one callback, so an
 * answer goes to whoever asked last.
 */
#include "modules/timedevent/view/PromptHelp.h"

#include <cmath>

#include "data/utils/XMLHelper.h"
#include "runtime/core/App.h"
#include "ui/win/AlertBox.h"

namespace kesra::timedevent {
namespace {

double firstRowValue(std::string_view sheet, std::string_view column) {
  return rt::toNumber(XMLHelper::findData(sheet, 1)[column]);
}

/// The per-minute price of the tier that holds the purchase number; -1 without one.
double tierPrice(std::string_view sheet, int purchase) {
  // Both bounds count as inside the tier, and the first matching row wins.
  for (const rt::Value& row : XMLHelper::getRows(sheet)) {
    if (rt::toNumber(row["MinTime"]) <= purchase && purchase <= rt::toNumber(row["MaxTime"])) {
      return rt::toNumber(row["Cost_Count"]);
    }
  }
  return -1;
}

}  // namespace

rt::Ref<PromptHelp> PromptHelp::getInstance() { return &rt::instance<PromptHelp>(); }

double PromptHelp::priceOf(int type, double remainingMs, int revivesBought) {
  // A started minute is charged in full: 61000 ms makes 2 minutes. The two boosts ignore the time.
  const double minutes = std::ceil(remainingMs / 60000);
  switch (type) {
    case kAttackBoost:
      return firstRowValue("BossSystem_BossConfig", "StrengAttack_Count");
    case kCritBoost:
      return firstRowValue("BossSystem_BossConfig", "StrengCrit_Count");
    case kWorldBossRevive:
    case kIslandRevive: {
      // The tier is that of the next purchase, so with none bought yet it is looked up for 1. A
      // missing tier's -1 is not multiplied: at 0 minutes it would pass for a price of 0.
      const double perMinute = tierPrice(
          type == kWorldBossRevive ? "BossSystem_RebornCost" : "UnionSystem_IslandFightRebornCost", revivesBought + 1);
      return perMinute < 0 ? -1 : perMinute * minutes;
    }
    case kGuildBossRevive:
      return firstRowValue("UnionSystem_UnionBossConfigTemp", "ReviveCost_Count") * minutes;
    case kSiegeRevive:
      return firstRowValue("SiegeSystem_SiegeConfig", "Cost_Count") * minutes;
    default:
      return 0;
  }
}

void PromptHelp::upPrompt(int type, rt::Callback<void(int)> callback, double remainingMs, int revivesBought) {
  type_ = type;
  callback_ = std::move(callback);
  buyNum_ = revivesBought;
  const double price = priceOf(type, remainingMs, revivesBought);
  // Without a tier for the purchase there is no price to ask.
  if (price < 0) return;
  const std::string cost = rt::toText(std::trunc(price));
  AlertBoxVO question;
  if (type == kAttackBoost) {
    question.title = "购买攻击强化";
    question.text = "你确定花费" + cost + "金币来强化攻击吗？";
  } else if (type == kCritBoost) {
    question.title = "购买暴击强化";
    question.text = "你确定花费" + cost + "金币来强化暴击吗？";
  } else {
    question.title = "复活";
    question.text = "你确定花费" + cost + "金币来消除复活冷却吗？";
  }
  question.uniqueflag = "Activity" + std::to_string(type);
  // The type travels with the question, so onAnswer needs no member to know it.
  question.obj = type;
  question.callback = {this, &PromptHelp::onAnswer};
  AlertBox::show(question);
}

void PromptHelp::onAnswer(int answer, const rt::Value& type) {
  if (answer == AlertBoxVO::kOk && callback_) callback_(rt::toInt(type));
}

}  // namespace kesra::timedevent
