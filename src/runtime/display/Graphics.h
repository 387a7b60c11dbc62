#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/display/Figure.h"

namespace rt {

/// The vector drawing of a Shape or Container, made with a pen. Colours are 24-bit RGB.
///
///     graphics().beginFill(0x000000, 0.5);
///     graphics().drawRect(0, 0, 100, 40);
///     graphics().endFill();
///
/// Outlines that overlap within one fill cut holes into each other. A fill of alpha 0 shows
/// nothing but takes input.
class Graphics {
 public:
  explicit Graphics(Node& owner) : owner_(owner) {}
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  /// Removes the drawing and forgets the fill and the line style.
  void clear();

  void beginFill(std::uint32_t color, double alpha = 1);
  void beginGradientFill(Gradient gradient);
  /// `matrix` places the bitmap in the drawing. Without `repeat` its edge pixels go on outwards.
  void beginBitmapFill(const Ref<Bitmap>& bitmap, const Matrix& matrix = {}, bool repeat = true, bool smooth = false);
  /// Closes the outline and ends the fill.
  void endFill();

  /// Strokes all that is drawn from now on; a line is never thinner than one pixel.
  void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
  void lineGradientStyle(double thickness, Gradient gradient);
  void noLine();

  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void drawRect(double x, double y, double width, double height);
  void drawRoundRect(double x, double y, double width, double height, double radius);
  void drawEllipse(double x, double y, double width, double height);
  void drawCircle(double centerX, double centerY, double radius);

  /// None while nothing is drawn.
  const std::optional<Rect>& bounds() const { return bounds_; }
  bool contains(const Point& point) const;
  /// Whether the drawing is one filled rectangle.
  bool isBox() const { return figures_.size() == 1 && figures_.front().isRectangle; }
  /// From the bottom up.
  const std::vector<Figure>& figures() const { return figures_; }

 private:
  struct Line {
    Paint paint;
    double thickness;
  };

  void startFill(Paint paint);
  void setLine(std::optional<Line> line);
  void extend(const PathStep& step);
  void extendFigure(Figure& figure, const PathStep& step);
  void drawRounded(const Rect& box, double radiusX, double radiusY);

  Node& owner_;
  std::vector<Figure> figures_;
  std::optional<Rect> bounds_;
  std::optional<Line> line_;
  std::optional<std::size_t> openFill_;
  std::optional<std::size_t> openStroke_;
  Point pen_;
  Point outlineStart_;
};

}  // namespace rt
