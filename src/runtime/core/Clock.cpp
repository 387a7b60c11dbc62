/*
 * Reads time and randomness from the running app's host, and converts local time by shifting a
 * moment by the zone offset and using the UTC calendar functions.
 */
#include "runtime/core/Clock.h"

#include <cmath>
#include <ctime>

#include "runtime/core/App.h"
#include "runtime/host/Host.h"

namespace rt {
namespace {

constexpr double kFarthestMomentMs = 8.64e15;

double zoneOffsetMs(double utcMs) { return host().utcOffsetMinutes(utcMs) * 60'000.0; }

}  // namespace

double elapsedMs() { return std::floor(host().elapsedMs()); }

Date now() { return {std::floor(host().wallClockMs())}; }

LocalTime toLocalTime(Date date) {
  // Written as a negation so that NaN, which fails every comparison, is caught too.
  if (!(std::abs(date.ms) <= kFarthestMomentMs)) return {};
  const double local = date.ms + zoneOffsetMs(date.ms);
  // Rounding down keeps milliseconds non-negative before 1970: -1 gives second -1 and millisecond
  // 999.
  const auto seconds = static_cast<std::time_t>(std::floor(local / 1000));
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return {.year = fields.tm_year + 1900,
          .month = fields.tm_mon + 1,
          .day = fields.tm_mday,
          .hour = fields.tm_hour,
          .minute = fields.tm_min,
          .second = fields.tm_sec,
          .millisecond = static_cast<int>(local - static_cast<double>(seconds) * 1000),
          .weekday = fields.tm_wday};
}

Date fromLocalTime(const LocalTime& time) {
  std::tm fields{};
  fields.tm_year = time.year - 1900;
  fields.tm_mon = time.month - 1;
  fields.tm_mday = time.day;
  fields.tm_hour = time.hour;
  fields.tm_min = time.minute;
  fields.tm_sec = time.second;
  const double local = static_cast<double>(timegm(&fields)) * 1000 + time.millisecond;
  // The offset is looked up by UTC moment: the inner call takes local time as UTC for a first
  // estimate, the outer one repeats the lookup there.
  return {local - zoneOffsetMs(local - zoneOffsetMs(local))};
}

double random() { return host().random(); }

int randomBelow(int count) { return static_cast<int>(random() * count); }

}  // namespace rt
