#pragma once

/// The notifications that the model sends and handles.
namespace kesra::ModelNote {

// Sent
inline constexpr char REQUEST_EQUIP[] = "Request_EquipVO";  ///< Body: a boxed PartnerList.
inline constexpr char REQUEST_PARTNERS[] = "Request_ExItemBaseVOList";
inline constexpr char RESET_WORLDMAP[] = "reset_worldmap";
inline constexpr char START_GAME_APP[] = "start_game_app";
inline constexpr char RES_COMMAND[] = "res_command";

// Handled by DataAndResCommand
inline constexpr char DATA_RES_INIT[] = "data_res_init_cmd";
inline constexpr char DATA_TRANSFER[] = "data_transfer_cmd";  ///< Body: a MessageVO.
inline constexpr char LOAD_RES_DATA[] = "load_res_data";      ///< Body: a list of load requests.

}  // namespace kesra::ModelNote
