#pragma once

#include "runtime/core/Callback.h"

namespace rt {
class Node;
}

namespace kesra {

/// A question box that stands over the window stack takes the back key while it shows: the key answers it as its
/// close button does, and the windows beneath stay. Otherwise the windows it asks for would close under it, and its
/// answer would act for a window that is gone.
namespace backkey {

/// From now on, while `box` shows, the back key calls `close`. A window shows once it is built and visible; any other
/// box while it is visible on the stage.
void hold(const rt::Node& box, rt::Callback<void()> close);
void release(const rt::Node& box);
/// Answers the box that showed last, as its close button does. False when no box shows.
bool take();

}  // namespace backkey
}  // namespace kesra
