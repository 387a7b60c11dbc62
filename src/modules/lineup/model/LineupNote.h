#pragma once

/// The formation module's notifications.
namespace kesra::lineup::LineupNote {

inline constexpr char INIT[] = "lineup_init_cmd";
inline constexpr char DEL[] = "lineup_del_cmd";
inline constexpr char LOAD_FILES[] = "lineup_load_files";
/// Sends the whole formation to the server.
inline constexpr char SEND_LINEUPDATA[] = "SEND_LINEUPDATA";
/// Closes the window, as its close button does, while it is shown.
inline constexpr char CLOSE_LINEUP[] = "CLOSE_LINEUP";
/// Type "min" while the formation is open, "max" once it has closed.
inline constexpr char CHAT_CHANGE_WIN[] = "ChatChangeWin";

}  // namespace kesra::lineup::LineupNote
