#pragma once

namespace kesra::fight {

/// Tells the clip registry every key that a fight can ask for, and the sound manager every partner's voice. Nothing is
/// loaded. The first registration of a key holds, so a table's value wins over a fixed key of that name.
void registerResource();

}  // namespace kesra::fight
