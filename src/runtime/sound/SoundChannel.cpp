/*
 * Plays one file on one voice, keeping the settings until begin() gets that voice from the host.
 */
#include "runtime/sound/SoundChannel.h"

#include <algorithm>

#include "runtime/core/App.h"
#include "runtime/host/Host.h"

namespace rt {

// Brings the settings into range: 0 times becomes 1, and a negative or NaN start becomes 0.
SoundChannel::SoundChannel(AudioDevice::Playback playback)
    : playback_{playback.startMs > 0 ? playback.startMs : 0, std::max(playback.times, 1)},
      restingPosition_(playback_.startMs) {
  setVolume(playback.volume);
}

void SoundChannel::setVolume(double volume) {
  playback_.volume = volume > 0 ? std::min(volume, 1.0) : 0;
  if (voice_) host().audio().setVolume(*voice_, playback_.volume);
}

double SoundChannel::position() const {
  return voice_ ? host().audio().position(*voice_).value_or(restingPosition_) : restingPosition_;
}

void SoundChannel::stop() {
  // Must come first, since position() asks the voice that is given up below.
  restingPosition_ = position();
  playing_ = false;
  if (voice_) host().audio().stop(*std::exchange(voice_, std::nullopt));
}

void SoundChannel::begin(AudioDevice::File file) {
  if (playing_) voice_ = host().audio().start(std::move(file), playback_);
}

// A channel still waiting for its file has no voice, and so has not run out.
bool SoundChannel::hasRunOut() const { return voice_ && !host().audio().position(*voice_); }

}  // namespace rt
