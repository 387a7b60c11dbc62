#pragma once

namespace kesra {

/// Gives the lower layers the hooks and the module table that they need from above. Once, before anything else runs.
void wireClient();

}  // namespace kesra
