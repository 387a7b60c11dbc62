#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace kesra {

/// Fills the numbered placeholders of configuration texts.
class StringUtils {
 public:
  /// Replaces "[0]", "[1]" ... by the value at that position. A placeholder without a value stays as it is.
  static std::string format(std::string_view text, const rt::ValueList& values);
  /// The same for "{0}", "{1}" ...
  static std::string formatOther(std::string_view text, const rt::ValueList& values);

  static std::string trim(std::string_view text);
  static std::string getUnicodeChar(char16_t code);
};

}  // namespace kesra
