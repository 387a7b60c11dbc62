#pragma once

#include <vector>

#include "data/model/war/CrossServerWarMessages.h"
#include "engine/display/Graph.h"
#include "modules/crossserverwar/view/CrossServerWin.h"

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class StateImage;
class TextField;
}  // namespace kesra

namespace kesra::crossserverwar {

class PlayerInfoTips;
struct StakeBody;

/// One of the stake window's two player panels.
class UserInfoPanelProxy : public Graph {
 public:
  explicit UserInfoPanelProxy(const rt::Ref<rt::Node>& g);

  void setData(const rt::Ref<ServerBattleBasePlayer>& player);
  const rt::Ref<ServerBattleBasePlayer>& player() const { return player_; }
  /// Marks the panel chosen and announces it with "select".
  void select();
  void unselect();

  rt::Ref<rt::Node> g;

 private:
  rt::Ref<ServerBattleBasePlayer> player_;
  rt::Ref<StateImage> playerImageBg_;
};

/// A stake of Telm on one player of a match.
class CrossServerWarStakeWin : public CrossServerWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.CrossServerBattleYazhu";
  static constexpr char kOpeningAmount[] = "10000";

  CrossServerWarStakeWin() : CrossServerWin(LAYOUT, {}) {}

  void showWith(const rt::Value& body) override;
  /// The total of the last reply: the controls take input again and the submit button follows the room left.
  void setCurrentNum(double total);
  double currentNum() const { return currentNum_; }

  int site = 0;
  rt::Ref<StakeBody> stakeData;
  rt::Ref<ServerBattleBasePlayer> selectData;

 protected:
  void build() override;
  void openComplete() override;

 private:
  void onSelect(rt::Event& event);
  void onAdd();
  void onMinus();
  void onMax();
  void onSubmit();
  double amount() const;
  void setAmount(double amount);
  void setInert(bool inert);

  double currentNum_ = 0;
  std::vector<rt::Ref<UserInfoPanelProxy>> panels_;
  rt::Ref<PlayerInfoTips> tips_;
  rt::Ref<TextField> field_, chosenName_;
  rt::Ref<Button> submit_;
};

/// The player's stakes with their outcomes, and the winnings to collect.
class CrossServerWarMyStakeWin : public CrossServerWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.MyCrossServerYaZhu";

  CrossServerWarMyStakeWin() : CrossServerWin(LAYOUT, {}) {}

  void updateStakes(const M20327& reply);
  void updateCollected(const M20355& reply);
  void updatePlayers(const M20323& reply) { allPlayerArr = reply.list; }

  /// The round of a site, as "16强" or "冠军".
  static std::string roundText(int site);
  /// A stake's line: the player, the amount and what came of it.
  std::string stakeLine(const StakeInfo& stake) const;
  /// A won stake's winnings at the table's rate, as a real.
  static double winnings(double staked);

  std::vector<rt::Ref<ServerBattleBasePlayer>> allPlayerArr;

 protected:
  void build() override;
  void openComplete() override;

 private:
  void fillRow(const rt::Ref<ListPanelItem>& cell);

  rt::Ref<ListPanel> list_;
  rt::Ref<Button> collect_;
};

}  // namespace kesra::crossserverwar
