#pragma once

#include "modules/vipboard/view/VipBoardPanel.h"
#include "ui/basic/ViewMediator.h"

namespace kesra::vipboard {

/// Opens and closes the VIP board, asks for the day's reward state, and takes the VIP gift's claim.
class VipBoardMediator : public ViewMediator<VipBoardMediator, VipBoardPanel> {
 public:
  static constexpr char NAME[] = "vipBoardMediator";

  VipBoardMediator(std::string_view name, const rt::Ref<VipBoardPanel>& panel);

 private:
  void onShow(const rt::Notification& note);
  void onDailyState(const rt::Notification& note);
  void onGiftClaimed(const rt::Notification& note);
  void askLayout();
  void onBuilt();
  void fetchReward();
  void checkReward();
  void clean();

  bool layoutAsked_ = false;
};

}  // namespace kesra::vipboard
