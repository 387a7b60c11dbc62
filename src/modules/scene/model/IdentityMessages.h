#pragma once

/// The player's standing in the capture game.
namespace kesra::scene {

inline constexpr int kIdentityRequest = 10246, kIdentityReply = 20246;
inline constexpr int kIdentityChangedPush = 30223;

}  // namespace kesra::scene
