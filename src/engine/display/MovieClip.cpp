/*
 * Plays an animation from a texture list or a library symbol, over one table of frames with start
 * and end times. Each switch of content goes through restart, which rebuilds that table and
 * rewinds the clip. advanceTime moves currentTime_ along the table, shows just the frame it lands
 * on, and runs the scripts of the frames it passed. Scripts and the completion listener may call
 * back into the clip, so an advance compares takeovers_ before and after them and gives up when it
 * has changed.
 */
#include "engine/display/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/display/ValtekBitmap.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/art/ArtClip.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Text.h"
#include "runtime/sound/Sound.h"

namespace kesra {
namespace {

constexpr std::string_view kSymbolPrefix = "valtek_";
constexpr const char* kInvalidFrame = "Invalid frame id";

/// A frame's duration at a rate of 0: as near to the largest number as still lets durations be added and scaled back.
constexpr double kEndlessDuration = std::numeric_limits<double>::max() / 0x1p32;

// At a rate of 24 a frame lasts 1/24 of a second. A negative rate counts as 0, so no duration
// comes out negative.
double frameDurationAt(double rate) { return rate > 0 ? 1 / rate : kEndlessDuration; }

}  // namespace

struct MovieClip::Script {
  FrameScript call;
  bool running = false;
};

MovieClip::MovieClip(TextureList textures, int rate, rt::Ref<TextureAtlas> atlas)
    : source_(textures), atlas_(std::move(atlas)), rate_(rate), defaultDuration_(frameDurationAt(rate)) {}

void MovieClip::onMade() {
  if (!source_.empty()) playTextures(source_);
}

std::string MovieClip::nodeNameOf(std::string_view name) { return rt::text::replaceFirst(name, kSymbolPrefix, ""); }

// "run" becomes "valtek_run", while a name with "valtek" anywhere in it stays as it is, so a
// second pass adds no second prefix.
std::string MovieClip::symbolNameOf(std::string_view name) {
  return std::string(rt::text::contains(name, "valtek") ? "" : kSymbolPrefix).append(name);
}

// Content

void MovieClip::setOriginalMovieClip(rt::Ref<rt::ArtLibrary> library, std::string_view name, int rate) {
  if (disposed_) return;
  library_ = std::move(library);
  // The holder is made once and kept for later symbols. It takes up an offset that was set before
  // it existed.
  if (!symbolHolder_) {
    symbolHolder_ = rt::make<Sprite>();
    symbolHolder_->setPosition(offset_);
    addChild(symbolHolder_);
  }
  updateMCByNodeName(name, rate);
}

void MovieClip::updateMCByNodeName(std::string_view name, int rate) {
  if (disposed_) return;
  // Once a library is set, later switches look there and no longer in the atlas.
  if (library_) {
    rate_ = rate;
    playSymbol(symbolNameOf(name));
    return;
  }
  // The lookup comes before anything is changed, so an exception from it leaves the clip as it
  // was.
  const TextureList textures = atlas_->getTexturesByNodeName(nodeNameOf(name));
  rate_ = rate;
  source_.dispose();
  playTextures(textures);
}

void MovieClip::playTextures(const TextureList& textures) {
  source_ = textures;
  // This sizes frames_, which the loop below fills by index.
  restart(textures.size());
  for (int index = 0; index < textures.size(); ++index) frames_[index].texture = textures[index];
  setTexture(textures[0]);
}

void MovieClip::playSymbol(std::string_view name) {
  symbolHolder_->removeChildren();
  // Emptied before the new symbol is made: if instantiate throws, showPicture finds no symbol
  // instead of the one just removed.
  symbol_.reset();
  symbol_ = library_->instantiate(name);
  // A symbol's frames count from 1 and the clip's from 0, so showPicture adds 1.
  symbol_->gotoAndStop(1);
  symbolHolder_->addChild(symbol_);
  restart(symbol_->totalFrames());
}

// Callers set rate_ first, because the frame durations are taken from it here. Pausing or turning
// off the loop does not outlast a switch.
void MovieClip::restart(int frameCount) {
  ++takeovers_;
  defaultDuration_ = frameDurationAt(rate_);
  loop_ = playing_ = true;
  currentTime_ = 0;
  currentFrame_ = 0;
  scripts_.clear();
  frames_.assign(frameCount, {nullptr, nullptr, defaultDuration_});
  updateStartTimes();
}

// Frames

int MovieClip::checkedIndex(int index) const {
  if (index < 0 || index >= numFrames()) throw rt::RangeError(kInvalidFrame);
  return index;
}

void MovieClip::updateStartTimes() {
  double time = 0;
  for (Frame& frame : frames_) {
    frame.start = time;
    time = frame.end();
  }
}

double MovieClip::totalTime() const { return frames_.empty() ? 0 : frames_.back().end(); }

void MovieClip::addFrame(rt::Ref<Texture> texture, rt::Ref<rt::Sound> sound, double duration) {
  addFrameAt(numFrames(), std::move(texture), std::move(sound), duration);
}

void MovieClip::addFrameAt(int index, rt::Ref<Texture> texture, rt::Ref<rt::Sound> sound, double duration) {
  // An index equal to the number of frames is allowed here, since it appends; checkedIndex would
  // refuse it.
  if (index < 0 || index > numFrames()) throw rt::RangeError(kInvalidFrame);
  frames_.insert(frames_.begin() + index,
                 {std::move(texture), std::move(sound), duration >= 0 ? duration : defaultDuration_});
  updateStartTimes();
}

void MovieClip::removeFrameAt(int index) {
  checkedIndex(index);
  if (numFrames() == 1) throw rt::Error("Movie clip must not be empty");
  frames_.erase(frames_.begin() + index);
  updateStartTimes();
  currentFrame_ = std::min(currentFrame_, lastFrame());
}

rt::Ref<Texture> MovieClip::getFrameTexture(int index) const { return frames_[checkedIndex(index)].texture; }

void MovieClip::setFrameTexture(int index, rt::Ref<Texture> texture) {
  frames_[checkedIndex(index)].texture = std::move(texture);
}

rt::Ref<rt::Sound> MovieClip::getFrameSound(int index) const { return frames_[checkedIndex(index)].sound; }

void MovieClip::setFrameSound(int index, rt::Ref<rt::Sound> sound) {
  frames_[checkedIndex(index)].sound = std::move(sound);
}

double MovieClip::getFrameDuration(int index) const { return frames_[checkedIndex(index)].duration; }

void MovieClip::setFrameDuration(int index, double duration) {
  frames_[checkedIndex(index)].duration = duration >= 0 ? duration : defaultDuration_;
  updateStartTimes();
}

void MovieClip::setFrameScript(int index, FrameScript script) {
  scripts_[checkedIndex(index)] = std::make_shared<Script>(Script{std::move(script)});
}

// Playing

void MovieClip::stop() { gotoAndStop(lastFrame()); }

void MovieClip::gotoAndStop(int frame) {
  // Cleared before the frame's script runs, so a script that calls play has the last word.
  // gotoAndPlay sets the flag afterwards, and so overrides a pause made by the script.
  playing_ = false;
  setCurrentFrame(frame);
}

void MovieClip::gotoAndPlay(int frame) {
  if (frames_.empty()) return;
  setCurrentFrame(frame);
  playing_ = true;
}

void MovieClip::setCurrentFrame(int frame) {
  if (frames_.empty()) return;
  ++takeovers_;
  currentFrame_ = std::clamp(frame, 0, lastFrame());
  currentTime_ = frames_[currentFrame_].start;
  showPicture();
  runScriptAndSound();
}

// A clip that does not loop keeps playing_ set when it reaches its end, so the time has to be
// checked as well.
bool MovieClip::isPlaying() const { return playing_ && (loop_ || currentTime_ < totalTime()); }

void MovieClip::setFps(double rate) {
  const double former = std::exchange(defaultDuration_, frameDurationAt(rate));
  if (frames_.empty()) return;
  const bool atEnd = currentTime_ == totalTime();
  // Dividing first matters when the rate goes from 0 to 0: the product of two endless durations
  // would overflow.
  for (Frame& frame : frames_) frame.duration = frame.duration / former * defaultDuration_;
  updateStartTimes();

  // The end is assigned exactly, because advanceTime recognises it with ==, which a rounded result
  // could miss. In mid-clip, going from 10 to 20 frames a second turns a time of 0.2 into 0.1.
  currentTime_ = atEnd ? totalTime() : currentTime_ / former * defaultDuration_;
}

void MovieClip::setDisabled(bool disabled) {
  disabled_ = disabled;
  if (disabled) {
    gotoAndStop(0);
    stop();
  } else {
    play();
  }
}

void MovieClip::advanceTime(double seconds) {
  if (disposed_ && playing_) throw DisposedError();
  // The negated comparison also turns away NaN. With a total time of 0 the loop below would have
  // no time to use up.
  if (!playing_ || !(seconds > 0) || totalTime() == 0) return;

  Passage passage{currentFrame_};
  // Leaving the rest position counts as one step, from the last frame round to frame 0, so frame 0
  // is shown and its script runs even if the time stays within it.
  if (currentTime_ == totalTime()) {
    if (!loop_) return;
    // It rested at its end, and loops again.
    passage.steps = numFrames() - std::exchange(currentFrame_, 0);
    currentTime_ = 0;
  }

  currentTime_ += seconds;
  // With four frames of 0.1, a time of 0.35 and an advance of 0.1, the last frame is passed at
  // 0.45 and the clip goes on in frame 0 at 0.05, so the surplus is not lost.
  while (currentTime_ >= frames_[currentFrame_].end()) {
    if (currentFrame_ < lastFrame()) {
      ++currentFrame_;
    } else if (!announceEnd(passage)) {
      return;
    } else if (playing_ && loop_ && totalTime() > 0) {
      currentTime_ -= totalTime();
      currentFrame_ = 0;
    } else {
      restAtEnd();
      break;
    }
    ++passage.steps;
  }

  // No frame was entered, so neither picture nor script is repeated. Otherwise the frames passed
  // over get their scripts only, and the one landed on gets its sound too.
  if (passage.steps == 0) return;
  showPicture();
  if (runPassedScripts(passage, passage.steps - 1)) runScriptAndSound();
}

// When looping, the last frame's script runs before the event. Otherwise it is held back for
// advanceTime, which runs it with its sound once the clip rests.
bool MovieClip::announceEnd(Passage& passage) {
  if (!hasListener(FZEvent::MOVIE_COMPLETED)) return true;
  // The listener may switch the clip, so the frames left behind get their turn first.
  if (!runPassedScripts(passage, loop_ ? passage.steps : passage.steps - 1)) return false;

  const unsigned takeovers = takeovers_;
  dispatch(FZEvent(FZEvent::MOVIE_COMPLETED));
  // A plain pause by the listener is no takeover: advanceTime then sees playing_ cleared and rests
  // the clip itself.
  if (takeovers == takeovers_) return true;
  if (!playing_ && !frames_.empty()) restAtEnd();
  return false;
}

// Runs the scripts of the first count steps, at most the latest round of them. With four frames,
// from 1, steps 10 and count 9, it runs steps 7 to 9, which are frames 0, 1 and 2. Frame 3, where
// step 10 lands, is left to the caller, and the passage becomes one step from frame 2.
bool MovieClip::runPassedScripts(Passage& passage, int count) {
  if (count <= 0) return true;
  const unsigned takeovers = takeovers_;
  // However many passes a stall spans, each script runs once.
  const int frames = std::min(count, numFrames() - (count < passage.steps ? 1 : 0));
  for (int step = count - frames + 1; step <= count; ++step) {
    runScript((passage.from + step) % numFrames());
    if (takeovers != takeovers_) return false;
  }
  passage = {(passage.from + count) % numFrames(), passage.steps - count};
  return true;
}

void MovieClip::restAtEnd() {
  // Exactly the total time is the mark of a finished clip that isPlaying, advanceTime and setFps
  // test for.
  currentTime_ = totalTime();
  currentFrame_ = lastFrame();
  showPicture();
}

void MovieClip::showPicture() {
  if (!library_) {
    setTexture(frames_[currentFrame_].texture);
  } else if (symbol_) {
    symbol_->gotoAndStop(currentFrame_ + 1);
  }
}

void MovieClip::runScriptAndSound() {
  // Fetched before the script, which may switch or dispose the clip and so replace the frame
  // table.
  const rt::Ref<rt::Sound> sound = frames_[currentFrame_].sound;
  runScript(currentFrame_);
  if (sound) sound->play();
}

void MovieClip::runScript(int frame) {
  const auto found = scripts_.find(frame);
  // A script on the last frame that stops the clip would otherwise call itself without end.
  if (found == scripts_.end() || found->second->running) return;

  // This second owner keeps the script alive while it runs, even if it replaces itself or clears
  // scripts_ by a switch.
  const std::shared_ptr<Script> script = found->second;
  script->running = true;
  try {
    script->call(this);
  } catch (...) {
    // Left set, the flag would keep this script from ever running again.
    script->running = false;
    throw;
  }
  script->running = false;
}

// Display

void MovieClip::setTexture(const rt::Ref<Texture>& texture) {
  if (texture == texture_ || disposed_) return;
  texture_ = texture;
  if (!picture_) {
    picture_ = rt::make<ValtekBitmap>();
    addChild(picture_);
  }
  if (!texture) {
    picture_->setBitmap(nullptr);
    return;
  }
  const rt::Rect trim = texture->frame();
  // The trim counts as a shift to the right and down whatever its sign: a frame x of -3 with an
  // offset of 10 puts the picture at 13.
  picture_->setPosition(std::abs(trim.x) + offset_.x, std::abs(trim.y) + offset_.y);
  texture->showIn(*picture_);
}

rt::Ref<rt::Bitmap> MovieClip::bitmapData() const { return texture_ ? texture_->bitmapData() : nullptr; }

void MovieClip::setOffsetX(double offset) {
  offset_.x = offset;
  if (symbolHolder_) symbolHolder_->setX(offset);
  if (picture_) picture_->setX(picture_->x() + offset);
}

void MovieClip::setOffsetY(double offset) {
  offset_.y = offset;
  if (symbolHolder_) symbolHolder_->setY(offset);
  if (picture_) picture_->setY(picture_->y() + offset);
}

rt::Ref<Graph> MovieClip::makeClone() const {
  return rt::make<MovieClip>(library_ ? TextureList() : source_, rate_, atlas_);
}

void MovieClip::dispose() {
  // Tells an advance whose script or listener called this to stop before it reaches for the
  // emptied frames.
  ++takeovers_;
  disposed_ = true;
  scripts_.clear();
  source_.dispose();
  frames_.clear();
  atlas_.reset();
  texture_.reset();
  library_.reset();
  symbol_.reset();
  // The field is emptied along with the detaching, so a repeated dispose finds nothing to detach.
  if (const auto picture = std::exchange(picture_, nullptr)) picture->detach();
  if (const auto holder = std::exchange(symbolHolder_, nullptr)) holder->detach();
  Graph::dispose();
}

}  // namespace kesra
