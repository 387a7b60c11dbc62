#pragma once

namespace kesra {

/// Gives the lower layers the hooks and the module table that they need from above, and registers the command that
/// starts the game shell. Once, before anything else runs.
void wireClient();

}  // namespace kesra
