#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/IAnimatable.h"
#include "engine/display/EngineEvents.h"
#include "engine/display/Graph.h"
#include "engine/textures/TextureList.h"

namespace rt {
class ArtClip;
class ArtLibrary;
class Bitmap;
class Sound;
}  // namespace rt

namespace kesra {

class TextureAtlas;
class ValtekBitmap;

/// A frame animation: a list of textures, or in symbol mode the frames of an art library's symbol. Frames count
/// from 0. It moves only while it is on the animation clock, where whoever shows it puts it.
class MovieClip : public Graph, public IAnimatable {
 public:
  using FrameScript = rt::Callback<void(const rt::Ref<MovieClip>&)>;

  /// A node switch or `dispose` empties the list.
  explicit MovieClip(TextureList textures = {}, int rate = 24, rt::Ref<TextureAtlas> atlas = nullptr);

  /// An animation's name as an atlas's nodes have it, and as a library's symbols have it.
  static std::string nodeNameOf(std::string_view name);
  static std::string symbolNameOf(std::string_view name);

  // Content

  /// Switches to symbol mode.
  void setOriginalMovieClip(rt::Ref<rt::ArtLibrary> library, std::string_view name, int rate = 24);
  /// Plays another node or symbol from its start, looping, without the former scripts and sounds. Throws when there
  /// is none of that name.
  void updateMCByNodeName(std::string_view name, int rate = 24);
  const rt::Ref<TextureAtlas>& textureAtlas() const { return atlas_; }

  // Frames. An index outside the clip throws; a negative duration means the default one.

  void addFrame(rt::Ref<Texture> texture, rt::Ref<rt::Sound> sound = nullptr, double duration = -1);
  void addFrameAt(int index, rt::Ref<Texture> texture, rt::Ref<rt::Sound> sound = nullptr, double duration = -1);
  /// Scripts stay at their indexes.
  void removeFrameAt(int index);
  rt::Ref<Texture> getFrameTexture(int index) const;
  void setFrameTexture(int index, rt::Ref<Texture> texture);
  rt::Ref<rt::Sound> getFrameSound(int index) const;
  void setFrameSound(int index, rt::Ref<rt::Sound> sound);
  double getFrameDuration(int index) const;
  void setFrameDuration(int index, double duration);
  /// The script runs whenever its frame is shown or passed over, but never from within itself.
  void setFrameScript(int index, FrameScript script);
  int numFrames() const { return static_cast<int>(frames_.size()); }
  int totalFrames() const { return numFrames(); }
  double totalTime() const;

  // Playing

  void play() { playing_ = true; }
  void pause() { playing_ = false; }
  /// Rests on the last frame, whose script runs.
  void stop();
  /// A frame beyond the clip is taken as the last.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  int currentFrame() const { return currentFrame_; }
  void setCurrentFrame(int frame);
  double currentTime() const { return currentTime_; }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool isPlaying() const;
  double fps() const { return 1 / defaultDuration_; }
  void setFps(double rate);
  bool disabled() const { return disabled_; }
  void setDisabled(bool disabled);

  /// Sends FZEvent::MOVIE_COMPLETED each time the last frame is passed.
  void advanceTime(double seconds) override;
  bool isComplete() const override { return false; }
  std::string debugName() const override { return name(); }

  // Display

  const rt::Ref<Texture>& texture() const { return texture_; }
  void setTexture(const rt::Ref<Texture>& texture);
  rt::Ref<rt::Bitmap> bitmapData() const;
  /// Each setter also moves the present picture by the new offset.
  double offsetX() const { return offset_.x; }
  void setOffsetX(double offset);
  double offsetY() const { return offset_.y; }
  void setOffsetY(double offset);
  /// The size of the frames before they were trimmed.
  void setFrameRec(double width, double height) { frameSize_ = {width, height}; }
  double frameWidth() const { return frameSize_.width; }
  double frameHeight() const { return frameSize_.height; }

  /// Over the same texture list, rate and atlas; nothing else is copied.
  rt::Ref<MovieClip> clone() const { return makeClone().cast<MovieClip>(); }
  /// The clip stays in its parent, and leaves the clock at its next advance if it is still playing.
  void dispose() override;

 protected:
  void onMade() override;
  rt::Ref<Graph> makeClone() const override;

 private:
  struct Frame {
    rt::Ref<Texture> texture;
    rt::Ref<rt::Sound> sound;
    double duration = 0;
    double start = 0;

    double end() const { return start + duration; }
  };
  struct Script;
  /// The frames that an advance has entered and whose scripts are still due.
  struct Passage {
    int from = 0;
    int steps = 0;
  };

  int lastFrame() const { return numFrames() - 1; }
  int checkedIndex(int index) const;
  void updateStartTimes();
  void restart(int frameCount);
  void playTextures(const TextureList& textures);
  void playSymbol(std::string_view name);

  /// Both give false when a callback took over, which ends the advance.
  bool announceEnd(Passage& passage);
  bool runPassedScripts(Passage& passage, int count);
  void restAtEnd();
  void showPicture();
  void runScriptAndSound();
  void runScript(int frame);

  std::vector<Frame> frames_;
  std::map<int, std::shared_ptr<Script>> scripts_;
  TextureList source_;
  rt::Ref<TextureAtlas> atlas_;
  int rate_;
  double defaultDuration_;
  double currentTime_ = 0;
  int currentFrame_ = 0;
  /// Counts jumps, switches and disposals, so that an advance can tell when a callback has taken over.
  unsigned takeovers_ = 0;
  bool loop_ = true;
  bool playing_ = false;
  bool disabled_ = false;
  bool disposed_ = false;

  rt::Ref<Texture> texture_;
  rt::Ref<ValtekBitmap> picture_;
  rt::Ref<rt::ArtLibrary> library_;
  rt::Ref<Sprite> symbolHolder_;
  rt::Ref<rt::ArtClip> symbol_;
  rt::Point offset_;
  rt::Size frameSize_;
};

}  // namespace kesra
