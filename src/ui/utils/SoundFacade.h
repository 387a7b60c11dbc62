#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Event.h"

namespace rt {
class Sound;
class SoundChannel;
}  // namespace rt

namespace kesra {

/// One streamed sound file and its channels. Passes on rt::SoundOpen, rt::Complete and rt::SoundComplete.
class SoundFacade : public rt::EventTarget {
 public:
  struct Options {
    bool autoLoad = true;
    bool autoPlay = true;
    /// May play as soon as the stream opens.
    bool streaming = true;
    /// The pre-buffer in milliseconds, cut to 60; negative for the mixer's default.
    double bufferTime = -1;
    bool loop = false;
    /// Without one the facade neither sets its channels' volume nor follows their playing.
    std::optional<double> volume = std::nullopt;
  };

  SoundFacade(std::string_view soundUrl, const Options& options);

  void load();
  /// Starts a channel `pos` milliseconds in, unless one plays and `newChannel` is not set. Before the stream is ready
  /// it starts nothing; auto-play will.
  void play(double pos = 0, bool loop = false, bool newChannel = false);
  /// Fades the current channel out, and still counts as playing. Before the stream is ready it cancels the auto-play.
  void stop();
  /// Stops every channel at once, and notes `pos` for `resume`.
  void _stop(double pos = 0);
  /// Only fades out, like `stop`.
  void pause() { stop(); }
  void resume() { play(pausePosition_, options_.loop); }
  /// Of the current channel, if there is one.
  void setVolume(double volume);

  const std::string& url() const { return url_; }
  double bufferTime() const { return options_.bufferTime; }
  bool isLoaded() const { return isLoaded_; }
  bool isError() const { return isError_; }
  bool isReadyToPlay() const { return isReadyToPlay_; }
  bool isPlaying() const { return isPlaying_; }
  bool isStreaming() const { return options_.streaming; }
  bool isPaused() const { return pausePosition_ > 0; }

 private:
  void onMade() override;
  void onOpen();
  void onComplete();
  void onError(const rt::DataEvent& error);
  void onChannelEnd();
  void autoPlay();

  std::string url_;
  Options options_;
  rt::Ref<rt::Sound> sound_;
  rt::Ref<rt::SoundChannel> channel_;
  std::vector<rt::Ref<rt::SoundChannel>> scList_;
  double pausePosition_ = 0;
  bool isLoaded_ = false, isError_ = false, isReadyToPlay_ = false, isPlaying_ = false;
  bool autoPlayCancelled_ = false;
};

}  // namespace kesra
