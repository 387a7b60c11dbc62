/*
 * Gives all callers the same set of slots, so what one module fills another can call.
 */
#include "res/UiServices.h"

#include "runtime/core/App.h"

namespace kesra {

UiServices& uiServices() { return rt::instance<UiServices>(); }

}  // namespace kesra
