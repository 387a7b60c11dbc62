/*
 * Plays queued reward texts in timed batches. add appends to the queue and starts it only when it
 * is idle. showBatch then reschedules itself until the tips run out, which clears the queue and
 * makes it idle again.
 */
#include "data/model/reward/BonusTipQueue.h"

#include "data/model/ModelHooks.h"
#include "data/model/reward/BonusType.h"
#include "runtime/core/Timer.h"

namespace kesra {
namespace {

constexpr int kTipsPerBatch = 13;
constexpr auto kBatchPause = 3200ms;

void showRewardLine(const std::string& markup) { modelHooks().showInfoTxt({.markup = markup, .unlimited = true}); }

}  // namespace

void BonusTipQueue::add(const std::vector<Tip>& tips, bool shown, std::string_view title) {
  tips_.insert(tips_.end(), tips.begin(), tips.end());
  shown_ = shown;
  title_ = title.empty() ? "你获得了：" : title;
  if (next_ == 0) showBatch();
}

void BonusTipQueue::showBatch() {
  // Of 20 tips, 13 are taken at once and 7 after the pause.
  for (int place = 0; place < kTipsPerBatch; ++place) {
    if (next_ == tips_.size()) {
      tips_.clear();
      next_ = 0;
      return;
    }
    // next_ advances and the tip is copied before it is shown, so a call to add from a hook
    // neither restarts the queue nor leaves the reference dangling.
    show(Tip(tips_[next_++]), place == 0);
  }
  rt::after(kBatchPause, {this, &BonusTipQueue::showBatch});
}

void BonusTipQueue::show(const Tip& tip, bool opensBatch) const {
  if (tip.text.empty()) return;
  if (opensBatch && shown_) {
    modelHooks().clearInfoTxt();
    showRewardLine(title_);
  }
  if (shown_ || tip.bonusType == BonusType::kPartner) showRewardLine(tip.text);
}

}  // namespace kesra
