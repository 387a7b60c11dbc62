#pragma once

#include <deque>

#include "modules/fight/playback/IBattlefield.h"
#include "modules/fight/playback/IFightLoader.h"
#include "runtime/core/Event.h"

namespace kesra::fight {

class SkillPlay;

/// Plays a fight's steps on the battlefield, one after the other, and sends FightFlowLogicEvent::DIE_POINT.
///
/// Steps run from one loop, so a step that ends at once does not deepen the stack. Each gets an end function of its
/// own, which does nothing once another step has begun: what a skip or a replay cut short cannot move the new list on.
class FlowLogicController : public rt::EventTarget {
 public:
  explicit FlowLogicController(rt::Ref<IFightLoader> loader) : m_LoadingManager(std::move(loader)) {}

  /// Writes the steps, has their files loaded and puts the fighters on the field. No step is played yet.
  void startFlow(const rt::Ref<MsgGameData>& record, const rt::Ref<IBattlefield>& field,
                 const rt::Callback<>& onAllLoadingEnd);
  /// Begins the playback that `startFlow` prepared; at any other time it does nothing.
  void playNextMovie();
  /// Replaces the remaining steps with the short ending. A second skip does nothing.
  void skipFlow();
  /// Lets go of the record and the field; `m_OnAllFlowEnd` is not called.
  void stop();
  /// Ends a wait whose time has passed.
  void onFrame();

  /// Once for each playback, after its last step.
  rt::Callback<> m_OnAllFlowEnd;

 private:
  enum class Phase { Idle, Prepared, Playing, Ending, Ended };
  /// What a step's handler says of the next step. With `OnEnd` it has handed `stepEnd()` to something.
  enum class GoOn { AtOnce, OnEnd };

  void replaceSteps(StepList steps, Phase phase);
  void goOn();
  void playFirstStep();
  rt::Callback<> stepEnd();

  GoOn play(const Step& step);
  GoOn playMov(const MovStep& step);
  GoOn playSkill(const SkillStep& step);
  GoOn playPlate(const PlateStep& step);
  GoOn playEffect(const EffectStep& step);
  GoOn playWait(const WaitStep& step);
  GoOn addBuffer(const AddBufferStep& step);
  GoOn delBuffer(const DelBufferStep& step);
  GoOn playDie(const DieStep& step);
  GoOn updateHP(const UpdateHPStep& step);
  GoOn updateAnger(const UpdateAngerStep& step);
  GoOn playWin(const WinStep& step);
  GoOn playEffectDamage(const EffectDamageStep& step);
  GoOn playRoundEnd(const RoundEndStep& step);
  GoOn playHP(const HPStep& step);
  GoOn playChangePos(const ChangePosStep& step);

  std::optional<rt::Point> destinationOf(const MovStep& step) const;
  void onArrival(const rt::Ref<IFighter>& mover, int fighterID, bool atHome);
  void reportDiePoint(int fighterID);

  rt::Ref<IFightLoader> m_LoadingManager;
  rt::Ref<MsgGameData> m_GameFlowData;
  rt::Weak<IBattlefield> m_FightContainer;
  std::deque<Step> m_PlayFlowList;
  rt::Ref<SkillPlay> m_CurrSkillObj;
  std::optional<double> m_EndWaitTime;

  Phase phase_ = Phase::Idle;
  /// Changes whenever a step ends or is cut short.
  std::uint64_t stepSerial_ = 0;
  bool inLoop_ = false;
  bool nextStepDue_ = false;
};

}  // namespace kesra::fight
