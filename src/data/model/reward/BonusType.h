#pragma once

#include <string_view>

namespace kesra::BonusType {

/// The kinds of reward, on the wire and in the tables' reward texts.
enum : int {
  kSilver = 1,
  kGold = 2,
  kExperience = 3,
  kUnused = 4,
  kGiftGold = 5,
  kCash = 6,
  kStage = 7,
  kItem = 8,
  kFlag = 9,
  kBounty = 10,
  kAchievement = 11,
  kTitle = 12,
  kGuildContribution = 13,
  kPartner = 14,
  kVigour = 15,
  kTraining = 16,
  kFavour = 17,
  kVipPoints = 18,
  kOrangeFavour = 20,
  kOutfit = 22,
  kConversion = 23,
  kBreakthrough = 24,
};

/// What stands before an amount of that kind, such as "沙银："; empty for the kinds that are no amount.
std::string_view caption(int type);

}  // namespace kesra::BonusType
