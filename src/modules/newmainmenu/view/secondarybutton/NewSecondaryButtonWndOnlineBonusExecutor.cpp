/*
 * Runs the countdown to the next online reward, one configured step at a time. start takes up the
 * step that the role data names, and rewardCallBack moves on to the one after it. onFrame
 * refreshes the text about once a second until the time is up, then marks the reward as claimable
 * and lights its highlight.
 */
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWndOnlineBonusExecutor.h"

#include <cmath>

#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "modules/newmainmenu/view/CountdownText.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "runtime/core/Clock.h"

namespace kesra::newmainmenu {
namespace {

constexpr std::string_view kClaimHighlight = "onlineAwardSp.loginAward";
constexpr double kBonusTickMs = 1000;

}  // namespace

NewSecondaryButtonWndOnlineBonusExecutor::NewSecondaryButtonWndOnlineBonusExecutor(
    const rt::Ref<NewSecondaryButtonWnd>& window)
    : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &NewSecondaryButtonWndOnlineBonusExecutor::start});
  window->on(rt::EnterFrame, {this, &NewSecondaryButtonWndOnlineBonusExecutor::onFrame});
}

void NewSecondaryButtonWndOnlineBonusExecutor::start() { startStep(static_cast<int>(role()->timeBonusID())); }

// Steps are numbered in a row: after 3 comes 4. Past the last row startStep finds nothing, and the
// count rests at kNoStep.
void NewSecondaryButtonWndOnlineBonusExecutor::rewardCallBack() { startStep(m_Times + 1); }

void NewSecondaryButtonWndOnlineBonusExecutor::startStep(int step) {
  const rt::Value row = XMLHelper::findData("CharacterSystem_OnlineBounsConfig", step);
  m_Times = row ? step : kNoStep;
  m_NextTime = row ? rt::toNumber(row["Online_Time"]) : kNoStep;
  const bool counts = m_NextTime > 0;
  if (counts) {
    m_StartTime = m_TimeFrame = rt::now().ms;
    window_->showPart(kClaimHighlight, false);
    window_->m_bOnlineRewardable = m_bEndCount = false;
  }
  // Set before the update, so that the gates run with the new value.
  MainMenuManage::getInstance()->onlineAward_flag = !counts;
  window_->updateCurrFlagDisplay(window_->m_LastSceneVO);
}

void NewSecondaryButtonWndOnlineBonusExecutor::onFrame() {
  if (m_Times == kNoStep || m_bEndCount || !window_->dic || window_->m_bOnlineRewardable) return;
  const double now = rt::now().ms;
  if (now - m_TimeFrame <= kBonusTickMs) return;
  // Set to now without making up for late frames. No error builds up, as the time left is worked
  // out from m_StartTime.
  m_TimeFrame = now;

  // Cut toward zero, so the last second shown lasts for two.
  const double secondsLeft = std::trunc(m_NextTime / 1000 - (now - m_StartTime) / 1000);
  // For a step of 60000 ms, 60.5 s give -0.5, which is cut to zero and goes on counting; at 61 s
  // the result is -1 and the count ends.
  m_bEndCount = secondsLeft < 0;
  if (const auto text = window_->part<TextField>("onlineAwardSp.timeText")) {
    text->setText(m_bEndCount ? "可领取" : countdownText(secondsLeft * 1000));
  }
  if (!m_bEndCount) return;
  window_->m_bOnlineRewardable = true;
  window_->showPart(kClaimHighlight, true);
  window_->flushAllMovieClipVisible();
}

}  // namespace kesra::newmainmenu
