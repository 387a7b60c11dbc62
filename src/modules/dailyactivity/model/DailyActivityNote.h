#pragma once

/// The notifications of the activity board.
namespace kesra::dailyactivity::DailyActivityNote {

inline constexpr char CREATE[] = "DailyActivityPanelCreateNotification";  ///< Body: a CreatePanelVo.
inline constexpr char SHOW[] = "DailyActivityPanelShowNotification";
inline constexpr char LOAD_WIN[] = "DailyActivityWin";      ///< Body: a LoadWinVo.
inline constexpr char SEND_MESSAGE[] = "DailySendMessage";  ///< Body: a request.
inline constexpr char ENTER[] = "daily_activity_show";      ///< Body: a DailyActivityVO.
/// The arena opens its window.
inline constexpr char ARENA[] = "DailyActivity_jingji";
/// The guild battle opens its live view.
inline constexpr char GUILD_BATTLE[] = "OpenUnionBattleWnd";

}  // namespace kesra::dailyactivity::DailyActivityNote
