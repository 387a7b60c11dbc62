#pragma once

#include <map>

#include "runtime/host/AudioDevice.h"

namespace rt {

class Host;

/// Plays nothing, but for as long as the file lasts on the host's clock, so that sounds still end.
class SilentAudio : public AudioDevice {
 public:
  struct Playing {
    Playback playback;
    double startedAtMs = 0;
    double lengthMs = 0;  ///< Of one repeat.
  };

  explicit SilentAudio(const Host& clock) : clock_(clock) {}

  const std::map<Voice, Playing>& voices() const { return voices_; }

  Voice start(File file, Playback playback) override;
  void setVolume(Voice voice, double volume) override { voices_.at(voice).playback.volume = volume; }
  std::optional<double> position(Voice voice) override;
  void stop(Voice voice) override { voices_.erase(voice); }

 private:
  const Host& clock_;
  std::map<Voice, Playing> voices_;
  Voice nextVoice_ = 0;
};

}  // namespace rt
