#pragma once

#include <span>
#include <string_view>

#include "modules/fight/model/FightStart.h"
#include "runtime/core/Value.h"

namespace kesra::fight {

/// One way of starting a fight: from its notification to its request, and back.
struct StartRoute {
  std::string_view notification, request, release;
  /// Sent with the server's refusal; empty for a start that has none.
  std::string_view error;
  StartKind kind;
  int battleSceneType;
  /// Takes the start's own values from the notification's body.
  void (*readBody)(const rt::Value& body, FightStart& start);

  rt::Ref<FightStart> makeStart(const rt::Value& body) const;
  bool isPVP() const { return kind != StartKind::Stage && kind != StartKind::Replay; }
};

std::span<const StartRoute> startRoutes();

/// Whether the player may skip the first playback of that fight, which mostly is a VIP right.
bool maySkip(const FightStart& start, int stageOrFB);

}  // namespace kesra::fight
