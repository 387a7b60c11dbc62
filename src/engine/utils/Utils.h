#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace rt {
class Node;
}

namespace kesra {

/// Odds and ends for texts and for debugging.
class Utils {
 public:
  static std::string trimSpaces(std::string_view text);
  /// 1234567 gives "1,234,567".
  static std::string formatNumber(double number);
  /// Whether any of the parts occurs in the text.
  static bool stringContains(std::string_view text, const std::vector<std::string>& parts);
  static void removeFromParent(const rt::Ref<rt::Node>& node);

  /// Writes the values to the debug output, whether or not the game's debug log is switched on.
  static void log(const rt::ValueList& values);
  static void onNextFrame(rt::Callback<> task);
  /// Logs the live objects by class.
  static void logMemory();
  /// Logs how many objects are left once everything dropped in this turn has been freed.
  static void garbageCollect();
};

}  // namespace kesra
