/*
 * Adds to the shared top-up reward the parts only this window has: the partner tip, the clips and
 * the sliding titles. The widget lists are filled by init() and emptied by dispose(), so the
 * handlers that use them may run only in between.
 */
#pragma once

#include <vector>

#include "modules/activitymod/view/components/RechargeRewardWin.h"

namespace rt {
class Timer;
}

namespace kesra {
class MovieClip;
}  // namespace kesra

namespace kesra::activitymod {

/// The reward of the first top-up (activity 39): its rewards, a claim, and a way to the top-up.
class RechargeWin : public RechargeRewardWin {
 public:
  static constexpr char NAME[] = "RechargeWin";
  static constexpr int kActivity = 39;

  RechargeWin() : RechargeRewardWin(NAME, kActivity) {}

  void showOn(const rt::Ref<BasicVO>& body = {}) override;
  void init() override;
  void setVisible(bool visible) override;
  void dispose() override;

 private:
  void onListed() override { fillSlots(); }
  void fillSlots();
  void onClaim();
  void onClipFrame();
  void onSlideTick();
  void onPartnerOver();
  void onPartnerOut();
  void followPointer();

  rt::Ref<Graph> tip_;
  std::vector<rt::Ref<Graph>> slots_;
  std::vector<rt::Ref<MovieClip>> clips_;
  std::vector<rt::Ref<Graph>> titles_;
  // The titles' places in the layout, by the same index as titles_.
  std::vector<rt::Point> titleHomes_;
  rt::Rect centring_;
  int clipFrame_ = 0, slideTicks_ = 0;
  // slideDue_ is true from init() until the first showing starts the slide.
  bool slideDue_ = false, following_ = false;
  rt::Ref<rt::Timer> slideTimer_;
};

}  // namespace kesra::activitymod
