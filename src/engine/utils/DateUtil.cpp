/*
 * Turns moments into text and back, and finds the bounds of a day. The long text forms split the
 * moment into UTC fields here, while the short forms and the day bounds use the device's local
 * time. Parsing runs a small reader over the text, which consumes it from the front and throws at
 * the first part that does not fit.
 */
#include "engine/utils/DateUtil.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "runtime/core/Clock.h"

namespace kesra {
namespace {

/// The calendar's years end at 32767; a moment beyond, or one that is NaN, reads as the start of 1970.
constexpr double kFarthestMs = 9e14;

rt::LocalTime toUtcTime(rt::Date date) {
  using namespace std::chrono;
  // A NaN fails the comparison too and so becomes 0. Rounding down rather than toward zero keeps
  // moments before 1970 in order.
  const double ms = std::abs(date.ms) < kFarthestMs ? std::floor(date.ms) : 0;
  const sys_time<milliseconds> moment{milliseconds(static_cast<std::int64_t>(ms))};
  // Rounds down to the day, so the time of day is never negative: -1 ms gives 1969-12-31 and
  // 23:59:59.999.
  const sys_days midnight = floor<days>(moment);
  const year_month_day calendar(midnight);
  const hh_mm_ss clock(moment - midnight);
  return {.year = static_cast<int>(calendar.year()),
          .month = static_cast<int>(static_cast<unsigned>(calendar.month())),
          .day = static_cast<int>(static_cast<unsigned>(calendar.day())),
          .hour = static_cast<int>(clock.hours().count()),
          .minute = static_cast<int>(clock.minutes().count()),
          .second = static_cast<int>(clock.seconds().count()),
          .millisecond = static_cast<int>(clock.subseconds().count())};
}

std::string clockText(const rt::LocalTime& time) {
  return fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
}

/// Reads a W3C date-time from left to right.
class DateTimeReader {
 public:
  explicit DateTimeReader(std::string_view text) : text_(text), rest_(text) {}

  rt::Date read() {
    const std::chrono::sys_days day = readDay();
    expect('T');
    const rt::Seconds time = readTime();
    const std::chrono::minutes offset = readOffset();
    // Text left over after the offset makes the whole input invalid.
    require(rest_.empty());
    // The offset is subtracted to get UTC: 20:00 at +08:00 is 12:00Z. The sum is rounded to whole
    // milliseconds because the fraction is built up in steps.
    return {std::round(rt::Millis(day.time_since_epoch() + time - offset).count())};
  }

 private:
  std::chrono::sys_days readDay() {
    const std::chrono::year year(number(4, 9999));
    expect('-');
    const int month = number(2, 12);
    expect('-');
    const std::chrono::year_month_day date = year / month / number(2, 31);
    // The ranges above let through dates that do not exist, such as February 30 or month 00; they
    // are caught here.
    require(date.ok());
    return date;
  }

  std::chrono::minutes readHoursAndMinutes() {
    const std::chrono::hours hours(number(2, 23));
    expect(':');
    return hours + std::chrono::minutes(number(2, 59));
  }

  rt::Seconds readTime() {
    rt::Seconds time = readHoursAndMinutes();
    // Seconds may be missing, but a fraction can only follow seconds. The largest second is 59, so
    // a leap second written as 60 is refused.
    if (!accept(':')) return time;
    time += rt::Seconds(number(2, 59));
    if (!accept('.')) return time;
    rt::Seconds unit(1);
    // Takes any number of digits but at least one, each worth a tenth of the one before: ".25"
    // adds 2 * 0.1 and 5 * 0.01.
    do {
      unit /= 10;
      time += unit * number(1, 9);
    } while (atDigit());
    return time;
  }

  std::chrono::minutes readOffset() {
    if (accept('Z')) return {};
    if (accept('-')) return -readHoursAndMinutes();
    expect('+');
    return readHoursAndMinutes();
  }

  // Reads exactly this many digits and throws if one is missing or the value exceeds the largest
  // allowed.
  int number(int digits, int largest) {
    int value = 0;
    for (; digits > 0; --digits) {
      require(atDigit());
      value = value * 10 + (rest_.front() - '0');
      rest_.remove_prefix(1);
    }
    require(value <= largest);
    return value;
  }

  bool atDigit() const { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; }

  // Consumes the mark only when it is there, so the caller can go on to try another.
  bool accept(char mark) {
    if (!rest_.starts_with(mark)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void expect(char mark) { require(accept(mark)); }

  void require(bool holds) const {
    if (!holds) throw rt::Error(fmt::format("\"{}\" is no W3C date-time", text_));
  }

  // The whole text is kept for the error message, while the rest shrinks as it is read.
  std::string_view text_;
  std::string_view rest_;
};

}  // namespace

std::string DateUtil::getYMD(rt::Date date) {
  const rt::LocalTime time = toUtcTime(date);
  return fmt::format("{}-{:02}-{:02}", time.year, time.month, time.day);
}

std::string DateUtil::getYMDHMS(rt::Date date) { return getYMD(date) + " " + clockText(toUtcTime(date)); }

std::string DateUtil::toW3CDTF(rt::Date date, bool includeMilliseconds) {
  const rt::LocalTime time = toUtcTime(date);
  // Padded to three digits, since 5 ms written as ".5" would read as half a second.
  const std::string fraction = includeMilliseconds ? fmt::format(".{:03}", time.millisecond) : "";
  return fmt::format("{}T{}{}Z", getYMD(date), clockText(time), fraction);
}

rt::Date DateUtil::parseW3CDTF(std::string_view text) { return DateTimeReader(text).read(); }

// Shifting by 11 before the remainder makes both 0 and 12 come out as 12, and 13 as 1.
int DateUtil::getShortHour(rt::Date date) { return (rt::toLocalTime(date).hour + 11) % 12 + 1; }

std::string DateUtil::getAMPM(rt::Date date) { return rt::toLocalTime(date).hour < 12 ? "AM" : "PM"; }

std::string DateUtil::getShortYear(rt::Date date) { return fmt::format("{:02}", rt::toLocalTime(date).year % 100); }

// Two moments of which one is NaN compare as 0.
int DateUtil::compareDates(rt::Date a, rt::Date b) { return (a.ms > b.ms) - (a.ms < b.ms); }

rt::Date DateUtil::makeMorning(rt::Date date) {
  const rt::LocalTime time = rt::toLocalTime(date);
  return rt::fromLocalTime({time.year, time.month, time.day});
}

// Built from calendar fields and not by adding 24 hours to the morning, because a day with a clock
// change is shorter or longer.
rt::Date DateUtil::makeNight(rt::Date date) {
  const rt::LocalTime time = rt::toLocalTime(date);
  return rt::fromLocalTime({time.year, time.month, time.day, 23, 59, 59, 999});
}

// Reads the fields in UTC and takes them as local ones. On a device at +08:00, 20:00Z becomes
// 20:00 local time, a moment eight hours earlier.
rt::Date DateUtil::getUTCDate(rt::Date date) { return rt::fromLocalTime(toUtcTime(date)); }

}  // namespace kesra
