#pragma once

#include <SDL_mixer.h>

#include <array>
#include <future>

#include "runtime/host/AudioDevice.h"

namespace rt {

/// Plays through the machine's sound device. Files are decoded off the app's thread, since a piece of music
/// takes several frames to decode, and their samples are kept only while a voice plays them.
class SdlAudio : public AudioDevice {
 public:
  /// Null when the machine has no sound device.
  static std::unique_ptr<SdlAudio> open();
  ~SdlAudio() override;

  Voice start(File file, Playback playback) override;
  void setVolume(Voice voice, double volume) override;
  std::optional<double> position(Voice voice) override;
  void stop(Voice voice) override;

  /// Starts the voices whose files have been decoded. Call once per turn of the loop.
  void update();

 private:
  using Samples = std::shared_ptr<Mix_Chunk>;

  struct Slot {
    File file;
    Playback playback;
    std::shared_future<Samples> samples;
    Samples played;  // The samples from the start position on.
    bool started = false;
    std::uint64_t startTicks = 0;
  };

  SdlAudio();
  std::shared_future<Samples> samplesOf(const File& file) const;
  void begin(Voice voice);

  std::array<Slot, kVoices> slots_;
  std::vector<std::shared_future<Samples>> abandoned_;  // Dropping an unfinished decoding would wait for it.
  int frameBytes_ = 0;
  double framesPerMs_ = 0;
};

}  // namespace rt
