#pragma once

#include <string_view>

#include "engine/display/Sprite.h"

namespace kesra {

/// An unseen sheet over the whole game area with a press-to-start clip, which calls back when it is clicked.
class ClickStartManager : public Sprite {
 public:
  static rt::Ref<ClickStartManager> getInstance();
  /// Disposes and forgets the sheet, if there is one.
  static void clear();

  /// Places the clip: "left", "center" or "right", and "top", "middle" or "bottom".
  void align(std::string_view h = "center", std::string_view v = "middle");
  void drawMask();
  void setCallback(rt::Callback<> callback) { callback_ = std::move(callback); }
  void dispose() override;

 protected:
  void onMade() override;

 private:
  void onClick() { callback_(); }

  rt::Ref<rt::Node> mc_;
  rt::Callback<> callback_;
};

}  // namespace kesra
