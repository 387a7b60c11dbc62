/*
 * Reads ranking replies and picks the reward rows for an activity's current day. The activity's
 * BonusTime decides how days are counted, the server clock gives the day, and that day then serves
 * as a key into the reward table.
 */
#include "data/model/rank/RankRecords.h"

#include <cmath>

#include "data/model/ServerClock.h"
#include "runtime/core/Text.h"

namespace kesra {

rt::Ref<Msg20153> Msg20153::from(const rt::Ref<MessageVO>& received) {
  auto reply = rt::make<Msg20153>();
  wire::read(wire::body(received), *reply);
  return reply;
}

namespace AwardHelper {
namespace {

constexpr double kDayMs = 86'400'000;
/// An end one second before midnight makes whole days.
constexpr double kEndSlack = 1000;

// Casting an infinity or NaN to int is undefined, so such a value counts as ended.
int wholePart(double value) { return std::isfinite(value) ? static_cast<int>(std::trunc(value)) : kEnded; }

}  // namespace

int backCurrentDay(double startTime, double endTime, int firstDay, int lastDay) {
  const double span = endTime + kEndSlack - startTime;
  const double left = endTime + kEndSlack - serverNow();
  if (!(left > 0)) return kEnded;
  if (firstDay != -1 && lastDay != -1) {
    // The difference is the time since the start. With days 3 to 5, one and a half days in gives
    // 4.5, hence day 4; from two days in it is day 5, returned as kLastDay.
    int day = wholePart((span - left) / kDayMs + firstDay);
    if (day > lastDay) day = lastDay;
    return day == lastDay ? kLastDay : day;
  }
  const int day = wholePart((span - left) / kDayMs + 1);
  // The quotient is not rounded, so the last day is recognised only when the span is a whole
  // number of days, which the slack second provides.
  return day == span / kDayMs ? kLastDay : day;
}

std::optional<XMLHelper::Rows> backAwardBonusArr(int activityID, double startTime, double endTime) {
  const rt::Value info = XMLHelper::findData("Activity_ActivityInfo", activityID);
  const auto parts = rt::text::split(rt::toText(info["BonusTime"]), ":");
  int day = kEnded;
  if (parts.empty()) return std::nullopt;
  // A BonusTime of "1:3,5" counts the days from 3 to 5, and one starting with 2 counts from 1 over
  // the whole span.
  if (rt::toInt(parts[0]) == 1 && parts.size() > 1) {
    const auto days = rt::text::split(parts[1], ",");
    if (days.size() < 2) return std::nullopt;
    day = backCurrentDay(startTime, endTime, rt::toInt(days[0]), rt::toInt(days[1]));
  } else if (rt::toInt(parts[0]) == 2) {
    day = backCurrentDay(startTime, endTime);
  } else {
    return std::nullopt;
  }
  // Stops kEnded but lets kLastDay through, since the table's last-day rows are looked up under
  // -1.
  if (day <= -3) return std::nullopt;
  XMLHelper::Rows rows =
      XMLHelper::getDataByExactKey("Activity_RechargeCharts", {"ActivityID", "ActivityDay"}, {activityID, day});
  XMLHelper::sortRows(rows, "Rank");
  return rows;
}

}  // namespace AwardHelper
}  // namespace kesra
