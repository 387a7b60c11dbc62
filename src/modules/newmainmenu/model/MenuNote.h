#pragma once

/// The notifications of the main menu, beside those of MainType and the relayed replies' own `NOTE`s.
namespace kesra::newmainmenu::MenuNote {

// Handled
inline constexpr char SEND_MESSAGE[] = "NewMainMenuSendMsgCommand";  ///< Body: a request.
inline constexpr char DELAY_REGIST_OK[] = "delayRegistOK";
inline constexpr char FLAG_UNLOCKED[] = "script_Complete_button_effect";  ///< Body: the feature flag.
inline constexpr char SHIP_FLAG_ON[] = "shipFlagOn";
inline constexpr char ROLE_BUFF[] = "Role_Buff";
inline constexpr char UPDATE_DAILY_ACTIVITY[] = "updateDailyActivityState";
inline constexpr char UPDATE_FORCES[] = "updateForcesState";  ///< Type: the faction war's state.
inline constexpr char UPDATE_VIP_AWARD[] = "updateVIPAwardBtn";
inline constexpr char STOP_SHAKE[] = "STOP_SHAKE";
inline constexpr char DAILY_BONUS_HIDE[] = "dailyBonusHide";
inline constexpr char GOTO_BUTTON[] = "GotoBtnScrollIndexByName";  ///< Body: the button's menu name.
inline constexpr char ISLAND_WAR_STATE[] = "msg20240";             ///< Body: a map whose "open" is 1 or 0.

// Types of "show" that make a button flash, or stop it
inline constexpr char HAS_NEW_MAIL[] = "hasNewMail";
inline constexpr char NO_NEW_MAIL[] = "noNewMail";
inline constexpr char HAS_NEW_UNION_MSG[] = "hasNewUnionMsg";
inline constexpr char NO_NEW_UNION_MSG[] = "noNewUnionMsg";
inline constexpr char HAS_NEW_PRI_CHAT[] = "hasNewPriChat";

// Sent
inline constexpr char SYSTEM_CHAT[] = "System_Chat";  ///< Body: markup. Type: the chat's tabs, as "0,2".
inline constexpr char BROADCAST[] = "BroadCastNoteShow";
inline constexpr char DAILY_BONUS_DATA[] = "dailybonus_data";  ///< Body: a request.
inline constexpr char GET_BONUS_STATE[] = "toGetBonusState";   ///< A type of "show".
inline constexpr char OPEN_ACTIVITY_LIST[] = "OpenQelActivityWnd";

// Sent by the menu's buttons and by the town's craftsmen: open the upgrading and the combining of equipment.
inline constexpr char SHOW_EQUIP[] = "SHOW_EQUIP";
inline constexpr char SHOW_TELM[] = "SHOW_TELM";

}  // namespace kesra::newmainmenu::MenuNote
