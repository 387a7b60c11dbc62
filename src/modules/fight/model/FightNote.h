#pragma once

/// The fight's notifications, besides the START_FIGHT_* and RETURN_FIGHT_* of MainType. Their bodies are:
///
///   START_FIGHT_PVE       a map with "stageID" and "monsterFlag"
///   START_FIGHT_PVP       the opponent; 0 for a replay from the log
///   START_FIGHT_SIEGE     a map with "round" and "monsterID"
///   START_FIGHT_ISLANDS   the target character, or 0
///   START_FIGHT_ROB*      a map with "type" and "ontherId"
///   RETURN_FIGHT_*_OVER   the MsgGameData
///   RETURN_FIGHT_*_ERROR  the server's MessageVO
///
/// A fight id in a body is a number, or its decimal text where it may pass 2^53.
namespace kesra::fight::FightNote {

inline constexpr char FIGHT_MODULE_INIT_CMD[] = "fight_module_init_cmd";  ///< Body: the fight layer.

// Replays, each with its return notification.
inline constexpr char LINK_REPLAY_START[] = "FightStart";
inline constexpr char LINK_REPLAY_END[] = "onFightEnd";
inline constexpr char UNION_BATTLE_START[] = "UnionBattleStart";  ///< Body: the fight id.
inline constexpr char UNION_BATTLE_END[] = "onUnionBattleEnd";
inline constexpr char FORCES_WAR_START[] = "ForcesWarStart";  ///< Body: the fight id.
inline constexpr char FORCES_WAR_END[] = "onForcesWarEnd";
/// Body: a list of the fight id and one of the next two.
inline constexpr char CROSS_SERVER_WAR_START[] = "crossServerWarStart";
inline constexpr char CROSS_SERVER_WAR_END[] = "onCrossServerWar";
inline constexpr char CROSS_SERVER_REPORT_END[] = "onCrossServerWarZhanBao";
/// Body: a map with "fightID".
inline constexpr char PASSING_THROUGH_REPLAY_START[] = "PassingThroughReplayFightStart";
/// Also ends a stage fight of a challenge chapter. Without a body after a fight that did not take place.
inline constexpr char PASSING_THROUGH_END[] = "PassingThroughFightEnd";

// What happens during a fight.
/// Body: the MsgGameData of every pushed fight, asked for or not.
inline constexpr char RECORD_RECEIVED[] = "onRecieve_G2DB2F2CGameResultMessage";
/// Body: `rt::Value::of(rt::Point)`, on the stage.
inline constexpr char SEND_DIE_POINT[] = "FightCommandSendDiePoint";
inline constexpr char SEND_ALL_RESOURCE_LOAD_COMPLETE[] = "fightCommandSendAllResourceLoadComplete";
/// Type: the battle scene type.
inline constexpr char SEND_FIGHT_RESOURCE_LOAD_COMPLETE[] = "fightCommandSendFightResourceLoadComplete";
inline constexpr char SEND_LILIAN_COMPLETE[] = "fightCommandfightCommand";  ///< Body: the practice points.
inline constexpr char SHOW_ISLAND_BUFFER[] = "showIslandBuffer";            ///< Body: none, or a map with "otherVIP".
inline constexpr char PLAYBACK_END[] = "onFightMoviePlayAllEnd";
/// Body: true when the fight's stage goes black behind or over its fighters for a skill, false when it is lit again.
inline constexpr char STAGE_SHADED[] = "fightStageShaded";
inline constexpr char PLAY_FIGHT_RESEE[] = "PLAY_FIGHT_RESEE";
inline constexpr char REFRESH_QUICK_TASK_BOARD[] = "refreshQuickTaskBoard";
/// Body: true when a fight's view comes over the screen, false when it has gone, whether the fight took place or not.
inline constexpr char VIEW_SHOWN[] = "fightViewShown";

// Within the module.
inline constexpr char NO_FIGHT_DATA[] = "noFightData";
inline constexpr char BAD_FIGHT_DATA[] = "badFightData";

}  // namespace kesra::fight::FightNote
