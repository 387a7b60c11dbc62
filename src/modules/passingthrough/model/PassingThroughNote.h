#pragma once

/// The stage challenge's notifications. The two that it shares with the fight are in FightNote.
namespace kesra::passingthrough::PassingThroughNote {

inline constexpr char OPEN[] = "OpenPassingThroughWnd";
inline constexpr char CLOSE[] = "ClosePassingThroughWnd";
inline constexpr char SEND_MESSAGE[] = "PassingThroughSendCommand";  ///< Body: a ChallengeRequest.
inline constexpr char UPDATE_ALL[] = "PassingThroughUpdateAll";
inline constexpr char SELECT_BEST_STAGE[] = "PassingThroughSelectBastStage";

}  // namespace kesra::passingthrough::PassingThroughNote
