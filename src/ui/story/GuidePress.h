#pragma once

#include "runtime/core/Callback.h"
#include "runtime/display/Node.h"

namespace kesra {

/// A guide's arrow stands beside the control that it points at, and often over the next one, as the buttons of a bar
/// stand closer together than the arrow with its caption is long. The player presses the arrow that he is shown: the
/// arrow takes the press, so that nothing beneath it answers, and hands it on to the control that it points at, as a
/// press on that control itself would go, once the press is released where the arrow stood when it began. `pointedAt`
/// names that control at the release; where it names none, or one that takes no presses now, the press on the arrow
/// does nothing. Where the arrow's art is see-through (`kShowsThrough`), a press over a button beside that control,
/// which shows through it, goes to that button, as the player who sees it means, or nowhere while the guide's cover
/// holds that button's presses back; an arrow that hides what lies beneath (`kHidden`) takes every press on it for its
/// control.
enum class Beneath { kHidden, kShowsThrough };
void passPressesOn(rt::Node& arrow, rt::Callback<rt::Ref<rt::Node>()> pointedAt, Beneath beneath = Beneath::kHidden);

/// What takes a press at that point of the screen inside the control, the arrow, which may lie over it, aside; empty
/// where nothing of the control does.
rt::Ref<rt::Node> pressedInside(rt::Node& control, rt::Point global, rt::Node& arrow);

/// The button other than `pointed`, nor one that holds it or lies in it, that shows at that point of the screen
/// beneath the arrow, and that a press there would reach were neither the arrow nor the guide's unseen cover there;
/// empty where there is none, as over a bar's gap.
rt::Ref<rt::Node> neighbourUnder(rt::Node& arrow, rt::Point global, const rt::Ref<rt::Node>& pointed);

}  // namespace kesra
