#pragma once

#include <optional>
#include <string>

#include "runtime/core/Value.h"

/// How the activity list turns the columns of `Activity_ActivityInfo` into pictures and texts.
namespace kesra::qelactivity::QelActivityTexts {

inline constexpr int kTitleCount = 15;
/// Later ends than this are shown as "不限".
inline constexpr double kLastShownEnd = 3501100000000;

/// Which of the fifteen title pictures, from 0, shows a group; none for a group without a title.
std::optional<int> titleOf(int groupId);
/// The state of the time picture for a `Time` column; none hides the picture.
std::optional<std::string> timeState(const std::string& timeColumn);
/// The period of an activity, from its start and end in milliseconds since 1970, in the device's time zone.
std::string dates(double startTime, double endTime);
/// The markup of a `Condition` column.
std::string condition(const std::string& conditionColumn);
/// The markup of a `Bonus` column; none when the column is one empty entry, whose row is hidden.
std::optional<std::string> rewards(const std::string& bonusColumn);

}  // namespace kesra::qelactivity::QelActivityTexts
