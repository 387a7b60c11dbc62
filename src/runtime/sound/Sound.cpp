/*
 * Fetches a sound and feeds the channels that play it. play() gives out a channel at once; during
 * a load it waits in waiting_ until onResponse() passes the whole file to it, and close() or a
 * failure stops it instead.
 */
#include "runtime/sound/Sound.h"

#include "runtime/core/App.h"
#include "runtime/sound/SoundMixer.h"

namespace rt {

void Sound::load(std::string_view address) {
  close();
  file_.reset();
  opened_ = false;
  const auto onProgress = [this](double loaded) {
    if (loaded > 0) announceOpen();
  };
  request_ = http::get(address, {this, &Sound::onResponse}, {this, onProgress});
}

void Sound::close() {
  http::cancel(std::exchange(request_, http::RequestId::None));
  for (const auto& channel : std::exchange(waiting_, {})) channel->stop();
}

Ref<SoundChannel> Sound::play(double startMs, int times, double volume) {
  if (!file_ && request_ == http::RequestId::None) return nullptr;
  const Ref<SoundChannel> channel = instance<SoundMixer>().openChannel({startMs, times, volume});
  if (!channel) return nullptr;
  if (file_) {
    channel->begin(file_);
  } else {
    waiting_.push_back(channel);
  }
  return channel;
}

void Sound::announceOpen() {
  // Marked before the event, so that progress and response together raise it once per load.
  if (!std::exchange(opened_, true)) emit(SoundOpen);
}

void Sound::onResponse(http::Response& response) {
  if (!response.ok()) {
    // Comes before the event, so that a listener may call load() again without having it undone.
    close();
    dispatch(DataEvent(SoundError, response.error));
    return;
  }
  const http::RequestId answered = request_;
  announceOpen();
  if (request_ != answered) return;  // A listener closed the sound, or gave it another address.

  request_ = http::RequestId::None;
  file_ = std::make_shared<const Bytes>(std::move(response.body));
  for (const auto& channel : std::exchange(waiting_, {})) channel->begin(file_);
  emit(Complete);
}

}  // namespace rt
