/*
 * Rebuilds the line of free spins, price and countdown on every frame from the shared wheel
 * record. An update hands over that record once, and later changes to it show without another
 * call. The time left is the last free spin's time plus the renewal interval, minus the server's
 * time. When it reaches zero an event goes out, once for each such time.
 */
#include "modules/turnplate/view/component/executor/TurnPlateWndTimerExecutor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/model/ServerClock.h"
#include "data/model/activity/ErnieMessages.h"
#include "engine/FZObj.h"
#include "engine/text/TextField.h"
#include "modules/turnplate/model/vo/TurnPlateVO.h"
#include "modules/turnplate/view/events/TurnPlateEvent.h"

namespace kesra::turnplate {
namespace {

constexpr int kGoldPaid = 6;

/// The whole number of `unit` in `ms`, modulo `range`.
int digit(double ms, double unit, int range) { return static_cast<int>(std::fmod(std::floor(ms / unit), range)); }

}  // namespace

using Timer = TurnPlateWndTimerExecutor;

Timer::TurnPlateWndTimerExecutor(const rt::Ref<TurnPlateWnd>& window) : Executor(window) {
  window->on(TurnPlateEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &Timer::onReady});
}

std::string Timer::timeText(double ms) {
  // 3,725,000 milliseconds give 01:02:05: one whole hour, 62 minutes that show as 02, and 3725
  // seconds that show as 05.
  constexpr double kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute;
  return fmt::format("{}{}:{}{}:{}{}", digit(ms, 10 * kHour, 10), digit(ms, kHour, 10), digit(ms, 10 * kMinute, 6),
                     digit(ms, kMinute, 10), digit(ms, 10 * kSecond, 6), digit(ms, kSecond, 10));
}

std::string Timer::costLine(int freeSpins, int limit, int price, std::string_view time) {
  // At the limit no further spin is coming back, so the countdown is left out. With 1 of 3 both
  // count and countdown show; with none left the price takes the place of the count.
  if (freeSpins >= limit) return fmt::format("<font color='#ffff00'>免费次数:{}/{}</font>", freeSpins, limit);
  if (freeSpins > 0) {
    return fmt::format("<font color='#ffff00'>免费次数:{}/{}</font>  免费次数恢复:{}", freeSpins, limit, time);
  }
  return fmt::format("<font color='#ffff00'>消耗金币:{}</font>  免费次数恢复:{}", price, time);
}

void Timer::onReady() { FZObj::getInstance()->addFrameHandler({this, &Timer::onFrame}); }

void Timer::release() {
  FZObj::getInstance()->removeFrameHandler({this, &Timer::onFrame});
  Executor::release();
}

// Holds a counted reference to the record itself, not a copy of its values.
void Timer::updateAllCurrInfo(TurnPlateVO& data) { data_ = rt::Ref<TurnPlateVO>(&data); }

int Timer::getCurrColdCost() const {
  // Costs nothing while a free spin is left, and is also 0 before a record or a tier is known. A
  // tier paid in something other than gold gives 0 as well.
  if (!data_ || data_->m_CurrFreeNum > 0 || !data_->m_CurrErnieInfo) return 0;
  const rt::Value& tier = data_->m_CurrErnieInfo;
  return rt::toInt(tier["CurrentType"]) == kGoldPaid ? rt::toInt(tier["Cost"]) : 0;
}

void Timer::onFrame() {
  if (!data_ || !data_->m_CurrMsg20297) return;
  const double now = serverNow(), lastFree = data_->m_CurrMsg20297->freeNumLastTime;
  // A time that is not a number would come out of the maximum below as 0 and look like a free spin
  // that is due.
  if (std::isnan(now)) return;
  // With an interval of 10,800,000 and a last free spin 7,200,000 milliseconds ago, 3,600,000 are
  // left, shown as 01:00:00.
  const double left = std::max(0.0, data_->m_FreeTimeRenewInterval + lastFree - now);
  if (const auto& line = window_->m_luckyWin_costTxt) {
    line->setHtmlText(costLine(data_->m_CurrFreeNum, data_->m_FreeTimeLimit, getCurrColdCost(), timeText(left)));
  }
  // A list whose free spin is already due says so again at every reply; it is asked for once.
  if (left == 0 && askedFor_ != lastFree) {
    // Noted before the event goes out, so the frames that follow do not ask again while the reply
    // is on its way.
    askedFor_ = lastFree;
    window_->emit(TurnPlateEvent::EVENT_TIMEOUT, /*bubbles=*/true);
  }
}

}  // namespace kesra::turnplate
