#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Clock.h"

namespace rt {
class SoundChannel;
}

namespace kesra {

/// Fades of a sound that is playing.
class SoundEffect : public rt::Object {
 public:
  static rt::Ref<SoundEffect> getInstance();

  /// From that volume to the one that the channel has now.
  void tweenFrom(const rt::Ref<rt::SoundChannel>& channel, rt::Seconds time, double volume,
                 const rt::Callback<>& onComplete = {});
  void tweenTo(const rt::Ref<rt::SoundChannel>& channel, rt::Seconds time, double volume,
               const rt::Callback<>& onComplete = {});
};

}  // namespace kesra
