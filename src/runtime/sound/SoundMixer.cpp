/*
 * Limits the channels to the device's voices and, late in each frame, ends those that have played
 * out.
 */
#include "runtime/sound/SoundMixer.h"

#include "runtime/core/App.h"

namespace rt {

SoundMixer::SoundMixer() {
  App::current().onFrame(FramePhase::Late, {this, &SoundMixer::finishEndedChannels});
  App::current().atExit({this, &SoundMixer::stopAll});
}

Ref<SoundChannel> SoundMixer::openChannel(AudioDevice::Playback playback) {
  // Frees the places of stopped channels before counting.
  dropStoppedChannels();
  if (std::ssize(channels_) >= AudioDevice::kVoices) return nullptr;
  return channels_.emplace_back(make<SoundChannel>(playback));
}

void SoundMixer::stopAll() {
  for (const auto& channel : std::exchange(channels_, {})) channel->stop();
}

void SoundMixer::finishEndedChannels() {
  // Walks a copy, because a SoundComplete listener may open a channel and so change channels_;
  // stop() precedes the event to free the place.
  for (const auto& channel : std::vector(channels_)) {
    if (!channel->hasRunOut()) continue;
    channel->stop();
    channel->emit(SoundComplete);
  }
  dropStoppedChannels();
}

void SoundMixer::dropStoppedChannels() {
  std::erase_if(channels_, [](const auto& channel) { return !channel->isPlaying(); });
}

}  // namespace rt
