#pragma once

#include <optional>

namespace kesra {
struct ActivityDataVO;
struct ActivityGroupVO;
}  // namespace kesra

namespace kesra::newmainmenu {

/// What the server's activity list means for the secondary bar.
struct ActivityStatus {
  explicit ActivityStatus(const ActivityGroupVO& list);

  /// Sets the hide flags of the buttons and NPCs that follow the list.
  void applyFlags() const;

  /// Whether the window of exciting activities, and that of the continuous log-in, have a reward to claim.
  bool hasClaim = false, hasContinuousClaim = false;

 private:
  void take(const ActivityDataVO& activity);

  bool continuousRuns_ = false, offersMobileGift_ = false;
  /// These are empty when the list does not name the activity.
  std::optional<int> firstRecharge_, secondRecharge_;
  std::optional<bool> exchangeRuns_, eventNpcsRun_;
};

}  // namespace kesra::newmainmenu
