#pragma once

#include <vector>

#include "runtime/display/Node.h"
#include "ui/custom/Executor.h"

namespace kesra {
class Graph;
class MovieClip;
class StateImage;
class TextField;
}  // namespace kesra

namespace kesra::newmainmenu {

class NewPlayerHeadWnd;

/// The fight power in digit images. A change shakes the block and rolls the digits, and then its difference floats off.
class NewPlayerHeadWndFightPowerNumExecutor : public Executor<NewPlayerHeadWnd> {
 public:
  explicit NewPlayerHeadWndFightPowerNumExecutor(const rt::Ref<NewPlayerHeadWnd>& window);

  void release() override;

 private:
  static constexpr int kNotShaking = 100;

  /// Speeds are pixels in 30 ms.
  struct FloatingDifference {
    rt::Ref<TextField> text;
    int difference = 0;
    double speedX = 0, speedY = 0;
    double startTime = 0, lastMoveTime = 0;
  };

  void start();
  void setTarget(int power);
  void onFrame();
  void roll(double now);
  void endRoll(double now);
  void showNumber(int number, double blur = 0);
  void launchDifference(int difference, double now);
  void moveDifferences(double now);
  void startShake();
  void shake();
  void standOverTheHead(bool floating);

  rt::Ref<Graph> block_;
  /// The head's own group, and the touch builds' wallet in it.
  rt::Ref<rt::Node> head_, wallet_;
  bool raised_ = false;
  rt::Ref<MovieClip> sparkle_;
  /// Leftmost first.
  std::vector<rt::Ref<StateImage>> digits_;
  /// Where the layout has the first digit, the last digit and the block.
  double m_LeftX = 0, m_RightX = 0, m_BasicX = 0;

  /// A roll runs from the first to the second.
  int m_CurrFightPowerNum = 0, m_NextFightPowerNum = 0;
  double m_FightPowerRollEndTime = 0;
  std::vector<FloatingDifference> m_DigitalQueue;
  int m_QuackIndex = kNotShaking;
};

}  // namespace kesra::newmainmenu
