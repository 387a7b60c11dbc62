#pragma once

#include "runtime/core/App.h"
#include "runtime/core/Callback.h"

namespace rt {
class Node;
}

namespace kesra {

class Graph;

/// What the window framework asks of the features above it. Each hook is installed by its owner; one that is not
/// does nothing.
struct FeatureHooks {
  /// The tip window: registers a widget whose `obj` is a `TipDataVO`.
  rt::Callback<void(const rt::Ref<Graph>&)> showTip;
  /// The player's head window.
  rt::Callback<bool()> isPlayerHeadVisible;
  /// The main menu's partner button.
  rt::Callback<rt::Ref<rt::Node>()> companionBtn;
  /// The story guide: 0 hides it, 1 shows it again.
  rt::Callback<void(int show)> hideOrShowGuide;
};

inline FeatureHooks& featureHooks() { return rt::instance<FeatureHooks>(); }

}  // namespace kesra
