#pragma once

#include <string_view>
#include <vector>

#include "runtime/display/Container.h"

namespace rt {

class ArtLibrary;
namespace art {
struct Symbol;
}

/// An instance of an art library's symbol: a container whose parts come, go and move from frame to frame. Frames count
/// from 1. It plays by itself at the app's frame rate, looping, unless its symbol starts stopped.
///
///     clip->part<rt::TextBox>("serviceName")->setText(name);
///     clip->clip("fwqzt")->gotoAndStop(status);
///
/// A part keeps its state while it is out of the frame, and one that has no keys stays wherever code puts it.
class ArtClip : public Container {
 public:
  /// Instances come from ArtLibrary.
  ArtClip(Ref<ArtLibrary> library, const art::Symbol& symbol) : library_(std::move(library)), symbol_(symbol) {}

  /// Whatever the clip stands for, for its user.
  Value data;

  int totalFrames() const;
  int currentFrame() const { return currentFrame_; }
  bool isPlaying() const { return playing_; }
  void play();
  void stop();
  /// A frame outside the clip is taken as its first or last.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);

  /// The part of that name, in this frame or else in any other; "big.roleIcon" reaches into a nested clip. Pictures
  /// are Pictures, boxes Shapes, texts TextBoxes, and instances ArtClips. Empty when there is none.
  Ref<Node> findPart(std::string_view path) const;
  /// Throws, and reports a missing widget, unless there is such a part of that kind.
  template <class T = Node>
  Ref<T> part(std::string_view path) const {
    const Ref<T> found = findPart(path).template as<T>();
    if (!found) throwMissing(path);
    return found;
  }
  Ref<ArtClip> clip(std::string_view path) const { return part<ArtClip>(path); }

 protected:
  void onMade() override;

 private:
  [[noreturn]] void throwMissing(std::string_view path) const;
  void showFrame(int frame);
  void showNextFrame();
  void insertPart(std::size_t index);

  Ref<ArtLibrary> library_;  // Owns the symbol.
  const art::Symbol& symbol_;
  /// One node for each part of the symbol.
  std::vector<Ref<Node>> parts_;
  int currentFrame_ = 0;
  bool playing_ = false;
};

}  // namespace rt
