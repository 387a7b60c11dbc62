#pragma once

#include "runtime/core/Clock.h"
#include "runtime/display/Container.h"

namespace rt {
class ArtClip;
}

namespace kesra::applogin {

/// The status line of the login screens. It lies on the stage itself, and its veil takes all input while it shows.
class StatusComponent : public rt::Container {
 public:
  static rt::Ref<StatusComponent> getStance();

  /// With a delay the line is hidden after it, whatever it shows by then.
  void showTxt(std::string_view text, bool isCentered = true, rt::Millis delay = 0ms);
  void showBriefly(std::string_view text) { showTxt(text, true, 1000ms); }
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  /// Also switches the veil on.
  void center();

  /// Whether the veil is on.
  bool mode() const { return mode_; }
  void setMode(bool veiled);

  /// Takes the line off the stage; `getStance` still gives it.
  void dispose() { detach(); }

 private:
  void onMade() override;

  rt::Ref<rt::ArtClip> strip_;
  bool mode_ = false;
};

}  // namespace kesra::applogin
