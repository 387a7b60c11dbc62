/*
 * Gives every caller the same SwapHooks object to fill or call.
 */
#include "mdata/SwapHooks.h"

#include "runtime/core/App.h"

namespace kesra {

SwapHooks& swapHooks() { return rt::instance<SwapHooks>(); }

}  // namespace kesra
