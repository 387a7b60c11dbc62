#pragma once

/// The notifications between the world map and the modules that it does not know.
namespace kesra::worldmap::WorldmapNote {

// Handled
/// An idle run has ended, and may have opened stages.
inline constexpr char RESET_WORLDMAP_ONHOOK[] = "reset_worldmap_onhook";

// Sent to the story module
/// A stage's first clear. Body: a list of the stage, its map, and its `fight::kStoryStage` or `fight::kInstanceStage`.
inline constexpr char CURRENT_STAGE_TG[] = "CurrentStageTg";
/// A map's stage list has opened. Body: the map.
inline constexpr char SCENEMAP_CHANGE[] = "SCENEMAP_CHANGE";
inline constexpr char UI_WIN_VISIBLE[] = "uiWinVisible";

// Sent to idle fighting. Body: an OnHookDataVO.
inline constexpr char ON_HOOK_PANEL_SHOW[] = "OnHookPanelShowNotification";

}  // namespace kesra::worldmap::WorldmapNote
