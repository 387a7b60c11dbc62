#pragma once

namespace kesra::activitymod {

/// The module's own notifications; those that other modules send are in ActivityNote.
namespace ActivityModNote {
/// Body: an activity::ActionVO from a window. Type 1 raises "UP_TITLE", 2 "Activity_Close", 4 "getVipAward".
inline constexpr char ACTION[] = "ActivityActionNotification";
/// Body: a parsed reply or push, which goes to a window and, for three of them, on to the whole client.
inline constexpr char MESSAGE[] = "ActivityMessageNotification";
/// Body: a LoadWinVo.
inline constexpr char LOAD_WIN[] = "LoadActivityWinNote";
inline constexpr char UP_TITLE[] = "UP_TITLE";
inline constexpr char GET_VIP_AWARD[] = "getVipAward";
}  // namespace ActivityModNote

/// What an activity::ActionVO asks of a window.
namespace ActionType {
// From a window.
inline constexpr int kUpTitle = 1, kClosed = 2, kVipAward = 4;
// From the server.
inline constexpr int kList = 2, kClaim = 3, kGiftPacks = 4, kGiftCode = 5, kStatesChanged = 6;
}  // namespace ActionType

/// The window names that the panel knows.
namespace WinName {
inline constexpr char EXCITING[] = "ExcitingWin";
inline constexpr char SPREE[] = "SpreeWin";
inline constexpr char RECHARGE[] = "RechargeWin";
inline constexpr char SECOND_RECHARGE[] = "SecondRechargeWin";
inline constexpr char VIP_AWARD[] = "VipAwardWin";
inline constexpr char WEIXIN[] = "WeixinWIn";
/// Where an activity list or a claim goes: the first of these that is shown.
inline constexpr const char* ROUTING_ORDER[] = {EXCITING, SPREE, RECHARGE, SECOND_RECHARGE, VIP_AWARD, WEIXIN};
}  // namespace WinName

}  // namespace kesra::activitymod
