#pragma once

/// The tavern's notifications and window names. Other modules send the first three.
namespace kesra::guy::GuyNote {

/// Opens the tavern. Body: none for the list, or a GuyActionVO.
inline constexpr char SHOW[] = "GuyModePanelShowNote";
/// Builds a window's layout, a tavern window's or another module's. Body: a LoadWinVo.
inline constexpr char LOAD_DETAIL[] = "LoadDetailNotification";
/// Sends a request. Body: a message record, such as MessageVO10219.
inline constexpr char SEND_MESSAGE[] = "GuySendMessage";

inline constexpr char LOAD_LIST_WIN[] = "LoadGuyListWinNotification";
inline constexpr char LOAD_ACTION_WIN[] = "LoadActionWinNote";
inline constexpr char ACTION[] = "ActionNotification";
inline constexpr char MESSAGE_ACTION[] = "MessageActionNotification";

inline constexpr char LIST_WIN[] = "GuyListWin";
inline constexpr char ACTION_WIN[] = "GuyActionWin";
inline constexpr char DETAIL_WIN[] = "GuyDetailWin";

/// The tavern's key among the guide's.
inline constexpr char GUIDE_KEY[] = "1300";

}  // namespace kesra::guy::GuyNote
