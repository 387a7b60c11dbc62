#pragma once

#include "engine/display/Graph.h"

namespace kesra {

class LoadingSprite;
class MovieClip;
struct SimpleTipsVO;

/// The training box of a stage: a gauge of the training points towards the next training stage, which glows when it
/// is full. It starts hidden, and needs the character.
class LLBox : public Graph {
 public:
  /// Where the glow stands in the box.
  static constexpr rt::Point kGlowPoint{73, 136};

  LLBox();

  /// A negative value leaves the gauge as it is.
  void show(bool visible, int value = -1);
  /// Shows the points from before the last gain, or with `showNew` the present ones.
  void UpdatePractice(bool showNew = false);
  int percentage() const { return percentage_; }
  /// Empty until it is loaded.
  const rt::Ref<MovieClip>& lleffectMc() const { return glow_; }

 protected:
  void onMade() override;

 private:
  void onPractice(double points);
  void buildGauge();
  void onGlowLoaded(const rt::Ref<MovieClip>& clip);
  void updateGlow();

  const rt::Ref<SimpleTipsVO> tip_;
  rt::Ref<LoadingSprite> gauge_;
  rt::Ref<MovieClip> glow_;
  bool glowRequested_ = false;
  double oldPoints_ = 0, newPoints_ = 0;
  int percentage_ = 0;
};

}  // namespace kesra
