#pragma once

#include <string>

#include "runtime/core/Event.h"

namespace kesra {

/// Counts down a period of the server's clock, announcing every frame. Listen, set the four values, then `start`.
/// All times are in milliseconds.
class CountDown : public rt::EventTarget {
 public:
  static constexpr rt::EventType<> INTERVAL_TIME{"INTERVAL_TIME"};
  static constexpr rt::EventType<> INTERVAL_COMPLETE{"INTERVAL_COMPLETE"};

  /// The server's and the local clock at one moment. A new countdown has them already, if the handshake is over.
  double currentServerTime;
  double flashStartTime;
  /// The period, on the server's clock.
  double countDownStartTime = 0;
  double totalTime = 0;

  double remainTime = 0;
  /// The time left as last announced, and its text, which is empty once complete.
  double diff = 0;
  std::string diffStr;

  CountDown();

  /// A period that is already over completes within this call.
  void start();
  void stop();
  void reset();

 private:
  void onFrame();
  void complete();

  double lastFrameMs_ = 0;
};

}  // namespace kesra
