#pragma once

#include "engine/display/Sprite.h"

namespace rt {
class ArtClip;
}

namespace kesra {

struct PayMentVO;

/// Asks for the amount of a top-up. The one window is reused, and keeps what was typed last. While it shows, the back
/// key closes it as its close button does.
class ValtekPayMentWin : public Sprite {
 public:
  using OnAmount = rt::Callback<void(const PayMentVO&)>;

  static rt::Ref<ValtekPayMentWin> getInstance();

  /// Shows the window on top of all else in the container. `onAmount` replaces an earlier one.
  void show(const rt::Ref<rt::Container>& container, const OnAmount& onAmount);
  void dispose() override;

 private:
  void onMade() override;
  void confirm();
  void close();

  rt::Ref<rt::ArtClip> art_;
  OnAmount onAmount_;
};

}  // namespace kesra
