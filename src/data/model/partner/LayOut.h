#pragma once

#include <string>

#include "runtime/core/Object.h"

namespace kesra {

/// The partner whose dismissal was offered last: the roster's question fills it, and so does the partner management
/// window's own dismissal; the dismissal notice reads it. Nothing clears it.
struct LayOut : rt::Object {
  static rt::Ref<LayOut> getInstance();

  std::string personName;
  int personQuality = 0;
};

}  // namespace kesra
