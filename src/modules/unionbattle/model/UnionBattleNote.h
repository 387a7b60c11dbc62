#pragma once

/// The notifications of the guild battle.
namespace kesra::unionbattle::UnionBattleNote {

inline constexpr char INIT[] = "QelUnionBattleCommand";                          ///< Body: the container of the panel.
inline constexpr char SEND_MSG[] = "QelUnionBattleSendMsgCommand";               ///< Body: a request record.
inline constexpr char RECIEVE_MSG[] = "QelUnionBattleRecieveMsgHandlerCommand";  ///< Body: a reply record.
/// No body: the live battle; a record: the player's report alone.
inline constexpr char OPEN_WND[] = "OpenUnionBattleWnd";
inline constexpr char CLOSE_WND[] = "CloseUnionBattleWnd";
inline constexpr char ON_RECIEVE_MSG[] = "onRecieve_unionbattle_msg";  ///< Body: a reply record, after the proxy.
inline constexpr char STATE[] = "union_battle_state";                  ///< Body: a DailyUnionBattleVO.
inline constexpr char DAILY_ACTIVITY_STATE[] = "updateDailyActivityState";

}  // namespace kesra::unionbattle::UnionBattleNote
