#pragma once

#include "ui/basic/BasicPanel.h"

namespace kesra::dailyactivity {

class DailyActivityWin;

/// Holds the board's one window, made on first use; its layout waits for the window's own showing.
class DailyActivityPanel : public BasicPanel {
 public:
  static constexpr char WIN[] = "DailyActivityWin";

  void initialize(const rt::Ref<BasicVO>& record) override;
  rt::Ref<DailyActivityWin> wnd();
  void showOn(const rt::Ref<BasicVO>& record) override;
  void update(const rt::Ref<BasicVO>& record) override;
};

}  // namespace kesra::dailyactivity
