#pragma once

#include "runtime/core/Object.h"

namespace kesra {

/// Clears the app's storage of half-written files, and tells the player, once a run, when it takes no more.
class StorageWatch : public rt::Object {
 public:
  void start();

 private:
  void warn();

  bool hasWarned_ = false;
};

}  // namespace kesra
