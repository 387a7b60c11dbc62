/*
 * Builds the reward window of the second top-up and sends its claim. The first showOn asks for the
 * layout and returns, so init does the showing and the request for the activity list itself; later
 * calls find dic set and do both directly. The icons and counts are laid into the slots once, in
 * init, from the entries that activityRewards gives for this activity.
 */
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
  RechargeRewardWin::init();
  const auto claimButton = widget<Button>("lqAwardBtn");
  takeClaimButton(claimButton);
  fillSlots();
  for (const auto& clip : widgets<MovieClip>("itemMovie")) {
    clip->setMouseEnabled(false);
    FZObj::getInstance()->mJuggler->add(clip);
  }
  widget("close")->on(rt::Click, {this, [this] { showOff(); }});
  claimButton->on(rt::Click, {this, &SecondRechargeWin::onClaim});
  UILayoutManager::centerOneWin(this);
  setVisible(true);
  requestActivityList();
}

// Slot i takes entry i, and the shorter of the two lists ends the loop. An entry of a kind not
// handled here is skipped without closing the gap, so its slot stays empty.
void SecondRechargeWin::fillSlots() {
  const auto slots = widgets<Graph>("iconItem");
  const auto rewards = activityRewards(activityId());
  for (std::size_t i = 0; i < slots.size() && i < rewards.size(); ++i) {
    const RewardEntry& reward = rewards[i];
    const bool currency = reward.kind == BonusType::kVigour || reward.kind == BonusType::kFavour;
    if (reward.kind != BonusType::kItem && !currency) continue;
    // A currency has no item id among its values, so its kind serves as the goods id and its first
    // value is the amount. An item entry with the values 3001,0,5 gives goods 3001 and the count
    // 5.
    const int item = currency ? reward.kind : rt::toInt(reward.value(0));
    // The icon helper clips what it is given to the icon's frame on the mouse build; the count lies beside the
    // icon's right edge, so the icon gets a graph of its own and the count stays whole.
    const auto icon = rt::make<Graph>();
    slots[i]->addChild(icon);
    if (const auto goods = GoodsVO::idTransformationGoods(item)) {
      AddGoodsIconHelper::getInstance()->addGoodsIcon(icon, goods, {}, true, true);
    }
    const std::string amount = currency ? reward.value(0) : reward.value(2);
    const auto count = rt::make<TextField>();
    DisplayHelper::setTxtStyle(count);
    count->setText(amount);
    count->setMouseEnabled(false);
    // A count of three or more characters starts further left to make room: "120" at x 28, "50" at
    // x 35, or 56 and 70 on a large screen.
    count->setPosition((rt::text::length(amount) > 2 ? 28 : 35) * codeScale(), 35 * codeScale());
    slots[i]->addChild(count);
  }
}

void SecondRechargeWin::onClaim() {
  if (XMLHelper::findRow<RankConfigVO>(role()->militaryRank()) && activity()) claim();
}

}  // namespace kesra::activitymod
