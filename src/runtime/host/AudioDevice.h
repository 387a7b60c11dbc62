#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

/// The host's loudspeaker: plays several sound files at once, each on a voice of its own.
class AudioDevice {
 public:
  /// The bytes of a sound file (MP3, WAV or Ogg).
  using File = std::shared_ptr<const std::vector<std::uint8_t>>;
  using Voice = int;

  static constexpr int kVoices = 32;

  struct Playback {
    double startMs = 0;  ///< Every repeat starts here too.
    int times = 1;
    double volume = 1;
  };

  virtual ~AudioDevice() = default;

  /// At most kVoices may be started and not yet stopped. A file that cannot be decoded ends at once.
  virtual Voice start(File file, Playback playback) = 0;
  virtual void setVolume(Voice voice, double volume) = 0;
  /// Milliseconds into the file; nothing once the voice has ended.
  virtual std::optional<double> position(Voice voice) = 0;
  /// Gives the voice back, whether it has ended or not.
  virtual void stop(Voice voice) = 0;
};

}  // namespace rt
