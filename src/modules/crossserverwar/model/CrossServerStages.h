#pragma once

namespace kesra::crossserverwar {

/// The stages of the war that the client tells apart. The server moves it through them.
namespace Stage {
inline constexpr int kUnknown = 0, kSignUp = 1, kSignUpClosed = 2, kHeats = 3, kRound32Upload = 4;
inline constexpr int kFinalShown = 18, kEnded = 19, kClosed = 20;
/// Stages whose fights are being shown, and which the bracket refreshes on.
inline bool showsFights(int stage) { return stage == 6 || stage == 9 || stage == 12 || stage == 15; }
inline bool refreshesBracket(int stage) {
  return stage == kRound32Upload || showsFights(stage) || stage == kFinalShown;
}
}  // namespace Stage

/// The announcement types of the broadcast table.
namespace Announcement {
inline constexpr int kSignUpHours = 145, kSignUpMinutes = 146, kSignUpSeconds = 147;
inline constexpr int kHeats = 148, kRound32 = 149, kFights = 150, kChampion = 155;
}  // namespace Announcement

}  // namespace kesra::crossserverwar
