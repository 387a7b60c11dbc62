#pragma once

#include <vector>

#include "data/model/activity/ActivityMessages.h"
#include "runtime/mvc/Mediator.h"

namespace kesra::chargerank {

struct ChargeRanking;
class ChargeRankPanel;
class ChargeRankTwoPanel;
class ChargeRankWin;

/// Opens a recharge ranking, asks for its list and its tiers, and claims the lowest tier that is reached.
class ChargeRankMediator : public rt::Mediator {
 public:
  explicit ChargeRankMediator(const rt::Ref<ChargeRankPanel>& panel);

  /// The tiers of the latest activity list, and those among them that can be claimed, lowest first.
  std::vector<rt::Ref<ActivityDataVO>> awardList;
  std::vector<double> awardActivityIdList;

 protected:
  ChargeRankMediator(const ChargeRanking& kind, const rt::Ref<ChargeRankPanel>& panel);

 private:
  rt::Ref<ChargeRankWin> window() const;
  bool built() const;
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void onEnd();
  void onRanks(const rt::Notification& note);
  void onTiers(const rt::Notification& note);
  void onClaimed(const rt::Notification& note);
  void askAll() const;
  void deal(int action);

  const ChargeRanking& kind_;
  const rt::Ref<ChargeRankPanel> panel_;
  bool layoutAsked_ = false;
};

/// The same for the second recharge ranking.
class ChargeRankTwoMediator final : public ChargeRankMediator {
 public:
  explicit ChargeRankTwoMediator(const rt::Ref<ChargeRankTwoPanel>& panel);
};

}  // namespace kesra::chargerank
