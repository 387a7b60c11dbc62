#pragma once

/// The message ids that more than one layer or module names. A fight, partner, recruitment or siege name spells the
/// message's route: C is the client, F the front-end server, and DB, B and G are server roles behind it.
namespace kesra::MsgID {

// The connection's kicks. Both close it; only the game master's is then delivered, for the shell's alert.
inline constexpr int KICK = 4216;
inline constexpr int GM_KICK = 30239;

// Fight
inline constexpr int MSG_C2F2DB_PVE_GAME_START = 10000;
inline constexpr int MSG_DB2F2C_PVE_GAME_START_ERROR = 20000;
inline constexpr int C2F2DBPVPGameStartMessage = 10171;
inline constexpr int MSG_WORLD_BOSS_GAME_START = 10188;
inline constexpr int MSG_WORLD_BOSS_GAME_START_ERROR = 20188;
inline constexpr int MSG_SIEGE_GAME_START = 10204;
inline constexpr int MSG_C2F2DB_GET_BATTLE_BY_ID = 10277;
inline constexpr int MSG_C2F2DB_GET_BATTLE_BY_ID2 = 10354;
inline constexpr int G2DB2F2CGameResultMessage = 30033;

// Partners
inline constexpr int C2F2DBRequestPartnerMessage = 10165;
inline constexpr int CDB2F2CRecievePartnerResultMessage = 20165;
inline constexpr int C2F2DBGetFormationMessage = 10166;
inline constexpr int DB2F2CGetFormationResultMessage = 20166;
inline constexpr int C2F2DBSetFormationMessage = 10167;
inline constexpr int DB2F2CSetFormationResultMessage = 20167;
inline constexpr int C2F2DBPartnerFireMessage = 10168;
inline constexpr int DB2F2CPartnerFireResultMessage = 20168;
inline constexpr int MSG_C2F2DB_PARTNER_RARE_UP = 10176;
inline constexpr int MSG_DB2F2C_PARTNER_RARE_UP_RESULT = 20176;
inline constexpr int MSG_C2F2DB_PARTNER_GIVE_EXP = 10177;
inline constexpr int MSG_DB2F2C_PARTNER_GIVE_EXP_RESULT = 20177;
inline constexpr int MSG_DB2F2C_PARTNER_LEVEL_UP = 30037;

// Recruitment
inline constexpr int MSG_C2F2DB_RECRUIT_LIST = 10215;
inline constexpr int MSG_DB2F2C_RECRUIT_LIST_RESULT = 20215;
inline constexpr int MSG_C2F2DB_RECRUIT_ONE_KEY = 10216;
inline constexpr int MSG_DB2F2C_RECRUIT_ONE_KEY_RESULT = 20216;
inline constexpr int MSG_C2F2DB_RECRUIT_CHOOSE = 10217;
inline constexpr int MSG_DB2F2C_RECRUIT_CHOOSE_RESULT = 20217;
inline constexpr int MSG_C2F2DB_RECRUIT_ROLL = 10218;
inline constexpr int MSG_DB2F2C_RECRUIT_ROLL_RESULT = 20218;
inline constexpr int MSG_C2F2DB_RECRUIT_HIRE = 10219;
inline constexpr int MSG_DB2F2C_RECRUIT_HIRE_RESULT = 20219;

// Siege
inline constexpr int MSG_C2F2B2DB_ENTER_SIEGE = 10197;
inline constexpr int MSG_DB2B2F2C_ENTER_SIEGE_RESULT = 20197;
inline constexpr int MSG_C2F2B2DB_LEAVE_SIEGE = 10198;
inline constexpr int MSG_DB2B2F2C_LEAVE_SIEGE_RESULT = 20198;
inline constexpr int MSG_C2F2DB_GET_SIEGE_STATE = 10199;
inline constexpr int MSG_DB2F2C_GET_SIEGE_STATE_RESULT = 20199;
inline constexpr int MSG_C2F2DB_GET_SIEGE_RANK = 10200;
inline constexpr int MSG_DB2F2C_GET_SIEGE_RANK_RESULT = 20200;
inline constexpr int MSG_C2F2DB_GET_CHAR_SIEGE = 10201;
inline constexpr int MSG_DB2F2C_GET_CHAR_SIEGE_RESULT = 20201;
inline constexpr int MSG_C2F2DB_SIEGE_REVIVE = 10202;
inline constexpr int MSG_DB2F2C_SIEGE_REVIVE_RESULT = 20202;
inline constexpr int MSG_C2F2DB_GET_SIEGE_STRENGTHEN = 10203;
inline constexpr int MSG_DB2F2C_GET_SIEGE_STRENGTHEN_RESULT = 20203;
inline constexpr int MSG_B2F2C_SIEGE_NEAR_PLAYER = 30042;

}  // namespace kesra::MsgID
