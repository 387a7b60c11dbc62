/*
 * Plays one skill on the field, turning each hit frame of the user's animation into numbers,
 * reactions and effects on the targets. `start` gives the field the end function, then sets the
 * cues and the animation going; the animation calls back `onBlood` at its hits and
 * `onSkillMoviePlayEnd` at its end. The hit and blow counters grow over those calls and are not
 * reset, so an object serves for one playing.
 */
#include "modules/fight/playback/SkillPlay.h"

#include <fmt/format.h>

#include "engine/utils/ValtekDebug.h"
#include "modules/fight/model/SkillRow.h"
#include "modules/fight/playback/FighterVitals.h"

namespace kesra::fight {
namespace {

// The duration is not 0, which `moveTo` would replace by one taken from the distance.
constexpr int kDodgePixels = 50, kDodgeMs = 5;

constexpr std::pair<AttackState, std::string_view> kStateWords[] = {
    {AttackState::Dodged, "wordshanbi"},
    {AttackState::Guarded, "guard"},
    {AttackState::Countered, "turnBlade"},
};

}  // namespace

void SkillPlay::start(rt::Callback<> onEnd) {
  field_->m_OnSkillBGEffectPlayAllEnd = std::move(onEnd);
  field_->playSkillBGEffect(step_.effectList);
  const auto user = field_->fighter(step_.atkFighterID);
  // With no user there is no animation to wait for. Its end is reported here, or the field would
  // hold back the end function after the cues have run.
  if (!user) return field_->onSkillMovePlayEnd();

  if (step_.bBlock) user->playEffect("wordgedang", {.word = true});
  if (!step_.atkEffect.empty()) user->playEffect(step_.atkEffect);
  user->playSkillMovie(step_.skillID, {this, &SkillPlay::onSkillMoviePlayEnd}, {this, &SkillPlay::onBlood});
  if (SkillRow(step_.skillID).isSpecial()) {
    field_->playSkillNameEffect(step_.skillID, step_.atkFighterID, !field_->isLeft(step_.atkFighterID));
  }
}

void SkillPlay::onSkillMoviePlayEnd() {
  // The field also serves the step that comes next, so a late end from an abandoned skill must not
  // pass for the end of that one's animation.
  if (abandoned_) return;
  field_->onSkillMovePlayEnd();
  for (const auto& entry : step_.defFighterIDs) {
    const auto target = field_->fighter(entry.defID);
    if (target && entry.additionalDamageHP != 0) target->playBlood(amountOf(entry.additionalDamageHP), entry.HPType);
  }
}

void SkillPlay::onBlood() {
  if (abandoned_) return;
  // A skill that the user's art lacks has 0 hit frames and is still played as one hit, which is never "the last".
  const int hitFrames = field_->fighter(step_.atkFighterID)->getBloodNum(step_.skillID);
  const bool isLast = ++critCount_ == hitFrames;
  for (const auto& entry : step_.defFighterIDs) {
    if (const auto target = field_->fighter(entry.defID)) {
      showHit(entry, *target, std::max(hitFrames, 1));
      if (entry.bDie && isLast) showDeath(*target, entry.bHeaveAttack);
    }
    // Two targets that each take 3 hits without dodging bring this to 2, 4 and 6; the combo shows
    // from 2 on.
    if (entry.atkState != AttackState::Dodged) ++beFightCount_;
  }

  if (beFightCount_ <= 1) return;
  field_->playCrit(beFightCount_);
  if (isLast && !step_.bBlock && step_.causeTotalDamage) field_->playTotalDamage(amountOf(*step_.causeTotalDamage));
}

void SkillPlay::showHit(const TargetEntry& entry, IFighter& target, int hits) {
  if (!step_.defEffect.empty() && !entry.bBuffer) target.playEffect(step_.defEffect, {.randomPlace = true});
  showAmounts(entry, target, hits);
  showReaction(entry, target, hits);
  for (const auto& [state, word] : kStateWords) {
    if (entry.atkState == state) target.playEffect(std::string(word), {.word = true});
  }
  if (entry.bQuack) shakeScreen(*field_, entry.quackType);
  if (entry.atkState == AttackState::Critical) field_->starkCritMask();
}

void SkillPlay::showAmounts(const TargetEntry& entry, IFighter& target, int hits) const {
  if (entry.bHP) {
    const int amount = amountOf(entry.HP);
    // Whole numbers: 10 over 3 hits gives 3 each time, while 2 over 3 hits gives 0, shown as 1, 1
    // and 0.
    const int part = amount / hits;
    // An amount too small to share out shows as 1 on its first hits; the bar waits for the step after the turn.
    target.playBlood(part == 0 && amount >= critCount_ ? 1 : part, entry.HPType);
    changeHP(target, part, entry.HPType);
  }
  if (entry.bAnger) showAnger(target, target.m_Data.anger.value_or(0) + static_cast<double>(entry.anger) / hits);
}

// One reaction at most, the first that fits. As `hits` is at least 1, a skill without hit frames
// still shows the buffer's effect on its single hit.
void SkillPlay::showReaction(const TargetEntry& entry, IFighter& target, int hits) const {
  if (entry.skillID != 0) {
    target.playSkillMovie(entry.skillID);
  } else if (entry.bBruise) {
    target.playBruise();
  } else if (entry.bBuffer) {
    if (!entry.bufferEffect.empty() && critCount_ == hits) target.playEffect(entry.bufferEffect, {.randomPlace = true});
  } else if (entry.atkState == AttackState::Dodged) {
    dodge(entry.defID, target);
  }
}

void SkillPlay::dodge(int fighterID, IFighter& target) const {
  const rt::Point from = target.standPoint();
  // The step leads away from the other team: from x 300, a left fighter goes to 250 and a right
  // one to 350.
  const int x = rt::toInt(from.x + (field_->isLeft(fighterID) ? -kDodgePixels : kDodgePixels));
  const int y = rt::toInt(from.y);
  target.moveTo(x, y, {}, kDodgeMs, false);
  ValtekDebug::log(fmt::format("闪避moveTo:{},{}", x, y));
}

}  // namespace kesra::fight
