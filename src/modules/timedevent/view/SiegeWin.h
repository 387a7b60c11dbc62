#pragma once

#include <vector>

#include "modules/timedevent/model/SiegeMessages.h"
#include "modules/timedevent/view/EventWin.h"
#include "modules/timedevent/view/EventWindowHelpers.h"

namespace kesra {
class Monsters;
class StateImage;
}  // namespace kesra

namespace kesra::timedevent {

/// The siege's screen: waves of monster groups in the scene, the wave line, the damage ranking, the factions' scores,
/// the own damage, the morale buff and the revive panel.
class SiegeWin : public EventWin {
 public:
  void init() override;

  void openInterface(const rt::Ref<Msg20199>& state);
  void showModel(const rt::Ref<Msg20199>& state);
  void updataMyInfo(const Msg20201& own);
  void updataRank(const Msg20200& ranking);
  void updataForce(const Msg20200& ranking);
  /// With a push, offers its buff; without, withdraws it and asks for the own state.
  void changeBuff(const rt::Ref<Msg30238>& push, bool shown);
  void visibleUI(bool shown);
  void closeInterface();

  int currentWave() const { return wave_; }
  std::size_t groupCount() const { return groups_.size(); }

 private:
  void applyState(const Msg20199& state);
  void placeWave(const std::vector<rt::Ref<SiegeBossVO>>& bosses, int wave);
  void addGroup(const rt::Value& row, const rt::Ref<SiegeBossVO>& boss);
  void onGroup(int id, int roleID, int backID);
  void onWaveArrived();
  void setTargetsEnabled(bool enabled) override;
  static rt::Rect startStrip();

  rt::Ref<rt::TextBox> mapName_;
  rt::Ref<Button> qhAttack_;
  std::vector<rt::Ref<rt::TextBox>> rankNameArr, rankHitArr;
  std::vector<rt::Ref<StateImage>> rankForceArr;
  ForceHelp::DigitRow scoreRows_[3];
  std::vector<double> scoreX_[3];
  std::vector<rt::Ref<Monsters>> groups_;
  std::vector<rt::Ref<SiegeBossVO>> pendingBosses_;
  rt::Ref<CountDownHelp> waveTime_;
  int wave_ = 0, pendingWave_ = 0;
};

}  // namespace kesra::timedevent
