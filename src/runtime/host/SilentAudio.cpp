/*
 * Times each voice by the host's clock instead of decoding it: start() stores the moment and an
 * estimated length, and position() works out the rest at each query.
 */
#include "runtime/host/SilentAudio.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "runtime/core/Value.h"
#include "runtime/host/Host.h"

namespace rt {
namespace {

/// Exact for plain WAV. Compressed files are taken to hold 128 kbit/s, which is near enough when nobody listens.
double estimatedLengthMs(const Bytes& file) {
  constexpr std::size_t kWavHeaderSize = 44;
  constexpr std::size_t kWavByteRateOffset = 28;
  constexpr double kCompressedBytesPerMs = 16;

  if (file.size() < kWavHeaderSize || !asText(file).starts_with("RIFF")) return file.size() / kCompressedBytesPerMs;
  double bytesPerSecond = 0;
  // The rate is stored lowest byte first, so the loop runs from the highest down. At 176,400 bytes
  // a second, a file of 176,444 bytes lasts 1000 ms.
  for (int i = 3; i >= 0; --i) bytesPerSecond = bytesPerSecond * 256 + file[kWavByteRateOffset + i];
  return bytesPerSecond > 0 ? (file.size() - kWavHeaderSize) * 1000.0 / bytesPerSecond : 0;
}

}  // namespace

AudioDevice::Voice SilentAudio::start(File file, Playback playback) {
  voices_[nextVoice_] = {playback, clock_.elapsedMs(), std::max(estimatedLengthMs(*file) - playback.startMs, 0.0)};
  return nextVoice_++;
}

std::optional<double> SilentAudio::position(Voice voice) {
  const Playing& playing = voices_.at(voice);
  const double elapsed = clock_.elapsedMs() - playing.startedAtMs;
  // A length of 0 ends here, before fmod would divide by it. With startMs 1000, lengthMs 4000 and
  // two repeats, 5000 ms elapsed gives 2000, and 8000 ends the voice.
  if (elapsed >= playing.lengthMs * playing.playback.times) return std::nullopt;
  return playing.playback.startMs + std::fmod(elapsed, playing.lengthMs);
}

}  // namespace rt
