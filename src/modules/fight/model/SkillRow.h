#pragma once

#include <array>

#include "modules/fight/model/FightSteps.h"

namespace kesra::fight {

inline constexpr char kSkillSheet[] = "MonsterSystem_MonsterSkillTemp";
inline constexpr char kBufferSheet[] = "MonsterSystem_BuffEffectTemp";

/// What a fight reads from a skill's row. A skill may have none; it then reads as an empty one.
class SkillRow {
 public:
  explicit SkillRow(int skillID);
  explicit SkillRow(rt::Value row) : row_(std::move(row)) {}

  explicit operator bool() const { return !row_.isNone(); }
  const rt::Value& row() const { return row_; }

  /// More than a plain attack.
  bool isSpecial() const;
  DigitStyle digitStyle() const { return isSpecial() ? DigitStyle::Skill : DigitStyle::Plain; }
  /// The keys of its two plates, of which either may be empty.
  std::optional<std::array<std::string, 2>> plates() const;
  std::string selfEffect() const;
  std::string targetEffect() const;
  bool shakes() const;
  int shakeType() const;
  std::vector<TimedCue> cues(int userID, const std::vector<TargetEntry>& targets) const;
  /// The buffer that is shown for one which the server names.
  int clientBuffer(int serverBufferID) const;
  /// The skill's own words for one of its buffers.
  std::optional<std::string> bufferDescription(int bufferID) const;

 private:
  rt::Value row_;
};

/// The row of a buffer type, or none.
rt::Value bufferRow(int bufferID);

/// The effect that a cell names; an empty cell or a 0 names none.
std::string effectKey(const rt::Value& cell);

}  // namespace kesra::fight
