#pragma once

/// The partner management module's notifications, which the inheritance module and the roster send too.
namespace kesra::partnerskill::PartnerSkillNote {

inline constexpr char INIT_COMMAND[] = "PartnerSkillInitCommand";
/// Body: the record id of the partner to select first, or -1.
inline constexpr char INIT_WND[] = "InitPartnerSkillWnd";
inline constexpr char RELEASE_WND[] = "ReleasePartnerSkillWnd";
/// Body: {ID}.
inline constexpr char SEND_REQUEST_PARTNER[] = "send_C2F2DBRequestPartnerMessage";
inline constexpr char SEND_GET_FORMATION[] = "send_C2F2DBGetFormationMessage";
/// Body: {ID}.
inline constexpr char SEND_PARTNER_FIRE[] = "send_C2F2DBPartnerFireMessage";
/// Body: {giverID, targetID}.
inline constexpr char SEND_GIVE_EXP[] = "send_MSG_C2F2DB_PARTNER_GIVE_EXP";
/// Body: {ID, str}: the rank-up, after the question `str`.
inline constexpr char SEND_RARE_UP[] = "send_MSG_C2F2DB_PARTNER_RARE_UP";
inline constexpr char UPDATE_PARTNER_LIST[] = "updatePartnerList";
inline constexpr char UPDATE_PARTNER_INFO[] = "updatePartnerInfo";
/// Body: {connectSerial, charID, result} and, on success, {giverID, giverExp, targetID, targetExp, changeExp}.
inline constexpr char GIVE_EXP_RESULT[] = "onRecieve_MSG_DB2F2C_PARTNER_GIVE_EXP_RESULT";
/// Body: the giver's record id, or none.
inline constexpr char INIT_INHERIT_WND[] = "InitInheritWnd";

}  // namespace kesra::partnerskill::PartnerSkillNote
