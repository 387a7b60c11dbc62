#include "modules/activitymod/view/components/SecondRechargeWin.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "modules/activitymod/model/ActivityModNote.h"
#include "modules/activitymod/view/components/RewardSlots.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::activitymod {
void SecondRechargeWin::showOn(const rt::Ref<BasicVO>&) {
  if (!dic) return loadLayout(ActivityModNote::LOAD_WIN, "com.quorin.swc.SecondaryCZ", "secondaryCZ");
  setVisible(true);
  requestActivityList();
}

void SecondRechargeWin::init() {
  ActivityWin::init();
  claimBtn_ = widget<Button>("lqAwardBtn");
  setClaimable(false);
  fillSlots();
  for (const auto& clip : widgets<MovieClip>("itemMovie")) {
    clip->setMouseEnabled(false);
    FZObj::getInstance()->mJuggler->add(clip);
  }
  widget("close")->on(rt::Click, {this, [this] { showOff(); }});
  claimBtn_->on(rt::Click, {this, &SecondRechargeWin::onClaim});
  UILayoutManager::centerOneWin(this);
  setVisible(true);
  requestActivityList();
}

void SecondRechargeWin::fillSlots() {
  const auto slots = widgets<Graph>("iconItem");
  const auto rewards = activityRewards(kActivity);
  for (std::size_t i = 0; i < slots.size() && i < rewards.size(); ++i) {
    const RewardEntry& reward = rewards[i];
    const bool currency = reward.kind == BonusType::kVigour || reward.kind == BonusType::kFavour;
    if (reward.kind != BonusType::kItem && !currency) continue;
    const int item = currency ? reward.kind : rt::toInt(reward.value(0));
    if (const auto goods = GoodsVO::idTransformationGoods(item)) {
      AddGoodsIconHelper::getInstance()->addGoodsIcon(slots[i], goods, {}, true, true);
    }
    const std::string amount = currency ? reward.value(0) : reward.value(2);
    const auto count = rt::make<TextField>();
    DisplayHelper::setTxtStyle(count);
    count->setText(amount);
    count->setMouseEnabled(false);
    count->setPosition(rt::text::length(amount) > 2 ? 28 : 35, 35);
    slots[i]->addChild(count);
  }
}

void SecondRechargeWin::update(const rt::Ref<BasicVO>& body) {
  const auto action = body.as<activity::ActionVO>();
  if (!action || !dic) return;
  if (action->actionType == ActionType::kList) {
    const auto reply = action->messageVO.as<MessageVO20150>();
    if (!reply || !reply->activityGroupVO) return;
    for (const auto& activity : reply->activityGroupVO->activityDataList) {
      if (rt::toInt(activity->activityId) != kActivity) continue;
      activity_ = activity;
      claimBtn_->setData(rt::Ref<rt::Object>(activity));
      setClaimable(activity->activityType == ClaimState::kClaimable);
      return;
    }
  } else if (action->actionType == ActionType::kClaim) {
    const auto reply = action->messageVO.as<MessageVO20151>();
    if (!reply) return;
    DisplayHelper::showInfoTxt(resultText(*reply));
    if (reply->result != 0) return;
    BonusResult::showBonusRtips(reply->bonusResultList);
    if (activity_ && rt::toInt(activity_->activityId) == reply->activityId) {
      activity_->activityType = ClaimState::kClaimed;
      setClaimable(false);
    }
    requestActivityList();
  }
}

void SecondRechargeWin::setClaimable(bool claimable) {
  claimBtn_->setDisabled(!claimable);
  claimBtn_->setMouseEnabled(claimable);
}

void SecondRechargeWin::onClaim() {
  if (!XMLHelper::findRow<RankConfigVO>(role()->militaryRank()) || !activity_) return;
  const auto claim = rt::make<MessageVO10151>();
  claim->activityId = activity_->activityId;
  sendClaim(claim, activity_->activityId);
}

void SecondRechargeWin::showOff(const rt::Ref<BasicVO>&) {
  setVisible(false);
  if (isTouchBuild()) dispose();
}

void SecondRechargeWin::dispose() {
  claimBtn_ = nullptr;
  activity_ = nullptr;
  ActivityWin::dispose();
}

}  // namespace kesra::activitymod
