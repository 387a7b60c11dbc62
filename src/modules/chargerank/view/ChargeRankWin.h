#pragma once

#include <vector>

#include "data/model/rank/RankRecords.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class TextField;
}  // namespace kesra

namespace rt {
class Timer;
}

namespace kesra::chargerank {

struct ChargeRanking;

/// A recharge ranking: the server's list with the reward of each place, the featured partner, the recharge tiers with
/// their rewards, the countdown to the end and the claim of a reached tier.
class ChargeRankWin : public BaseWin {
 public:
  static constexpr int kRefresh = 3, kClaim = 4;
  static constexpr int kPlacesADay = 20;

  explicit ChargeRankWin(const ChargeRanking& kind);

  /// Milliseconds left until the end; -1 once it has passed.
  double activityTimeNum = -1;
  /// The featured partner.
  int partID = 0;

  void init() override;
  bool isInit() const { return dic != nullptr; }
  void showModel();
  void closeModel();
  /// Kind 1: the ranking rows; kind 2: whether a tier can be claimed.
  void updateFromBack(int kind, const rt::Value& values);
  void presetBackFunc(rt::Callback<void(int action)> dealFunction) { dealFunction_ = std::move(dealFunction); }
  void setVisible(bool visible) override;
  void dispose() override;

  /// The reward rows of a place on the day that the time left gives.
  static int dayIndex(double timeLeft);

 private:
  /// The large screen doubles the sizes and places that the window sets itself for its lists.
  static double scale();
  void backActivityTime();
  void onTick();
  void showTime();
  void fillRankRow(const rt::Ref<ListPanelItem>& cell);
  void fillTierRow(const rt::Ref<ListPanelItem>& cell);
  rt::Ref<ListPanel> makeList(const rt::Ref<rt::Node>& row, bool ranking);
  void onFigureMove();
  void onFigureOut();

  const ChargeRanking& kind_;
  rt::Ref<ListPanel> ranks_, tiers_;
  rt::Ref<Button> claim_, refresh_;
  rt::Ref<TextField> time_;
  rt::Ref<Graph> tip_;
  rt::Ref<rt::Timer> countDown_;
  XMLHelper::Rows rankObj, rankArr;
  int uTime = 0;
  rt::Callback<void(int action)> dealFunction_;
  rt::Rect size_;
};

/// The second recharge ranking, which stacks among the other windows and fades in when it comes back.
class ChargeRankTwoWin final : public ChargeRankWin {
 public:
  ChargeRankTwoWin();
};

}  // namespace kesra::chargerank
