/*
 * Converts table cells to the field types of sheet records; a column of a further type needs its
 * own specialisation, or the program does not link.
 */
#include "data/model/vo/sheetvo/SheetRecord.h"

#include <limits>

namespace kesra {

template <>
int readCell(const rt::Value& row, std::string_view column) {
  return rt::toInt(row[column]);
}

template <>
double readCell(const rt::Value& row, std::string_view column) {
  const rt::Value& cell = row[column];
  // NaN keeps an absent number apart from a stored 0. It equals nothing, itself included, so test
  // for it with std::isnan.
  return cell.isNone() ? std::numeric_limits<double>::quiet_NaN() : rt::toNumber(cell);
}

template <>
std::string readCell(const rt::Value& row, std::string_view column) {
  return rt::toText(row[column]);
}

template <>
rt::Value readCell(const rt::Value& row, std::string_view column) {
  return row[column];
}

}  // namespace kesra
