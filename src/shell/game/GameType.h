#pragma once

#include "data/model/ModelNote.h"

/// The notifications between the game shell and the modules that it starts.
namespace kesra::game::GameType {

/// The handshake is over.
using ModelNote::START_GAME_APP;

/// Asks for the second loading step, and reports its end.
inline constexpr char GET_THE_MUST_RES[] = "GET_THE_MUST_RES";
inline constexpr char GET_THE_MUST_RES_READY[] = "GET_THE_MUST_RES_READY";

/// The game server refused the login and the player has read why: the connection ends, and the player picks a server
/// again.
inline constexpr char BACK_TO_SERVER_LIST[] = "BACK_TO_SERVER_LIST";

/// A file check, in a build that has one, is over.
inline constexpr char CHECK_FILES_BACK[] = "CHECK_FILES_BACK";

}  // namespace kesra::game::GameType
