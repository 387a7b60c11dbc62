/*
 * Finds the caption of a reward kind by a linear search of a constant table, whose texts last for
 * the whole run.
 */
#include "data/model/reward/BonusType.h"

#include <utility>

namespace kesra::BonusType {

std::string_view caption(int type) {
  static constexpr std::pair<int, std::string_view> kCaptions[] = {
      {kSilver, "沙银："},
      {kGold, "金币："},
      {kExperience, "经验："},
      {kGiftGold, "礼金："},
      {kCash, "人民币："},
      {kBounty, "悬赏金："},
      {kAchievement, "成就："},
      {kTitle, "称号："},
      {kGuildContribution, "公会贡献："},
      {kVigour, "活力值："},
      {kTraining, "历练值："},
      {kFavour, "好感度："},
      {kVipPoints, "VIP积分："},
      {kOrangeFavour, "橙色好感度："},
      {kBreakthrough, "突破点："},
  };
  for (const auto& [known, text] : kCaptions) {
    if (known == type) return text;
  }
  // Kinds without a row, such as kStage, end here, and BonusResult::text then stays empty.
  return {};
}

}  // namespace kesra::BonusType
