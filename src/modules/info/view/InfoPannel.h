#pragma once

#include "engine/display/Graph.h"
#include "runtime/core/Callback.h"

namespace kesra {
class CMD_MSG_ROLE_DATA;
}

namespace kesra::info {

class InfoEvent;
class InfoWin;

/// Owns the information window and hands the mediator's callbacks to it.
class InfoPannel : public Graph {
 public:
  struct Callbacks {
    rt::Callback<> refresh, claim, promote, askDailyState, cleanUp;
  };

  void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

  /// Made on first use.
  rt::Ref<InfoWin> infoWin();
  bool hasInit() const;
  void showLogic();
  void refreshData(const rt::Ref<CMD_MSG_ROLE_DATA>& character);
  void RewardDailyLogic(int canRankReward);

 private:
  void onAction(InfoEvent& event);

  Callbacks callbacks_;
  rt::Ref<InfoWin> infoWin_;
};

}  // namespace kesra::info
