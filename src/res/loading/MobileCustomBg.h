#pragma once

#include <vector>

#include "runtime/display/Container.h"

namespace rt {
class ArtClip;
}

namespace kesra {

/// The loading screen's background, with drifting petals whose number depends on the design size.
class MobileCustomBg : public rt::Container {
 public:
  static rt::Ref<MobileCustomBg> getInstance();

  /// 1 restarts each petal at a random frame; anything else empties the background for good.
  void togglePlay(int play = 0);

 private:
  void onMade() override;

  std::vector<rt::Ref<rt::ArtClip>> petals_;
};

}  // namespace kesra
