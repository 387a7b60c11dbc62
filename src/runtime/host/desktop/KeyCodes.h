#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/display/InputEvents.h"

namespace rt {

/// The stage's code for a key; nothing for a key that it does not know. Escape is the back key.
std::optional<int> stageKeyCode(SDL_Keycode key);
Modifiers stageModifiers(Uint16 held);

}  // namespace rt
