#pragma once

#include <vector>

#include "data/model/war/CrossServerWarMessages.h"
#include "modules/crossserverwar/view/CrossServerWin.h"
#include "ui/win/ChildPanel.h"

namespace kesra {
class ListPanel;
class ListPanelItem;
}  // namespace kesra

namespace kesra::crossserverwar {

struct PointRecord;

/// Draws the game rows of both reports: their number, the opponent, his platform, the outcome and the replay button.
void fillGameRow(const rt::Ref<ListPanelItem>& cell, std::string_view reportType, std::string_view release);

/// The player's own games of the heats.
class CrossServerWarMyMassElectionWin : public CrossServerWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.CrossServerBattleHaixuan";

  CrossServerWarMyMassElectionWin() : CrossServerWin(LAYOUT, {}) {}

  /// The stage and sign-up of every state reply.
  void updateMessage(const M20318& reply);

 protected:
  void build() override;
  void openComplete() override;

 private:
  void onHeats(const rt::Ref<MessageVO>& received);

  rt::Ref<ListPanel> list_;
};

/// Both players of a match and their win counts.
class ZhanBaoTopPanel : public ChildPanel {
 public:
  void init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) override;
  void updatePlayerInfo(const ThirtyTowBattleResult& match, const std::vector<rt::Ref<ServerBattleBasePlayer>>&);
  /// The games of the list won by the player.
  static int winsOf(const ServerBattleBasePlayer& player, const std::vector<rt::Ref<ServerBattleResult>>& games);
};

/// One match of the bracket with its games.
class CrossServerWarZhanBaoWin : public CrossServerWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.CrossServerBattleZhanBao";

  CrossServerWarZhanBaoWin() : CrossServerWin(LAYOUT, {}) {}

  void showWith(const rt::Value& body) override;
  void updateMessage(const M20323& reply) { allPlayerArr = reply.list; }
  void updateMessage(const M20326& reply);
  /// Asks for the kept point's match.
  void openComplete() override;

  rt::Ref<PointRecord> info;
  std::vector<rt::Ref<ServerBattleBasePlayer>> allPlayerArr;

 protected:
  void build() override;

 private:
  rt::Ref<ListPanel> list_;
  rt::Ref<ZhanBaoTopPanel> top_;
};

}  // namespace kesra::crossserverwar
