#pragma once

/// The roster's notifications. "show" with MainType::COMPANION opens and closes it.
namespace kesra::companion::CompanionNote {

// Heard
inline constexpr char COMPANION_INIT_CMD[] = "companion_init_cmd";  ///< Body: the module's container.
inline constexpr char COMPANION_DEL_CMD[] = "companion_del_cmd";
inline constexpr char COMPANION_LOAD_FILES[] = "companion_load_files";  ///< Body: a list of ResVO.
inline constexpr char PERSON_INFO[] = "PersonInfo";                     ///< Body: {id, personRoleID}.
inline constexpr char ADD_COMPANION_VO[] = "addCompanionVO";            ///< Body: the new partner's ExItemBaseVO.
inline constexpr char LOCK_OTHER_TREASURE[] = "LockOtherTreasure";      ///< Body: {id, name} of a ranked player.

// Sent
inline constexpr char OPEN_RANK[] = "OpenRank";
inline constexpr char INIT_PARTNER_SKILL_WND[] = "InitPartnerSkillWnd";  ///< Body: a partner's record id.
inline constexpr char INIT_INHERIT_WND[] = "InitInheritWnd";             ///< Body: the giver's record id.
inline constexpr char SHOW_OTHER_TREASURE[] = "ShowOtherTreasure";
inline constexpr char PERSON_TIPS_DATA[] = "PersonTipsData";  ///< Body: another player's partner detail.

}  // namespace kesra::companion::CompanionNote
