#include "modules/task/view/TaskItemAcc.h"

#include "engine/text/TextField.h"
#include "ui/utils/Constrant.h"

namespace kesra::task {

TaskItemAcc::TaskItemAcc(const rt::Ref<Texture>& texture, int count) : Image(texture), count_(count) {}

void TaskItemAcc::onMade() {
  Image::onMade();
  setName(NAME);
  countLabel_ = rt::make<TextField>();
  countLabel_->setDefaultTextFormat({.color = 0xFFFFFF});
  countLabel_->setFilters(Constrant::getInstance()->BLACK_BORDER);
  countLabel_->setSelectable(false);
  countLabel_->setMouseEnabled(false);
  countLabel_->setAutoSize(rt::AutoSize::Right);
  countLabel_->setText(count_ > 0 ? std::to_string(count_) : "");
  countLabel_->setPosition(width() - countLabel_->width() - 2, height() - countLabel_->height());
  addChild(countLabel_);
}

}  // namespace kesra::task
