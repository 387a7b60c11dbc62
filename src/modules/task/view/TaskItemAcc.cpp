/*
 * Draws a reward icon with its count as a bordered label, built once the image is made because the
 * label's size and place come from the icon's dimensions.
 */
#include "modules/task/view/TaskItemAcc.h"

#include <algorithm>
#include <cmath>

#include "engine/text/TextField.h"
#include "ui/utils/Constrant.h"

namespace kesra::task {
namespace {

// An icon 64 high gets size 21; one 30 high would get about 10 and is raised to 12.
constexpr double kCountShare = 1.0 / 3, kLeastCountSize = 12;

}  // namespace

TaskItemAcc::TaskItemAcc(const rt::Ref<Texture>& texture, int count) : Image(texture), count_(count) {}

void TaskItemAcc::onMade() {
  Image::onMade();
  setName(NAME);
  countLabel_ = rt::make<TextField>();
  // The count keeps its share of the picture, however large the window draws the icon.
  countLabel_->setDefaultTextFormat(
      {.size = std::max(kLeastCountSize, std::floor(height() * kCountShare)), .color = 0xFFFFFF, .bold = true});
  countLabel_->setFilters(Constrant::getInstance()->BLACK_BORDER);
  countLabel_->setSelectable(false);
  countLabel_->setMouseEnabled(false);
  countLabel_->setAutoSize(rt::AutoSize::Right);
  // A count of zero or less leaves the label empty.
  countLabel_->setText(count_ > 0 ? std::to_string(count_) : "");
  // Placed last, since the label's width and height depend on its format and text.
  countLabel_->setPosition(width() - countLabel_->width() - 2, height() - countLabel_->height());
  addChild(countLabel_);
}

}  // namespace kesra::task
