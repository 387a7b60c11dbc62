#pragma once

#include "modules/activitymod/view/components/ActivityWin.h"

namespace kesra::activitymod {

/// Tells the player which day of the VIP gift has come, and claims it with its OK.
class VipAwardWin : public ActivityWin {
 public:
  static constexpr char NAME[] = "VipAwardWin";

  VipAwardWin() : ActivityWin(NAME) {}

  /// 1 before the first gift; else the calendar days since the first gift, plus 1, within 1 to 3.
  static int dayNumber(int lastClaimedDay, double firstGiftMs, double nowMs);

  void showOn(const rt::Ref<BasicVO>& body = {}) override;
  void init() override;
  void update(const rt::Ref<BasicVO>& action) override;
  void showOff(const rt::Ref<BasicVO>& = {}) override { setVisible(false); }

 private:
  void writeDay();
  void onOk();
};

/// The picture of the promotion and a close button.
class WeixinWIn : public ActivityWin {
 public:
  static constexpr char NAME[] = "WeixinWIn";

  WeixinWIn() : ActivityWin(NAME) {}

  void showOn(const rt::Ref<BasicVO>& body = {}) override;
  void init() override;
  void update(const rt::Ref<BasicVO>&) override {}
  void showOff(const rt::Ref<BasicVO>& = {}) override;
};

}  // namespace kesra::activitymod
