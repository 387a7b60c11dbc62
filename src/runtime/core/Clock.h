#pragma once

#include <chrono>

#include "runtime/core/Value.h"

// Durations are written `500ms` and `0.3s` throughout the client.
using namespace std::chrono_literals;

namespace rt {

using Millis = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

/// Whole milliseconds since the app started.
double elapsedMs();
/// The device's clock.
Date now();

/// A moment as the device's time zone shows it. Months and days count from 1; the weekday from 0, Sunday.
struct LocalTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0, weekday = 4;
};
/// A moment that is NaN or absurdly far away gives the start of 1970.
LocalTime toLocalTime(Date date);
/// Fields beyond their range carry over; the weekday is ignored.
Date fromLocalTime(const LocalTime& time);

/// Uniform in [0, 1).
double random();
/// Uniform among 0 to `count` - 1.
int randomBelow(int count);

}  // namespace rt
