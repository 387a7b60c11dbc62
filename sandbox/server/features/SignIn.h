#pragma once

namespace sandbox {

/// The day's sign-in: `player.state<SignIn>()`. Push 30214 tells it, 10213 claims from it.
struct SignIn {
  static constexpr int kClaimable = 1, kNotClaimable = 0;

  int day = 3;  ///< Of the five-day chain.
  /// Claimed already, so that the menu's sign-in button stays folded away unless a test wants it.
  int dayReward = kNotClaimable;
  int vipGift = kNotClaimable;
};

}  // namespace sandbox
