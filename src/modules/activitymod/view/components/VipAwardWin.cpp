/*
 * Holds two small windows: one tells the day of the VIP gift and claims it, the other shows a
 * promotion with a close button. Both ask for their layout on the first showOn and finish in init.
 * The gift window works its day out from the role's data and the server's clock, writes it into a
 * configured text, and on OK hides itself and sends the claim.
 */
#include "modules/activitymod/view/components/VipAwardWin.h"

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/ServerClock.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "modules/activitymod/model/ActivityModNote.h"
#include "modules/guy/model/GuyNote.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "ui/utils/InfoText.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::activitymod {
namespace {

/// Local midnight of the day of the moment.
double dayStart(double ms) {
  rt::LocalTime time = rt::toLocalTime({ms});
  time.hour = time.minute = time.second = time.millisecond = 0;
  return rt::fromLocalTime(time).ms;
}

}  // namespace

// Whole local days are counted, not spans of 24 hours: a first gift at 23:50 and a call at 00:10
// the next day give 1 day apart and so day 2. Five days apart give 6, held to 3; a moment before
// the first gift's day is held to 1.
int VipAwardWin::dayNumber(int lastClaimedDay, double firstGiftMs, double nowMs) {
  if (lastClaimedDay == 0) return 1;
  constexpr double kDayMs = 86'400'000;
  // Rounded, for a day of a clock change has 23 or 25 hours.
  const double days = std::round((dayStart(nowMs) - dayStart(firstGiftMs)) / kDayMs);
  return static_cast<int>(std::clamp(days + 1, 1.0, 3.0));
}

void VipAwardWin::showOn(const rt::Ref<BasicVO>&) {
  if (!dic) return loadLayout(guy::GuyNote::LOAD_DETAIL, "com.quorin.swc.DaysTip", "daysTip");
  setVisible(true);
  writeDay();
  fadeIn();
  requestActivityList();
}

void VipAwardWin::init() {
  ActivityWin::init();
  setMode(true);
  widget("panelTip.okBtn")->on(rt::Click, {this, &VipAwardWin::onOk});
  writeDay();
  UILayoutManager::centerOneWin(this);
  setVisible(true);
}

void VipAwardWin::writeDay() {
  auto rows = XMLHelper::getRows("CharacterSystem_VIPIntegralGift");
  if (rows.empty()) return;
  // The text comes from the row with the lowest DayInterval whatever the day is; only the number
  // put in place of "[0]" changes. With no rows the text stays as the layout has it.
  XMLHelper::sortRows(rows, "DayInterval");
  const int day = dayNumber(role()->vipDayInterval, role()->firstVipIntervalTime, serverNow());
  widget<TextField>("panelTip.tipContent")
      ->setHtmlText(rt::text::replaceAll(rt::toText(rows.front()["Description"]), "[0]", std::to_string(day)));
}

void VipAwardWin::update(const rt::Ref<BasicVO>& body) {
  const auto action = body.as<activity::ActionVO>();
  // Actions of other types are ignored, including the answer to the list request that showOn
  // sends.
  if (!action || !dic || action->actionType != ActionType::kClaim) return;
  const auto reply = action->messageVO.as<MessageVO20151>();
  if (!reply) return;
  // Rewards are their claimant's to apply.
  showResultText(resultText(*reply));
}

void VipAwardWin::onOk() {
  setVisible(false);
  const auto claim = rt::make<MessageVO10295>();
  claim->characterId = role()->roleID();
  send(claim);
}

void WeixinWIn::showOn(const rt::Ref<BasicVO>&) {
  if (!dic) return loadLayout(guy::GuyNote::LOAD_DETAIL, "com.quorin.swc.Weixin", "weixin");
  setVisible(true);
  fadeIn();
}

void WeixinWIn::init() {
  ActivityWin::init();
  setMode(true);
  const auto close = widget("close");
  UILayoutManager::centerOneWin(this);
  setVisible(true);
  close->on(rt::Click, {this, [this] { showOff(); }});
}

// The touch build gives the window up when it closes; elsewhere it is only hidden and showOn can
// bring it back.
void WeixinWIn::showOff(const rt::Ref<BasicVO>&) {
  setVisible(false);
  if (isTouchBuild()) dispose();
}

}  // namespace kesra::activitymod
