/*
 * Redraws a track and a thumb for each direction from the content's position, which is 0 at the
 * start and view - content at the far end. The two axes must be filled in before update() is
 * called; clear() fades the last drawing out.
 */
#include "ui/touchscroll/ScrollBar.h"

#include <algorithm>

#include "runtime/tween/Tween.h"

namespace kesra::touchscroll {

void ScrollBar::update(double scrollX, double scrollY) {
  graphics().clear();
  drawBar(horizontal, scrollX, {paddingValue, vertical.view - paddingValue}, {1, 0});
  drawBar(vertical, scrollY, {horizontal.view - paddingValue, paddingValue}, {0, 1});
}

void ScrollBar::drawBar(const ScrollAxis& axis, double scroll, rt::Point origin, rt::Point direction) {
  // Past this check content is greater than view, so the divisions below never meet a zero.
  if (!axis.scrollEnabled || !axis.overflows()) return;
  const auto line = [&](double from, double to) {
    const rt::Point start = origin + direction * from, end = origin + direction * to;
    graphics().moveTo(start.x, start.y);
    graphics().lineTo(end.x, end.y);
  };

  const double track = axis.view - 2 * paddingValue;
  graphics().lineStyle(lineStroke + 2, 0x000000, 0.5);
  line(0, track);

  // Content that is pulled past an end squeezes the thumb against it, until nothing is left.
  const double length = track * axis.view / axis.content;
  const double start = -scroll / (axis.content - axis.view) * (track - length);
  // With view 220 and content 400 the track is 200 and the thumb 110. At scroll -90 it runs from
  // 45 to 155; pulled to +60 it would start at -30, so only 0 to 80 is drawn.
  const double from = std::max(start, 0.0), to = std::min(start + length, track);
  if (from >= to) return;
  graphics().lineStyle(lineStroke, 0xFFFFFF);
  line(from, to);
}

void ScrollBar::clear() { rt::tween(this, 0.5s, {.alpha = 0}, {.onComplete = {this, &ScrollBar::onFaded}}); }

void ScrollBar::onFaded() {
  graphics().clear();
  // Alpha returns only after the drawing is gone, so nothing flashes up and the next update() is
  // opaque.
  setAlpha(1);
}

}  // namespace kesra::touchscroll
