#pragma once

#include <array>
#include <optional>

#include "engine/display/Graph.h"

namespace rt {
class Bitmap;
}

namespace kesra {

/// A nine-slice frame: the corners keep their size while the edges and the centre stretch. No pixel is copied, so
/// resizing is cheap. It shows nothing, and ignores sizes, until it has both a source and a grid.
class ScaleBitmap : public Graph {
 public:
  explicit ScaleBitmap(rt::Ref<rt::Bitmap> source = nullptr) : source_(std::move(source)) {}

  /// Setting the source or the grid rebuilds the frame at the source's size, and removes every other child.
  const rt::Ref<rt::Bitmap>& bd() const { return source_; }
  void setBitmapData(rt::Ref<rt::Bitmap> source);
  /// The centre slice, in source pixels.
  const std::optional<rt::Rect>& scalingGrid() const { return grid_; }
  void setScalingGrid(const std::optional<rt::Rect>& grid);
  /// Swaps the source and keeps the layout. Throws for a source of another size.
  void updateState(const rt::Ref<rt::Bitmap>& source);

  /// The frame gets no smaller than its corners.
  void setSize(double width, double height) override;
  void setWidth(double width) override;
  void setHeight(double height) override;
  /// The scale of the stretching slices; the node itself is never scaled.
  double scaleX() const override;
  void setScaleX(double scale) override;
  double scaleY() const override;
  void setScaleY(double scale) override;

  rt::Ref<ScaleBitmap> clone() const { return makeClone().cast<ScaleBitmap>(); }
  void dispose() override;

 protected:
  rt::Ref<Graph> makeClone() const override;

 private:
  static constexpr int kBands = 3;

  bool hasPieces() const { return static_cast<bool>(pieces_[0][0]); }
  void update();
  rt::Rect slice(int row, int column) const;
  void updateRectangle(int row, int column);
  void stretchColumns(double innerWidth);
  void stretchRows(double innerHeight);

  rt::Ref<rt::Bitmap> source_;
  std::optional<rt::Rect> grid_;
  /// By row and column; and the grid and source size that they were cut with.
  std::array<std::array<rt::Ref<Sprite>, kBands>, kBands> pieces_;
  rt::Rect center_;
  rt::Size sourceSize_;
};

}  // namespace kesra
