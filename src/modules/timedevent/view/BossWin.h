#pragma once

#include <vector>

#include "modules/timedevent/model/BossMessages.h"
#include "modules/timedevent/view/EventWin.h"

namespace kesra {
class Monsters;
class MovieClip;
class StateImage;
}  // namespace kesra

namespace kesra::timedevent {

/// The world boss's and the guild boss's window over the event map: the boss with its HP, the damage ranking, the
/// own share, the boosts of the world boss, the countdown and the revive panel.
class BossWin : public EventWin {
 public:
  void init() override;

  void openInterface(int type, const rt::Ref<BossState>& state);
  void showModel(int type, const rt::Ref<BossState>& state);
  void updataMyInfo(const rt::Ref<Msg20181>& own);
  void changeBuffTips(const Msg20183& bought);
  void visibleUI(bool shown);
  bool loadFriendsWinTF() const { return static_cast<bool>(dic); }
  /// Only a built window that is shown.
  void closeInterface(int type);

  int activityType = 0;
  int buyAttackNum = 0, buyCRINum = 0, backNum = 0;
  double bossMaxHp = 0;

 private:
  void showState(const BossState& state);
  void placeBoss(const BossState& state);
  void applyGate();
  void onBoss(int id, int roleID, int backID);
  void onAttackBoost();
  void onCritBoost();
  void onPay();
  void showRanking(bool full);
  void setTargetsEnabled(bool enabled) override;
  rt::Rect strip(double width) const;

  rt::Value bossConfigVO;
  rt::Value bossXMLData;
  rt::Ref<Monsters> monster_;
  rt::Ref<Button> qhAttack_, intensifyCRI_;
  rt::Ref<rt::TextBox> bossName_, levelText_, textMorale_, mapName_;
  rt::Ref<MovieClip> bossBloodMC_;
  rt::Ref<Graph> headIcon_, activityIcon_, damgInfo_, minDamgInfo_;
  std::vector<rt::Ref<rt::TextBox>> rankNameArr, rankHitArr;
  std::vector<rt::Ref<StateImage>> rankForceArr;
  int gateLevel_ = 0;
  bool boostsOpen_ = false, shownOnce_ = false;
};

}  // namespace kesra::timedevent
