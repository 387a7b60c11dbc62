#pragma once

#include <vector>

#include "runtime/sound/SoundChannel.h"

namespace rt {

/// Holds the channels that are playing, and notices their end. `rt::instance` holds it.
class SoundMixer : public Object {
 public:
  /// The pre-buffer of a stream that names none.
  static constexpr double kDefaultBufferMs = 1000;

  SoundMixer();

  /// Empty when all voices are taken.
  Ref<SoundChannel> openChannel(AudioDevice::Playback playback);
  /// Stops every sound of the app at once.
  void stopAll();

 private:
  void finishEndedChannels();
  void dropStoppedChannels();

  std::vector<Ref<SoundChannel>> channels_;
};

}  // namespace rt
