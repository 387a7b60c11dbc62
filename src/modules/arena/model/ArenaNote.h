#pragma once

namespace kesra::arena::ArenaNote {

/// From the daily board's arena entry; opens the arena as "show" does.
inline constexpr char DAILY_ACTIVITY_JINGJI[] = "DailyActivity_jingji";
/// From the main menu, once the player has confirmed the price of clearing the cooldown there.
inline constexpr char PVP_CD_COST[] = "PVP_CD_COST";
/// To the story module: offer the military-rank tip if a rank-up is possible.
inline constexpr char EXPLOIT[] = "exploit";
/// The arena's scene, behind the window.
inline constexpr int kArenaScene = 300101;
/// The arena's menu state.
inline constexpr int kArenaMenuState = 1;
/// The keys of the confirm-spending dialog.
inline constexpr char kAugmentKey[] = "augmentChallengeNum";
inline constexpr char kSurpassKey[] = "surpassFight";

}  // namespace kesra::arena::ArenaNote
