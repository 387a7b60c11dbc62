#pragma once

#include <optional>

#include "runtime/core/Object.h"

namespace rt {
class PointerEvent;
}

namespace kesra::fight {

class FightMain;

/// What the module does to the view of one fight by itself: placing its window, the skip button's timing, the result's
/// entrance and the tip over a fighter.
class FightScreen : public rt::Object {
 public:
  explicit FightScreen(rt::Ref<FightMain> view) : view_(std::move(view)) {}

  void onFrame();

  /// Also ends the wait for it.
  void showSkipButton(bool shown);
  void showSkipButtonSoon();
  void showResult();
  void hideResult();

 protected:
  void onMade() override;

 private:
  void keepInOrder();
  void placeWindow();
  void onMouseOverFighter(rt::PointerEvent& event);
  void onMouseOutFighter();

  rt::Ref<FightMain> view_;
  int m_FrameInit = 0;
  std::optional<double> m_StartDisplayJumpTime;
};

}  // namespace kesra::fight
