/*
 * Puts received hunt teams in order, applies the rewards of a finished hunt and turns result codes
 * into player texts. Each text table is indexed directly by the result code, so the order of its
 * entries is part of the protocol.
 */
#include "modules/explore/model/ExploreMessages.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "ui/utils/InfoText.h"

namespace kesra::explore {
namespace {

constexpr std::array<std::string_view, 5> kSlotTexts = {"成功", "您的角色不存在", "您的队伍不存在", "您的格子无效",
                                                        "您的货币不足"};
constexpr std::array<std::string_view, 5> kStartTexts = {"探宝开始！", "您的角色不存在", "您的队伍无效", "您的地点无效",
                                                         "您的探宝次数为0"};
constexpr std::array<std::string_view, 4> kRewardTexts = {"成功", "您的角色不存在", "您的队伍无效", "您的时间未到"};
constexpr std::array<std::string_view, 2> kPurchaseTexts = {"成功", "您的角色不存在"};

std::span<const std::string_view> textsOf(int replyId) {
  switch (replyId) {
    case MSG_DB2F2C_HUNT_SLOT_BUY_RESULT_20313::kId:
      return kSlotTexts;
    case MSG_DB2F2C_HUNT_START_RESULT_20315::kId:
      return kStartTexts;
    case MSG_DB2F2C_HUNT_REWARD_RESULT_20316::kId:
      return kRewardTexts;
    case MSG_DB2F2C_HUNT_TIMES_BUY_RESULT_20317::kId:
      return kPurchaseTexts;
    // Other replies, such as 20312 and 20314, get an empty span, which makes every code textless
    // in `resultText`.
    default:
      return {};
  }
}

}  // namespace

// Stable, so entries with equal team numbers keep the order in which they arrived.
void MSG_DB2F2C_HUNT_TEAMS_INFO_RESULT_20312::sortTeams() {
  std::ranges::stable_sort(teamList, {}, &ExploreTeamInfo::teamID);
}

void MSG_DB2F2C_HUNT_REWARD_RESULT_20316::applyRewards() const {
  for (const auto& reward : bonusList) {
    const std::string text = BonusResult::readBonusResult(reward, role());
    // An empty text only skips the floating line.
    if (!text.empty()) DisplayHelper::showInfoTxt(text);
  }
}

std::string_view resultText(int replyId, int result) {
  const auto texts = textsOf(replyId);
  // The range check covers negative and unknown codes: 5 for reply 20313, whose table ends at 4,
  // gives an empty text.
  return result >= 0 && result < static_cast<int>(texts.size()) ? texts[result] : std::string_view();
}

}  // namespace kesra::explore
