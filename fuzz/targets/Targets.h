#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Bytes.h"
#include "runtime/core/Log.h"

namespace kesra::fuzz {

using Seeds = std::vector<std::string>;

/// One door through which outside bytes enter the client.
struct Target {
  std::string_view name;
  /// Takes the input as far as the client would. It may refuse it by throwing.
  void (*take)(rt::ByteView input);
  /// Sound inputs to start from.
  Seeds (*seeds)();
};

std::span<const Target> targets();

/// Hands the input to the target in a fresh app. Gives the faults that the game survived, a refusal among them.
std::vector<rt::Fault> feed(const Target& target, rt::ByteView input);

}  // namespace kesra::fuzz
