/*
 * Collects damage in a grid of square cells and hands it back as one or more strips per damaged
 * row of cells.
 */
#include "runtime/display/Damage.h"

#include <utility>

namespace rt {

Damage::Damage(const PixelBox& screen)
    : screen_(screen),
      columns_(screen.right / kCellSide + 1),
      cells_(static_cast<std::size_t>(columns_) * (screen.bottom / kCellSide + 1)) {}

void Damage::add(const PixelBox& box) {
  const PixelBox part = box.intersected(screen_);
  if (part.empty()) return;
  any_ = true;
  for (int row = part.top / kCellSide; row * kCellSide < part.bottom; ++row) {
    for (int column = part.left / kCellSide; column * kCellSide < part.right; ++column) {
      // Each cell keeps only the part within its square: a box from x 60 to 70 is split at 64.
      // This is why strips never overlap.
      const PixelBox square = PixelBox{0, 0, kCellSide, kCellSide}.moved(column * kCellSide, row * kCellSide);
      PixelBox& cell = cells_[row * columns_ + column];
      cell = cell.united(part.intersected(square));
    }
  }
}

void Damage::takeStrips(std::vector<PixelBox>& strips) {
  strips.clear();
  if (!std::exchange(any_, false)) return;
  for (auto row = cells_.begin(); row != cells_.end(); row += columns_) {
    PixelBox run;
    for (auto cell = row; cell != row + columns_; ++cell) {
      if (!cell->empty()) {
        // Neighbouring damaged cells merge into one box, and each is emptied for the next round;
        // an undamaged cell ends the run.
        run = run.united(std::exchange(*cell, {}));
      } else if (!run.empty()) {
        strips.push_back(std::exchange(run, {}));
      }
    }
    if (!run.empty()) strips.push_back(run);
  }
}

}  // namespace rt
