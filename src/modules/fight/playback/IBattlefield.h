#pragma once

#include "modules/fight/playback/IFighter.h"

namespace kesra::fight {

struct MsgBattleStartTeam;

/// The battlefield, as playback drives it.
class IBattlefield {
 public:
  virtual ~IBattlefield() = default;

  virtual void clearFighter() = 0;
  virtual void initStartFighter(const MsgBattleStartTeam& left, const MsgBattleStartTeam& right) = 0;
  /// Empty when it is not on the field.
  virtual rt::Ref<IFighter> fighter(int fighterID) const = 0;
  /// That fighter is drawn in front of others on its line; an id that is not on the field names nobody.
  virtual void setCurrMoveFighter(int fighterID) = 0;

  virtual std::optional<rt::Point> getPositionPoint(int fighterID) const = 0;
  virtual std::optional<rt::Point> getAtkPositionPoint(int fighterID) const = 0;
  virtual rt::Point toStage(rt::Point point) const = 0;
  virtual bool isLeft(int fighterID) const = 0;
  virtual bool isReinforceFighter(int fighterID) const = 0;
  virtual void setFighterPosition(int fighterID, int position, bool bRight) = 0;

  virtual void playSkillBG() = 0;
  virtual void clearSkillBG() = 0;
  virtual void playMonsterSkillPlate(const std::string& firstKey, const std::string& secondKey, bool bRight,
                                     rt::Callback<> onEnd) = 0;
  virtual void playSkillNameEffect(int skillID, int fighterID, bool bRight) = 0;
  /// Starts a skill's cues. `m_OnSkillBGEffectPlayAllEnd` follows on the first frame at which they have all run and
  /// `onSkillMovePlayEnd` has been called.
  virtual void playSkillBGEffect(const std::vector<TimedCue>& effectList, rt::Callback<> onSkillPlayEnd = {}) = 0;
  virtual void onSkillMovePlayEnd() = 0;

  virtual void startQuack() = 0;
  virtual void starkCritMask() = 0;
  virtual void playCrit(int comboCount) = 0;
  virtual void playTotalDamage(int damage) = 0;
  virtual void updateAllBufferRoundNum() = 0;

  rt::Callback<> m_OnSkillBGEffectPlayAllEnd;
  /// The strength of the screen's shake.
  double m_QuackLevel = 1;
};

}  // namespace kesra::fight
