#pragma once

#include "ui/basic/BasicProxy.h"

namespace kesra::bag {

/// The bag keeps its stacks in GoodsVO; the proxy only passes load requests on.
class BagProxy : public BasicProxy {
 public:
  static constexpr char NAME[] = "BagProxy";
  BagProxy() : BasicProxy(NAME) {}

  /// A list of load requests, sent on with "res_command".
  static void loadFiles(const rt::Value& requests);
};

}  // namespace kesra::bag
