#pragma once

#include "modules/fight/playback/IBattlefield.h"

namespace kesra::fight {

/// One skill step being played: the user's animation and what each of its hits does to the targets.
class SkillPlay : public rt::Object {
 public:
  SkillPlay(SkillStep step, const rt::Ref<IBattlefield>& field) : step_(std::move(step)), field_(field) {}

  /// `onEnd` runs once the animation has ended and all cues have fired.
  void start(rt::Callback<> onEnd);
  /// The animation runs on, but its remaining hits do nothing.
  void abandon() { abandoned_ = true; }

 private:
  void onSkillMoviePlayEnd();
  void onBlood();
  void showHit(const TargetEntry& entry, IFighter& target, int hits);
  void showAmounts(const TargetEntry& entry, IFighter& target, int hits) const;
  void showReaction(const TargetEntry& entry, IFighter& target, int hits) const;
  void dodge(int fighterID, IFighter& target) const;

  SkillStep step_;
  rt::Weak<IBattlefield> field_;
  /// The hits played so far, and how many blows have landed over all targets.
  int critCount_ = 0, beFightCount_ = 0;
  bool abandoned_ = false;
};

}  // namespace kesra::fight
