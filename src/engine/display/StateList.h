#pragma once

#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace kesra {

/// A layout's "statelist", split at its commas: entry s names the index of the texture that shows state s.
using StateList = std::vector<std::string>;

/// An entry that is absent, or no number, names the first texture.
inline int textureIndexOf(const StateList& states, int state) {
  return state >= 0 && state < std::ssize(states) ? rt::toInt(states[state]) : 0;
}

}  // namespace kesra
