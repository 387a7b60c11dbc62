#pragma once

#include "ui/basic/BasicProxy.h"

namespace kesra::companion {

/// The roster keeps nothing of its own; the proxy only passes load requests on.
class CompanionProxy : public BasicProxy {
 public:
  static constexpr char NAME[] = "CompanionProxy";
  CompanionProxy() : BasicProxy(NAME) {}

  /// A list of load requests, sent on with "res_command".
  static void loadFiles(const rt::Value& requests);
};

}  // namespace kesra::companion
