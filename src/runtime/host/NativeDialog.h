#pragma once

#include <string>

#include "runtime/core/Callback.h"

namespace rt {

/// A question that the device asks above the game. It takes all input until it is answered; several take turns.
struct NativeDialog {
  std::string title;
  std::string text;
  std::string cancelLabel;  ///< Empty for a notice with one button.
  std::string confirmLabel;
  Callback<void(bool confirmed)> onAnswer;
};

}  // namespace rt
