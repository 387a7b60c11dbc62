/*
 * Lays out the amounts won in a fight as a row of icon and number pairs around the middle of a
 * panel. The constructor looks the pairs up in the layout, amountsOf collects the amounts in
 * display order, and show places those whose pair is complete.
 */
#include "modules/fight/view/RewardRow.h"

#include <fmt/core.h>
#include <cmath>

#include "data/model/reward/BonusResult.h"
#include "data/model/reward/BonusType.h"
#include "engine/text/TextField.h"
#include "modules/fight/model/MsgGameData.h"
#include "ui/mhelper/LayoutDic.h"

namespace kesra::fight {
namespace {

/// The layout's keys of icon and number, by kind. They do not say what they show.
constexpr std::pair<const char*, const char*> kPairKeys[] = {
    {"fosliver", "txtSilver"}, {"reputation", "txtReputation"}, {"expIcon", "txtEXP"},
    {"awardIcon", "txtAward"}, {"lijinGift", "giftAward"},      {"lilianExp", "llText"},
};
constexpr double kPairGap = 100, kRowY = 170;

std::optional<RewardRow::Kind> shownKindOf(const BonusResult& reward) {
  const auto unlessZero = [](double value, RewardRow::Kind kind) {
    return value != 0 ? std::optional(kind) : std::nullopt;
  };
  switch (reward.bonusType) {
    case BonusType::kBounty:
      return unlessZero(reward.reputation, RewardRow::Bounty);
    case BonusType::kGuildContribution:
      return unlessZero(reward.dataBonus, RewardRow::Contribution);
    case BonusType::kGiftGold:
      return unlessZero(reward.dataBonus, RewardRow::GiftMoney);
    case BonusType::kTraining:
      return unlessZero(reward.dataBonus, RewardRow::Practice);
    default:
      return std::nullopt;
  }
}

std::vector<std::pair<RewardRow::Kind, double>> amountsOf(const MsgGameData& record) {
  std::vector<std::pair<RewardRow::Kind, double>> amounts;
  if (record.m_RewardGold != 0) amounts.emplace_back(RewardRow::Silver, record.m_RewardGold);
  for (const auto& reward : record.m_BonusList) {
    if (const auto kind = shownKindOf(*reward)) amounts.emplace_back(*kind, reward->dataBonus);
  }
  if (record.m_RewardExp != 0) amounts.emplace_back(RewardRow::Experience, record.m_RewardExp);
  return amounts;
}

}  // namespace

RewardRow::RewardRow(const LayoutDic& dic) {
  for (int kind = 0; kind < kKinds; ++kind) {
    // The kind indexes both tables, so kPairKeys must keep the order of Kind.
    pairs_[kind] = {dic.find(kPairKeys[kind].first), dic.find<TextField>(kPairKeys[kind].second)};
  }
}

void RewardRow::show(const MsgGameData& record, int scale, double panelWidth) {
  // Only the pairs of the new record are turned on below, so those of an earlier one must be
  // turned off first.
  hide();
  auto amounts = amountsOf(record);
  // Done before the row is measured, so that a missing icon or number leaves no gap and the rest
  // stays centred.
  std::erase_if(amounts,
                [this](const auto& entry) { return !pairs_[entry.first].icon || !pairs_[entry.first].number; });
  empty_ = amounts.empty();

  // Three amounts at scale 1 on a width of 750 start at 375 - 150 = 225 and stand at 225, 325 and
  // 425.
  double x = panelWidth / 2 - static_cast<double>(amounts.size()) * kPairGap / 2 * scale;
  for (const auto& [kind, amount] : amounts) {
    const auto& [icon, number] = pairs_[kind];
    // Cuts the fraction off where the format alone would round: 12.7 shows as 12.
    number->setText(fmt::format("{:.0f}", std::trunc(amount)));
    icon->setPosition(x, kRowY * scale);
    // Placed after the text is set, from the icon's size: an icon 30 high and a number 20 high put
    // the number 6 below the icon's top.
    number->setPosition(x + icon->width(), icon->y() + (icon->height() - number->height() + 2) / 2);
    icon->setVisible(true);
    number->setVisible(true);
    x += kPairGap * scale;
  }
}

void RewardRow::hide() {
  for (const auto& [icon, number] : pairs_) {
    if (icon) icon->setVisible(false);
    if (number) number->setVisible(false);
  }
  empty_ = true;
}

}  // namespace kesra::fight
