#pragma once

#include "mdata/WireMessage.h"

namespace kesra {

inline constexpr int kSetStoryFlag = 10145;

/// Reports a flag bit that the caller has set in the character's flags. There is no reply.
inline void sendMessage10145(int flag) { wire::send(kSetStoryFlag, 0, 0, flag); }

}  // namespace kesra
