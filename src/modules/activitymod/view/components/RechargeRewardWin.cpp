/*
 * Ties one activity of the list to one claim button. Each list reply is searched for activityId_;
 * the match is kept in activity_, sets the button and calls onListed(). claim() sends that
 * activity's id, and a successful reply disables the button and asks for a new list. A subclass
 * must hand over its button with takeClaimButton() before the first list arrives.
 */
#include "modules/activitymod/view/components/RechargeRewardWin.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/activity/ActivityMessages.h"
#include "engine/display/Button.h"
#include "modules/activitymod/model/ActivityModNote.h"
#include "ui/utils/InfoText.h"

namespace kesra::activitymod {

void RechargeRewardWin::update(const rt::Ref<BasicVO>& body) {
  const auto action = body.as<activity::ActionVO>();
  if (!action || !dic) return;
  if (action->actionType == ActionType::kList) onList(action->messageVO);
  if (action->actionType == ActionType::kClaim) onClaimReply(action->messageVO);
}

void RechargeRewardWin::takeClaimButton(const rt::Ref<Button>& button) {
  claimBtn_ = button;
  setClaimable(false);
}

void RechargeRewardWin::onList(const rt::Ref<BasicVO>& message) {
  const auto reply = message.as<MessageVO20150>();
  if (!reply || !reply->activityGroupVO) return;
  for (const auto& listed : reply->activityGroupVO->activityDataList) {
    if (rt::toInt(listed->activityId) != activityId_) continue;
    activity_ = listed;
    claimBtn_->setData(rt::Ref<rt::Object>(listed));
    setClaimable(listed->activityType == ClaimState::kClaimable);
    // Stops at the first match, so onListed() runs at most once for a list.
    return onListed();
  }
}

void RechargeRewardWin::claim() {
  const auto request = rt::make<MessageVO10151>();
  // activity_ is null until a list has brought it, so callers check activity() first.
  request->activityId = activity_->activityId;
  sendClaim(request, activity_->activityId);
}

void RechargeRewardWin::onClaimReply(const rt::Ref<BasicVO>& message) {
  const auto reply = message.as<MessageVO20151>();
  if (!reply) return;
  // Shown for a refusal too; only result 0 goes on to change anything.
  showResultText(resultText(*reply));
  if (reply->result != 0) return;
  // Only the answer for this window's activity changes its button.
  if (activity_ && rt::toInt(activity_->activityId) == reply->activityId) {
    activity_->activityType = ClaimState::kClaimed;
    setClaimable(false);
  }
  requestActivityList();
}

void RechargeRewardWin::setClaimable(bool claimable) {
  claimBtn_->setDisabled(!claimable);
  claimBtn_->setMouseEnabled(claimable);
}

void RechargeRewardWin::showOff(const rt::Ref<BasicVO>&) {
  setVisible(false);
  // The touch build gives the window up on closing, while the other builds only hide it.
  if (isTouchBuild()) dispose();
}

void RechargeRewardWin::dispose() {
  claimBtn_ = nullptr;
  activity_ = nullptr;
  ActivityWin::dispose();
}

}  // namespace kesra::activitymod
