/*
 * Holds a skill's cues and end callback. takeDue hands out cues as their times pass; finish runs
 * the callback once onSkillMovePlayEnd was called and the list is empty.
 */
#include "modules/fight/view/SkillCues.h"

#include <algorithm>
#include <utility>

#include "runtime/core/Clock.h"

namespace kesra::fight {

void SkillCues::start(const std::vector<TimedCue>& effectList, rt::Callback<> onSkillPlayEnd) {
  m_CurrSkillPlayInfo = SkillPlay{std::move(onSkillPlayEnd)};
  // An empty list leaves startMs_ alone, so cues still waiting keep their old timing.
  if (effectList.empty()) return;
  m_SkillBGEffectList.insert(m_SkillBGEffectList.end(), effectList.begin(), effectList.end());
  startMs_ = rt::elapsedMs();
}

void SkillCues::onSkillMovePlayEnd() {
  if (m_CurrSkillPlayInfo) m_CurrSkillPlayInfo->bSkillPlayEnd = true;
}

std::vector<TimedCue> SkillCues::takeDue() {
  const auto isDue = [this, now = rt::elapsedMs()](const TimedCue& cue) { return cue.runTime + startMs_ < now; };
  std::vector<TimedCue> due;
  std::ranges::copy_if(m_SkillBGEffectList, std::back_inserter(due), isDue);
  std::erase_if(m_SkillBGEffectList, isDue);
  return due;
}

bool SkillCues::finish() {
  if (!m_SkillBGEffectList.empty() || !m_CurrSkillPlayInfo || !m_CurrSkillPlayInfo->bSkillPlayEnd) return false;
  // The state is emptied before the callback runs, so a callback that calls start keeps its new
  // skill.
  std::exchange(m_CurrSkillPlayInfo, std::nullopt)->onSkillPlayEnd();
  return true;
}

}  // namespace kesra::fight
