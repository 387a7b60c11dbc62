#pragma once

#include <vector>

#include "ui/custom/BaseWin.h"

namespace kesra::script {

/// Greets a new player: the panel fades in, the title spins in, the mascot and the start button slide in.
class NewWelcome : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.NewWelcome";

  NewWelcome();

  void init() override;
  void show();
  void hide();
  /// It lives as long as the app.
  void dispose() override {}

 private:
  struct Spin {
    rt::Ref<rt::Node> widget;
    double startMs = 0;
  };

  void playRotation(const rt::Ref<rt::Node>& widget);
  void onSpinFrame();
  void onButtonArrived();
  void onStart(rt::PointerEvent& event);

  rt::Ref<rt::Node> panel_, logo_, dudu_, button_;
  rt::Point duduHome_, buttonHome_;
  std::vector<Spin> spins_;
};

}  // namespace kesra::script
