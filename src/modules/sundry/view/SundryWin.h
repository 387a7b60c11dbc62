#pragma once

#include <chrono>
#include <string_view>

#include "ui/custom/BaseWin.h"

namespace kesra {
class WinInstance;
}

namespace kesra::sundry {

/// A window of the shop module. It is made once, at the module's start, and is drawn by a skin of `Core::win()`, which
/// is built on the first showing; without a skin it shows nothing. Showing fades it in; asking again while it shows, or
/// closing it, fades it out.
class SundryWin : public BaseWin {
 public:
  static constexpr auto kFade = std::chrono::milliseconds(500);

  explicit SundryWin(std::string_view skin = {}) : skinName_(skin) {}

  /// A "show" of the window's key, or its own close control. The body of the notification is not needed.
  virtual void setShown(bool shown);
  /// Fades out and then hides.
  void closeWin() { setShown(false); }

 protected:
  void onMade() override;
  /// Finds the widgets of the main skin and wires its controls, once.
  virtual void initSkin() {}
  /// Every opening, once the main skin is built.
  virtual void onOpened() {}
  const rt::Ref<WinInstance>& skin() const { return skin_; }
  /// Shown and not fading out.
  bool isShown() const { return shown_; }

 private:
  void opened();
  void faded();

  std::string_view skinName_;
  rt::Ref<WinInstance> skin_;
  bool shown_ = false;
};

}  // namespace kesra::sundry
