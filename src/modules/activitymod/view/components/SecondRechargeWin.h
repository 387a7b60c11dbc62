#pragma once

#include <vector>

#include "modules/activitymod/view/components/ActivityWin.h"

namespace kesra {
class Button;
struct ActivityDataVO;
}  // namespace kesra

namespace kesra::activitymod {

/// The reward of the second top-up (activity 84). Unlike the first, it has no shade, no stack and no entrance.
class SecondRechargeWin : public ActivityWin {
 public:
  static constexpr char NAME[] = "SecondRechargeWin";
  static constexpr int kActivity = 84;

  SecondRechargeWin() : ActivityWin(NAME) {}

  void showOn(const rt::Ref<BasicVO>& body = {}) override;
  void init() override;
  void update(const rt::Ref<BasicVO>& action) override;
  void showOff(const rt::Ref<BasicVO>& = {}) override;
  void dispose() override;

 private:
  void fillSlots();
  void onClaim();
  void setClaimable(bool claimable);

  rt::Ref<Button> claimBtn_;
  rt::Ref<ActivityDataVO> activity_;
};

}  // namespace kesra::activitymod
