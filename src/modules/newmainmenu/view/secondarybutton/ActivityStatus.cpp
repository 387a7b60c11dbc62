/*
 * Condenses the server's activity list into claim marks and hide flags. The constructor passes
 * each entry to `take`, which sorts it by id, and `applyFlags` later writes the result to the
 * shared `MainMenuManage`, where true means hidden.
 */
#include "modules/newmainmenu/view/secondarybutton/ActivityStatus.h"

#include "data/model/ServerClock.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/utils/XMLHelper.h"

namespace kesra::newmainmenu {
namespace {

constexpr int kFirstContinuousDay = 19, kLastContinuousDay = 25;
constexpr int kFirstRecharge = 39, kSecondRecharge = 84, kExchangeEvent = 134, kNpcEvent = 153;

bool isListedAsExciting(double activityID) {
  const rt::Value row = XMLHelper::findData("Activity_ActivityInfo", activityID);
  return row && rt::toInt(row["ActivityDisplay"]) == 1;
}

}  // namespace

ActivityStatus::ActivityStatus(const ActivityGroupVO& list) {
  for (const auto& activity : list.activityDataList) take(*activity);
}

void ActivityStatus::take(const ActivityDataVO& activity) {
  const double id = activity.activityId, now = serverNow();
  // The start belongs to the run and the end does not.
  const bool runs = activity.startTime <= now && now < activity.endTime;
  const bool claimable = activity.activityType == ClaimState::kClaimable;
  if (id == kFirstRecharge) {
    firstRecharge_ = activity.activityType;
  } else if (id == kSecondRecharge) {
    secondRecharge_ = activity.activityType;
  } else if (id >= kFirstContinuousDay && id <= kLastContinuousDay) {
    hasContinuousClaim |= claimable;
    continuousRuns_ |= runs;
  } else {
    // Ids 134 and 153 land in this branch as well, and are then tested again below for their own
    // flags.
    hasClaim |= claimable && isListedAsExciting(id);
  }
  if (id == kExchangeEvent) exchangeRuns_ = runs;
  if (id == kNpcEvent) eventNpcsRun_ = runs;
  if (id == ActivityDataVO::kMobileGift) offersMobileGift_ = activity.activityType != ClaimState::kClaimed;
}

void ActivityStatus::applyFlags() const {
  constexpr int kClaimed = ClaimState::kClaimed;
  MainMenuManage& hidden = *MainMenuManage::getInstance();
  hidden.mobileGift_flag = !offersMobileGift_;
  hidden.continuousTime_flag = !continuousRuns_;
  hidden.firstCharge_flag = firstRecharge_.value_or(kClaimed) == kClaimed;
  // The second recharge stays hidden until the first is claimed. An empty optional differs from
  // any value, so a list without the first hides both.
  hidden.secondCharge_flag = firstRecharge_ != kClaimed || secondRecharge_.value_or(kClaimed) == kClaimed;
  // Unlike the flags above, these two keep their former value when the list does not name the
  // activity.
  if (exchangeRuns_) hidden.setDuihuan_flag(!*exchangeRuns_);
  if (eventNpcsRun_) hidden.setXuegao_flag(!*eventNpcsRun_);
}

}  // namespace kesra::newmainmenu
