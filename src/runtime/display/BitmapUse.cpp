/*
 * Threads the uses of a bitmap into a doubly linked chain, so that joining and leaving take
 * constant time and a redraw is one walk from firstUse_.
 */
#include "runtime/display/BitmapUse.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Node.h"

namespace rt {

BitmapUse::~BitmapUse() { reset({}); }

void BitmapUse::reset(Ref<Bitmap> bitmap) {
  // Must run while bitmap_ still holds the old bitmap, whose firstUse_ needs mending when this use
  // heads the chain.
  if (bitmap_) {
    (previous_ ? previous_->next_ : bitmap_->firstUse_) = next_;
    if (next_) {
      next_->previous_ = previous_;
    }
  }
  bitmap_ = std::move(bitmap);
  previous_ = nullptr;
  next_ = bitmap_ ? std::exchange(bitmap_->firstUse_, this) : nullptr;
  if (next_) {
    next_->previous_ = this;
  }
}

void BitmapUse::redrawUsersOf(const Bitmap& bitmap) {
  for (BitmapUse* use = bitmap.firstUse_; use; use = use->next_) {
    use->user_.contentChanged();
  }
}

}  // namespace rt
