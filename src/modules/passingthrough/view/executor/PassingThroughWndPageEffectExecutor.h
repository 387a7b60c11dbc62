#pragma once

#include "modules/passingthrough/view/PassingThroughWnd.h"
#include "ui/custom/Executor.h"

namespace rt {
class Bitmap;
class Picture;
}  // namespace rt

namespace kesra::passingthrough {

/// The page turn: a snapshot of the old stage slots slides away and fades over the new ones.
class PassingThroughWndPageEffectExecutor : public Executor<PassingThroughWnd> {
 public:
  explicit PassingThroughWndPageEffectExecutor(const rt::Ref<PassingThroughWnd>& window);

  void playPageEffect(bool upward);
  void release() override;

 private:
  void takeSnapshot();
  void onFrame();

  /// Both are made for the first turn and serve the later ones.
  rt::Ref<rt::Bitmap> snapshot_;
  rt::Ref<rt::Picture> sheet_;
  bool upward_ = false;
  int startY_ = 0;
};

}  // namespace kesra::passingthrough
