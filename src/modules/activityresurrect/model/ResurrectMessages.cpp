/*
 * Turns the blessing replies into changes of the role, tips and award entries that the window can
 * word.
 */
#include "modules/activityresurrect/model/ResurrectMessages.h"

#include "data/model/role/CMD_MSG_ROLE_DATA.h"

namespace kesra::activityresurrect {

std::vector<ResurrectAward::Entry> awardEntries(const std::vector<BlessEntry>& entries) {
  std::vector<ResurrectAward::Entry> made;
  made.reserve(entries.size());
  for (const auto& entry : entries) made.push_back({entry.name, entry.quality, entry.awardId, entry.times});
  return made;
}

// The balances are totals, not differences, and are written after the rewards so that the reply's
// figures are the ones that stand.
void Msg20301::apply() const {
  if (result != 0) return;
  BonusResult::showBonusRtips(rewardArr);
  const auto character = role();
  character->silver = yinbi;
  character->gold = jinbi;
  character->giftGold = lijin;
}

std::string Msg20301::getTips() const {
  switch (result) {
    case kBlessedEnough:
      return "今日已祈福";
    case kShortOfMoney:
      return "您的货币不足";
    default:
      return {};
  }
}

}  // namespace kesra::activityresurrect
