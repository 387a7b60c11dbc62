#pragma once

#include <string_view>

#include "runtime/core/Value.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class WinInstance;
}

namespace kesra::forceswar {

/// A window of the faction war over the one layout instance of its name. Showing it while hidden, or while shown but
/// not yet built, opens the instance and then runs `openComplete`. While one of the war's windows stands open in the
/// middle of the screen, the war's layer stands above the task tracer and the chat box.
class ForcesWin : public BaseWin {
 public:
  struct Look {
    bool startsHidden = false;
    /// Centred and shaded once built.
    bool centred = true;
    /// Hiding fades out over half a second.
    bool fades = true;
    /// A showing while it is shown and built closes it.
    bool toggles = false;
  };
  static constexpr double kFadeSeconds = 0.5;

  ForcesWin(std::string_view layout, Look look);

  void setVisible(bool visible) override;
  void toFront();

  const rt::Ref<WinInstance>& win() const { return win_; }
  bool built() const { return built_; }
  /// Shown and not fading out.
  bool shown() const { return visible() && parent() && !fading_; }
  /// Open in the middle of the screen: every window of the war but its fight.
  bool standsOpenInTheMiddle() const;

 protected:
  void onMade() override;
  virtual void build() {}
  virtual void openComplete() {}

 private:
  void layoutBuilt();
  void opened();
  void fadeOut();
  void faded();
  void keepOverChat();

  std::string_view layout_;
  Look look_;
  rt::Ref<WinInstance> win_;
  bool built_ = false, fading_ = false;
};

}  // namespace kesra::forceswar
