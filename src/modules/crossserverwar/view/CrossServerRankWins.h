#pragma once

#include <vector>

#include "data/model/war/CrossServerWarMessages.h"
#include "modules/crossserverwar/view/CrossServerWin.h"

namespace kesra {
class ListPanel;
class ListPanelItem;
class TextField;
}  // namespace kesra

namespace kesra::crossserverwar {

class PlayerInfoTips;

/// The tournament's players by the Telm staked on them: the first in the top panel, places 2 to 20 in the list.
class CrossServerWarBattleRankWin : public CrossServerWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.CrossServerBattleRank";
  static constexpr int kLastPlace = 20;

  CrossServerWarBattleRankWin() : CrossServerWin(LAYOUT, {}) {}

  /// Only while shown.
  void updatePlayers(const M20323& reply);

 protected:
  void build() override;
  void openComplete() override;

 private:
  void fillRow(const rt::Ref<ListPanelItem>& cell);

  rt::Ref<ListPanel> list_;
};

/// The partners that the tournament offers for hire, each at its price in favour.
class CrossServerWarBattlerRecruitWin : public CrossServerWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.CrossServerBattleRecruit";

  CrossServerWarBattlerRecruitWin() : CrossServerWin(LAYOUT, {}) {}

  int selectPartnerId = 0;

 protected:
  void build() override;
  void openComplete() override;

 private:
  void fillRow(const rt::Ref<ListPanelItem>& cell);
  void choose(const rt::Ref<ListPanelItem>& cell);
  void onPointer(rt::PointerEvent& event);
  void showFavour(double favour);

  rt::Ref<ListPanel> list_;
  rt::Ref<TextField> favour_;
  bool initSelet_ = false;
};

/// The top of the tournament as figures with their tips, and the servers taking part.
class CrossServerWarRankWin : public CrossServerWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.CrossServerBattleTop";
  static constexpr int kShownServers = 8;

  CrossServerWarRankWin() : CrossServerWin(LAYOUT, {}) {}

 protected:
  void build() override;
  void openComplete() override;

 private:
  void onServers(const rt::Ref<MessageVO>& received);
  void onTop(const rt::Ref<MessageVO>& received);
  void fillServer(const rt::Ref<ListPanelItem>& cell);

  rt::Ref<rt::Node> top_, template_;
  std::vector<rt::Ref<rt::Node>> slots_;
  rt::Ref<ListPanel> servers_;
  rt::Ref<PlayerInfoTips> tips_;
};

}  // namespace kesra::crossserverwar
