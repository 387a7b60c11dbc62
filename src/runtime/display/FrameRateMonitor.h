#pragma once

#include <deque>

#include "runtime/display/Container.h"

namespace rt {

class TextBox;

/// A small panel for developers: the frames of the last second, the longest wait among them, and a graph of the past
/// seconds. It measures only while it is visible on the stage, and takes no input.
class FrameRateMonitor : public Container {
 public:
  /// Of the last whole second; 0 until one has passed.
  int framesPerSecond() const { return history_.empty() ? 0 : history_.back(); }

 protected:
  void onMade() override;

 private:
  /// The second that is being measured.
  struct Sample {
    double startMs = 0;
    double lastFrameMs = 0;
    double longestWaitMs = 0;
    int frames = 0;
  };

  void countFrame();
  void redraw(double longestWaitMs);

  Ref<TextBox> figures_;
  std::optional<Sample> sample_;
  std::deque<int> history_;
};

}  // namespace rt
