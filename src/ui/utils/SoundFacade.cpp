/*
 * Loads one sound file and starts it by itself once enough has arrived: when the stream opens if
 * streaming, otherwise when loading completes. Every start goes through play, which records the
 * newest channel as the current one and keeps the others in a list. Fading out touches the current
 * channel alone, while _stop ends them all.
 */
#include "ui/utils/SoundFacade.h"

#include <algorithm>
#include <limits>

#include "engine/utils/ValtekDebug.h"
#include "runtime/codec/Url.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/tween/Tween.h"
#include "ui/utils/SoundManager.h"

namespace kesra {

SoundFacade::SoundFacade(std::string_view soundUrl, const Options& options)
    : url_(rt::text::replaceFirst(soundUrl, ".mp3", ".mp3.dat")), options_(options) {
  options_.bufferTime = std::min(options.bufferTime < 0 ? rt::SoundMixer::kDefaultBufferMs : options.bufferTime, 60.0);
}

void SoundFacade::onMade() {
  if (options_.autoLoad) load();
}

void SoundFacade::load() {
  if (isPlaying_) {
    stop();
    sound_->close();
    pausePosition_ = 0;
  }
  isLoaded_ = isError_ = autoPlayCancelled_ = false;
  // Detaches from the previous sound, so its late events cannot alter the flags of the new load.
  if (sound_) sound_->offAll(this);
  sound_ = rt::make<rt::Sound>();
  sound_->on(rt::SoundOpen, {this, &SoundFacade::onOpen});
  sound_->on(rt::Complete, {this, &SoundFacade::onComplete});
  sound_->on(rt::SoundError, {this, &SoundFacade::onError});
  sound_->load(url_);
}

void SoundFacade::play(double pos, bool loop, bool newChannel) {
  autoPlayCancelled_ = false;
  // With a volume set, this also keeps onComplete from starting a second channel while the one
  // begun in onOpen still plays.
  if ((isPlaying_ && !newChannel) || !isReadyToPlay_) return;
  const auto started = sound_->play(pos, loop ? std::numeric_limits<int>::max() : 1);
  if (!started) return;
  channel_ = started;
  // Drops channels that have ended, so repeated effects do not make the list grow.
  std::erase_if(scList_, [](const auto& channel) { return !channel->isPlaying(); });
  scList_.push_back(started);
  if (!options_.volume) return;
  // Effects start at the music's volume too: callers always set the two together.
  started->setVolume(SoundManager::instance()->m_stBgm);
  started->on(rt::SoundComplete, {this, &SoundFacade::onChannelEnd});
  isPlaying_ = true;
}

void SoundFacade::stop() {
  // Loading cannot be faded, so the flag holds back the start that onOpen or onComplete would
  // make. The next play or load clears it.
  if (!isLoaded_) autoPlayCancelled_ = true;
  if (!channel_ || !channel_->isPlaying()) return;
  rt::tweenValue(channel_, "volume", channel_->volume(), 0, 3s, {channel_, &rt::SoundChannel::setVolume},
                 {.onComplete = {channel_, &rt::SoundChannel::stop}});
}

void SoundFacade::_stop(double pos) {
  if (isPlaying_) {
    pausePosition_ = pos;
    // The list is emptied before the first channel is stopped.
    for (const auto& channel : std::exchange(scList_, {})) channel->stop();
    isPlaying_ = false;
  }
  // A stream still loading is closed as well, and nothing can play until it opens again. After an
  // error there is no close call.
  if (sound_ && options_.streaming && !isLoaded_) {
    if (!isError_) sound_->close();
    isReadyToPlay_ = false;
  }
}

void SoundFacade::setVolume(double volume) {
  // Without a channel the value is not even stored; play takes its volume from the manager.
  if (!channel_) return;
  options_.volume = volume;
  channel_->setVolume(volume);
}

void SoundFacade::onOpen() {
  if (options_.streaming) {
    isReadyToPlay_ = true;
    autoPlay();
  }
  emit(rt::SoundOpen);
}

void SoundFacade::onComplete() {
  isReadyToPlay_ = isLoaded_ = true;
  autoPlay();
  emit(rt::Complete);
}

void SoundFacade::autoPlay() {
  if (options_.autoPlay && !autoPlayCancelled_) play(0, options_.loop);
}

void SoundFacade::onError(const rt::DataEvent& error) {
  // Only web addresses may be fetched; any other was refused, not tried.
  const char* kind = rt::url::isWeb(url_) ? "SoundFacade.onIOError: " : "SoundFacade.onSecurityError: ";
  ValtekDebug::log(kind + rt::toText(error.data));
  rt::reportMissing("file", url_);
  isError_ = true;
}

void SoundFacade::onChannelEnd() {
  // Having played to its end, the sound resumes from the beginning.
  pausePosition_ = 0;
  isPlaying_ = false;
  emit(rt::SoundComplete);
}

}  // namespace kesra
