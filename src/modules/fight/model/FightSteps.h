#pragma once

#include <optional>
#include <string>

#include "modules/fight/model/TurnEvents.h"
#include "runtime/core/Value.h"

/// The flat list of steps into which a fight record is turned. Playback plays them in order, and the loader scans them
/// for the files that they need. Times are milliseconds and an empty effect key means none.
namespace kesra::fight {

/// A step's kind; also its place in `Step`, counted from 1.
enum StepKind {
  PLAY_MOV = 1,
  PLAY_SKILL,
  PLAY_PLATE,
  PLAY_EFFECT,
  PLAY_WAIT,
  PLAY_ADDBUFFER,
  PLAY_DELBUFFER,
  PLAY_DIE,
  PLAY_UPDATEHP,
  PLAY_UPDATEANGER,
  PLAY_WIN,
  PLAY_EFFECTDAMAGE,
  PLAY_ROUNDEND,
  PLAY_HP,
  PLAY_CHANGEPOS,
};

/// From this anger on a fighter glows.
inline constexpr int kFullAnger = 100;

/// The look of floating digits. Healing is added to the HP, the others are taken off.
enum class DigitStyle { Plain = 0, Skill = 1, Critical = 2, Healing = 3 };

/// What a skill does to one fighter. Amounts are for the whole skill and are shown in equal parts at its hits.
struct TargetEntry {
  int defID = 0;
  int HP = 0;  ///< Only its size counts; `HPType` tells loss from gain.
  bool bHP = false;
  DigitStyle HPType = DigitStyle::Plain;
  bool bBruise = false;
  std::optional<AttackState> atkState{};  ///< None counts as a hit and shows nothing.
  bool bQuack = false;                    ///< Shakes the screen.
  int quackType = 0;
  int additionalDamageHP = 0;
  bool bDie = false;
  bool bHeaveAttack = false;  ///< It flies away instead of fading.
  int skillID = 0;            ///< The skill with which it answers each hit, or 0.
  bool bBuffer = false;       ///< Not a target but a buffer that rides on the skill.
  std::string bufferEffect{};
  bool bAnger = false;
  int anger = 0;
};

enum class CueType { BlackBG = 1, WhiteBG, BlackMask, WhiteMask, Displacement, Effect, AntiColor };

/// Something that happens `runTime` after a skill's start.
struct TimedCue {
  CueType type = CueType::BlackBG;
  double runTime = 0;
  bool bOpen = false;  ///< Backgrounds, masks and the inversion: on or off.
  int fighterID = 0;
  double movePix = 0;  ///< Towards the other side.
  double moveTotalTime = 0;
  std::string skillEffect{};
  double scale = 1;  ///< -1 mirrors the effect on a target.
};

struct MovStep {
  int atkFighterID = 0;
  bool bReturn = false;         ///< Home, rather than to a target.
  bool bGameStartMove = false;  ///< Part of a line-up: playback does not wait for it.
  std::vector<TargetEntry> defFighterIDs{};
  int attackType = 0;
  int skillMoveSpeed = 0;  ///< The walk's time; 0 takes it from the distance.
};

struct SkillStep {
  int atkFighterID = 0;
  int skillID = 0;
  std::vector<TargetEntry> defFighterIDs{};
  std::string atkEffect{}, defEffect{};
  std::vector<TimedCue> effectList{};
  std::optional<int> causeTotalDamage{};  ///< Negative; none for a skill that deals none.
  bool bBlock = false;
};

struct PlateStep {
  int atkFighterID = 0, skillID = 0;
};

struct EffectStep {
  int atkFighterID = 0;
  std::string effectID{};
};

struct WaitStep {
  int waitTime = 0;
};

struct AddBufferStep {
  int atkFighterID = 0, bufferID = 0, skillID = 0, roundNum = 0;
  rt::Value skillXML{}, buffXML{};  ///< The rows of the skill and of the buffer, or none.
};

struct DelBufferStep {
  int atkFighterID = 0, bufferID = 0;
};

struct DieStep {
  int atkFighterID = 0;
  bool bHeavyAttack = false;
};

struct UpdateHPStep {
  int atkFighterID = 0, HP = 0, HPMax = 0;
};

struct UpdateAngerStep {
  int atkFighterID = 0, anger = 0;
};

struct WinStep {
  std::vector<int> fighterIDs{};
};

struct EffectDamageStep {
  std::vector<DamageEntry> defList{};
  DigitStyle HPType = DigitStyle::Plain;
  std::string defEffect{};
  bool bQuack = false;
  int quackType = 0;
};

struct RoundEndStep {};

struct HPStep {
  int fighterID = 0, HP = 0;
  DigitStyle HPType = DigitStyle::Plain;
  std::string bufferEffect{};
};

struct ChangePosStep {
  int fighterID = 0, position = 0;
};

using Step =
    std::variant<MovStep, SkillStep, PlateStep, EffectStep, WaitStep, AddBufferStep, DelBufferStep, DieStep,
                 UpdateHPStep, UpdateAngerStep, WinStep, EffectDamageStep, RoundEndStep, HPStep, ChangePosStep>;
using StepList = std::vector<Step>;

inline StepKind kindOf(const Step& step) { return static_cast<StepKind>(step.index() + 1); }

}  // namespace kesra::fight
