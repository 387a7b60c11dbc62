/*
 * Turns a filter text into a list of conditions once, so that many rows can be tested without
 * parsing again. The constructor drops all spaces and cuts the text at "&&".
 */
#include "data/utils/RowFilter.h"

#include <algorithm>

#include "runtime/core/Text.h"

namespace kesra {
namespace {

struct FilterOperator {
  std::string_view sign;
  bool (*holds)(int cell, int value);
};

// ">=" and "<=" come first, or ">" and "<" would take their conditions.
constexpr FilterOperator kFilterOperators[] = {
    {">=", [](int cell, int value) { return cell >= value; }},
    {"<=", [](int cell, int value) { return cell <= value; }},
    {">", [](int cell, int value) { return cell > value; }},
    {"<", [](int cell, int value) { return cell < value; }},
    {"==", [](int cell, int value) { return cell == value; }},
};

}  // namespace

RowFilter::RowFilter(std::string_view where) {
  for (const std::string& text : rt::text::split(rt::text::replaceAll(where, " ", ""), "&&")) addCondition(text);
}

void RowFilter::addCondition(std::string_view text) {
  for (const auto& [sign, holds] : kFilterOperators) {
    const auto sides = rt::text::split(text, sign);
    // A sign fits only if it cuts the text in exactly two: "Lv>=2" gives "Lv" and "2", while "*"
    // stays whole for every sign and adds no condition.
    if (sides.size() != 2) continue;
    conditions_.push_back({sides[0], holds, rt::toInt(sides[1])});
    return;
  }
}

bool RowFilter::accepts(const rt::Value& row) const {
  // With no conditions this is true, so every row passes.
  return std::ranges::all_of(conditions_, [&row](const Condition& condition) {
    return condition.holds(rt::toInt(row[condition.column]), condition.value);
  });
}

}  // namespace kesra
