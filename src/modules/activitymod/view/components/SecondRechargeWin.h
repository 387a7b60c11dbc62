#pragma once

#include "modules/activitymod/view/components/RechargeRewardWin.h"

namespace kesra::activitymod {

/// The reward of the second top-up (activity 84). Unlike the first, it has no shade, no stack and no entrance.
class SecondRechargeWin : public RechargeRewardWin {
 public:
  static constexpr char NAME[] = "SecondRechargeWin";
  static constexpr int kActivity = 84;

  SecondRechargeWin() : RechargeRewardWin(NAME, kActivity) {}

  void showOn(const rt::Ref<BasicVO>& body = {}) override;
  void init() override;

 private:
  void fillSlots();
  void onClaim();
};

}  // namespace kesra::activitymod
