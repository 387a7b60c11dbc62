#pragma once

#include "runtime/core/Callback.h"
#include "runtime/display/Node.h"

namespace kesra {

/// A guide's arrow stands beside the control that it points at, and often over the next one, as the buttons of a bar
/// stand closer together than the arrow with its caption is long. The player presses the arrow that he is shown: the
/// arrow takes the press, so that nothing beneath it answers, and hands it on to the control that it points at, as a
/// press on that control itself would go, once the press is released where the arrow stood when it began. `pointedAt`
/// names that control at the release; where it names none, or one that takes no presses now, the press on the arrow
/// does nothing.
void passPressesOn(rt::Node& arrow, rt::Callback<rt::Ref<rt::Node>()> pointedAt);

/// What takes a press at that point of the screen inside the control, the arrow, which may lie over it, aside; empty
/// where nothing of the control does.
rt::Ref<rt::Node> pressedInside(rt::Node& control, rt::Point global, rt::Node& arrow);

}  // namespace kesra
