#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace kesra {
class MovieClipLoader;
}

namespace kesra::fight {

/// The layer on which a special skill's two plates slide in from the attacker's edge and out again.
class SkillPlates : public Sprite {
 public:
  /// Replaces plates that are still running. An unknown key leaves its plate out.
  void start(const std::string& firstKey, const std::string& secondKey, bool bRight);
  /// True on the one frame at which the slide ends.
  bool plateOnFrame();
  /// Removes the plates; their slide still ends on time.
  void clear();

 private:
  rt::Ref<MovieClipLoader> m_CurrPlateDisplay1, m_CurrPlateDisplay2;
  bool m_CurrPlatebRight = false;
  double startMs_ = 0;
  bool stopped_ = true;
};

}  // namespace kesra::fight
