#pragma once

#include "engine/display/Sprite.h"

namespace rt {
class Picture;
}

namespace kesra {

/// Shows one of the two shared shadows.
class ROLESHADOW : public Sprite {
 public:
  /// The child name under which a figure carries its shadow.
  static constexpr std::string_view NAME = "ROLESHADOW";

  /// 1 shows the second shadow, any other number the first.
  void gotoAndStop(int frame);

 protected:
  void onMade() override;

 private:
  rt::Ref<rt::Picture> picture_;
};

}  // namespace kesra
