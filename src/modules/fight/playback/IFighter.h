#pragma once

#include "modules/fight/model/FightSteps.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace kesra::fight {

/// Who a fighter on the field is, and how it stands. Playback keeps HP and anger; the tip shows it all.
struct FighterData {
  int fighterID = 0, partnerID = 0, monsterID = 0, skillID = 0, level = 0, quality = 0;
  std::string roleName;  ///< Only for a main character.
  int HP = 0, HPMax = 0;
  std::optional<double> anger;
};

/// How an effect clip is shown on a fighter: `playEffect("guard", {.word = true})`.
struct EffectOptions {
  rt::Callback<> onEnd{};
  bool word = false;
  bool randomPlace = false;
  double scale = 1;
};

/// A fighter on the field, as playback drives it. An end function is called exactly once: at the end of the
/// animation, or at once when there is nothing to show.
class IFighter {
 public:
  virtual ~IFighter() = default;

  /// Where its feet are, on the battlefield.
  virtual rt::Point standPoint() const = 0;
  /// A duration of 0 is taken from the distance.
  virtual void moveTo(int x, int y, rt::Callback<> onEnd = {}, int durationMs = 0, bool playWalk = true) = 0;
  /// Whether it faces left, as the right team does.
  virtual void setDir(bool bRight) = 0;
  /// The sideways blur of a fast walk (20 by 0, quality 1); off, it has no filters.
  virtual void setMotionBlur(bool on) = 0;

  virtual void playSkillMovie(int skillID, rt::Callback<> onEnd = {}, rt::Callback<> onHit = {}) = 0;
  /// The hit frames of that skill's animation.
  virtual int getBloodNum(int skillID) const = 0;
  virtual void playEffect(const std::string& key, const EffectOptions& options = {}) = 0;
  virtual void playBlood(int value, DigitStyle dititalType) = 0;
  virtual void playBruise() = 0;
  virtual void playDie(rt::Callback<> onEnd = {}) = 0;
  virtual void playFlyAway() = 0;
  virtual void playWin(rt::Callback<> onEnd = {}) = 0;

  /// The share of its HP that is left, which may lie outside 0 to 1.
  virtual void setHP(double fraction) = 0;
  virtual void setAngerVisible(bool visible) = 0;
  virtual void addBuffer(const rt::Value& bufferRow, std::vector<std::string> tipLines, int rounds) = 0;
  virtual void delBuffer(int bufferID, bool relayout = true) = 0;

  FighterData m_Data;
};

}  // namespace kesra::fight
