/*
 * Plays each voice on the SDL_mixer channel of the same number. A call to start takes a free slot,
 * one with no file, and has the file decoded on another thread; update later begins the voices
 * whose samples are ready, and stop empties the slot again. The decoding task touches no slot and
 * works from its own copy of the File.
 */
#include "runtime/host/desktop/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/Error.h"

namespace rt {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;

bool isDecoded(const std::shared_future<std::shared_ptr<Mix_Chunk>>& samples) {
  return samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferFrames) == 0) {
    return std::unique_ptr<SdlAudio>(new SdlAudio);
  }
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

SdlAudio::SdlAudio() {
  Mix_AllocateChannels(kVoices);
  int rate = 0;
  int speakers = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &speakers);
  frameBytes_ = speakers * SDL_AUDIO_BITSIZE(format) / 8;
  framesPerMs_ = rate / 1000.0;
}

SdlAudio::~SdlAudio() {
  // The mixer must stop reading before the samples go. Dropping the last future of a std::async
  // task waits for it, so no decoding is still running when the mixer closes.
  Mix_HaltChannel(-1);
  slots_.fill({});
  abandoned_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice SdlAudio::start(File file, Playback playback) {
  const auto slot = std::ranges::find(slots_, File(), &Slot::file);
  if (slot == slots_.end()) throw RangeError("no free voice");
  // Looked up before the slot gets its file, or the search could find this very slot and hand back
  // its empty future.
  slot->samples = samplesOf(file);
  slot->file = std::move(file);
  slot->playback = playback;
  return static_cast<Voice>(slot - slots_.begin());
}

std::shared_future<SdlAudio::Samples> SdlAudio::samplesOf(const File& file) const {
  if (const auto same = std::ranges::find(slots_, file, &Slot::file); same != slots_.end()) return same->samples;
  return std::async(std::launch::async, [file] {
    return Samples(Mix_LoadWAV_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1), Mix_FreeChunk);
  });
}

void SdlAudio::update() {
  std::erase_if(abandoned_, isDecoded);
  for (Voice voice = 0; voice < kVoices; ++voice) {
    const Slot& slot = slots_[voice];
    if (slot.file && !slot.started && isDecoded(slot.samples)) begin(voice);
  }
}

void SdlAudio::begin(Voice voice) {
  Slot& slot = slots_.at(voice);
  // Set even when there is nothing to play, so that update does not try again and position reports
  // the voice as ended.
  slot.started = true;
  const Samples& samples = slot.samples.get();
  // Skips whole frames so that the speakers' samples stay paired: with 4-byte frames at 44.1 per
  // millisecond, 1.5 ms becomes 66 frames, or 264 bytes.
  const double skipped = std::floor(slot.playback.startMs * framesPerMs_) * frameBytes_;
  if (!samples || skipped >= samples->alen) return;

  const auto offset = static_cast<Uint32>(skipped);
  // Mix_QuickLoad_RAW copies nothing, so slot.samples must live as long as slot.played.
  slot.played = Samples(Mix_QuickLoad_RAW(samples->abuf + offset, samples->alen - offset), Mix_FreeChunk);
  slot.startTicks = SDL_GetTicks64();
  setVolume(voice, slot.playback.volume);
  // The mixer counts repeats after the first playing: 1 becomes 0, and 0 becomes -1, which repeats
  // without end.
  Mix_PlayChannel(voice, slot.played.get(), slot.playback.times - 1);
}

void SdlAudio::setVolume(Voice voice, double volume) {
  slots_.at(voice).playback.volume = volume;
  Mix_Volume(voice, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

std::optional<double> SdlAudio::position(Voice voice) {
  const Slot& slot = slots_.at(voice);
  if (slot.file && !slot.started) return slot.playback.startMs;
  if (!slot.played || !Mix_Playing(voice)) return std::nullopt;
  const double lengthMs = slot.played->alen / (frameBytes_ * framesPerMs_);
  // Each repeat begins at startMs again: from 500, with 2000 ms to play and 4500 elapsed, the
  // position is 1000.
  return slot.playback.startMs + std::fmod(static_cast<double>(SDL_GetTicks64() - slot.startTicks), lengthMs);
}

void SdlAudio::stop(Voice voice) {
  Slot& slot = slots_.at(voice);
  Mix_HaltChannel(voice);
  if (slot.file && !slot.started) abandoned_.push_back(slot.samples);
  slot = {};
}

}  // namespace rt
