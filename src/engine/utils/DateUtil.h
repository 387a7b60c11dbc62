#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace kesra {

/// Dates as text, and the bounds of a day.
class DateUtil {
 public:
  /// "2014-01-01" and "2014-01-01 20:00:00", in UTC wherever the device is.
  static std::string getYMD(rt::Date date);
  static std::string getYMDHMS(rt::Date date);

  /// "2014-01-01T20:00:00Z", or "2014-01-01T20:00:00.250Z".
  static std::string toW3CDTF(rt::Date date, bool includeMilliseconds = false);
  /// Reads a date, a time with optional seconds and fraction, and "Z" or an offset. Throws for any other text.
  static rt::Date parseW3CDTF(std::string_view text);

  /// The local hour on a 12-hour clock, 1 to 12, and "AM" or "PM".
  static int getShortHour(rt::Date date);
  static std::string getAMPM(rt::Date date);
  /// The last two digits of the local year.
  static std::string getShortYear(rt::Date date);

  /// -1 when `a` is the earlier, 1 when it is the later, else 0.
  static int compareDates(rt::Date a, rt::Date b);
  /// The first and the last millisecond of the local day.
  static rt::Date makeMorning(rt::Date date);
  static rt::Date makeNight(rt::Date date);
  /// The moment at which the local clock shows what a UTC clock shows at `date`.
  static rt::Date getUTCDate(rt::Date date);
};

}  // namespace kesra
