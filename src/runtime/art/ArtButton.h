#pragma once

#include "runtime/art/ArtClip.h"

namespace rt {

/// An instance of a button symbol: one pointer target that shows frame 1, 2 under the pointer and 3 while pressed.
class ArtButton : public ArtClip {
 public:
  using ArtClip::ArtClip;

 protected:
  void onMade() override;
};

}  // namespace rt
