#pragma once

#include <optional>

#include "runtime/core/Event.h"
#include "runtime/host/AudioDevice.h"

namespace rt {

/// A channel has played to its end. Not sent for one that was stopped.
inline constexpr EventType<> SoundComplete{"soundComplete"};

/// One playing of a Sound. It plays on without a handle.
class SoundChannel : public EventTarget {
 public:
  explicit SoundChannel(AudioDevice::Playback playback);

  /// 0 to 1.
  double volume() const { return playback_.volume; }
  void setVolume(double volume);
  /// Milliseconds into the sound; after a stop, where it stopped.
  double position() const;
  bool isPlaying() const { return playing_; }
  void stop();

 private:
  friend class Sound;
  friend class SoundMixer;

  /// Called once the sound's file is there.
  void begin(AudioDevice::File file);
  bool hasRunOut() const;

  AudioDevice::Playback playback_;
  std::optional<AudioDevice::Voice> voice_;
  double restingPosition_;
  bool playing_ = true;
};

}  // namespace rt
