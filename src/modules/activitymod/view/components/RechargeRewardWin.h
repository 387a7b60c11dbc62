#pragma once

#include "modules/activitymod/view/components/ActivityWin.h"

namespace kesra {
class Button;
struct ActivityDataVO;
}  // namespace kesra

namespace kesra::activitymod {

/// What the two top-up rewards share: one activity, whose state the list sets on the claim button, and its claim.
class RechargeRewardWin : public ActivityWin {
 public:
  RechargeRewardWin(std::string_view name, int activity) : ActivityWin(name), activityId_(activity) {}

  void update(const rt::Ref<BasicVO>& action) override;
  void showOff(const rt::Ref<BasicVO>& = {}) override;
  void dispose() override;

 protected:
  /// Takes the claim button, disabled until a list says otherwise.
  void takeClaimButton(const rt::Ref<Button>& button);
  /// Once the list has brought the activity.
  virtual void onListed() {}
  /// Sends the claim of the activity that the list brought.
  void claim();

  int activityId() const { return activityId_; }
  const rt::Ref<ActivityDataVO>& activity() const { return activity_; }

 private:
  void onList(const rt::Ref<BasicVO>& message);
  void onClaimReply(const rt::Ref<BasicVO>& message);
  void setClaimable(bool claimable);

  const int activityId_;
  rt::Ref<Button> claimBtn_;
  rt::Ref<ActivityDataVO> activity_;
};

}  // namespace kesra::activitymod
