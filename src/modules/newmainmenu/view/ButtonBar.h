#pragma once

#include "modules/newmainmenu/view/MenuWindow.h"

namespace kesra::newmainmenu {

class ButtonFlasher;

/// What the main and the secondary bar share: their buttons glide, scroll and flash.
class ButtonBar : public MenuWindow {
 public:
  using MenuWindow::MenuWindow;

  /// Whether some button is still on its way to its place.
  virtual bool bMove() const = 0;
  /// Ends the coasting after a swipe.
  virtual void clearScrollMove() = 0;

  /// The key is that of a picture button. All of a bar flash in step.
  void addToFlashList(std::string_view key);
  void removeFromFlashList(std::string_view key);
  void setFlashing(std::string_view key, bool flashing) { flashing ? addToFlashList(key) : removeFromFlashList(key); }
  bool atTheFlashList(const rt::Ref<rt::Node>& widget) const;
  void lightUnderPointer(std::string_view key);

  /// The last press on the bar was a swipe, so its click opens nothing. Never set in the mouse build.
  bool m_bMovingLastClick = false;

 protected:
  void onMade() override;

 private:
  rt::Ref<ButtonFlasher> flasher_;
};

}  // namespace kesra::newmainmenu
