/*
 * Drives a window's countdown from one QTimer, whose refresh callback either writes a time text or
 * replaces a group of digit images. Both kinds of start store their target and callbacks, then
 * pass through startClock, which drops the former clock and refreshes once at once. The targets
 * are held weakly, so a refresh checks that they still exist.
 */
#include "ui/utils/CountDownHelp.h"

#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/ServerClock.h"
#include "engine/display/Graph.h"
#include "runtime/text/TextBox.h"
#include "ui/motion/LocalAndGlobal.h"
#include "ui/utils/NumHelper.h"
#include "ui/utils/QTimer.h"

namespace kesra {
namespace {

constexpr double kLongestLength = 10'000'000'000;
constexpr int kRefreshesPerFun = 11;
constexpr int kRefreshesPerFun1 = 4;

struct DigitForm {
  const char* name;
  const char* prefix;
  double gap;
};
constexpr DigitForm kSmallDigits{"reviveSprite", "clrNumber", 16};
constexpr DigitForm kLargeDigits{"reviveSpr", "timeOver", 140};

// Part seconds are dropped. 90061000 ms is 25 hours, 1 minute and 1 second: "01:01:01" with
// wrapping, "25:01:01" without.
std::string timeLeftText(double ms, bool wrapHours) {
  const double seconds = ms > 0 ? std::floor(ms / 1000) : 0;
  const double hours = std::floor(seconds / 3600);
  return NumHelper::fixZero(wrapHours ? std::fmod(hours, 24) : hours) + ":" +
         NumHelper::fixZero(std::fmod(std::floor(seconds / 60), 60)) + ":" + NumHelper::fixZero(std::fmod(seconds, 60));
}

}  // namespace

void CountDownHelp::countDownStartFun(const rt::Ref<rt::TextBox>& txt, double endTime, rt::Callback<> fun,
                                      rt::Callback<> fun1, bool isTotal) {
  field_ = txt;
  fun_ = std::move(fun);
  fun1_ = std::move(fun1);
  isTotalTime_ = isTotal;
  // lengthOf and the first refresh both read isTotalTime_, so it has to be set before this call.
  startClock(lengthOf(endTime), {this, &CountDownHelp::refreshText});
}

void CountDownHelp::setEndTime(double endTime) {
  if (!clock_) return;
  clock_->SetTotal(lengthOf(endTime));
  refreshText();
}

void CountDownHelp::deadCountDownStartFun(const rt::Ref<rt::Node>& si, double endTime, rt::Callback<> fun, int type) {
  stateImage_ = si;
  fun_ = std::move(fun);
  smallDigits_ = type == 1;
  startClock(endTime, {this, &CountDownHelp::refreshDigits});
}

double CountDownHelp::getCurrentEndTime() const { return clock_ ? clock_->GetCurrent() : 0; }

void CountDownHelp::clearAll() {
  if (clock_) std::exchange(clock_, nullptr)->Stop();
}

void CountDownHelp::startClock(double total, const rt::Callback<>& refresh) {
  clearAll();
  clock_ = QTimer::Create(refresh, total)->Start();
  refresh();
}

double CountDownHelp::lengthOf(double endTime) const {
  // 3600000 stays one hour, while a value above the limit, about 115 days, has the server's
  // present time taken off.
  return !isTotalTime_ && endTime > kLongestLength ? endTime - serverNow() : endTime;
}

void CountDownHelp::refreshText() {
  // The running clock keeps this object alive, perhaps for days: it ends with the field that it wrote to.
  if (field_.identity() && !field_) return clearAll();
  ++jishu_;
  ++jishu1_;
  if (field_) field_->setText(timeLeftText(getCurrentEndTime(), !isTotalTime_));
  if (jishu1_ >= kRefreshesPerFun1) {
    // The count is cleared before the callback runs. A callback that calls setEndTime refreshes
    // again, and with the old count it would call itself without end.
    jishu1_ = 0;
    fun1_();
  }
  if (jishu_ >= kRefreshesPerFun) {
    jishu_ = 0;
    fun_();
  }
}

void CountDownHelp::refreshDigits() {
  const double left = getCurrentEndTime();
  // The end is tested before the parent, so fun_ runs even when the image is gone.
  if (!(left > 0)) return fun_();
  const rt::Ref<rt::Container> parent = stateImage_ ? stateImage_->parent() : nullptr;
  if (!parent) return;

  const DigitForm& form = smallDigits_ ? kSmallDigits : kLargeDigits;
  if (const auto old = parent->getChildByName(form.name)) parent->removeChild(old);
  // Taking off 1 ms makes a full second show the number below it: 5000 left gives 4, 5001 gives 5,
  // and the last second shows 0.
  const auto digits = NumHelper::getNum(rt::toInt((left - 1) / 1000), form.prefix, form.gap);
  digits->setName(form.name);
  parent->addChild(digits);
  // Placing comes after addChild because it reads the parent of the digits.
  placeDigits(digits);
}

void CountDownHelp::placeDigits(const rt::Ref<rt::Node>& digits) const {
  if (smallDigits_ || isWebBuild()) {
    digits->setPosition(stateImage_->x() + (smallDigits_ ? 0 : 100), stateImage_->y());
    return;
  }
  LocalAndGlobal::center(digits, {}, /*raw=*/true);
  digits->setX(digits->x() - digits->parent()->x());
}

}  // namespace kesra
