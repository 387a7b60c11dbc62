#pragma once

#include <optional>

#include "data/model/war/ForcesWarMessages.h"
#include "modules/forceswar/view/ForcesWin.h"
#include "runtime/core/Timer.h"

namespace kesra::forceswar {

class FightAnimation;
class KillPanel;
class PersonnelPanel;
class StartTimer;

/// The faction war as a sea battle of three fleets, one round at a time, with its countdown, kill ranking and
/// headcounts.
class ForcesWarFightWin : public ForcesWin {
 public:
  static constexpr char LAYOUT[] = "com.quorin.swc.InfluenceBattleALL";
  static constexpr char RESET_FIGHT_INFO[] = "forcesWarResetFightInfo";
  static constexpr int kTown = 4005, kMenuLayout = 9;
  /// A poll that finds no time left asks again after this long.
  static constexpr rt::Millis kRetry{1000};

  ForcesWarFightWin() : ForcesWin(LAYOUT, {.startsHidden = true, .centred = false, .fades = false}) {}

  void resetFightInfo();
  const rt::Ref<FightAnimation>& map() const { return map_; }

 protected:
  void onMade() override;
  void build() override;
  void openComplete() override;

 private:
  void entered();
  void onRound(const rt::Ref<MessageVO>& received);
  void onStakes(const rt::Ref<MessageVO>& received);
  void onTimeUp();
  void onPoll(const rt::Ref<MessageVO>& received);
  void onFightOver(rt::Event& event);
  void onClick(rt::Event& event);
  void close();

  rt::Ref<FightAnimation> map_;
  rt::Ref<KillPanel> kills_;
  rt::Ref<PersonnelPanel> heads_;
  rt::Ref<StartTimer> timer_;
  std::optional<M20345> round_;
  /// The round whose playback's end has shown the stars.
  int starsShownInRound_ = 0;
  rt::TimerId retry_;
};

}  // namespace kesra::forceswar
