#pragma once

namespace kesra {

/// Lends the network, the model and the resource pipeline what they need of the windows above them: floating texts,
/// the waiting sign, the alert box. The shell calls it once at the start.
void installUiHooks();

}  // namespace kesra
