#pragma once

#include <optional>
#include <vector>

#include "modules/fight/model/FightSteps.h"
#include "runtime/core/Callback.h"

namespace kesra::fight {

/// Times the cues of the running skill and knows when that skill is over.
class SkillCues {
 public:
  /// A skill that is still running is replaced without its end; its cues stay, timed from the new start.
  void start(const std::vector<TimedCue>& effectList, rt::Callback<> onSkillPlayEnd);
  void onSkillMovePlayEnd();

  /// Takes out the cues whose time has passed, in order.
  std::vector<TimedCue> takeDue();
  /// Once the skill's movie has ended and no cue is left: runs its end function and answers true, once.
  bool finish();

 private:
  struct SkillPlay {
    rt::Callback<> onSkillPlayEnd;
    bool bSkillPlayEnd = false;
  };

  std::optional<SkillPlay> m_CurrSkillPlayInfo;
  std::vector<TimedCue> m_SkillBGEffectList;
  double startMs_ = 0;
};

}  // namespace kesra::fight
