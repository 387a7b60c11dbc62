#pragma once

#include "runtime/core/Object.h"

namespace kesra {

class ScrollBar;

/// Gives a bar the mouse build's look, from the public atlas. A texture that is not there is left out.
void skinScrollBar(const rt::Ref<ScrollBar>& bar, bool vertical);

}  // namespace kesra
