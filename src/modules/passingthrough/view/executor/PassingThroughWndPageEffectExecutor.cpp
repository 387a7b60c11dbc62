/*
 * Copies the slots' current look into a bitmap, lays it over the page and moves it up or down
 * while it fades. playPageEffect() sets the starting state, and onFrame() carries the slide on
 * until it takes the bitmap off the sheet.
 */
#include "modules/passingthrough/view/executor/PassingThroughWndPageEffectExecutor.h"

#include <algorithm>

#include "modules/passingthrough/model/ChallengeReplies.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Picture.h"

namespace kesra::passingthrough {
namespace {

constexpr double kSlideDistance = 70;

}  // namespace

PassingThroughWndPageEffectExecutor::PassingThroughWndPageEffectExecutor(const rt::Ref<PassingThroughWnd>& window)
    : Executor(window) {
  window->on(rt::EnterFrame, {this, &PassingThroughWndPageEffectExecutor::onFrame});
}

void PassingThroughWndPageEffectExecutor::playPageEffect(bool upward) {
  if (window_->m_neiRong_tiaozhan.empty()) return;
  takeSnapshot();
  if (!sheet_) {
    sheet_ = rt::make<rt::Picture>();
    window_->m_neiRong->addChild(sheet_);
  }
  sheet_->setBitmap(snapshot_);
  // Position and alpha start afresh, so a turn begun during another one restarts the slide.
  sheet_->setPosition(window_->m_neiRong_tiaozhan.front().cell->position());
  sheet_->setAlpha(1);
  upward_ = upward;
  startY_ = rt::toInt(sheet_->y());
}

void PassingThroughWndPageEffectExecutor::takeSnapshot() {
  const auto& slots = window_->m_neiRong_tiaozhan;
  const rt::Point origin = slots.front().cell->position();
  if (snapshot_) {
    // Wiped first, or the previous turn's pixels would remain wherever the new drawing is
    // transparent.
    snapshot_->fillRect(snapshot_->rect(), 0);
  } else {
    // Relies on even spacing: five slots from x 40 to x 440 give a pitch of 400 / 4 = 100 and a
    // bitmap 500 wide.
    const double pitch = (slots.back().cell->x() - origin.x) / (kStagesPerChapter - 1);
    // The slots lie along the page's bottom, so their y is more than their height.
    snapshot_ = rt::make<rt::Bitmap>(rt::toInt(pitch * kStagesPerChapter), rt::toInt(origin.y));
  }
  for (const auto& slot : slots) {
    snapshot_->draw(slot.cell, {.tx = slot.cell->x() - origin.x, .ty = slot.cell->y() - origin.y});
  }
}

/// A tenth of the way on every frame, however long that takes.
void PassingThroughWndPageEffectExecutor::onFrame() {
  if (!sheet_ || !sheet_->bitmap()) return;
  // The alpha carries the progress: at 1 the share is 0.1, which moves the sheet by 7 and leaves
  // alpha 0.9, so the next share is 0.2. The cap keeps rounding from overshooting.
  const double share = std::min(1.1 - sheet_->alpha(), 1.0);
  sheet_->setY(startY_ + (upward_ ? -kSlideDistance : kSlideDistance) * share);
  sheet_->setAlpha(1 - share);
  if (sheet_->alpha() <= 0) sheet_->setBitmap(nullptr);
}

void PassingThroughWndPageEffectExecutor::release() {
  Executor::release();
  // The sheet is detached before its bitmap is disposed, so it is no longer on the page by then.
  if (sheet_) std::exchange(sheet_, nullptr)->detach();
  if (snapshot_) std::exchange(snapshot_, nullptr)->dispose();
}

}  // namespace kesra::passingthrough
