/*
 * Plays a fight as a queue of steps, one after another. `startFlow` fills the queue and
 * `playNextMovie` sets it going; `goOn` then takes steps off the front, and `play` hands each to
 * its handler. A handler either lets the next step follow at once or passes `stepEnd()` to an
 * animation that reports back later. Waits end in `onFrame`, which must therefore be called
 * regularly. `skipFlow` and `stop` swap the queue through `replaceSteps`, whose new serial number
 * makes callbacks of older steps void.
 */
#include "modules/fight/playback/FlowLogicController.h"

#include <fmt/format.h>

#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/model/SkillRow.h"
#include "modules/fight/model/StepAssembly.h"
#include "modules/fight/playback/FightFlowLogicEvent.h"
#include "modules/fight/playback/FighterVitals.h"
#include "modules/fight/playback/SkillPlay.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "ui/utils/SoundManager.h"

namespace kesra::fight {
namespace {

constexpr int kWalkHomeMs = 200;

std::vector<std::string> bufferTipLines(const AddBufferStep& step) {
  const SkillRow skill(step.skillXML);
  if (!skill) return {};
  // The second line gives the number of rounds left; a third follows if the skill describes the
  // buffer.
  std::vector lines{rt::toText(step.buffXML["Buff_Name"]), fmt::format("剩余回合数：{}", step.roundNum)};
  if (auto description = skill.bufferDescription(step.bufferID)) lines.push_back(std::move(*description));
  return lines;
}

void playVoice(int partnerID) {
  const std::string voice = rt::toText(XMLHelper::findData(PartnerTempVO::kSheet, partnerID)["Voice"]);
  ValtekDebug::log("partnerXML.Voice=" + voice);
  if (!voice.empty()) SoundManager::instance()->PlayBgm(ConfigVO::getFightSoundPath() + voice + ".mp3");
}

/// The target that stands furthest to the front, or 0.
int frontmostTarget(const MsgGameData& record, const std::vector<TargetEntry>& entries) {
  std::optional<MsgBattleStartPlayer> front;
  for (const auto& entry : entries) {
    const auto fighter = entry.bBuffer ? std::nullopt : record.findFighter(entry.defID);
    // The lowest position wins and a tie keeps the earlier entry: of positions 4, 2 and 2 the
    // second is taken. Buffer entries are left out, as they only ride on the skill.
    if (fighter && (!front || fighter->m_Position < front->m_Position)) front = fighter;
  }
  return front ? front->m_FightID : 0;
}

}  // namespace

// ---- From step to step

void FlowLogicController::startFlow(const rt::Ref<MsgGameData>& record, const rt::Ref<IBattlefield>& field,
                                    const rt::Callback<>& onAllLoadingEnd) {
  stop();
  m_GameFlowData = record;
  m_FightContainer = field;
  field->clearFighter();

  const double begun = rt::elapsedMs();
  // Steps and phase are in place before loading starts, because `playNextMovie` does nothing in
  // any phase but Prepared.
  replaceSteps(fightSteps(*record), Phase::Prepared);
  const double written = rt::elapsedMs();
  m_LoadingManager->startLoading(*record, onAllLoadingEnd);
  const double requested = rt::elapsedMs();
  field->initStartFighter(*record->m_LeftStartData, *record->m_RightStartData);
  ValtekDebug::log(fmt::format("startFlow: fighters {} ms, loading {} ms, steps {} ms", rt::elapsedMs() - requested,
                               requested - written, written - begun));
}

void FlowLogicController::playNextMovie() {
  if (phase_ != Phase::Prepared) return;
  phase_ = Phase::Playing;
  goOn();
}

void FlowLogicController::skipFlow() {
  // A second skip falls through here, as the phase is Ending by then. The test also ensures that
  // there is a record to write the ending from.
  if (phase_ != Phase::Prepared && phase_ != Phase::Playing) return;
  ValtekDebug::log("skipFlow()");
  replaceSteps(endingSteps(*m_GameFlowData), Phase::Ending);
  goOn();
}

void FlowLogicController::stop() {
  // Comes before the references are dropped, so that the running skill is abandoned and pending
  // callbacks are void while record and field still exist.
  replaceSteps({}, Phase::Idle);
  m_GameFlowData.reset();
  m_FightContainer.reset();
}

void FlowLogicController::onFrame() {
  if (!m_EndWaitTime || *m_EndWaitTime >= rt::elapsedMs()) return;
  // Cleared before going on, since the next step may be a wait that sets a new time.
  m_EndWaitTime.reset();
  goOn();
}

void FlowLogicController::replaceSteps(StepList steps, Phase phase) {
  m_PlayFlowList.assign(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
  phase_ = phase;
  // Callbacks handed out earlier no longer match, and with `nextStepDue_` off a running loop stops
  // as well. Playback resumes only with a call to `goOn`, which `skipFlow` makes and `startFlow`
  // leaves to `playNextMovie`.
  ++stepSerial_;
  nextStepDue_ = false;
  m_EndWaitTime.reset();
  if (m_CurrSkillObj) m_CurrSkillObj->abandon();
  m_CurrSkillObj.reset();
}

rt::Callback<> FlowLogicController::stepEnd() {
  // Each callback works once at most. One made at serial 7 calls `goOn`, which raises the serial
  // to 8, so a second call finds no match and does nothing.
  return {this, [this, serial = stepSerial_] {
            if (serial == stepSerial_) goOn();
          }};
}

void FlowLogicController::goOn() {
  ++stepSerial_;
  nextStepDue_ = true;
  // A step that ends at once, or a skip from inside a handler, gets here while the loop is
  // running. It just leaves `nextStepDue_` set for that loop, so a long run of instant steps does
  // not nest calls.
  if (std::exchange(inLoop_, true)) return;
  while (std::exchange(nextStepDue_, false)) {
    if (m_PlayFlowList.empty()) {
      // The phase is set before the listener runs, because the listener may start another fight
      // and its phase must not be overwritten. If it also starts playback, this same loop carries
      // on with the new steps.
      phase_ = Phase::Ended;
      rt::guarded("fight end", m_OnAllFlowEnd);
    } else {
      playFirstStep();
    }
  }
  inLoop_ = false;
}

void FlowLogicController::playFirstStep() {
  // Moved out and removed before it plays, as the handler may cause the whole queue to be
  // replaced. It lives only until this function returns, so later callbacks must hold copies.
  const Step step = std::move(m_PlayFlowList.front());
  m_PlayFlowList.pop_front();
  ValtekDebug::log(fmt::format("OnRunPlayScript:{}", static_cast<int>(kindOf(step))));

  // A step that fails is passed over, so that the fight still comes to its end.
  const auto end = stepEnd();
  // Keeps this value if the handler fails, and `end` then moves on. A callback the handler had
  // already passed out has the same serial and is void from then on.
  GoOn next = GoOn::AtOnce;
  rt::guarded("fight step", [&] { next = play(step); });
  if (next == GoOn::AtOnce) end();
}

FlowLogicController::GoOn FlowLogicController::play(const Step& step) {
  using Self = FlowLogicController;
  // Handlers are found by the exact type of their member pointer, so their order is free. A kind
  // of step with no handler, or with two, does not compile.
  static constexpr std::tuple kHandlers{
      &Self::playMov,   &Self::playSkill,        &Self::playPlate,    &Self::playEffect, &Self::playWait,
      &Self::addBuffer, &Self::delBuffer,        &Self::playDie,      &Self::updateHP,   &Self::updateAnger,
      &Self::playWin,   &Self::playEffectDamage, &Self::playRoundEnd, &Self::playHP,     &Self::playChangePos};
  const auto handle = [this]<class Kind>(const Kind& typed) {
    return (this->*std::get<GoOn (Self::*)(const Kind&)>(kHandlers))(typed);
  };
  return std::visit(handle, step);
}

// ---- Steps that take time

FlowLogicController::GoOn FlowLogicController::playMov(const MovStep& step) {
  const int fighterID = step.atkFighterID;
  m_FightContainer->setCurrMoveFighter(fighterID);
  if (step.bGameStartMove) m_FightContainer->clearSkillBG();
  const auto mover = m_FightContainer->fighter(fighterID);
  const auto destination = destinationOf(step);
  if (!mover || !destination) return GoOn::AtOnce;

  if (step.bReturn) mover->setMotionBlur(true);
  // Walks at the start of the game get an empty callback and do not hold up the queue, so several
  // fighters can walk in together.
  const auto end = step.bGameStartMove ? rt::Callback<>() : stepEnd();
  // Holds the walker weakly, so a fighter removed on the way is not kept alive; `end` runs
  // regardless and the queue moves on. After a skip the arrival still clears the blur, but `end`
  // no longer counts.
  const auto arrive = [this, walker = rt::Weak(mover), fighterID, atHome = step.bReturn, end] {
    onArrival(walker, fighterID, atHome);
    end();
  };
  mover->moveTo(rt::toInt(destination->x), rt::toInt(destination->y), {this, arrive},
                step.bReturn ? kWalkHomeMs : step.skillMoveSpeed);
  return step.bGameStartMove ? GoOn::AtOnce : GoOn::OnEnd;
}

std::optional<rt::Point> FlowLogicController::destinationOf(const MovStep& step) const {
  const int mover = step.atkFighterID;
  if (step.bReturn) return m_FightContainer->getPositionPoint(mover);
  // A reinforcement whose skill is not a close attack goes to its own attack position. Other
  // walkers go to that of the frontmost target.
  const bool entersField = step.attackType != kCloseAttack && m_FightContainer->isReinforceFighter(mover);
  return m_FightContainer->getAtkPositionPoint(entersField ? mover
                                                           : frontmostTarget(*m_GameFlowData, step.defFighterIDs));
}

void FlowLogicController::onArrival(const rt::Ref<IFighter>& mover, int fighterID, bool atHome) {
  // Arrival may come after the fighter is gone or after `stop` has released the field.
  if (!mover || !m_FightContainer) return;
  if (atHome) {
    mover->setDir(m_GameFlowData->isRight(fighterID));
    m_FightContainer->clearSkillBG();
  }
  mover->setMotionBlur(false);
}

FlowLogicController::GoOn FlowLogicController::playSkill(const SkillStep& step) {
  m_FightContainer->setCurrMoveFighter(step.atkFighterID);
  if (m_CurrSkillObj) m_CurrSkillObj->abandon();
  // Kept in a member so that it outlives this call and `replaceSteps` can abandon it.
  m_CurrSkillObj = rt::make<SkillPlay>(step, m_FightContainer);
  m_CurrSkillObj->start(stepEnd());
  return GoOn::OnEnd;
}

FlowLogicController::GoOn FlowLogicController::playPlate(const PlateStep& step) {
  ValtekDebug::log("playPlate");
  m_FightContainer->setCurrMoveFighter(step.atkFighterID);
  m_FightContainer->playSkillBG();
  const auto plates = SkillRow(step.skillID).plates();
  if (plates) {
    const auto& [first, second] = *plates;
    m_FightContainer->playMonsterSkillPlate(first, second, m_GameFlowData->isRight(step.atkFighterID), stepEnd());
  }
  // Effect and voice run alongside the plates, and the queue does not wait for them. Without
  // plates it goes on at once.
  if (const auto user = m_FightContainer->fighter(step.atkFighterID)) {
    user->playEffect("effect");
    playVoice(user->m_Data.partnerID);
  }
  return plates ? GoOn::OnEnd : GoOn::AtOnce;
}

FlowLogicController::GoOn FlowLogicController::playEffect(const EffectStep& step) {
  m_FightContainer->setCurrMoveFighter(step.atkFighterID);
  const auto fighter = m_FightContainer->fighter(step.atkFighterID);
  if (!fighter) return GoOn::AtOnce;
  fighter->playEffect(step.effectID, {.onEnd = stepEnd()});
  return GoOn::OnEnd;
}

FlowLogicController::GoOn FlowLogicController::playHP(const HPStep& step) {
  const auto fighter = m_FightContainer->fighter(step.fighterID);
  if (!fighter) return GoOn::AtOnce;
  fighter->playBlood(amountOf(step.HP), step.HPType);
  // The sign is dropped and the style decides: -40 in plain digits takes 40 off, while any amount
  // in healing digits adds.
  changeHP(*fighter, amountOf(step.HP), step.HPType);
  if (step.HPType != DigitStyle::Healing) fighter->playBruise();
  fighter->playEffect(step.bufferEffect, {.onEnd = stepEnd()});
  return GoOn::OnEnd;
}

FlowLogicController::GoOn FlowLogicController::playWait(const WaitStep& step) {
  // No callback is needed: `onFrame` goes on in the first frame after this time, and
  // `replaceSteps` clears it.
  m_EndWaitTime = rt::elapsedMs() + step.waitTime;
  return GoOn::OnEnd;
}

// ---- Steps that go on at once

FlowLogicController::GoOn FlowLogicController::addBuffer(const AddBufferStep& step) {
  if (const auto fighter = m_FightContainer->fighter(step.atkFighterID)) {
    fighter->addBuffer(step.buffXML, bufferTipLines(step), step.roundNum);
  }
  return GoOn::AtOnce;
}

FlowLogicController::GoOn FlowLogicController::delBuffer(const DelBufferStep& step) {
  if (const auto fighter = m_FightContainer->fighter(step.atkFighterID)) fighter->delBuffer(step.bufferID);
  return GoOn::AtOnce;
}

FlowLogicController::GoOn FlowLogicController::playDie(const DieStep& step) {
  m_FightContainer->setCurrMoveFighter(step.atkFighterID);
  if (const auto fighter = m_FightContainer->fighter(step.atkFighterID)) {
    reportDiePoint(step.atkFighterID);
    showDeath(*fighter, step.bHeavyAttack);
  }
  return GoOn::AtOnce;
}

void FlowLogicController::reportDiePoint(int fighterID) {
  const auto home = m_FightContainer->getPositionPoint(fighterID);
  // Reported only for a fighter of the right side with a known home position, in a fight that won
  // practice points. The point is that home position, not where the fighter stands at the moment.
  if (!home || m_FightContainer->isLeft(fighterID) || m_GameFlowData->practicePoints() == 0) return;
  FightFlowLogicEvent event(FightFlowLogicEvent::DIE_POINT);
  event.point = m_FightContainer->toStage(*home);
  rt::log(fmt::format("死亡者的全局坐标: x: {}y: {}", event.point.x, event.point.y));
  dispatch(event);
}

FlowLogicController::GoOn FlowLogicController::updateHP(const UpdateHPStep& step) {
  if (const auto fighter = m_FightContainer->fighter(step.atkFighterID)) {
    // The maximum goes in first because `showHP` divides by it: 50 of 200 sets the bar to 0.25.
    fighter->m_Data.HPMax = step.HPMax;
    showHP(*fighter, step.HP);
  }
  return GoOn::AtOnce;
}

FlowLogicController::GoOn FlowLogicController::updateAnger(const UpdateAngerStep& step) {
  if (const auto fighter = m_FightContainer->fighter(step.atkFighterID)) showAnger(*fighter, step.anger);
  return GoOn::AtOnce;
}

FlowLogicController::GoOn FlowLogicController::playWin(const WinStep& step) {
  for (const int fighterID : step.fighterIDs) {
    if (const auto fighter = m_FightContainer->fighter(fighterID)) {
      fighter->playWin();
      fighter->setMotionBlur(false);
    }
  }
  return GoOn::AtOnce;
}

FlowLogicController::GoOn FlowLogicController::playEffectDamage(const EffectDamageStep& step) {
  for (const auto& entry : step.defList) {
    const auto fighter = m_FightContainer->fighter(entry.fighterID);
    if (!fighter) continue;
    if (!step.defEffect.empty()) fighter->playEffect(step.defEffect, {.randomPlace = true});
    // The size alone counts, so 80 and -80 both take 300 HP down to 220.
    const int damage = amountOf(entry.damageHP);
    fighter->playBlood(damage, step.HPType);
    // Area damage always hurts; its style only picks the digits.
    showHP(*fighter, fighter->m_Data.HP - damage);
    fighter->playBruise();
    if (step.bQuack) shakeScreen(*m_FightContainer, step.quackType);
  }
  return GoOn::AtOnce;
}

FlowLogicController::GoOn FlowLogicController::playRoundEnd(const RoundEndStep&) {
  m_FightContainer->updateAllBufferRoundNum();
  return GoOn::AtOnce;
}

FlowLogicController::GoOn FlowLogicController::playChangePos(const ChangePosStep& step) {
  // A fighter who is not on the field is passed over; the side is passed on as true for the right.
  if (m_FightContainer->fighter(step.fighterID)) {
    m_FightContainer->setFighterPosition(step.fighterID, step.position, !m_FightContainer->isLeft(step.fighterID));
  }
  return GoOn::AtOnce;
}

}  // namespace kesra::fight
