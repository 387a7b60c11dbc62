#pragma once

#include <string_view>
#include <vector>

#include "runtime/io/Http.h"
#include "runtime/sound/SoundChannel.h"

namespace rt {

/// The first bytes of a sound have come: it may be played from now on.
inline constexpr EventType<> SoundOpen{"open"};
/// A sound could not be fetched. The data is the reason, as text.
inline constexpr EventType<DataEvent> SoundError{"ioError"};

/// A sound file that is fetched from an address and may be played, also several times at once, while it still loads.
/// Raises SoundOpen and then Complete, or SoundError.
class Sound : public EventTarget {
 public:
  /// Replaces whatever was loaded before.
  void load(std::string_view address);
  /// Gives up an unfinished load, and stops the channels that wait for it.
  void close();
  bool isLoaded() const { return file_ != nullptr; }

  /// Plays `times` times (at least once), each from `startMs`. A channel started during the load becomes audible
  /// when the file is whole. Empty when the sound is neither loaded nor loading, or when no voice is free.
  Ref<SoundChannel> play(double startMs = 0, int times = 1, double volume = 1);

 private:
  void announceOpen();
  void onResponse(http::Response& response);

  http::RequestId request_ = http::RequestId::None;
  bool opened_ = false;
  AudioDevice::File file_;
  std::vector<Ref<SoundChannel>> waiting_;
};

}  // namespace rt
