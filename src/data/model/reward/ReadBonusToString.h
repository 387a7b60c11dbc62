#pragma once

#include <string>
#include <string_view>

namespace kesra {

/// The coloured text of a reward string of the tables, for tips and chat lines.
struct ReadBonusToString {
  /// Entries of a type, ":" and values separated by ",", the entries separated by ";"; from entry `start` on, their
  /// texts joined by ",". An entry without ":" gives nothing, not even its separator.
  static std::string read(std::string_view rewards, int start = 0);
};

}  // namespace kesra
