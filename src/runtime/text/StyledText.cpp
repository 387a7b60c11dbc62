/*
 * Keeps UTF-16 units and their style runs in step. Edits build a new text out of pieces of the old
 * one, and all pieces pass through append, which normalises line breaks and joins equal
 * neighbours.
 */
#include "runtime/text/StyledText.h"

#include <algorithm>

namespace rt {

int StyledText::runAt(int index) const {
  // Finds the first run that ends after the index: with runs 0 to 3 and 3 to 5, index 3 gives the
  // second. An index past the end is cut to the last run.
  const auto run = std::partition_point(runs_.begin(), runs_.end(), [index](const Run& r) { return r.end <= index; });
  return static_cast<int>(std::min(run - runs_.begin(), std::ssize(runs_) - 1));
}

TextFormat StyledText::commonFormat(int begin, int end) const {
  if (empty()) return {};
  // The style at the start seeds the result, so an empty range gives that style.
  TextFormat common = styleAt(begin).toFormat();
  for (const Run& run : runs_) {
    if (run.begin < end && run.end > begin) common.intersect(run.style.toFormat());
  }
  return common;
}

void StyledText::append(std::u16string_view units, const TextStyle& style) {
  if (units.empty()) return;
  const int begin = length();
  char16_t previous = 0;
  for (const char16_t unit : units) {
    // The '\r' of a "\r\n" has already been stored as '\n', so its '\n' is skipped.
    if (unit != u'\n' || previous != u'\r') units_ += unit == u'\r' ? u'\n' : unit;
    previous = unit;
  }
  if (!runs_.empty() && runs_.back().style == style) {
    runs_.back().end = length();
  } else {
    runs_.push_back({begin, length(), style});
  }
}

void StyledText::replace(int begin, int end, std::u16string_view units, const TextStyle& style) {
  StyledText result;
  result.appendRange(*this, 0, begin);
  result.append(units, style);
  // With a reversed range this inserts at begin; otherwise the units between end and begin would
  // appear twice.
  result.appendRange(*this, std::max(begin, end), length());
  *this = std::move(result);
}

void StyledText::apply(int begin, int end, const TextFormat& format) {
  if (begin >= end) return;
  StyledText result;
  result.appendRange(*this, 0, begin);
  result.appendRange(*this, begin, end, format);
  result.appendRange(*this, end, length());
  *this = std::move(result);
}

// Copies the overlap of the range with each run. The source must be another object, since append
// changes the runs that this loop walks over.
void StyledText::appendRange(const StyledText& source, int begin, int end, const TextFormat& change) {
  for (const Run& run : source.runs_) {
    const int from = std::max(begin, run.begin);
    const int to = std::min(end, run.end);
    if (from >= to) continue;
    TextStyle style = run.style;
    style.apply(change);
    append(std::u16string_view(source.units_).substr(from, to - from), style);
  }
}

}  // namespace rt
