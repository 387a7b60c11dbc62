/*
 * Fades a channel's volume with a single tween on "volume": tweenFrom sets the channel to its
 * starting level and leaves the rest to tweenTo, which starts from whatever the channel holds.
 */
#include "world/effect/SoundEffect.h"

#include "runtime/core/App.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/tween/Tween.h"

namespace kesra {

rt::Ref<SoundEffect> SoundEffect::getInstance() { return &rt::instance<SoundEffect>(); }

void SoundEffect::tweenFrom(const rt::Ref<rt::SoundChannel>& channel, rt::Seconds time, double volume,
                            const rt::Callback<>& onComplete) {
  // Read before setVolume overwrites it: a channel at 0.8 that fades from 0 is set to 0, then
  // tweened back to 0.8.
  const double present = channel->volume();
  channel->setVolume(volume);
  tweenTo(channel, time, present, onComplete);
}

void SoundEffect::tweenTo(const rt::Ref<rt::SoundChannel>& channel, rt::Seconds time, double volume,
                          const rt::Callback<>& onComplete) {
  rt::tweenValue(channel, "volume", channel->volume(), volume, time, {channel, &rt::SoundChannel::setVolume},
                 {.onComplete = onComplete});
}

}  // namespace kesra
