#pragma once

#include "ui/basic/ViewMediator.h"

namespace kesra {
class CMD_MSG_ROLE_DATA;
struct Msg30214;
}  // namespace kesra

namespace kesra::info {

class InfoPannel;

/// The information window, the military rank and its salary, and the one reader of the daily-bonus state, which it
/// passes on to the main menu, the VIP board and the daily bonus window.
class InfoMediator : public ViewMediator<InfoMediator, InfoPannel> {
 public:
  static constexpr char NAME[] = "info_mediator";

  InfoMediator(std::string_view name, const rt::Ref<InfoPannel>& panel);

 private:
  void onOpen();
  void refresh();
  void claim();
  void promote();
  void askDailyState();
  void cleanUp();
  void onPromotion(const rt::Notification& note);
  void onSalary(const rt::Notification& note);
  void onDailyState(const rt::Notification& note);
  void onRankRewardFlag(const int& canMRankReward);
  void onExploit(const rt::Notification& note);

  /// 1 while the rank's daily salary can be claimed.
  int canRankReward_ = -1;
  bool layoutAsked_ = false;
  rt::Ref<CMD_MSG_ROLE_DATA> role_;
  rt::Ref<Msg30214> dailyState_;
};

}  // namespace kesra::info
