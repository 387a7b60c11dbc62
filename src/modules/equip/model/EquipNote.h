#pragma once

/// The workshop's notifications. The menu's "SHOW_EQUIP" and "SHOW_TELM" are in MenuNote.
namespace kesra::equip::EquipNote {

// Heard
inline constexpr char EQUIP_MODULE_INIT_CMD[] = "equip_module_init_cmd";  ///< Body: the module's container.
inline constexpr char SOCKET_DATA_TRANS_EQUIPT_MOD[] = "SOCKET_DATA_TRANS_EQUIPT_MOD";  ///< Body: a request.
inline constexpr char RES_DATA_TRANS_MOD[] = "RES_DATA_TRANS_MOD";                      ///< Body: a list of ResVO.
inline constexpr char EQUIP_TOGGLE_TAB[] = "equipToggleTab";  ///< Opens the workshop on its refining tab.
inline constexpr char SHOW_EQUIP_UP[] = "SHOW_EQUIP_UP";      ///< Body: the EquipVO to raise in quality.
/// Body: the partner's record id. Type: the owner's character id as text, "0" for the player's own.
inline constexpr char GET_EQUIP_VO_LIST[] = "GET_EQUIP_VO_LIST";
inline constexpr char EQUIP_CD_COST[] = "EQUIP_CD_COST";  ///< Clears the strengthening cool-down, already agreed to.

// Loads answered
inline constexpr char STONES_ICONS[] = "get_equip_stones_icons";
inline constexpr char STONES_ICONS_BACK[] = "get_equip_stones_icons_back";
inline constexpr char NEW_MERGE_ITEMS[] = "LOAD_NEW_MERGE_ITEMS";
inline constexpr char NEW_MERGE_ITEMS_BACK[] = "LOAD_NEW_MERGE_ITEMS_back";

// Sent
inline constexpr char GET_EQUIP_VO_LIST_BACK[] = "GET_EQUIP_VO_LIST_BACK";  ///< Body: an EquipList of somebody else's.
inline constexpr char UP_DATA_OTHER_COMPANION[] = "UpDataOtherCompanion";
inline constexpr char STRONG_EQUIP_SUCC[] = "STRONG_EQUIP_SUCC";  ///< Body: the EquipVO raised in quality.

}  // namespace kesra::equip::EquipNote
