#pragma once

#include <string>

#include "data/model/war/ForcesWarMessages.h"
#include "modules/forceswar/view/ForcesWin.h"

namespace kesra {
class ListPanel;
class ListPanelItem;
}  // namespace kesra

namespace kesra::forceswar {

/// The player's own encounter of each round shown so far, with replays.
class ForcesWarInfoWin : public ForcesWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.InfluenceMsg";

  ForcesWarInfoWin() : ForcesWin(LAYOUT, {.toggles = true}) {}

  /// The line of one round.
  static std::string reportLine(const ForcesWarFightInfoVO& entry);

 protected:
  void build() override;
  void openComplete() override;

 private:
  void onReport(const rt::Ref<MessageVO>& received);
  void fillRow(const rt::Ref<ListPanelItem>& cell);
  void showPage();

  rt::Ref<ListPanel> list_;
};

/// Each faction's players by their battles, with the mark of those knocked out in a round already shown.
class ForcesWarStarWin : public ForcesWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.InfluenceStar";

  ForcesWarStarWin() : ForcesWin(LAYOUT, {.toggles = true}) {}

 protected:
  void build() override;
  void openComplete() override;

 private:
  void onStars(const rt::Ref<MessageVO>& received);
  void fillRow(const rt::Ref<ListPanelItem>& cell);

  std::vector<rt::Ref<ListPanel>> lists_;
};

}  // namespace kesra::forceswar
