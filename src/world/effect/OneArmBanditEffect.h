#pragma once

#include <vector>

#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"

namespace rt {
class Bitmap;
class Container;
}  // namespace rt

namespace kesra {

/// In pixels per frame.
struct ReelSpeeds {
  double acceleration = 0.2;
  double top = 9;
  /// At which a reel creeps up to its award. Above 2 it may pass it over.
  double end = 1.5;
};

/// The reels of a slot machine: they spin up together, and stop one after another on the icons that were won.
class OneArmBanditEffect : public rt::Object {
 public:
  /// `strip` has the icons from top to bottom. Each cell gets a reel, which brakes after its slowdown frame.
  OneArmBanditEffect(const rt::Ref<rt::Container>& graph, const rt::Ref<rt::Bitmap>& strip,
                     const std::vector<rt::Point>& cells, int iconCount, rt::Callback<> onComplete,
                     const std::vector<int>& slowdownFrames, ReelSpeeds speeds = {});

  /// One icon for each reel, from 0; one that the strip lacks is taken as the nearest that it has. The reels go on from
  /// where they stand, for as long as the graph is not disposed and this object is held.
  void start(const std::vector<int>& awards);

 private:
  struct Reel {
    rt::Ref<rt::Bitmap> picture;
    int slowdownFrame = 0;
    int award = 0;
    /// The strip's row at the top of the window.
    double position = 0;
    double braking = 0;
    bool done = true;
  };

  void step();
  /// True when the reel has come to rest.
  bool brake(Reel& reel) const;
  void turn(Reel& reel) const;

  rt::Weak<rt::Container> graph_;
  rt::Ref<rt::Bitmap> strip_;
  rt::Callback<> onComplete_;
  ReelSpeeds speeds_;
  int iconCount_;
  double iconHeight_;
  int frameCount_ = 0;
  double speed_ = 0;
  std::vector<Reel> reels_;
};

}  // namespace kesra
