#pragma once

#include "modules/dailybonus/view/DailyBonusPannel.h"
#include "ui/basic/ViewMediator.h"

namespace kesra::dailybonus {

/// Keeps the day's sign-in state from push 30214, opens the window, and sends the claims and state requests.
class DailybonusMediator : public ViewMediator<DailybonusMediator, DailyBonusPannel> {
 public:
  static constexpr char NAME[] = "daily_bonus_mediator";
  static constexpr int kNoState = -1;

  DailybonusMediator(std::string_view name, const rt::Ref<DailyBonusPannel>& panel);
  void onRegister() override;

  void toQuest10213(int bonusType);
  void toQuest10214();

  int canReward = 0, canVipReward = 0, canMRankReward = 0;
  int daynumLogin = kNoState;

 private:
  void onShow(const rt::Notification& note);
  void onState(const rt::Notification& note);
  void onClaimRequest(const rt::Notification& note);
  void getInfo20213(const rt::Notification& note);
  void refresh();
  void resetLock(unsigned type);
  void dispoze();
};

}  // namespace kesra::dailybonus
