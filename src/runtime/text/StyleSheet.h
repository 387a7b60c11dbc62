#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/text/TextFormat.h"

namespace rt {

/// Formats for markup by selector: a tag ("p1"), a class (".warning"), "a:link" or "a:hover".
/// A plain value: a text box keeps a copy.
class StyleSheet {
 public:
  StyleSheet() = default;
  explicit StyleSheet(std::string_view css) { parse(css); }

  /// Adds the rules of a text such as "a:link{text-decoration: underline;}". Known are color, font-family,
  /// font-size, font-weight, font-style, text-decoration, text-align, leading and letter-spacing.
  void parse(std::string_view css);
  /// Replaces the format of one selector.
  void setStyle(std::string_view selector, TextFormat format);
  /// An empty format when there is no such selector.
  TextFormat style(std::string_view selector) const;

  bool empty() const { return rules_.empty(); }

 private:
  TextFormat& rule(std::string_view selector);

  std::vector<std::pair<std::string, TextFormat>> rules_;
};

}  // namespace rt
