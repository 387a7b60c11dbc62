/*
 * Decides whether an activity shows now by parsing a kind and two bounds out of a text and
 * comparing them with a time in milliseconds. activityShows looks up the row and supplies the
 * server's times, while activityWindowShows works on the plain values it is given and reads no
 * clock. A local date-time that can't be read becomes NaN, which makes the answer false rather
 * than absent.
 */
#include "modules/treasure/model/ActivityWindow.h"

#include <cmath>
#include <string>

#include "data/model/ServerClock.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Text.h"

namespace kesra::treasure {
namespace {

constexpr double kDayMs = 86'400'000;

/// "20240101083000" in the device's time zone; NaN for a text of another shape.
double localDateTime(std::string_view digits) {
  const std::string text(rt::text::trimmed(digits));
  // std::stoi throws on text without digits, so length and digits are checked before any part is
  // cut out.
  if (text.size() != 14 || text.find_first_not_of("0123456789") != std::string::npos) return NAN;
  const auto part = [&](std::size_t from, std::size_t length) { return std::stoi(text.substr(from, length)); };
  return rt::fromLocalTime({.year = part(0, 4),
                            .month = part(4, 2),
                            .day = part(6, 2),
                            .hour = part(8, 2),
                            .minute = part(10, 2),
                            .second = part(12, 2)})
      .ms;
}

}  // namespace

std::optional<bool> activityWindowShows(std::string_view time, double serverStartTime, double now) {
  const auto kindAndRest = rt::text::split(time, ":");
  const int kind = rt::toInt(kindAndRest.at(0));
  if (kind == 0) return true;
  if (kind != 1 && kind != 2) return std::nullopt;
  const auto bounds = rt::text::split(kindAndRest.size() > 1 ? kindAndRest[1] : "", ",");
  const std::string first = bounds.at(0), second = bounds.size() > 1 ? bounds[1] : "";
  double start = NAN, end = NAN;
  if (kind == 1) {
    // Day 1 is the opening day itself: "1:1,8" runs from serverStartTime to 7 times kDayMs after
    // it.
    start = serverStartTime + (rt::toNumber(first) - 1) * kDayMs;
    end = serverStartTime + (rt::toNumber(second) - 1) * kDayMs;
  } else {
    start = localDateTime(first);
    end = localDateTime(second);
  }
  // A comparison with NaN is false, so one malformed date is enough to hide the activity.
  return start < now && now < end;
}

std::optional<bool> activityShows(int activityID) {
  const rt::Value row = XMLHelper::findData("Activity_ActivityInfo", activityID);
  if (row.isNone()) return std::nullopt;
  return activityWindowShows(rt::toText(row["Time"]), role()->serverStartTime, serverNow());
}

}  // namespace kesra::treasure
