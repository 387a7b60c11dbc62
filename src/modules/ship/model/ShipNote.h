#pragma once

namespace kesra::ship::ShipNote {

inline constexpr char CREATE[] = "ShipPanelCreate";
inline constexpr char SHOW[] = "ShipPanelShow";
inline constexpr char LOAD_WIN[] = "LoadWin";
inline constexpr char REQUEST_LOAD_IMAGE[] = "ShipRequestLoadImage";
inline constexpr char REQUEST_LOAD_IMAGE_BACK[] = "ShipRequestLoadImage_back";
inline constexpr char SEND_MESSAGE[] = "ShipSendMessage";
inline constexpr char RECIEVE_MESSAGE[] = "ShipRecieveMessage";
inline constexpr char MULTI_UPGRADE[] = "ShipMultiUpgrade";
/// Opens the rankings' window again; the ship window sends it on.
inline constexpr char OPEN_RANK[] = "OpenRank";
/// The ship window's name in its panel.
inline constexpr char SHIP_WIN[] = "ShipWin";

}  // namespace kesra::ship::ShipNote
