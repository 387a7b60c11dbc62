#pragma once

namespace kesra::info::InfoNote {

inline constexpr char INIT[] = "info_init_command";
inline constexpr char SEND_DATA_SERVER[] = "send_data_server";  ///< Body: a MessageVO.
inline constexpr char LOAD_FILE_RES[] = "load_file_res";        ///< Body: a ResVO.
inline constexpr char OPEN[] = "openInfoPannel";
/// The main menu's title reward claims the salary.
inline constexpr char CLAIM[] = "msg10207";

}  // namespace kesra::info::InfoNote
