/*
 * Moves a window and switches its visibility; centerWin sends no SHOW_ACTION, and off the stage it
 * leaves the position alone.
 */
#include "engine/display/Graph.h"

namespace kesra {

void Graph::showWin(double x, double y) {
  setX(x);
  setY(y);
  setVisible(true);
  emit(SHOW_ACTION);
}

void Graph::hideWin() {
  setVisible(false);
  emit(SHOW_ACTION);
}

void Graph::centerWin(const rt::Rect& area) {
  if (stage()) {
    setX(area.x + (area.width - width()) / 2);
    setY(area.y + (area.height - height()) / 2);
  }
  setVisible(true);
}

}  // namespace kesra
