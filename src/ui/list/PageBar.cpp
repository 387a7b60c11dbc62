/*
 * Keeps the number of the current page and announces it whenever it is shown. The arrows and
 * `setPageBarInfo` change the number and end in `showPage`, which updates the text and arrows
 * before it sends the event and runs the callback. `initComponents` ends there too, so a callback
 * set earlier already runs then.
 */
#include "ui/list/PageBar.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/display/Button.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/TextBox.h"

namespace kesra {

void PageBar::initComponents(const rt::Ref<rt::Container>& container) {
  txtPage_ = container->getChildByName("textPage").cast<rt::TextBox>();
  takeArrows(container, "leftarrow", "rightarrow");
  showPage();
}

void PageBar::initUpAndDownComponents(const rt::Ref<rt::Container>& container) {
  takeArrows(container, "uparrow", "downarrow");
}

void PageBar::takeArrows(const rt::Ref<rt::Container>& container, std::string_view previous, std::string_view next) {
  preBtn_ = container->getChildByName(previous).cast<Button>();
  nexBtn_ = container->getChildByName(next).cast<Button>();
  // After this the arrows no longer answer to their layout names, so they can be taken only once.
  preBtn_->setName("pre");
  nexBtn_->setName("nex");
  preBtn_->on(rt::Click, {this, &PageBar::onPrevious});
  nexBtn_->on(rt::Click, {this, &PageBar::onNext});
}

void PageBar::setPageBarInfo(int totalNum, int pageSize, bool isContinue) {
  pageSize_ = pageSize;
  // Divides as doubles to round up: 13 items at 6 a page give 3 pages. `pageSize` must not be 0.
  totalPage_ = rt::toInt(std::ceil(static_cast<double>(totalNum) / pageSize));
  if (!isContinue) currentPage_ = 1;
  showPage();
}

void PageBar::onPrevious() {
  // At either end a click shows nothing and calls nobody.
  if (currentPage_ <= 1) return;
  --currentPage_;
  showPage();
}

void PageBar::onNext() {
  if (currentPage_ >= totalPage_) return;
  ++currentPage_;
  showPage();
}

void PageBar::showPage() {
  // Without items the text reads 1/1 rather than 1/0.
  if (txtPage_) txtPage_->setText(fmt::format("{}/{}", currentPage_, totalPage_ == 0 ? 1 : totalPage_));
  if (isNeedDisableBtn_ && preBtn_ && nexBtn_) {
    preBtn_->setDisabled(currentPage_ == 1);
    preBtn_->setMouseEnabled(currentPage_ != 1);
    // Not a test for equality, since without items the total is 0 while the page is 1.
    nexBtn_->setDisabled(currentPage_ >= totalPage_);
  }
  emit(PAGE_CHANGE);
  callback_();
}

void PageBar::dispose() {
  // The arrows are children of the layout and can outlive the bar, so its listeners have to come
  // off them.
  if (preBtn_) std::exchange(preBtn_, nullptr)->offAll(this);
  if (nexBtn_) std::exchange(nexBtn_, nullptr)->offAll(this);
  txtPage_.reset();
  callback_ = nullptr;
  currentPage_ = 0;
  Graph::dispose();
}

}  // namespace kesra
