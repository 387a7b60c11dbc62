#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Picture.h"

namespace kesra::applogin {

/// Raises `AIRLoginEvent::LOAD_BACKGROUND` when the logo screen has ended.
class LogoHelper : public rt::EventTarget {
 public:
  static rt::Ref<LogoHelper> getInstance();
};

/// The channel operator's logo.
class AIRLogoImage : public rt::Picture {
 public:
  AIRLogoImage();
};

/// The channel operator's logo and then the developer's, each fading in, holding and fading out. A tap skips ahead.
/// It runs from the moment it is made.
class LogoWin : public rt::Container {
 public:
  void dispose();

 private:
  struct Logo {
    void advance();

    rt::Ref<rt::Node> picture;
    double alphaStep = 0.03;
    int heldFrames = 0;
    bool isSkipped = false;
  };

  void onMade() override;
  void onFrame();
  void showDeveloperLogo();
  void onTap();
  void end();

  Logo channel_, developer_;
  rt::Ref<rt::Container> clickCatcher_;
};

}  // namespace kesra::applogin
