#pragma once

#include <initializer_list>

#include "runtime/core/Value.h"

namespace kesra {

/// The game's debug log. It is silent until it is switched on.
class ValtekDebug {
 public:
  static bool isDebug();
  static void setIsDebug(bool on);

  /// Writes the values, joined by commas, as one line.
  template <class... Values>
  static void log(const Values&... values) {
    if (isDebug()) write({rt::Value(values)...});
  }

 private:
  static void write(std::initializer_list<rt::Value> values);
};

}  // namespace kesra
