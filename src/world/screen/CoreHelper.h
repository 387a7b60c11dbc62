#pragma once

#include "runtime/core/Object.h"

namespace kesra {

/// The last step of the start-up.
class CoreHelper : public rt::Object {
 public:
  static rt::Ref<CoreHelper> getInstance();

  /// Switches from the loading screen to the main screen. The main menu calls it once its windows are built.
  void enterScene();
};

}  // namespace kesra
