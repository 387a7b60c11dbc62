/*
 * Moves a button one frame at a time, or throws it to a random start from which those frames bring
 * it home.
 */
#include "modules/newmainmenu/view/ButtonMotion.h"

#include <cmath>

#include "runtime/core/Clock.h"
#include "runtime/display/Container.h"

namespace kesra::newmainmenu {

// The gap is taken before the move, so a snap from afar still gives true. Unsnapped, a button 100
// pixels away has 90 left, then 81.
bool stepTowards(rt::Node& button, rt::Point place, bool snap) {
  const rt::Point gap = place - button.position();
  button.setPosition(snap ? place : button.position() + gap * 0.1);
  return std::abs(gap.x) >= 1 || std::abs(gap.y) >= 1;
}

bool scatter(rt::Node& button, const rt::Node& window, const rt::Rect& box) {
  if (!window.parent()) return false;
  const rt::Point start{box.x + rt::random() * box.width, box.y + rt::random() * box.height};
  button.setPosition(button.parent()->globalToLocal(window.parent()->localToGlobal(start)));
  return true;
}

}  // namespace kesra::newmainmenu
