#pragma once

/// The treasure hunt's notifications. The main menu and the task tracker send the first two.
namespace kesra::explore::ExploreNote {

inline constexpr char COMMAND[] = "ExploreCommand";
inline constexpr char MEDIATOR[] = "ExploreMediator";

inline constexpr char SHOW_EXPLORE_MAP[] = "SHOW_EXPLORE_MAP";
inline constexpr char SHOW_EXPLORE_TEAM[] = "SHOW_EXPLORE_TEAM";
inline constexpr char SHOW_EXPLORE_BUFF[] = "SHOW_EXPLORE_BUFF";
/// Body: an ExploreSlotVO.
inline constexpr char BUY_EXPLORE_SLOT[] = "BUY_EXPLORE_SLOT";
/// Body: the ExploreTeamInfo of the changed team.
inline constexpr char SAVE_EXPLORE_TEAM[] = "SAVE_EXPLORE_TEAM";
inline constexpr char START_EXPLORE[] = "START_EXPLORE";
/// Body: an ExploreTeamInfo, of which only the team counts.
inline constexpr char END_EXPLORE[] = "END_EXPLORE";
inline constexpr char BUY_EXPLORE_TIMES[] = "BUY_EXPLORE_TIMES";

inline constexpr char MAP_LAYOUT[] = "com.quorin.swc.Pirate";
inline constexpr char TEAM_LAYOUT[] = "com.quorin.swc.PirateTeam";
inline constexpr char BUFF_LAYOUT[] = "com.quorin.swc.PirateTTB";
inline constexpr char FOLDER[] = "pirate";

}  // namespace kesra::explore::ExploreNote
