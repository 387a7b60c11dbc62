#pragma once

#include "runtime/core/App.h"
#include "runtime/core/Callback.h"

namespace rt {
class Node;
}

namespace kesra {

/// What the window framework asks of the features above it. Each hook is installed by its owner; one that is not
/// does nothing.
struct FeatureHooks {
  /// The player's head window.
  rt::Callback<bool()> isPlayerHeadVisible;
  /// The main menu's partner button.
  rt::Callback<rt::Ref<rt::Node>()> companionBtn;
};

inline FeatureHooks& featureHooks() { return rt::instance<FeatureHooks>(); }

}  // namespace kesra
