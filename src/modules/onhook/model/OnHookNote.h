#pragma once

/// The notifications and names of idle fighting. The world map sends the show, the scene the login check.
namespace kesra::onhook::OnHookNote {

/// Starts the module. Body: a CreatePanelVo.
inline constexpr char COMMAND[] = "OnHookModCommand";
inline constexpr char PROXY[] = "OnHookProxy";
inline constexpr char MEDIATOR[] = "OnHookMediator";

/// Builds a layout. Body: a LoadWinVo. Nobody sends it; it stays part of the module.
inline constexpr char LOAD_WIN[] = "OnHookWinNotification";
/// Sends a request. Body: one of the request records.
inline constexpr char SEND_MESSAGE[] = "OnHookSendMessageNotification";
/// A parsed reply for the window. Body: MessageVO20146, MessageVO20147 or MessageVO20148.
inline constexpr char MESSAGE[] = "OnHookMessageNotification";
/// Opens the world map for a HookActionVO of type 1. Nobody sends it; it stays part of the module.
inline constexpr char ACTION[] = "ActionHookNote";

/// The window's name in its panel, and its layout.
inline constexpr char WIN[] = "OnHookWin";
inline constexpr char LAYOUT[] = "com.quorin.swc.OnHook";

/// What the window's parts ask of it.
inline constexpr char BACK[] = "backOnHook";
inline constexpr char START[] = "startOnHook";
inline constexpr char STOP[] = "stopOnHook";
inline constexpr char SPEED_UP[] = "yesSpeed";

}  // namespace kesra::onhook::OnHookNote
