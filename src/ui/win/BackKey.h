#pragma once

#include "runtime/core/Callback.h"

namespace kesra {

class BaseWin;

/// A question box that stands over the window stack takes the back key while it shows: the key answers it as its
/// close button does, and the windows beneath stay. Otherwise the windows it asks for would close under it, and its
/// answer would act for a window that is gone.
namespace backkey {

/// From now on, while `box` shows, the back key calls `close`.
void hold(const BaseWin& box, rt::Callback<void()> close);
void release(const BaseWin& box);
/// Answers the box that showed last, as its close button does. False when no box shows.
bool take();

}  // namespace backkey
}  // namespace kesra
