#pragma once

#include "ui/basic/BasicProxy.h"

namespace kesra::guy {

/// The tavern keeps nothing of its own: the shop entries live in the model store, the rest in the character record.
class GuyModProxy : public BasicProxy {
 public:
  static constexpr char NAME[] = "GuyModProxy";

  GuyModProxy() : BasicProxy(NAME) {}
};

}  // namespace kesra::guy
