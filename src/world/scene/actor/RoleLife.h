#pragma once

#include "engine/display/Graph.h"

namespace kesra {

class AnimationFileVO;
class MovieClip;

/// A scene monster's health bar: two clips, one over the other, that rest on the same frame.
class RoleLife : public Graph {
 public:
  /// Calls back when both clips are there, which is never before the next turn.
  explicit RoleLife(rt::Callback<> onLoaded = {}) : onLoaded_(std::move(onLoaded)) {}

  /// 100 until the clips are there.
  int totalFrames() const;
  /// Does nothing until then.
  void gotoAndStop(int frame);

 protected:
  void onMade() override;

 private:
  void onTrough(const rt::Ref<AnimationFileVO>& file);
  void onFill(const rt::Ref<AnimationFileVO>& file);
  rt::Ref<MovieClip> addClip(const AnimationFileVO& file);

  rt::Callback<> onLoaded_;
  rt::Ref<MovieClip> trough_, fill_;
};

}  // namespace kesra
