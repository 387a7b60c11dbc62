#pragma once

#include <string>

/// The notifications of the network layer.
namespace kesra::SwapNoteStr {

// Handled
inline constexpr char SWAP_INIT_COMMAND[] = "swap_init_command";      ///< Body: the app's display container.
inline constexpr char GET_CONFIG_XML_BACK[] = "GET_CONFIG_XML_BACK";  ///< Opens the connection.
inline constexpr char SWAP_SEND_COMMAND[] = "swap_send_command";      ///< Body: a MessageVO.
inline constexpr char OPE_SOCKET_COMMAND[] = "OpeSocketCommand";      ///< Body: a map with "ip" and "port".
inline constexpr char CLOSE_SOCKET_COMMAND[] = "CloseSocketCommand";

// Sent
inline constexpr char SWAP_SOCKET_STR[] = "swap_socket_str_";
inline constexpr char SOCKET_CLOSED[] = "socket_closed";
inline constexpr char SOCEKT_IO_ERROR[] = "SOCEKT_IO_ERROR";
inline constexpr char SHOW_INFO_TIP[] = "SHOW_INFO_TIP";  ///< Body: the text.

/// The notification that brings the raw MessageVO of an id that MessageFactory does not know.
inline std::string forMessage(int messageID) { return SWAP_SOCKET_STR + std::to_string(messageID); }

}  // namespace kesra::SwapNoteStr
