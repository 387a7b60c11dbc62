#pragma once

#include <string>

#include "runtime/core/Callback.h"

namespace rt {
class Event;
}

namespace kesra {
struct OnHookInstance;
class TextField;
class VScrollBar;
}  // namespace kesra

/// What the choose and the done state both show of the enemies.
namespace kesra::onhook {

/// The enemies of the fight on show, as markup: a stage's list from its row, an instance's from its waves not yet
/// beaten.
std::string enemyText();
/// The seconds of an instance's waves left; cut only at the end.
int instanceSeconds(const OnHookInstance& instance);
/// A bar at the right edge of the text, as tall as it, styled on the web build.
rt::Ref<VScrollBar> makeEnemyBar(const rt::Ref<TextField>& text, rt::Callback<void(rt::Event&)> onChange);
/// A bar of the same kind at a place of its own.
rt::Ref<VScrollBar> makeBar(const rt::Ref<TextField>& text, double x, double y, double height,
                            rt::Callback<void(rt::Event&)> onChange);

}  // namespace kesra::onhook
