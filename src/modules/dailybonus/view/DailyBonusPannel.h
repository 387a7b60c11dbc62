#pragma once

#include "engine/display/Graph.h"
#include "runtime/core/Callback.h"

namespace kesra::dailybonus {

class DailybonusWin;
struct DailyBonusEvent;

/// The sign-in's place among the pop-ups. It owns the window and turns its actions into the mediator's requests.
class DailyBonusPannel : public Graph {
 public:
  const rt::Ref<DailybonusWin>& window();
  /// Forgets the window; the next access makes a new one.
  void dropWindow();

  void refreshData(int canReward, unsigned day, int canVipReward, int vipLevel);
  void showLogic();
  bool hasInit();
  void presetIOSclean(rt::Callback<> clean);
  void preset10213(rt::Callback<void(int)> claim) { claim_ = std::move(claim); }
  void preset10214(rt::Callback<> ask) { ask_ = std::move(ask); }

 private:
  void onAction(DailyBonusEvent& event);

  rt::Ref<DailybonusWin> window_;
  rt::Callback<void(int)> claim_;
  rt::Callback<> ask_;
};

}  // namespace kesra::dailybonus
