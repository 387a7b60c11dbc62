/*
 * Counts frames into a sample of at least a second, then turns it into one rate in history_ and
 * redraws the panel. Hiding the panel or taking it off the stage discards the unfinished sample
 * but keeps the history.
 */
#include "runtime/display/FrameRateMonitor.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/core/App.h"
#include "runtime/core/Clock.h"
#include "runtime/text/TextBox.h"

namespace rt {
namespace {

constexpr Rect kMonitorPanel{0, 0, 90, 72};
constexpr double kMonitorGraphHeight = 30;
constexpr double kMonitorBarWidth = 2;
constexpr double kMonitorSampleMs = 1000;

}  // namespace

void FrameRateMonitor::onMade() {
  setMouseEnabled(false);
  setMouseChildren(false);
  figures_ = make<TextBox>();
  figures_->setWidth(kMonitorPanel.width);
  figures_->setHeight(kMonitorPanel.height - kMonitorGraphHeight);
  figures_->setDefaultTextFormat({.size = 11, .color = 0xFFFF00});
  addChild(figures_);
  redraw(0);
  on(EnterFrame, {this, &FrameRateMonitor::countFrame});
}

void FrameRateMonitor::countFrame() {
  const double now = elapsedMs();
  if (!visible() || !isOnStage()) {
    // Otherwise the hidden time would count as one long wait.
    sample_.reset();
    return;
  }
  if (!sample_) {
    // This frame only starts the clock and is not counted.
    sample_ = {now, now};
    return;
  }

  ++sample_->frames;
  sample_->longestWaitMs = std::max(sample_->longestWaitMs, now - std::exchange(sample_->lastFrameMs, now));
  const double spanMs = now - sample_->startMs;
  if (spanMs < kMonitorSampleMs) return;

  // Scales to the time that really passed: 30 frames in 1200 ms make 25. The push must precede
  // redraw(), which shows the newest entry.
  history_.push_back(toInt(roundHalfUp(sample_->frames * kMonitorSampleMs / spanMs)));
  // The panel holds 45 bars of width 2; a 46th drops the oldest.
  if (history_.size() * kMonitorBarWidth > kMonitorPanel.width) history_.pop_front();
  redraw(sample_->longestWaitMs);
  sample_ = {now, now};
}

void FrameRateMonitor::redraw(double longestWaitMs) {
  figures_->setText(fmt::format("FPS: {} / {}\nMS: {:.0f}", framesPerSecond(), App::kFramesPerSecond, longestWaitMs));

  Graphics& pen = graphics();
  pen.clear();
  pen.beginFill(0x000033);
  pen.drawRect(0, 0, kMonitorPanel.width, kMonitorPanel.height);
  pen.endFill();
  pen.beginFill(0x00CC66);
  // Bars end at the right edge: ten of them start at x 70.
  double x = kMonitorPanel.width - history_.size() * kMonitorBarWidth;
  for (const int rate : history_) {
    const double height = kMonitorGraphHeight * std::min(rate, App::kFramesPerSecond) / App::kFramesPerSecond;
    pen.drawRect(x, kMonitorPanel.height - height, kMonitorBarWidth, height);
    x += kMonitorBarWidth;
  }
  pen.endFill();
}

}  // namespace rt
