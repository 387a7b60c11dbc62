#pragma once

#include <array>

#include "data/model/rank/RankRecords.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class CountDownHelp;
class ListPanel;
class ListPanelItem;
class OtherTipHelper;
class ToggleButton;
}  // namespace kesra

namespace kesra::consumerank {

/// The players ranked by what they spent in a consumption ranking, the reward of each place, the time left and up to
/// two partners of the first place's reward.
class ConsumeRankWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.CashRank";

  ConsumeRankWin() : BaseWin(kLayout) {}

  int currentActivityID = 0;
  double activityTimeNum = 0;

  void init() override;
  /// Opens on the first running activity of the variant; nothing while the window shows.
  void showModel(int variant);
  void closeModel();
  void updataRank(const rt::Ref<Msg20153>& reply);
  void setVisible(bool visible) override;

  /// The reward day of an activity with so much time left.
  static int rewardDay(int activityID, double timeLeft, double start, double end);

 private:
  struct Slot {
    int partnerID = 0;
    rt::Ref<OtherTipHelper> tip;
  };

  void fillShowcase();
  void showTime();
  void fillRow(const rt::Ref<ListPanelItem>& cell);
  void leaveOutRims();
  void askRanking();
  void onFocusLost();

  rt::Ref<ListPanel> list_;
  rt::Ref<ToggleButton> tab_;
  rt::Ref<CountDownHelp> countDown_;
  std::array<Slot, 2> slots_;
  XMLHelper::Rows rewards_;
  rt::Rect builtSize_;
  bool closing_ = false;
};

}  // namespace kesra::consumerank
