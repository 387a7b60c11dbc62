#pragma once

#include <vector>

#include "data/model/war/CrossServerWarMessages.h"
#include "modules/crossserverwar/view/CrossServerWin.h"

namespace kesra::crossserverwar {

class BottomPanel;
class FightPanel;
class MidPanel;
class PlayerInfoTips;
class TopPanel;

/// The bracket of 32 from the heats to the final: both halves, the next fight, the upload, the champion, the reward
/// tiers and the ways to the tournament's other windows.
class CrossServerWarInfoWin : public CrossServerWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.CrossServerBattle";
  static constexpr int kMenuState = 13;

  CrossServerWarInfoWin() : CrossServerWin(LAYOUT, {}) {}

  void setVisible(bool visible) override;

  void updateState(const M20318& reply);
  /// Only while shown.
  void updatePlayers(const M20323& reply);
  void updateResults(const M20325& reply);

  const rt::Ref<FightPanel>& left() const { return left_; }
  const rt::Ref<FightPanel>& right() const { return right_; }

 protected:
  void build() override;
  void openComplete() override;

 private:
  void onClose();
  void onShowTips(rt::Event& event);
  void onHideTips(rt::Event& event);

  rt::Ref<TopPanel> top_;
  rt::Ref<FightPanel> left_, right_;
  rt::Ref<MidPanel> mid_;
  rt::Ref<BottomPanel> bottom_;
  rt::Ref<PlayerInfoTips> tips_;
};

/// The bracket's three opening requests, in the order in which their replies must come.
void askBracket();

}  // namespace kesra::crossserverwar
