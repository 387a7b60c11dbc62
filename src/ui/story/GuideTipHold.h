#pragma once

namespace kesra {

/// One holder's hold on the guide's tips (`PlotHelper::holdTips`): holding what it holds already, or letting go of
/// what it does not hold, changes nothing, so a holder may say what it wants on every change of its own.
class GuideTipHold {
 public:
  void hold(bool held);
  bool held() const { return held_; }

 private:
  bool held_ = false;
};

}  // namespace kesra
