#pragma once

/// Texts and request names that several modules share.
namespace kesra::ConstString {

inline constexpr char ANALYSIS_XML[] = "ANALYSE_MODULE_XML";  ///< The layout request.

// Layout names and their folders.
inline constexpr char DAILY_TASK_SWC[] = "com.quorin.swc.EverydayTask";
inline constexpr char DAILY_TASK_PATCH[] = "everydayTask";
inline constexpr char REVEALER_SWC[] = "com.quorin.swc.Exploration";
inline constexpr char REVEALER_PATCH[] = "exploration";

inline constexpr char SUCCESS[] = "成功";
inline constexpr char SUCCESS_BACK[] = "成功,返回";
inline constexpr char FAIL[] = "失败";
inline constexpr char FAIL_BACK[] = "失败,返回";
inline constexpr char ERROR[] = "错误";
inline constexpr char ERROR_MSG[] = "消息错误";
inline constexpr char TASK[] = "任务";
inline constexpr char ITEM[] = "物品";
inline constexpr char EXP[] = "经验";

// Answers to a sign-up.
inline constexpr char PLAYER_INEXISTENCE[] = "角色不存在";
inline constexpr char STOP_APPLY[] = "不再报名时间内";
inline constexpr char ALREADY_APPLY[] = "已经报名";
inline constexpr char ELSE_ERROR[] = "其它错误";

// Floating texts.
inline constexpr char noTelm[] = "您的货币不足";
inline constexpr char notVIP[] = "不是VIP";
inline constexpr char noRole[] = "没角色";

}  // namespace kesra::ConstString
