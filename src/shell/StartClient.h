#pragma once

#include "runtime/core/Object.h"

namespace kesra {

class Kesra_Pro;

/// Wires the running app and makes the client's topmost node, which a host that embeds the client may hand what it
/// has loaded already (`Kesra_Pro::initInforMation`, `Kesra_Pro::initLoadConfig`) before it starts.
rt::Ref<Kesra_Pro> makeClient();

/// Puts the client on the running app's stage, made afresh unless given. All else follows from the loop.
void startClient(rt::Ref<Kesra_Pro> client = nullptr);

}  // namespace kesra
