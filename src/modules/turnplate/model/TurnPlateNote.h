#pragma once

/// The prize wheel's notifications.
namespace kesra::turnplate::TurnPlateNote {

inline constexpr char OPEN[] = "OpenTurnPlateWnd";  ///< Body: 1 for the spring wheel, 2 for the favour wheel.
inline constexpr char CLOSE[] = "CloseTurnPlateWnd";
inline constexpr char SEND_MESSAGE[] = "TurnPlateSendMsgCommand";  ///< Body: a request record.

}  // namespace kesra::turnplate::TurnPlateNote
