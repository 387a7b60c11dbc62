#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/TextStyle.h"

namespace rt {

/// UTF-16 text with a style for every character. Every line break is stored as '\n'.
/// Ranges are half open and are cut to the text.
class StyledText {
 public:
  /// A stretch of one style. Runs cover the text without gaps; neighbours differ in style.
  struct Run {
    int begin = 0;
    int end = 0;
    TextStyle style;

    bool operator==(const Run&) const = default;
  };

  StyledText() = default;
  StyledText(std::u16string_view units, const TextStyle& style) { append(units, style); }

  const std::u16string& units() const { return units_; }
  const std::vector<Run>& runs() const { return runs_; }
  int length() const { return static_cast<int>(units_.size()); }
  bool empty() const { return units_.empty(); }

  /// The run that holds `index`, or the nearest one. The text must not be empty.
  int runAt(int index) const;
  const TextStyle& styleAt(int index) const { return runs_.at(runAt(index)).style; }
  /// What all characters of the range have in common.
  TextFormat commonFormat(int begin, int end) const;

  void append(std::u16string_view units, const TextStyle& style);
  void replace(int begin, int end, std::u16string_view units, const TextStyle& style);
  void apply(int begin, int end, const TextFormat& format);

  bool operator==(const StyledText&) const = default;

 private:
  void appendRange(const StyledText& source, int begin, int end, const TextFormat& change = {});

  std::u16string units_;
  std::vector<Run> runs_;
};

}  // namespace rt
