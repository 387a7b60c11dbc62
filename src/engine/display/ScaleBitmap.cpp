/*
 * Cuts one bitmap into nine pieces along a grid, and resizes the frame by scaling and moving these
 * pieces. update() builds them at the source's size once both the source and the grid are set; the
 * size and scale setters work on existing pieces and do nothing before that. center_ and
 * sourceSize_ hold the measures of the cut, and later stretching is computed from them.
 */
#include "engine/display/ScaleBitmap.h"

#include <algorithm>

#include "runtime/display/Bitmap.h"

namespace kesra {
namespace {

/// Row and column of the pieces, from the bottom up: the corners, the edges, the centre.
constexpr std::pair<int, int> kPieceOrder[] = {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 1}, {1, 2}, {2, 1}, {1, 0}, {1, 1}};

}  // namespace

void ScaleBitmap::setBitmapData(rt::Ref<rt::Bitmap> source) {
  source_ = std::move(source);
  update();
}

void ScaleBitmap::setScalingGrid(const std::optional<rt::Rect>& grid) {
  grid_ = grid;
  update();
}

void ScaleBitmap::update() {
  if (!source_ || !grid_) return;
  removeChildren();
  center_ = *grid_;
  sourceSize_ = source_->rect().size();
  for (const auto& [row, column] : kPieceOrder) {
    const auto piece = pieces_[row][column] = rt::make<Sprite>();
    updateRectangle(row, column);
    piece->setPosition(slice(row, column).topLeft());
    addChild(piece);
  }
}

rt::Rect ScaleBitmap::slice(int row, int column) const {
  // With a source of 9 by 9 and the grid {4, 4, 1, 1} the edges are 0, 4, 5 and 9, so column 2
  // spans 5 to 9.
  const double columns[] = {0, center_.x, center_.right(), sourceSize_.width};
  const double rows[] = {0, center_.y, center_.bottom(), sourceSize_.height};
  return rt::Rect::fromEdges(columns[column], rows[row], columns[column + 1], rows[row + 1]);
}

void ScaleBitmap::updateRectangle(int row, int column) {
  const rt::Rect area = slice(row, column);
  rt::Graphics& pen = pieces_[row][column]->graphics();
  pen.clear();
  // An empty slice stays as a blank piece, so the stretching code still finds all nine.
  if (area.isEmpty()) return;
  // Shifts the picture so that the slice's top left corner lands on the piece's origin.
  pen.beginBitmapFill(source_, rt::Matrix::translation(-area.x, -area.y), false);
  pen.drawRect(0, 0, area.width, area.height);
  pen.endFill();
}

void ScaleBitmap::updateState(const rt::Ref<rt::Bitmap>& source) {
  if (!source_) return;
  if (source->rect() != source_->rect()) throw rt::Error("New and old bitmapData dimensions must be equal");
  // The new source is stored even when there are no pieces to repaint yet.
  if (std::exchange(source_, source) == source || !hasPieces()) return;
  for (const auto& [row, column] : kPieceOrder) updateRectangle(row, column);
}

void ScaleBitmap::setSize(double width, double height) {
  if (!source_ || !grid_) return;
  setWidth(width);
  setHeight(height);
}

// Takes off the two outer columns first: for a source of 9 with a centre of 1, a width of 40
// leaves 32 for the centre.
void ScaleBitmap::setWidth(double width) { stretchColumns(width - (sourceSize_.width - center_.width)); }

void ScaleBitmap::setHeight(double height) { stretchRows(height - (sourceSize_.height - center_.height)); }

double ScaleBitmap::scaleX() const { return hasPieces() ? pieces_[1][1]->scaleX() : 1; }

void ScaleBitmap::setScaleX(double scale) { stretchColumns(center_.width * scale); }

double ScaleBitmap::scaleY() const { return hasPieces() ? pieces_[1][1]->scaleY() : 1; }

void ScaleBitmap::setScaleY(double scale) { stretchRows(center_.height * scale); }

void ScaleBitmap::stretchColumns(double innerWidth) {
  if (!hasPieces()) return;
  innerWidth = std::max(innerWidth, 0.0);
  for (const auto& row : pieces_) {
    // The check avoids a division by zero for a centre without width; the last column still moves.
    if (center_.width > 0) row[1]->setScaleX(innerWidth / center_.width);
    row[2]->setX(center_.x + innerWidth);
  }
}

void ScaleBitmap::stretchRows(double innerHeight) {
  if (!hasPieces()) return;
  innerHeight = std::max(innerHeight, 0.0);
  for (int column = 0; column < kBands; ++column) {
    if (center_.height > 0) pieces_[1][column]->setScaleY(innerHeight / center_.height);
    pieces_[2][column]->setY(center_.y + innerHeight);
  }
}

rt::Ref<Graph> ScaleBitmap::makeClone() const {
  auto copy = rt::make<ScaleBitmap>(source_);
  // The grid comes before the size, because setSize() has no effect until the pieces exist.
  copy->setScalingGrid(grid_);
  copy->setSize(width(), height());
  return copy;
}

void ScaleBitmap::dispose() {
  source_.reset();
  Graph::dispose();
}

}  // namespace kesra
