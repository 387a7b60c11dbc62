#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::lineup {

/// Loads what the formation asks for.
class LineupProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "LineupProxy";

  LineupProxy() : Proxy(NAME) {}

  /// Hands the list of load requests to the resource pipeline.
  static void loadFiles(const rt::Value& requests);
};

}  // namespace kesra::lineup
