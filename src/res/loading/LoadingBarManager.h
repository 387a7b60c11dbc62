#pragma once

#include "res/loading/LoadingControlBar.h"

namespace rt {
class Timer;
}

namespace kesra {

/// The loading bar and the loading circle behind one switch. Visibility and position are those of the current one.
class LoadingBarManager : public rt::Container {
 public:
  /// Raised every four seconds while tips are on. The game has no tip texts, so the bar itself shows nothing for it.
  static constexpr rt::EventType<> NextTip{"nextTip"};

  static rt::Ref<LoadingBarManager> getInstance();
  /// The next `getInstance` makes a new one.
  static void dispose();

  const rt::Ref<LoadingControlBar>& loadingBar() const { return mode_ == LoadingControlBar::kCircle ? circle_ : bar_; }
  /// Takes a mode of `LoadingControlBar`, and shows that one.
  void toggle(int mode);
  void showPercentTxt(int percent);
  void align(std::string_view horizontal = "center", std::string_view vertical = "middle");

  /// Only the web build ever shows it this way.
  void setVisible(bool visible) override;
  /// These leave the circle where it is.
  void setX(double x) override;
  void setY(double y) override;
  double y() const override { return loadingBar()->y(); }

  /// On from the start. Switching it on raises `NextTip` at once.
  void setIsShowTips(bool shown);

  // The art has no icon or retry button for these to show.
  void setIsShowICO(bool) {}
  void setIsShowRepeatButton(bool) {}

 private:
  void onMade() override;
  void nextTip() { emit(NextTip); }

  rt::Ref<LoadingControlBar> bar_, circle_;
  rt::Ref<rt::Timer> tipsTimer_;
  int mode_ = LoadingControlBar::kBar;
};

}  // namespace kesra
