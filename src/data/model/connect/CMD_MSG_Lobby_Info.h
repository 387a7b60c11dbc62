#pragma once

#include <string>

#include "mdata/Wire.h"

namespace kesra {

/// One lobby of the list that the server pushes after log-in.
struct CMD_MSG_Lobby_Info : wire::Record<CMD_MSG_Lobby_Info> {
  std::string lobbyName;
  int lobbyNum = 0, playerSum = 0, lobbySum = 0, lobbyType = 0;

  void fields(auto& io) { io(wire::text<32>(lobbyName), lobbyNum, playerSum, lobbySum, lobbyType); }
};

}  // namespace kesra
