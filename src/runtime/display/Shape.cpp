/*
 * Draws a shape by handing its Graphics to the canvas.
 */
#include "runtime/display/Shape.h"

#include "runtime/display/Canvas.h"

namespace rt {

void Shape::paintOwn(Canvas& canvas) { canvas.drawGraphics(graphics_); }

}  // namespace rt
