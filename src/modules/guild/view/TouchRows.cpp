/*
 * Scrolls a long list through a few fixed rows. onMade measures the rows, moves them under a mask
 * and makes the scrollbar; from then on setCount, scrollTo and drags all end in place, which
 * shifts the rows by less than one pitch and has the filler write the items now in view.
 */
#include "modules/guild/view/TouchRows.h"

#include <cmath>

#include "runtime/core/Log.h"

namespace kesra::guild {

namespace {
constexpr int kGuildGlideBrake = 10;
}

TouchRows::TouchRows(const rt::Ref<rt::Container>& container, std::vector<rt::Ref<rt::Node>> rows, int visibleRows,
                     Filler filler)
    : container_(container), rows_(std::move(rows)), visibleRows_(visibleRows), filler_(std::move(filler)) {}

void TouchRows::onMade() {
  // If the container is gone or there are no rows, no scroller is made, and setCount and scrollTo
  // move nothing.
  const auto container = container_.lock();
  if (!container || rows_.empty()) return;
  const auto& first = rows_.front();
  top_ = first->y();
  // The distance between two rows includes their gap: rows at y 20 and 62 give 42, and five
  // visible rows a clip 210 high. A single row has only its height to go by.
  pitch_ = rows_.size() > 1 ? rows_[1]->y() - first->y() : first->height();
  clip_ = {first->x(), top_, first->width(), visibleRows_ * pitch_};
  inner_ = rt::make<rt::Container>();
  for (const auto& row : rows_) inner_->addChild(row);
  mask_ = rt::make<rt::Shape>();
  mask_->graphics().beginFill(0x000000);
  mask_->graphics().drawRect(clip_.x, clip_.y, clip_.width, clip_.height);
  mask_->graphics().endFill();
  container->addChild(inner_);
  container->addChild(mask_);
  inner_->setMask(mask_);
  scroller_ = rt::make<MouseScrollbar>(container, MouseScrollbarOptions{.area = clip_,
                                                                        .horizontal = false,
                                                                        .maxPixel = 0,
                                                                        .moveAccelerate = kGuildGlideBrake,
                                                                        .onValueChange = {this, &TouchRows::onScroll}});
}

void TouchRows::setCount(int count) {
  // Stored before the scroller check, so count() is right even without a scroller.
  count_ = count;
  if (!scroller_) return;
  scroller_->setMaxPixel(static_cast<int>(count * pitch_));
  place(scroller_->value());
}

void TouchRows::scrollTo(int value) {
  if (!scroller_) return;
  scroller_->setValue(value);
  place(scroller_->value());
}

void TouchRows::onScroll(const rt::Ref<MouseScrollbar>& scroller) { place(scroller->value()); }

// With a pitch of 40, a value of 90 gives first 2 and offset 10: row 0 moves up by 10 and shows
// item 2. The clip's lower edge then needs one row more than visibleRows. A pitch of 0 would
// divide by zero, hence the check.
void TouchRows::place(int value) {
  if (pitch_ <= 0) return;
  const int first = static_cast<int>(std::floor(value / pitch_));
  const double offset = std::fmod(value, pitch_);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    rows_[i]->setY(top_ + pitch_ * static_cast<double>(i) - offset);
    const int item = first + static_cast<int>(i);
    // Keeps the promise made to the filler that the item exists.
    if (item < 0 || item >= count_) continue;
    // A row that cannot be filled keeps what it showed.
    try {
      filler_(static_cast<int>(i), item);
    } catch (const std::exception& error) {
      rt::log(std::string("guild list row: ") + error.what());
    }
  }
}

// Afterwards scrollValue gives 0, dragged gives false, and setCount no longer moves the rows.
void TouchRows::release() {
  if (scroller_) scroller_->release();
  scroller_ = nullptr;
}

}  // namespace kesra::guild
