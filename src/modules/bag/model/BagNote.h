/*
 * Names the notes that drive the bag or leave it for another window.
 */
#pragma once

namespace kesra::bag::BagNote {

inline constexpr char BAG_INIT_CMD[] = "bag_init_cmd";
inline constexpr char BAG_DEL_CMD[] = "bag_del_cmd";
inline constexpr char BAG_LOAD_FILES_CMD[] = "bag_load_files";
inline constexpr char CLOSE_BAG[] = "CLOSE_BAG";
/// The workshop opens its shell window.
inline constexpr char SHOW_TELM[] = "SHOW_TELM";
inline constexpr char SHIP_PANEL_SHOW[] = "ShipPanelShow";
// Sent as the type of a MainType::SHOW note, not as a note name.
inline constexpr char REVEALER[] = "revealer";

}  // namespace kesra::bag::BagNote
