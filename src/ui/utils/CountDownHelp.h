#pragma once

#include "runtime/core/Callback.h"

namespace rt {
class Node;
class TextBox;
}  // namespace rt

namespace kesra {

class QTimer;

/// One countdown of an event window, shown as text or as digit images. Times are in milliseconds. A start replaces
/// the countdown that is running.
class CountDownHelp : public rt::Object {
 public:
  /// Shows the time left as "hh:mm:ss" every second, and ends on "00:00:00". `fun` runs at every 11th refresh and
  /// `fun1` at every 4th.
  ///
  /// Without `isTotal` the hours wrap at 24, and an `endTime` above 10000000000 is a moment on the server's clock.
  /// In every other case it is a length.
  void countDownStartFun(const rt::Ref<rt::TextBox>& txt, double endTime, rt::Callback<> fun = {},
                         rt::Callback<> fun1 = {}, bool isTotal = false);
  /// Counts as a refresh and sets the clock's total, but the time shown stays on its course.
  void setEndTime(double endTime);

  /// Draws the seconds left into the parent of the state image `si`, and calls `fun` at zero. Type 1 is the small
  /// form, any other the large one.
  void deadCountDownStartFun(const rt::Ref<rt::Node>& si, double endTime, rt::Callback<> fun, int type = 1);

  /// The time left; 0 without a clock.
  double getCurrentEndTime() const;
  void clearAll();

 private:
  void startClock(double total, const rt::Callback<>& refresh);
  double lengthOf(double endTime) const;
  void refreshText();
  void refreshDigits();
  void placeDigits(const rt::Ref<rt::Node>& digits) const;

  rt::Ref<QTimer> clock_;
  rt::Weak<rt::TextBox> field_;
  rt::Weak<rt::Node> stateImage_;
  rt::Callback<> fun_, fun1_;
  /// Refreshes since `fun_` and `fun1_` last ran.
  int jishu_ = 0, jishu1_ = 0;
  bool isTotalTime_ = false;
  bool smallDigits_ = true;
};

}  // namespace kesra
